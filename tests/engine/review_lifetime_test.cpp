// Lifetime corner cases across the core: objects freed while the engine still points at them.
#include <cstdlib>

#include "core_fixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Layer.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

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

// Runs a scene for two frames and exits the program with it still running: nodes with actions
// and callbacks, a layer taking touches and keys, a sprite holding a texture.
[[noreturn]] void exitWithASceneRunning() {
  Director& d = Director::shared();
  d.reset();
  auto* layer = Layer::create();
  layer->setTouchEnabled(true, 0, true);
  layer->setKeypadEnabled(true);
  auto* node = Node::create();
  node->runAction(act::forever(act::moveBy(1, {1, 0})));
  node->schedule("tick", 0, [](float) {});
  layer->addChild(node);
  const uint8_t white[4] = {255, 255, 255, 255};
  layer->addChild(Sprite::createWithTexture(Texture::createFromPixels("white", white, 1, 1)));
  auto* scene = Scene::create();
  scene->addChild(layer);
  d.runScene(scene);
  d.stepFrame(false);
  d.stepFrame(false);
  std::exit(0);
}

// The director's teardown at exit does not reach singletons that static destruction already
// took down. A fresh process (threadsafe style) builds the director before the others.
TEST(LifetimeExitTest, ExitWithARunningSceneIsClean) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(exitWithASceneRunning(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pc::test
