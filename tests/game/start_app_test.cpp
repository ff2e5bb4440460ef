// Start-up: the screen policy, the stored volumes, the first scene, a re-created surface, and
// the background and foreground.
#include <gtest/gtest.h>

#include "Harness.h"
#include "app/AppDelegate.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/Audio.h"

namespace {

// Starts the application through AppDelegate::surfaceCreated with a scene factory that counts its
// calls and records the volumes, frame interval and visible size it finds. Comparing that record
// with the state afterwards shows what was ready before the first scene was made. The application
// outlives a single call, so a test that wants another full start must release it first; otherwise
// the next surface counts as a return to the running game.
class Start : public ::testing::Test {
 protected:
  // Runs before the harness member is destroyed, and also after tests that have already released
  // the application themselves.
  void TearDown() override { AppDelegate::releaseApplication(); }
  // What the first scene finds when it is made: everything else is set up before it.
  struct AtFirstScene {
    // No volume can be -1, so a factory that never ran is not mistaken for a muted start, where
    // both volumes are 0.
    float music = -1, effects = -1;
    double interval = 0;
    pc::Size visible;
  };
  // Starts the game on a w x h surface with a counted first scene.
  void start(int w, int h) {
    AppDelegate::surfaceCreated(w, h, [this] {
      ++scenesMade_;
      seen_ = {pc::Audio::shared().musicVolume(), pc::Audio::shared().effectsVolume(),
               pc::Director::shared().animationInterval(), pc::Director::shared().visibleSize()};
      return pc::Scene::create();
    });
  }
  pc::test::Harness h_;
  int scenesMade_ = 0;
  AtFirstScene seen_;
};

struct Screen {
  int w, h;
  pc::ResolutionPolicy policy;
  pc::Size visible;
};

TEST_F(Start, ScreenShapeChoosesThePolicy) {
  using P = pc::ResolutionPolicy;
  // The change of policy lies at 600 x 1600, which still fixes the width; one pixel wider fixes
  // the height. The free side is scaled and rounded up: 1080 x 2340 gives 1080 * 1280 / 2340 =
  // 590.8, so 591, and 600 x 1601 gives 1921.2, so 1922.
  const Screen cases[] = {
      {720, 1280, P::FixedHeight, {720, 1280}},  {1080, 2340, P::FixedHeight, {591, 1280}},
      {1080, 1920, P::FixedHeight, {720, 1280}}, {600, 1600, P::FixedWidth, {720, 1920}},
      {600, 1601, P::FixedWidth, {720, 1922}},   {601, 1600, P::FixedHeight, {481, 1280}},
      {1536, 2048, P::FixedHeight, {960, 1280}},
  };
  for (const Screen& c : cases) {
    start(c.w, c.h);
    const pc::View& view = pc::Director::shared().view();
    EXPECT_EQ(view.policy(), c.policy) << c.w << " x " << c.h;
    EXPECT_EQ(view.visibleSize(), c.visible) << c.w << " x " << c.h;
    EXPECT_EQ(seen_.visible, c.visible) << c.w << " x " << c.h;
    // Without this the next size would be taken as a second surface and leave the policy as it
    // was.
    AppDelegate::releaseApplication();
  }
}

TEST_F(Start, LaunchRunsTheFirstSceneAt60FramesASecond) {
  // A different interval beforehand proves that the launch sets 1/60 itself and does not merely
  // inherit it.
  pc::Director::shared().setAnimationInterval(0.1);
  start(720, 1280);
  EXPECT_DOUBLE_EQ(pc::Director::shared().animationInterval(), 1.0 / 60.0);
  EXPECT_DOUBLE_EQ(seen_.interval, 1.0 / 60.0);
  EXPECT_EQ(scenesMade_, 1);
  EXPECT_NE(pc::Director::shared().runningScene(), nullptr);
}

TEST_F(Start, StoredVolumesApplyFromTheFirstFrame) {
  struct Volumes {
    int music, sound;
  };
  // Stored percentages become fractions, 40 and 75 giving 0.4 and 0.75. The unequal pair would
  // reveal music and effects being swapped.
  for (const Volumes v : {Volumes{0, 0}, Volumes{40, 75}, Volumes{100, 100}}) {
    UserData::sharedUserData()->SetMusicValue(v.music);
    UserData::sharedUserData()->SetSoundValue(v.sound);
    start(720, 1280);
    EXPECT_FLOAT_EQ(seen_.music, v.music / 100.0f);
    EXPECT_FLOAT_EQ(seen_.effects, v.sound / 100.0f);
    AppDelegate::releaseApplication();
  }
}

TEST_F(Start, ASecondSurfaceOnlyTellsTheGameItIsBack) {
  int comeBack = 0;
  // Registered before the first start, so the zero checked below shows that a launch does not
  // announce a return.
  pc::NotificationCenter::shared().addObserver(this, "event_come_to_foreground",
                                               [&](pc::Ref*) { ++comeBack; });
  start(1080, 2340);
  h_.stepFrames(1);
  AppDelegate* app = AppDelegate::shared();
  pc::Scene* scene = pc::Director::shared().runningScene();
  EXPECT_EQ(comeBack, 0);

  start(720, 1280);  // a new surface, even of another size, changes nothing
  h_.stepFrames(1);
  EXPECT_EQ(comeBack, 1);
  EXPECT_EQ(AppDelegate::shared(), app);
  EXPECT_EQ(scenesMade_, 1);
  EXPECT_EQ(pc::Director::shared().runningScene(), scene);
  // Still the size worked out for 1080 x 2340; the new surface would have given 720 x 1280.
  EXPECT_EQ(pc::Director::shared().visibleSize(), (pc::Size{591, 1280}));
  pc::NotificationCenter::shared().removeAllObservers(this);
}

TEST_F(Start, BadSurfaceSizeOrNoSceneStillStarts) {
  // Two failures in one call: the unusable size leaves the existing frame in place, and a factory
  // that returns null still ends with a running scene.
  AppDelegate::surfaceCreated(0, -5, [] { return static_cast<pc::Scene*>(nullptr); });
  EXPECT_NE(pc::Director::shared().runningScene(), nullptr);
  EXPECT_EQ(pc::Director::shared().visibleSize(), (pc::Size{720, 1280}));  // the harness's frame
  EXPECT_TRUE(h_.logContains("surface size 0 x -5 ignored"));
  EXPECT_TRUE(h_.logContains("no first scene"));
}

TEST_F(Start, BackgroundStopsTimeAndMusicUntilTheForeground) {
  start(720, 1280);
  pc::Audio::shared().playMusic("music/bg.ogg", true);
  // Drops the event of starting the music, so that exactly the pause and the resume remain to be
  // counted at the end.
  h_.clearSounds();
  pc::Director& d = pc::Director::shared();

  h_.loseFocus();
  EXPECT_FALSE(d.isAnimating());
  const uint64_t frames = d.frameCount();
  h_.stepFrames(5);
  EXPECT_EQ(d.frameCount(), frames);
  h_.gainFocus();
  EXPECT_TRUE(d.isAnimating());
  h_.stepFrames(1);
  // One step adds one frame: the five steps made in the background are not caught up.
  EXPECT_EQ(d.frameCount(), frames + 1);

  ASSERT_EQ(h_.sounds().size(), 2u);
  EXPECT_EQ(h_.sounds()[0].kind, pc::SoundEvent::Kind::MusicPause);
  EXPECT_EQ(h_.sounds()[1].kind, pc::SoundEvent::Kind::MusicResume);
}

}  // namespace
