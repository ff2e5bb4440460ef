// Actions and touches changed from inside their own callbacks.
#include "core_fixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Layer.h"
#include "engine/input/TouchDispatcher.h"

namespace pc::test {
namespace {

using ReviewActionsTest = CoreTest;

// An action that counts its destruction, wrapping nothing: a delay of `seconds`.
class CountedDelay : public Action {
 public:
  CountedDelay(float seconds, int* destroyed) : Action(seconds), destroyed_(destroyed) {}
  Action* clone() const override { return nullptr; }

 protected:
  ~CountedDelay() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

// A's callback stops B's action before B steps in that frame: B's action takes no further step
// and is freed, and both nodes keep working.
TEST_F(ReviewActionsTest, ActionStoppedFromAnotherNodesCallbackBeforeItSteps) {
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  int destroyed = 0;
  Action* victim = new CountedDelay(10, &destroyed);
  b->runAction(victim);
  victim->release();  // the node's reference is the only one
  a->runAction(act::sequence({act::delay(0.1f), act::call([&] { b->stopAction(victim); })}));
  frames(6);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(b->runningActionCount(), 0);
  b->runAction(act::moveBy(0.1f, {60, 0}));
  frames(6);
  EXPECT_FLOAT_EQ(b->position().x, 60);
}

// An action that stops itself from its last callback and runs again repeats every 0.1 s,
// whichever composite holds the callback: the new run starts in the next frame.
TEST_F(ReviewActionsTest, ActionRestartedFromItsOwnCallbackRunsAgainFromTheNextFrame) {
  using Wrap = Action* (*)(Action*);
  const std::pair<const char*, Wrap> wraps[] = {
      {"sequence", [](Action* a) { return a; }},
      {"together",
       [](Action* a) {
         return act::together({a, act::delay(0.05f)});
       }},
      {"repeat", [](Action* a) { return act::repeat(a, 1); }},
      {"forever", [](Action* a) { return act::forever(a); }},
      {"sineInOut", [](Action* a) { return act::sineInOut(a); }},
  };
  for (const auto& [name, wrap] : wraps) {
    SetUp();
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<uint64_t> at;
    Action* again = nullptr;  // kept alive by the node while it runs
    again = wrap(act::sequence({act::delay(0.1f), act::call([&] {
                                  at.push_back(frame());
                                  n->stopAction(again);
                                  if (at.size() < 3) n->runAction(again);
                                })}));
    n->runAction(again);
    frames(30);
    EXPECT_EQ(at, (std::vector<uint64_t>{6, 12, 18})) << name;
    EXPECT_EQ(n->runningActionCount(), 0) << name;
  }
}

// A layer that claimed a touch and is freed before the touch ends hears nothing more, and the
// touch's end reaches nobody freed.
class ClaimingLayer : public Layer {
 public:
  static ClaimingLayer* create(int* ended) {
    auto* l = makeAutoreleased<ClaimingLayer>();
    l->ended_ = ended;
    l->setTouchEnabled(true, 0, true);
    return l;
  }
  bool touchBegan(Touch*) override { return true; }
  void touchEnded(Touch*) override { ++*ended_; }

 private:
  int* ended_ = nullptr;
};

TEST_F(ReviewActionsTest, LayerFreedWhileHoldingATouch) {
  int ended = 0;
  auto* layer = ClaimingLayer::create(&ended);
  scene->addChild(layer);
  frames(1);
  TouchDispatcher::shared().dispatch(1, TouchPhase::Began, {10, 10});
  layer->removeFromParent();
  frames(1);  // freed by the pool
  TouchDispatcher::shared().dispatch(1, TouchPhase::Moved, {20, 10});
  TouchDispatcher::shared().dispatch(1, TouchPhase::Ended, {20, 10});
  EXPECT_EQ(ended, 0);
  // A new layer (possibly at the same address) does not inherit the old claim.
  auto* next = ClaimingLayer::create(&ended);
  scene->addChild(next);
  TouchDispatcher::shared().dispatch(2, TouchPhase::Ended, {20, 10});
  EXPECT_EQ(ended, 0);
  TouchDispatcher::shared().dispatch(3, TouchPhase::Began, {20, 10});
  TouchDispatcher::shared().dispatch(3, TouchPhase::Ended, {20, 10});
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace pc::test
