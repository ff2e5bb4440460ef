// Lifetime corner cases across the core: objects freed while the engine still points at them.
#include "core_fixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"

namespace pc::test {
namespace {

using LifetimeTest = CoreTest;

// An entry scheduled straight on the scheduler for a node belongs to that node like one made by
// Node::schedule: removing the node ends it, and freeing the node leaves nothing pointing at it.
TEST_F(LifetimeTest, SchedulerEntryOfARemovedNodeEndsWithIt) {
  int destroyed = 0, calls = 0;
  Scheduler& s = Director::shared().scheduler();
  for (bool update : {false, true}) {
    Node* n = CountedNode::create(&destroyed);
    scene->addChild(n);
    if (update)
      s.scheduleUpdate(n);
    else
      s.schedule(n, "tick", [&](float) { ++calls; });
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
TEST_F(LifetimeTest, SchedulerEntryOfAFreedNodeGoes) {
  int destroyed = 0;
  Scheduler& s = Director::shared().scheduler();
  const std::size_t before = s.entryCount();
  {
    RefPtr<Node> n = CountedNode::create(&destroyed);
    s.schedule(n.get(), "tick", [](float) {});
    frames(1);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(s.entryCount(), before);
  frames(2);
}

}  // namespace
}  // namespace pc::test
