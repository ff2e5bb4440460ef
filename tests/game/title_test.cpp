// The title screen: its buttons, Back handed to the host, the keys it writes on entry, and the
// music it starts once.
#include <gtest/gtest.h>

#include "Harness.h"
#include "app/AppDelegate.h"
#include "app/MainScene.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"
#include "map/SettingLayer.h"

namespace {

class Title : public ::testing::Test {
 protected:
  void SetUp() override {
    h.runScene(MainScene::scene());
    h.stepSeconds(1.0);
  }
  template <class T>
  T* screen() const {
    pc::Scene* running = pc::Director::shared().runningScene();
    return running ? dynamic_cast<T*>(running->children().front()) : nullptr;
  }
  int calls(const std::string& method) {
    int n = 0;
    for (const auto& call : h.hostCalls().calls()) n += call.method.name == method;
    return n;
  }
  pc::test::Harness h;
};

// The game starts on the title unless the host asks for another first scene.
TEST_F(Title, TheGameStartsOnTheTitle) {
  // Makes sure the next surface is a first start; with an application alive it would count as a
  // return.
  AppDelegate::releaseApplication();
  AppDelegate::surfaceCreated(720, 1280, nullptr);
  h.stepFrames(1);
  EXPECT_NE(screen<MainScene>(), nullptr);
  AppDelegate::releaseApplication();
}

TEST_F(Title, PlayLeadsToTheMapThroughAFade) {
  h.tap({360, 576});
  h.stepFrames(3);
  EXPECT_NE(screen<MainScene>(), nullptr) << "the fade has not reached half-way";
  h.stepSeconds(0.3);
  EXPECT_NE(screen<LevelScene>(), nullptr);
  EXPECT_EQ(LevelScene::s_selectLevelId, 0);
  EXPECT_EQ(h.effectCount("music/menu_button_click.ogg"), 1);
}

TEST_F(Title, TheHostButtonsCallTheHost) {
  struct Button {
    pc::Vec2 at;
    const char* method;
  };
  // Share at 0.7 x its width, like at 1.9 x, more at the top-left corner.
  for (const Button& b : {Button{{77, 205}, "callShare"}, Button{{209, 205}, "callViewInMarket"},
                          Button{{60, 1220}, "callToMore"}}) {
    // The x positions fit a button width of 110: 0.7 x 110 = 77 and 1.9 x 110 = 209.
    const int before = calls(b.method);
    h.tap(b.at);
    h.stepSeconds(0.4);
    EXPECT_EQ(calls(b.method), before + 1) << b.method;
  }
  EXPECT_NE(screen<MainScene>(), nullptr);
}

TEST_F(Title, BackGoesToTheHostAndChangesNoScene) {
  h.pressBack();
  h.stepSeconds(0.5);
  EXPECT_EQ(calls("callOnBackPressed"), 1);
  EXPECT_NE(screen<MainScene>(), nullptr);
}

// Back with the settings dialog open closes the dialog and the game stays; the next Back goes
// to the host.
TEST_F(Title, BackOnTheSettingsDialogClosesOnlyTheDialog) {
  h.tap({650, 205});  // the settings button, at the bottom right
  h.stepSeconds(0.4);
  auto* title = screen<MainScene>();
  ASSERT_NE(title, nullptr);
  auto settingsOpen = [title] {
    for (pc::Node* child : title->children())
      if (dynamic_cast<SettingLayer*>(child)) return true;
    return false;
  };
  ASSERT_TRUE(settingsOpen());
  h.pressBack();
  h.stepSeconds(0.5);
  EXPECT_FALSE(settingsOpen());
  EXPECT_EQ(calls("callOnBackPressed"), 0);
  h.pressBack();
  h.stepSeconds(0.5);
  EXPECT_EQ(calls("callOnBackPressed"), 1);
}

TEST_F(Title, EnteringWritesThePushKeysAndStartsTheMusicOnce) {
  pc::Settings& store = pc::Settings::shared();
  // The default passed is true, so reading false proves that the key was written.
  EXPECT_FALSE(store.getBool("HAS_PUSH_LIFE_RECOVER_MSG", true));
  EXPECT_EQ(store.getString("LAST_PUSH_TIME"), "1700000000");
  EXPECT_TRUE(pc::Audio::shared().isMusicPlaying());
  int starts = 0;
  for (const auto& e : h.sounds()) starts += e.kind == pc::SoundEvent::Kind::MusicStart;
  // Set against the expected value, so the false read below must come from the second entry.
  store.setBool("HAS_PUSH_LIFE_RECOVER_MSG", true);
  h.runScene(MainScene::scene());
  h.stepFrames(1);
  int again = 0;
  for (const auto& e : h.sounds()) again += e.kind == pc::SoundEvent::Kind::MusicStart;
  EXPECT_EQ(again, starts) << "music that plays is not restarted";
  EXPECT_FALSE(store.getBool("HAS_PUSH_LIFE_RECOVER_MSG", true));
  EXPECT_EQ(store.getString("LAST_PUSH_TIME"), "1700000001");
}

}  // namespace
