#include <map>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/Layer.h"
#include "engine/input/Keypad.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Backends.h"

namespace pc::test {
namespace {

using InputTest = CoreTest;

// Records the phases it receives: B(egan), M(oved), E(nded), C(ancelled).
struct PhaseRecorder : TouchHandler {
  explicit PhaseRecorder(bool claims) : claims(claims) {}
  bool touchBegan(Touch*) override {
    log += 'B';
    if (onBegan) onBegan();
    return claims;
  }
  void touchMoved(Touch*) override { log += 'M'; }
  void touchEnded(Touch*) override { log += 'E'; }
  void touchCancelled(Touch*) override { log += 'C'; }
  bool claims;
  std::string log;
  std::function<void()> onBegan;
};

void fullTouch(TouchDispatcher& d) {
  d.dispatch(1, TouchPhase::Began, {10, 10});
  d.dispatch(1, TouchPhase::Moved, {12, 10});
  d.dispatch(1, TouchPhase::Ended, {14, 10});
}

// Handlers registered at priorities 10, 0, -10 (served -10 first) with different claims and
// swallowing; the table gives what each one hears of one touch.
TEST_F(InputTest, ThreeHandlersByPriorityClaimAndSwallow) {
  struct Handler {
    int priority;
    bool claims, swallows;
  };
  struct Case {
    const char* name;
    Handler handlers[3];
    const char* heard[3];
  };
  const Case cases[] = {
      {"first claims and swallows",
       {{10, true, false}, {0, true, false}, {-10, true, true}},
       {"", "", "BME"}},
      {"none swallows: all claim",
       {{10, true, false}, {0, true, false}, {-10, true, false}},
       {"BME", "BME", "BME"}},
      {"first declines, middle swallows",
       {{10, true, false}, {0, true, true}, {-10, false, false}},
       {"", "BME", "B"}},
      {"nobody claims", {{10, false, true}, {0, false, true}, {-10, false, true}}, {"B", "B", "B"}},
      {"a decliner that swallows swallows nothing",
       {{10, true, false}, {0, false, true}, {-10, true, false}},
       {"BME", "B", "BME"}},
  };
  for (const Case& c : cases) {
    TouchDispatcher& d = TouchDispatcher::shared();
    d.clear();
    std::vector<std::unique_ptr<PhaseRecorder>> hs;
    for (const Handler& h : c.handlers) {
      hs.push_back(std::make_unique<PhaseRecorder>(h.claims));
      d.add(hs.back().get(), h.priority, h.swallows);
    }
    fullTouch(d);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hs[i]->log, c.heard[i]) << c.name << ", handler " << i;
    d.clear();
  }
}

TEST_F(InputTest, EqualPrioritiesInOrderOfRegistrationAndRemovalMidDispatch) {
  TouchDispatcher& d = TouchDispatcher::shared();
  PhaseRecorder a(true), b(true), c(true);
  d.add(&a, 0, false);
  d.add(&b, 0, false);
  d.add(&c, 0, false);
  std::string order;
  a.onBegan = [&] {
    order += 'a';
    d.remove(&b);  // b hears nothing of this touch
  };
  c.onBegan = [&] { order += 'c'; };
  fullTouch(d);
  EXPECT_EQ(order, "ac");
  EXPECT_EQ(a.log, "BME");
  EXPECT_EQ(b.log, "");
  EXPECT_EQ(c.log, "BME");
  d.clear();
}

// Re-enabling touch on a handler mid-touch (a dialog switching its menu back on) keeps the
// touch it claimed; re-registering at a new priority is a new registration.
TEST_F(InputTest, ReAddingAHandlerUnchangedKeepsItsClaim) {
  TouchDispatcher& d = TouchDispatcher::shared();
  PhaseRecorder same(true), moved(true);
  d.add(&same, 0, false);
  d.add(&moved, 5, false);
  d.dispatch(1, TouchPhase::Began, {10, 10});
  d.add(&same, 0, false);
  d.add(&moved, 6, false);
  d.dispatch(1, TouchPhase::Moved, {12, 10});
  d.dispatch(1, TouchPhase::Ended, {14, 10});
  EXPECT_EQ(same.log, "BME");
  EXPECT_EQ(moved.log, "B");
  d.remove(&same);
  d.remove(&moved);
}

TEST_F(InputTest, CancelAllEndsClaimedTouchesOnce) {
  TouchDispatcher& d = TouchDispatcher::shared();
  PhaseRecorder a(true), b(false);
  d.add(&a, 0, false);
  d.add(&b, 1, false);
  d.dispatch(1, TouchPhase::Began, {0, 0});
  d.dispatch(2, TouchPhase::Began, {5, 5});
  d.cancelAll();
  d.dispatch(1, TouchPhase::Ended, {0, 0});  // already over: ignored
  EXPECT_EQ(a.log, "BBCC");
  EXPECT_EQ(b.log, "BB");
  d.clear();
}

// Layers register on entering the scene and leave with it; touches arrive through the director
// in window pixels and reach the layer in design points.
TEST_F(InputTest, LayerTakesTouchesOnlyWhileInTheScene) {
  struct Pad : Layer {
    std::vector<Vec2> began;
    bool touchBegan(Touch* t) override {
      began.push_back(t->location());
      return true;
    }
  };
  Director& dir = Director::shared();
  dir.view().setFrameSize({1440, 2560});
  dir.view().setDesignResolution({720, 1280}, ResolutionPolicy::FixedHeight);
  auto* pad = makeAutoreleased<Pad>();
  RefPtr<Pad> keep = pad;
  pad->setTouchEnabled(true, -100, true);
  InputEvent down = inputEvent(InputEvent::Kind::TouchBegan);
  down.pixel = {200, 2560 - 400};
  dir.handleInput(down);
  EXPECT_TRUE(pad->began.empty());
  scene->addChild(pad);
  dir.handleInput(down);
  ASSERT_EQ(pad->began.size(), 1u);
  EXPECT_NEAR(pad->began[0].x, 100, 1e-3);
  EXPECT_NEAR(pad->began[0].y, 200, 1e-3);
  pad->removeFromParent();
  EXPECT_FALSE(TouchDispatcher::shared().contains(pad));
}

TEST_F(InputTest, BackReachesEveryEnabledLayerOldestFirst) {
  struct Screen : Layer {
    std::string* log = nullptr;
    char name = '?';
    std::function<void()> onBack;
    void keyBack() override {
      *log += name;
      if (onBack) onBack();
    }
    void keyMenu() override { *log += static_cast<char>(name - 'a' + 'A'); }
  };
  std::string log;
  auto make = [&](char name, bool enabled) {
    auto* s = makeAutoreleased<Screen>();
    s->log = &log;
    s->name = name;
    s->setKeypadEnabled(enabled);
    return s;
  };
  Screen* map = make('m', true);
  Screen* dialog = make('d', true);  // added to the map before the map enters the scene
  map->addChild(dialog);
  scene->addChild(map);
  scene->addChild(make('x', false));
  Screen* popup = make('p', true);
  scene->addChild(popup);
  Screen* late = make('l', true);
  scene->addChild(late);

  InputEvent back = inputEvent(InputEvent::Kind::KeyBack);
  Director::shared().handleInput(back);
  EXPECT_EQ(log, "mdpl");

  // A handler that closes a later one during the press: the later one is skipped.
  log.clear();
  popup->onBack = [late] { late->removeFromParent(); };
  Director::shared().handleInput(back);
  EXPECT_EQ(log, "mdp");

  log.clear();
  Director::shared().handleInput(inputEvent(InputEvent::Kind::KeyMenu));
  EXPECT_EQ(log, "MDP");
}

TEST_F(InputTest, ObserversMayRemoveThemselvesAndOthersDuringAPost) {
  NotificationCenter& nc = NotificationCenter::shared();
  std::string log;
  int a = 0, b = 0, c = 0, d = 0;
  bool addedD = false;
  nc.addObserver(&a, "Changed", [&](Ref*) {
    log += 'a';
    nc.removeObserver(&a, "Changed");
  });
  nc.addObserver(&b, "Changed", [&](Ref*) {
    log += 'b';
    nc.removeAllObservers(&c);                                              // c is later in the list
    if (!addedD) nc.addObserver(&d, "Changed", [&](Ref*) { log += 'd'; });  // waits for the next post
    addedD = true;
  });
  nc.addObserver(&c, "Changed", [&](Ref*) { log += 'c'; });
  nc.addObserver(&c, "Other", [&](Ref*) { log += 'o'; });
  nc.post("Changed");
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(nc.observerCount("Changed"), 2);
  EXPECT_EQ(nc.observerCount("Other"), 0);
  log.clear();
  nc.post("Changed");
  EXPECT_EQ(log, "bd");
}

TEST_F(InputTest, PostedObjectReachesTheObserver) {
  NotificationCenter& nc = NotificationCenter::shared();
  Ref* got = nullptr;
  int target = 0;
  nc.addObserver(&target, "PurchaseSucc", [&](Ref* o) { got = o; });
  Node* payload = Node::create();
  nc.post("PurchaseSucc", payload);
  EXPECT_EQ(got, payload);
  nc.post("Unrelated");
  EXPECT_EQ(got, payload);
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

TEST_F(InputTest, LayerFreedWhileHoldingATouch) {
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
