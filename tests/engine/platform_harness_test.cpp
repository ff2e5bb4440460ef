// The test harness itself: fresh stores, pinned time, input at design points, tree search.
#include <gtest/gtest.h>

#include <filesystem>

#include "Harness.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/render/ColorLayer.h"

using pc::Vec2;
using pc::test::Harness;

namespace {

// A layer that writes down what reaches it.
class Probe : public pc::Layer {
 public:
  static Probe* create() { return pc::makeAutoreleased<Probe>(); }
  bool init() override {
    if (!Layer::init()) return false;
    setTouchEnabled(true, 0, true);
    setKeypadEnabled(true);
    return true;
  }
  bool touchBegan(pc::Touch* t) override { return record("began", t); }
  void touchMoved(pc::Touch* t) override { record("moved", t); }
  void touchEnded(pc::Touch* t) override { record("ended", t); }
  void keyBack() override { events.push_back("back"); }
  void keyMenu() override { events.push_back("menu"); }
  std::vector<std::string> events;
  std::vector<Vec2> points;

 private:
  // Keeps events and points in step for touches. The key handlers add an event without a point, so
  // after a key press the two lists no longer share indexes. The true becomes the answer of
  // touchBegan.
  bool record(const char* what, pc::Touch* t) {
    events.push_back(what);
    points.push_back(t->location());
    return true;
  }
};

TEST(HarnessTest, EachHarnessHasItsOwnStoreRemovedAtTheEnd) {
  // Declared outside the block, since the path is still needed after the harness that owned the
  // folder is gone.
  std::string folder;
  {
    Harness h;
    folder = h.dataFolder();
    h.settings().setInt("USER_GOLD", 77);
    EXPECT_TRUE(std::filesystem::exists(folder + "/settings.db"));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
  Harness next;
  EXPECT_NE(next.dataFolder(), folder);
  EXPECT_FALSE(next.settings().contains("USER_GOLD"));
}

TEST(HarnessTest, FramesAdvanceTheDirectorAndThePinnedWallClock) {
  pc::test::HarnessOptions options;
  options.wallClockStart = {1000, 0};
  Harness h(options);
  // One second is 60 frames, and the pinned clock moves on by the same second, from 1000 to 1001.
  h.stepSeconds(1.0);
  EXPECT_EQ(h.director().frameCount(), 60u);
  const pc::WallTime now = pc::wallClock();
  // Both parts are joined before comparing, because a tiny rounding could leave the clock at 1000
  // seconds and 999999 microseconds.
  EXPECT_NEAR(static_cast<double>(now.seconds) + now.microseconds / 1e6, 1001.0, 1e-3);
  h.setWallClock({5000, 250000});
  h.stepFrames(6);
  EXPECT_EQ(pc::wallClock().seconds, 5000);
  // Six frames of 1/60 second add 100000 microseconds to 250000. One frame is 16666.67
  // microseconds, not a whole number, hence the tolerance of 2.
  EXPECT_NEAR(pc::wallClock().microseconds, 350000, 2);
}

TEST(HarnessTest, TouchesAndKeysArriveInDesignPoints) {
  pc::test::HarnessOptions options;
  // One and a half times the design size, so a touch point passed on in window pixels would not
  // match the design points expected below.
  options.frameSize = {1080, 1920};
  Harness h(options);
  pc::Scene* scene = pc::Scene::create();
  Probe* probe = Probe::create();
  scene->addChild(probe);
  h.runScene(scene);

  // The last argument is the number of moves: two moved events arrive, the second of them at the
  // end point.
  h.drag({100, 200}, {300, 200}, 2);
  h.tap({50, 60});
  h.pressBack();
  h.pressMenu();
  EXPECT_EQ(probe->events,
            (std::vector<std::string>{"began", "moved", "moved", "ended", "began", "ended", "back", "menu"}));
  EXPECT_EQ(probe->points.front(), Vec2(100, 200));
  EXPECT_EQ(probe->points[2], Vec2(300, 200));
  EXPECT_EQ(probe->points.back(), Vec2(50, 60));
}

TEST(HarnessTest, FindByTagSearchesDepthFirst) {
  Harness h;
  pc::Scene* scene = pc::Scene::create();
  pc::Node* a = pc::Node::create();
  pc::Node* deep = pc::Node::create();
  pc::Node* shallow = pc::Node::create();
  // The tag 7 is used twice: here, two levels below the scene, and on a direct child of the scene.
  // A search level by level would return the direct child instead of this node.
  a->addChild(deep, 0, 7);
  scene->addChild(a, 0, 5);
  scene->addChild(shallow, 1, 7);
  h.runScene(scene);
  EXPECT_EQ(h.findByTag(7), deep);
  EXPECT_EQ(h.findByTag(5), a);
  // This form starts from a given node, and the start node itself can be the match.
  EXPECT_EQ(Harness::findByTag(shallow, 7), shallow);
  EXPECT_EQ(h.findByTag(8), nullptr);
}

TEST(HarnessTest, CapturesTheLog) {
  Harness h;
  pc::log("selectlevel   %d", 12);
  EXPECT_TRUE(h.logContains("selectlevel   12"));
  EXPECT_FALSE(h.screenshot("never.png"));  // made without screenshots
}

TEST(HarnessTest, ScreenshotsShowTheSceneWhereItIsDrawn) {
  pc::test::HarnessOptions options;
  options.screenshots = true;
  options.frameSize = {360, 640};  // half the design size: everything drawn at half scale
  Harness h(options);
  pc::Scene* scene = pc::Scene::create();
  scene->addChild(pc::ColorLayer::create({0, 0, 255, 255}));
  pc::ColorLayer* corner = pc::ColorLayer::create({255, 0, 0, 255}, 100, 100);  // bottom-left 100 x 100
  // Added after the blue layer, which covers the whole design, so the square is drawn on top of
  // it.
  scene->addChild(corner);
  h.runScene(scene);
  const std::string path = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/platform_harness.png";
  ASSERT_TRUE(h.screenshot(path));
  EXPECT_TRUE(std::filesystem::exists(path));
  pc::Color4B c;
  // At half scale the square is 50 x 50 window pixels, x from 0 to 50 and y from 590 to 640.
  ASSERT_TRUE(h.pixelAt(20, 620, c));  // inside the red square (window pixels, y down)
  EXPECT_EQ(c, (pc::Color4B{255, 0, 0, 255}));
  // Were the square drawn at full scale, it would reach x 100 and y 540 and cover this pixel, so
  // the blue here proves the scaling as well as the edge.
  ASSERT_TRUE(h.pixelAt(80, 560, c));  // just outside it
  EXPECT_EQ(c, (pc::Color4B{0, 0, 255, 255}));
}

}  // namespace
