/*
 * Checks when scheduled callbacks fire, in what order, and how they end with the node that owns
 * them. Frames are stepped by hand at a fixed 1/60 s, so times turn into exact frame numbers: 0.5
 * s is 30 frames. Callbacks made through a node run only while it is in the running scene.
 * Stepping also drains the autorelease pool, so a node that must outlive a frame needs the scene,
 * a parent or a RefPtr to hold it.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace pc::test {
namespace {

using SchedulerTest = CoreTest;

// Over 10 s of 1/60 s frames an interval callback fires once per whole interval elapsed.
TEST_F(SchedulerTest, IntervalFiresOncePerElapsedInterval) {
  struct Case {
    float interval;
    int fires;
  };
  // 10 / 0.06 is 166.7, and the unfinished interval does not count. At 0.005 s more than three
  // intervals fit into a frame, so one frame has to fire several times; interval 0 means once per
  // frame.
  for (Case c : {Case{0.06f, 166}, Case{1.0f, 10}, Case{0.1f, 100}, Case{0.5f, 20}, Case{1 / 60.0f, 600},
                 Case{0.25f, 40}, Case{0.005f, 2000}, Case{0, 600}}) {
    // Starts each case with a new director state and scene. The previous case's callback refers to
    // a counter that no longer exists, so it must be gone before frames run again.
    SetUp();
    Node* n = Node::create();
    scene->addChild(n);
    int fires = 0;
    n->schedule("tick", c.interval, [&](float) { ++fires; });
    frames(600);
    EXPECT_EQ(fires, c.fires) << "interval " << c.interval;
  }
}

TEST_F(SchedulerTest, DelayAndRepeatCountTheCalls) {
  Node* n = Node::create();
  scene->addChild(n);
  std::vector<uint64_t> at;
  n->schedule(
      "k", 0.5f, [&](float) { at.push_back(frame()); }, 2, 1.0f);
  int once = 0;
  n->scheduleOnce("once", 0.5f, [&](float) { ++once; });
  frames(300);
  // The 1 s delay stands in place of the first interval, giving frame 60; the repeat count of 2
  // then adds two calls 30 frames apart, three in all.
  EXPECT_EQ(at, (std::vector<uint64_t>{60, 90, 120}));
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(n->isScheduled("k"));
  EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(SchedulerTest, CallbacksRunInRegistrationOrderAndReplacementKeepsItsPlace) {
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  std::string order;
  // b registers first although a entered the scene first, so the expected order can come only from
  // the schedule calls.
  b->schedule("x", 0, [&](float) { order += 'b'; });
  a->schedule("x", 0, [&](float) { order += 'a'; });
  a->schedule("y", 0, [&](float) { order += 'y'; });
  frames(1);
  EXPECT_EQ(order, "bay");
  order.clear();
  b->schedule("x", 0, [&](float) { order += 'B'; });  // replaced in place
  frames(1);
  EXPECT_EQ(order, "Bay");
}

TEST_F(SchedulerTest, ChangesDuringATickAreSafeAndTakeEffectAsDocumented) {
  Node* n = Node::create();
  Node* other = Node::create();
  scene->addChild(n);
  scene->addChild(other);
  std::string order;
  // The callback goes on using its captures after unscheduling itself, so the scheduler has to
  // keep the function alive until it returns.
  n->schedule("self", 0, [&](float) {
    order += 's';
    n->unschedule("self");                                  // removes itself while running
    other->unschedule("late");                              // and one further down the list
    n->schedule("added", 0, [&](float) { order += 'n'; });  // waits for the next frame
  });
  other->schedule("late", 0, [&](float) { order += 'L'; });
  frames(1);
  EXPECT_EQ(order, "s");
  frames(1);
  EXPECT_EQ(order, "sn");
}

TEST_F(SchedulerTest, ReschedulingItselfFromItsOwnCallback) {
  Node* n = Node::create();
  scene->addChild(n);
  std::vector<uint64_t> at;
  std::function<void(float)> again = [&](float) {
    at.push_back(frame());
    // The key is taken again while its one-shot entry is still firing; clearing up the finished
    // entry must not drop the new one. Each 0.1 s wait is 6 frames, and the third call ends the
    // chain.
    if (at.size() < 3) n->scheduleOnce("chain", 0.1f, again);
  };
  n->scheduleOnce("chain", 0.1f, again);
  frames(30);
  EXPECT_EQ(at, (std::vector<uint64_t>{6, 12, 18}));
}

TEST_F(SchedulerTest, PausedOutsideTheSceneStoppedOnRemoval) {
  struct Updating : Node {
    int updates = 0;
    void update(float) override { ++updates; }
  };
  // The reference keeps holder, and n below it, alive through the frames spent outside the scene.
  RefPtr<Node> holder = Node::create();
  auto* n = makeAutoreleased<Updating>();
  holder->addChild(n);
  int ticks = 0;
  n->schedule("t", 0.1f, [&](float) { ++ticks; });
  n->scheduleUpdate();
  frames(30);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(n->updates, 0);
  scene->addChild(holder.get());
  frames(30);
  // 30 frames are 0.5 s, hence five ticks: the time spent outside the scene is not made up for.
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(n->updates, 30);
  holder->removeFromParent();
  EXPECT_FALSE(n->isScheduled("t"));
  // Coming back does not restore what removal ended, so both counts stay as they were.
  scene->addChild(holder.get());
  frames(30);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(n->updates, 30);
}

TEST_F(SchedulerTest, NodeRemovedInsideItsOwnCallbackIsSafe) {
  int destroyed = 0;
  Node* n = CountedNode::create(&destroyed);
  scene->addChild(n);
  int calls = 0;
  n->schedule("bye", 0.05f, [&](float) {
    ++calls;
    // This happens on frame 3. Earlier frames have drained the pool, so the scene's reference is
    // the one being given up while the node's own callback runs.
    n->removeFromParent();
  });
  frames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(SchedulerTest, EngineWideEntriesHaveNoOwner) {
  Scheduler& s = Director::shared().scheduler();
  int fires = 0;
  s.schedule(
      nullptr, "global", [&](float) { ++fires; }, 0.5);
  frames(60);
  EXPECT_EQ(fires, 2);
  // No node's removal can end an entry without an owner, so it is ended by its key, with null
  // again as the owner.
  s.unschedule(nullptr, "global");
  frames(60);
  EXPECT_EQ(fires, 2);
}

// An entry scheduled straight on the scheduler for a node belongs to that node like one made by
// Node::schedule: removing the node ends it, and freeing the node leaves nothing pointing at it.
TEST_F(SchedulerTest, SchedulerEntryOfARemovedNodeEndsWithIt) {
  int destroyed = 0, calls = 0;
  Scheduler& s = Director::shared().scheduler();
  for (bool update : {false, true}) {
    Node* n = CountedNode::create(&destroyed);
    scene->addChild(n);
    if (update)
      s.scheduleUpdate(n);
    else
      s.schedule(n, "tick", [&](float) { ++calls; });
    // Two calls come from the first pass, where no interval is given and the entry fires every
    // frame. The update pass adds none.
    frames(2);
    n->removeFromParent();
    EXPECT_FALSE(s.isScheduled(n, "tick"));
    EXPECT_FALSE(s.isUpdateScheduled(n));
    frames(3);  // the node is freed when the first of these drains the pool
  }
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(calls, 2);
}

// The same for a node freed without ever being removed from a scene.
TEST_F(SchedulerTest, SchedulerEntryOfAFreedNodeGoes) {
  int destroyed = 0;
  Scheduler& s = Director::shared().scheduler();
  // The engine keeps entries of its own, so the test compares with the count at the start instead
  // of zero.
  const std::size_t before = s.entryCount();
  {
    RefPtr<Node> n = CountedNode::create(&destroyed);
    s.schedule(n.get(), "tick", [](float) {});
    // Drains the pool's reference, leaving n as the last one. The node is then freed as the block
    // closes, which also shows that the scheduler entry does not keep its node alive.
    frames(1);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(s.entryCount(), before);
  // Steps on after the node is gone, so that an entry left behind would be reached.
  frames(2);
}

}  // namespace
}  // namespace pc::test
