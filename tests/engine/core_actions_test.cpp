#include <cmath>
#include <functional>
#include <vector>

#include "core_fixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

namespace pc::test {
namespace {

using ActionsTest = CoreTest;

constexpr float kTol = 1e-3f;

// The frame on which sequence({delay(d), call}) fires, started between frames (after frame 0).
TEST_F(ActionsTest, DelayThenCallFiresOnTheFrameTheDelayIsReached) {
  struct Case {
    float delay;
    uint64_t frame;
  };
  for (Case c :
       {Case{0.5f, 30}, Case{0.1f, 6}, Case{0.25f, 15}, Case{1.0f, 60}, Case{0.06f, 4}, Case{0, 1}}) {
    SetUp();
    Node* n = Node::create();
    scene->addChild(n);
    uint64_t firedAt = 0;
    int calls = 0;
    n->runAction(act::sequence({act::delay(c.delay), act::call([&] {
                                  firedAt = frame();
                                  ++calls;
                                })}));
    frames(70);
    EXPECT_EQ(firedAt, c.frame) << "delay " << c.delay;
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(ActionsTest, ActionStartedInsideAFrameGetsItsFirstStepInTheNext) {
  Node* n = Node::create();
  scene->addChild(n);
  uint64_t firedAt = 0;
  // Started from a callback during frame 5: the delay counts from frame 6 on.
  n->scheduleOnce("start", 5 / 60.0f, [&](float) {
    EXPECT_EQ(frame(), 5u);
    n->runAction(act::sequence({act::delay(0.5f), act::call([&] { firedAt = frame(); })}));
  });
  frames(40);
  EXPECT_EQ(firedAt, 35u);
}

TEST_F(ActionsTest, TaggedActionCountsExactlyWhileUnfinished) {
  Node* n = Node::create();
  scene->addChild(n);
  n->runAction(act::moveBy(0.5f, {60, 0})->withTag(100));
  n->runAction(act::sequence({act::delay(0.2f), act::moveBy(0.1f, {0, 10})})->withTag(101));
  std::vector<int> seen100, seen101;
  // Scheduled callbacks run after the actions of the frame, so they see its outcome.
  n->schedule("watch", 0, [&](float) {
    seen100.push_back(n->runningActionCount(100));
    seen101.push_back(n->runningActionCount(101));
  });
  frames(40);
  ASSERT_EQ(seen100.size(), 40u);
  for (int f = 1; f <= 40; ++f) {
    EXPECT_EQ(seen100[f - 1], f < 30 ? 1 : 0) << "frame " << f;
    EXPECT_EQ(seen101[f - 1], f < 18 ? 1 : 0) << "frame " << f;
  }
  EXPECT_EQ(n->actionByTag(100), nullptr);
  EXPECT_EQ(n->runningActionCount(), 0);
  EXPECT_FLOAT_EQ(n->position().x, 60);
}

TEST_F(ActionsTest, StoppingByTagEndsTheCount) {
  Node* n = Node::create();
  scene->addChild(n);
  n->runAction(act::moveBy(1, {100, 0})->withTag(100));
  n->runAction(act::moveBy(1, {0, 100})->withTag(100));
  n->runAction(act::rotateBy(1, 90)->withTag(7));
  frames(30);
  EXPECT_EQ(n->runningActionCount(100), 2);
  n->stopActionByTag(100);
  EXPECT_EQ(n->runningActionCount(100), 0);
  EXPECT_EQ(n->runningActionCount(7), 1);
  const Vec2 stoppedAt = n->position();
  frames(30);
  EXPECT_EQ(n->position(), stoppedAt);
  EXPECT_NEAR(n->rotation(), 90, kTol);
}

// Leftover time passes from one child to the next: a 1.5-frame delay followed by a 3-frame
// move has the move one sixth along after two frames.
TEST_F(ActionsTest, SequenceCarriesLeftoverTimeIntoTheNextChild) {
  Node* n = Node::create();
  scene->addChild(n);
  n->runAction(act::sequence({act::delay(0.025f), act::moveBy(0.05f, {30, 0}), act::moveBy(0.05f, {0, 30})}));
  frames(1);
  EXPECT_NEAR(n->position().x, 0, kTol);
  frames(1);
  EXPECT_NEAR(n->position().x, 5, kTol);
  frames(1);
  EXPECT_NEAR(n->position().x, 15, kTol);
  frames(3);  // 0.1 s: first move done at 0.075, second 0.025 / 0.05 along
  EXPECT_NEAR(n->position().x, 30, kTol);
  EXPECT_NEAR(n->position().y, 15, kTol);
  frames(2);
  EXPECT_NEAR(n->position().y, 30, kTol);
  EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionsTest, TogetherRepeatAndForeverCompose) {
  Node* n = Node::create();
  scene->addChild(n);
  int ticks = 0, instant = 0;
  n->runAction(act::together({act::moveBy(0.5f, {100, 0}), act::rotateBy(0.25f, 90)})->withTag(1));
  n->runAction(
      act::repeat(act::sequence({act::scaleBy(0.05f, 2), act::scaleBy(0.05f, 0.5f)}), 3)->withTag(2));
  n->runAction(act::forever(act::sequence({act::delay(0.1f), act::call([&] { ++ticks; })})));
  n->runAction(act::forever(act::call([&] { ++instant; })));  // takes no time: once a frame
  frames(15);
  EXPECT_NEAR(n->rotation(), 90, kTol);
  EXPECT_NEAR(n->position().x, 50, kTol);
  EXPECT_EQ(n->runningActionCount(1), 1);
  EXPECT_EQ(n->runningActionCount(2), 1);
  frames(3);  // 0.3 s: three pulses of 0.1 s are over
  EXPECT_EQ(n->runningActionCount(2), 0);
  EXPECT_NEAR(n->scale(), 1, kTol);
  frames(12);
  EXPECT_NEAR(n->position().x, 100, kTol);
  EXPECT_EQ(n->runningActionCount(1), 0);
  frames(30);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(instant, 60);
}

TEST_F(ActionsTest, RepeatOfInstantActionsRunsAllInOneFrame) {
  Node* n = Node::create();
  scene->addChild(n);
  int calls = 0;
  n->runAction(act::repeat(act::call([&] { ++calls; }), 4));
  frames(1);
  EXPECT_EQ(calls, 4);
  frames(2);
  EXPECT_EQ(calls, 4);
}

// Each timed action at a quarter, half and the end of its second.
TEST_F(ActionsTest, TimedActionsFollowTheirCurves) {
  const float pi = 3.14159265f;
  auto sine = [pi](float t) { return -0.5f * (std::cos(pi * t) - 1); };
  struct Case {
    const char* name;
    std::function<Action*()> make;
    std::function<float(Node*)> read;
    float expect[3];  // t = 0.25, 0.5, 1
  };
  const Vec2 c1{0, 100}, c2{100, 100}, end{100, 0};
  auto bez = [&](float t, int axis) {
    const float u = 1 - t;
    const Vec2 p = c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t);
    return axis == 0 ? p.x : p.y;
  };
  std::vector<Case> cases = {
      {"moveTo",
       [] {
         return act::moveTo(1, {40, 80});
       },
       [](Node* n) { return n->position().y; },
       {20, 40, 80}},
      {"jumpBy x",
       [] {
         return act::jumpBy(1, {100, 0}, 50, 2);
       },
       [](Node* n) { return n->position().x; },
       {25, 50, 100}},
      {"jumpBy y",
       [] {
         return act::jumpBy(1, {100, 0}, 50, 2);
       },
       [](Node* n) { return n->position().y; },
       {50, 0, 0}},
      {"jumpTo y",
       [] {
         return act::jumpTo(1, {0, 40}, 20, 1);
       },
       [](Node* n) { return n->position().y; },
       {10 + 15, 20 + 20, 40}},
      {"bezierTo x",
       [&] { return act::bezierTo(1, c1, c2, end); },
       [](Node* n) { return n->position().x; },
       {bez(0.25f, 0), bez(0.5f, 0), 100}},
      {"bezierBy y",
       [&] { return act::bezierBy(1, c1, c2, end); },
       [](Node* n) { return n->position().y; },
       {bez(0.25f, 1), bez(0.5f, 1), 0}},
      {"scaleTo", [] { return act::scaleTo(1, 3, 5); }, [](Node* n) { return n->scaleY(); }, {2, 3, 5}},
      {"scaleBy", [] { return act::scaleBy(1, 3); }, [](Node* n) { return n->scaleX(); }, {1.5f, 2, 3}},
      {"rotateTo",
       [] { return act::rotateTo(1, -360); },
       [](Node* n) { return n->rotation(); },
       {-90, -180, -360}},
      {"fadeTo",
       [] { return act::fadeTo(1, 55); },
       [](Node* n) { return float(n->opacity()); },
       {205, 155, 55}},
      {"fadeOut", [] { return act::fadeOut(1); }, [](Node* n) { return float(n->opacity()); }, {191, 128, 0}},
      {"tintTo",
       [] {
         return act::tintTo(1, {55, 0, 0});
       },
       [](Node* n) { return float(n->color().r); },
       {205, 155, 55}},
      {"sineInOut",
       [] {
         return act::sineInOut(act::moveBy(1, {100, 0}));
       },
       [](Node* n) { return n->position().x; },
       {100 * sine(0.25f), 50, 100}},
  };
  for (const Case& c : cases) {
    SetUp();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(c.make());
    frames(15);
    EXPECT_NEAR(c.read(n), c.expect[0], 1e-2) << c.name;
    frames(15);
    EXPECT_NEAR(c.read(n), c.expect[1], 1e-2) << c.name;
    frames(30);
    EXPECT_NEAR(c.read(n), c.expect[2], 1e-2) << c.name;
    EXPECT_EQ(n->runningActionCount(), 0) << c.name;
  }
}

TEST_F(ActionsTest, ConcurrentMovesAddUp) {
  Node* n = Node::create();
  n->setPosition(10, 10);
  scene->addChild(n);
  n->runAction(act::moveBy(0.5f, {100, 0}));
  n->runAction(act::jumpBy(0.5f, {0, 50}, 30));
  frames(30);
  EXPECT_NEAR(n->position().x, 110, kTol);
  EXPECT_NEAR(n->position().y, 60, kTol);
}

TEST_F(ActionsTest, EasedSequenceStillRunsItsCallbacks) {
  Node* n = Node::create();
  scene->addChild(n);
  int calls = 0;
  n->runAction(act::sineInOut(
      act::sequence({act::moveBy(0.5f, {50, 0}), act::call([&] { ++calls; }), act::moveBy(0.5f, {50, 0})})));
  frames(30);  // the eased midpoint is the sequence's midpoint
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(n->position().x, 50, 0.1);
  frames(30);
  EXPECT_NEAR(n->position().x, 100, kTol);
  EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionsTest, ShowHideAndCallWithNode) {
  Node* n = Node::create();
  scene->addChild(n);
  Node* got = nullptr;
  n->runAction(act::sequence(
      {act::hide(), act::delay(0.1f), act::show(), act::callWithNode([&](Node* t) { got = t; })}));
  frames(1);
  EXPECT_FALSE(n->isVisible());
  frames(5);
  EXPECT_TRUE(n->isVisible());
  EXPECT_EQ(got, n);
}

TEST_F(ActionsTest, CloneIsIndependentAndKeepsTheTag) {
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  Action* move = act::sequence({act::moveBy(0.1f, {10, 0}), act::moveBy(0.1f, {10, 0})})->withTag(100);
  a->runAction(move);
  frames(3);
  b->runAction(move->clone());
  EXPECT_EQ(b->runningActionCount(100), 1);
  frames(12);
  EXPECT_NEAR(a->position().x, 20, kTol);
  EXPECT_NEAR(b->position().x, 20, kTol);
}

// --- removal safety: run these under the asan preset ---

TEST_F(ActionsTest, RemoveSelfStopsTheRestAndFreesTheNodeAtFrameEnd) {
  int destroyed = 0, after = 0;
  Node* n = CountedNode::create(&destroyed);
  scene->addChild(n);
  n->runAction(act::sequence({act::delay(0.1f), act::removeSelf(), act::call([&] { ++after; })}));
  n->runAction(act::forever(act::rotateBy(1, 360)));
  frames(6);
  EXPECT_TRUE(scene->children().empty());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(after, 0);
  frames(5);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ActionsTest, CallbackMayRemoveItsNodesParent) {
  int destroyed = 0;
  Node* parent = CountedNode::create(&destroyed);
  Node* child = CountedNode::create(&destroyed);
  scene->addChild(parent);
  parent->addChild(child);
  child->runAction(act::sequence(
      {act::delay(0.05f), act::call([parent] { parent->removeFromParent(); }), act::moveBy(1, {10, 0})}));
  parent->runAction(act::moveBy(1, {10, 0}));
  frames(5);
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(scene->children().empty());
}

// A callback removes another node and forces the pool to free it at once, while the action
// list is being walked and the victim's own actions are still ahead in it.
TEST_F(ActionsTest, NodeFreedMidFrameLeavesTheActionListSound) {
  int destroyed = 0, victimSteps = 0;
  Node* killer = Node::create();
  Node* victim = CountedNode::create(&destroyed);
  scene->addChild(killer);
  scene->addChild(victim);
  killer->runAction(act::sequence({act::delay(0.05f), act::call([victim] {
                                     victim->removeFromParent();
                                     AutoreleasePool::current().drain();
                                   })}));
  victim->runAction(act::forever(act::call([&] { ++victimSteps; })));
  frames(2);
  EXPECT_EQ(victimSteps, 2);
  frames(3);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(victimSteps, 2);
}

TEST_F(ActionsTest, StoppingAllInsideOwnCallbackThenStartingAnother) {
  Node* n = Node::create();
  scene->addChild(n);
  n->runAction(act::sequence({act::delay(0.05f), act::call([n] {
                                n->stopAllActions();
                                n->runAction(act::moveBy(0.1f, {60, 0})->withTag(5));
                              }),
                              act::moveBy(1, {0, 1000})}));
  frames(3);
  EXPECT_EQ(n->runningActionCount(5), 1);
  EXPECT_NEAR(n->position().x, 0, kTol);  // the new move starts next frame
  frames(6);
  EXPECT_NEAR(n->position().x, 60, kTol);
  EXPECT_NEAR(n->position().y, 0, kTol);
}

TEST_F(ActionsTest, ActionsPauseOutsideTheSceneAndStopOnRemoval) {
  RefPtr<Node> holder = Node::create();  // not in the scene: its subtree is not running
  Node* n = Node::create();
  holder->addChild(n);
  n->runAction(act::moveBy(0.5f, {60, 0}));
  frames(10);
  EXPECT_EQ(n->position().x, 0);
  scene->addChild(holder.get());
  frames(15);
  EXPECT_NEAR(n->position().x, 30, kTol);
  holder->removeFromParent();  // removal cleans up: the move is gone for good
  EXPECT_EQ(n->runningActionCount(), 0);
  scene->addChild(holder.get());
  frames(30);
  EXPECT_NEAR(n->position().x, 30, kTol);
}

// Nodes whose actions only wait are left alone until the wait ends; they still fire on their
// frames and in the order the nodes first ran actions, among nodes stepped every frame.
TEST_F(ActionsTest, WaitingNodesFireOnTheirFramesInListOrder) {
  std::vector<std::pair<char, uint64_t>> log;
  const auto logged = [&](char name) { return act::call([&log, name] { log.push_back({name, frame()}); }); };
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  for (Node* n : {a, b, c}) scene->addChild(n);
  a->runAction(act::forever(act::sequence({act::delay(0.5f), logged('a')})));
  b->runAction(act::sequence({act::moveBy(0.5f, {10, 0}), logged('b')}));
  c->runAction(act::forever(act::sequence({act::delay(0.25f), act::delay(0.25f), logged('c')})));
  frames(65);
  const std::vector<std::pair<char, uint64_t>> expected = {{'a', 30}, {'b', 30}, {'c', 30}, {'a', 60}, {'c', 60}};
  EXPECT_EQ(log, expected);
}

// Running or stopping an action on a waiting node, from outside the frame's actions or from
// another node's callback listed before or after it, leaves the wait ending on its frame.
TEST_F(ActionsTest, ChangingAWaitingNodesActionsKeepsItsWait) {
  enum class From { Scheduled, NodeBefore, NodeAfter };
  struct Case {
    const char* name;
    From from;
    std::function<void(Node*)> poke;
  };
  const Case cases[] = {
      {"run, scheduled", From::Scheduled, [](Node* n) { n->runAction(act::moveBy(0.1f, {5, 0})); }},
      {"run, from a node before", From::NodeBefore, [](Node* n) { n->runAction(act::moveBy(0.1f, {5, 0})); }},
      {"run, from a node after", From::NodeAfter, [](Node* n) { n->runAction(act::moveBy(0.1f, {5, 0})); }},
      {"stop by tag, from a node after", From::NodeAfter, [](Node* n) { n->stopActionByTag(7); }},
      {"stop another, from a node before", From::NodeBefore, [](Node* n) { n->stopAction(n->actionByTag(7)); }},
  };
  for (const Case& c : cases) {
    SetUp();
    uint64_t fired = 0;
    Node* before = Node::create();
    Node* waiting = Node::create();
    Node* after = Node::create();
    for (Node* n : {before, waiting, after}) scene->addChild(n);
    const auto poke = [&] { c.poke(waiting); };
    // The pokers run first, so each has its place in the list before or after the waiting node.
    if (c.from == From::NodeBefore) before->runAction(act::sequence({act::delay(20 / 60.0f), act::call(poke)}));
    waiting->runAction(act::sequence({act::delay(1.0f), act::call([&] { fired = frame(); })}));
    waiting->runAction(act::delay(3)->withTag(7));
    if (c.from == From::NodeAfter) after->runAction(act::sequence({act::delay(20 / 60.0f), act::call(poke)}));
    if (c.from == From::Scheduled) scene->scheduleOnce("poke", 20 / 60.0f, [&](float) { poke(); });
    frames(70);
    EXPECT_EQ(fired, 60u) << c.name;
  }
}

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
TEST_F(ActionsTest, ActionStoppedFromAnotherNodesCallbackBeforeItSteps) {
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
TEST_F(ActionsTest, ActionRestartedFromItsOwnCallbackRunsAgainFromTheNextFrame) {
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

}  // namespace
}  // namespace pc::test
