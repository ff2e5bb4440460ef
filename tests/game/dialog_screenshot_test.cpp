// Headless screenshots of every dialog over the play screen, written to <build>/screenshots/
// for review: the win dialog with one and with three stars, the lose dialog, the pause dialog,
// the settings, the coin shop over the lose dialog, its celebration and the desktop store's
// question. Each must draw every picture it names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "DesktopHost.h"
#include "Harness.h"
#include "app/OpJni.h"
#include "data/BuyGoldData.h"
#include "data/UserData.h"
#include "engine/core/Scene.h"
#include "map/BuyGoldLayer.h"
#include "map/SettingLayer.h"
#include "play/GameScene.h"
#include "play/LoseLayer.h"
#include "play/PauseLayer.h"
#include "play/WinLayer.h"

namespace {

const std::string kShots = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/";

// Opens level 4 of the play-screen fixtures, runs `open` on it, waits `seconds` and writes the
// screenshot `name`.png.
void shoot(const std::string& name, double seconds,
           const std::function<void(GameScene*, pc::test::Harness&)>& open) {
  pc::test::HarnessOptions options;
  options.screenshots = true;
  options.fixtureFolder = "levels/scene";
  pc::test::Harness h(options);
  UserData::sharedUserData()->selectedLevel = 4;
  srand48(4);
  pc::Scene* scene = GameScene::scene({});
  auto* play = dynamic_cast<GameScene*>(scene->children().front());
  h.runScene(scene);
  h.stepSeconds(0.5);
  const pc::Color4B board = h.pixelAtPoint({360, 640});
  open(play, h);
  h.stepSeconds(seconds);
  ASSERT_TRUE(h.screenshot(kShots + name + ".png")) << name;
  EXPECT_EQ(h.logLinesWith("cannot load"), 0) << name;
  // The dialog is drawn over the board: the middle of the screen changed.
  EXPECT_FALSE(pc::test::colourNear(h.pixelAtPoint({360, 640}), board)) << name;
}

TEST(DialogScreenshot, WinWithOneStar) {
  shoot("dialog_win_1_star", 2.2, [](GameScene* play, pc::test::Harness&) {
    play->score = 1200;
    play->outcome = GameScene::Outcome::Bonus;
    play->GameWin();
  });
}

TEST(DialogScreenshot, WinWithThreeStars) {
  shoot("dialog_win_3_stars", 2.2, [](GameScene* play, pc::test::Harness&) {
    play->score = 5230;
    play->outcome = GameScene::Outcome::Bonus;
    play->GameWin();
  });
}

TEST(DialogScreenshot, Lose) {
  shoot("dialog_lose", 1, [](GameScene* play, pc::test::Harness&) {
    play->movesLeft = 0;
    play->CheckGameOver();
  });
}

TEST(DialogScreenshot, Pause) {
  shoot("dialog_pause", 1, [](GameScene* play, pc::test::Harness&) { play->pauseTouchDownAction(nullptr); });
}

TEST(DialogScreenshot, Settings) {
  shoot("dialog_settings", 1,
        [](GameScene* play, pc::test::Harness&) { play->addChild(SettingLayer::create(), 1000); });
}

TEST(DialogScreenshot, CoinShopOverTheLoseDialog) {
  shoot("dialog_coin_shop", 1, [](GameScene* play, pc::test::Harness& h) {
    UserData::sharedUserData()->SetUserGold(30);
    play->movesLeft = 0;
    play->CheckGameOver();
    h.stepFrames(1);
    for (pc::Node* node : play->children())
      if (auto* lose = dynamic_cast<LoseLayer*>(node)) lose->buyMovesTouchDownAction(nullptr);
  });
}

TEST(DialogScreenshot, CoinShopCelebration) {
  shoot("dialog_coin_shop_celebration", 0.6, [](GameScene* play, pc::test::Harness& h) {
    play->addChild(BuyGoldLayer::create(nullptr), 3000);
    h.stepSeconds(0.6);
    OpJni::paySucc("com.dovra.pet.coins3");
  });
}

TEST(DialogScreenshot, DesktopStoreQuestion) {
  std::unique_ptr<DesktopHost> host;
  shoot("dialog_store_question", 0.6, [&host](GameScene* play, pc::test::Harness& h) {
    DesktopHostOptions options;
    options.store = StoreMode::Ask;
    options.analyticsPath = h.dataFolder() + "/analytics.jsonl";
    host = std::make_unique<DesktopHost>(h.hostCalls(), options);
    play->addChild(BuyGoldLayer::create(nullptr), 3000);
    h.stepSeconds(0.6);
    OpJni::callLaunchPurchaseFlow(skuIdArr[1]);
  });
}

}  // namespace
