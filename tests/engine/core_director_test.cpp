#include <atomic>
#include <cstdlib>
#include <thread>

#include "core_fixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Layer.h"
#include "engine/core/Scheduler.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Backends.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace pc::test {
namespace {

// Keeps what the director hands over: the number of frames drawn and the last list's vertices.
struct CapturingRenderer : RenderBackend {
  bool decodeImage(const std::string&, std::vector<uint8_t>&, int&, int&) override { return false; }
  TextureHandle createTexture(const uint8_t*, int, int) override { return 0; }
  void destroyTexture(TextureHandle) override {}
  void renderFrame(const DrawList& list, Color4B) override {
    ++framesDrawn;
    vertices = list.vertices();
  }
  bool readFrame(std::vector<uint8_t>&, int&, int&) override { return false; }
  void setOutputSize(int w, int h) override { output = {float(w), float(h)}; }
  // Alpha of the full-window black overlay, or -1 when the frame has none.
  int overlayAlpha() const {
    if (vertices.size() < 4) return -1;
    const Vertex& v = vertices[vertices.size() - 2];  // top-right corner of the last quad
    return v.r == 0 && v.x == 720 && v.y == 0 ? v.a : -1;
  }
  int framesDrawn = 0;
  std::vector<Vertex> vertices;
  Size output;
};

class DirectorTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Director::shared().setBackends(&renderer, nullptr, nullptr);
  }
  void TearDown() override {
    CoreTest::TearDown();
    Director::shared().setBackends(nullptr, nullptr, nullptr);
  }
  static void drawnFrames(int n) {
    for (int i = 0; i < n; ++i) Director::shared().stepFrame(true);
  }
  CapturingRenderer renderer;
};

TEST_F(DirectorTest, FadeSwitchesHalfWayAndDrawsTheOverlay) {
  Director& d = Director::shared();
  Scene* next = Scene::create();
  d.replaceScene(next, 0.2f);  // 12 frames: 6 darkening, 6 brightening
  std::vector<int> alphas;
  std::vector<bool> switched;
  for (int i = 0; i < 13; ++i) {
    drawnFrames(1);
    alphas.push_back(renderer.overlayAlpha());
    switched.push_back(d.runningScene() == next);
  }
  EXPECT_NEAR(alphas[2], 128, 1);  // frame 3: half dark
  EXPECT_EQ(alphas[5], 255);       // frame 6: black, the switch
  EXPECT_NEAR(alphas[8], 128, 1);
  EXPECT_EQ(alphas[11], -1);  // over
  EXPECT_FALSE(switched[4]);
  EXPECT_TRUE(switched[5]);
  EXPECT_EQ(renderer.framesDrawn, 13);
}

TEST_F(DirectorTest, ButtonMayReplaceItsOwnSceneAndInputWaitsForTheSwitch) {
  struct Button : Layer {
    int presses = 0;
    bool touchBegan(Touch*) override { return true; }
    void touchEnded(Touch*) override {
      ++presses;
      Director::shared().replaceScene(Scene::create(), 0);
      removeFromParent();  // and leaves at once: still safe
    }
  };
  int destroyed = 0;
  auto* button = makeAutoreleased<Button>();
  RefPtr<Button> keep = button;
  button->setTouchEnabled(true);
  Node* marker = CountedNode::create(&destroyed);
  scene->addChild(marker);
  scene->addChild(button);
  Director& d = Director::shared();
  Scene* old = d.runningScene();
  InputEvent down = inputEvent(InputEvent::Kind::TouchBegan), up = inputEvent(InputEvent::Kind::TouchEnded);
  d.handleInput(down);
  d.handleInput(up);
  EXPECT_EQ(button->presses, 1);
  EXPECT_EQ(d.runningScene(), old);  // not inside the handler
  d.handleInput(down);               // a screen on its way out takes no input
  EXPECT_FALSE(TouchDispatcher::shared().contains(button));
  drawnFrames(1);
  EXPECT_NE(d.runningScene(), old);
  EXPECT_EQ(destroyed, 1);  // the old scene and everything in it went
}

TEST_F(DirectorTest, TasksFromOtherThreadsRunAtTheNextFrameOnTheMainThread) {
  Director& d = Director::shared();
  const auto mainThread = std::this_thread::get_id();
  std::atomic<int> ran{0};
  bool onMain = true;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i)
      d.postToMainThread([&] {
        onMain = onMain && std::this_thread::get_id() == mainThread;
        ++ran;
      });
  });
  worker.join();
  EXPECT_EQ(ran, 0);
  d.stepFrame(false);
  EXPECT_EQ(ran, 100);
  EXPECT_TRUE(onMain);
}

TEST_F(DirectorTest, RunFramesCatchesUpInWholeFramesAndDrawsTheLast) {
  Director& d = Director::shared();
  EXPECT_EQ(d.runFrames(0.05), 3);
  EXPECT_EQ(renderer.framesDrawn, 1);
  EXPECT_EQ(d.runFrames(0.01), 0);
  EXPECT_EQ(d.runFrames(0.01), 1);  // the carried 0.01 completes a frame
  EXPECT_EQ(d.frameCount(), 4u);
  EXPECT_EQ(d.runFrames(10.0), 15);  // a long stall is not replayed frame by frame
  EXPECT_EQ(d.runFrames(0), 0);
}

TEST_F(DirectorTest, StoppedAnimationFreezesTimeButNotTasks) {
  Director& d = Director::shared();
  Node* n = Node::create();
  scene->addChild(n);
  n->runAction(act::moveBy(1, {60, 0}));
  drawnFrames(30);
  d.stopAnimation();
  int tasks = 0;
  d.postToMainThread([&] { ++tasks; });
  drawnFrames(30);
  EXPECT_EQ(tasks, 1);
  EXPECT_EQ(d.frameCount(), 30u);
  EXPECT_NEAR(n->position().x, 30, 1e-3);
  EXPECT_EQ(renderer.framesDrawn, 30);
  d.startAnimation();
  drawnFrames(30);
  EXPECT_NEAR(n->position().x, 60, 1e-3);
}

TEST_F(DirectorTest, FocusAndResizeEventsReachTheirHandlers) {
  Director& d = Director::shared();
  std::string log;
  d.setFocusHandlers([&] { log += "bg "; }, [&] { log += "fg "; });
  d.handleInput(inputEvent(InputEvent::Kind::FocusLost));
  d.handleInput(inputEvent(InputEvent::Kind::FocusGained));
  EXPECT_EQ(log, "bg fg ");
  InputEvent resized = inputEvent(InputEvent::Kind::Resized);
  resized.frameSize = {360, 640};
  d.handleInput(resized);
  EXPECT_EQ(renderer.output, Size(360, 640));
  EXPECT_FLOAT_EQ(d.view().scale(), 0.5f);
  d.handleInput(inputEvent(InputEvent::Kind::Quit));
  EXPECT_TRUE(d.hasEnded());
}

TEST_F(DirectorTest, ResetLeavesNothingBehind) {
  Director& d = Director::shared();
  int destroyed = 0;
  Node* n = CountedNode::create(&destroyed);
  scene->addChild(n);
  n->schedule("t", 0.1f, [](float) {});
  NotificationCenter::shared().addObserver(n, "x", [](Ref*) {});
  drawnFrames(3);
  d.reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(d.runningScene(), nullptr);
  EXPECT_EQ(d.frameCount(), 0u);
  EXPECT_EQ(NotificationCenter::shared().observerCount("x"), 0);
  EXPECT_EQ(d.scheduler().entryCount(), 1u);  // only the engine's own action stepping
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
TEST(DirectorExitTest, ExitWithARunningSceneIsClean) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(exitWithASceneRunning(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace pc::test
