// The level map: a fresh player's map, the unlock animations on return from a level, the area
// gates, the area unlock dialog's price, the lives clock and the lives shop, and the Back key.
#include <gtest/gtest.h>

#include "app/MainScene.h"
#include "data/LevelData.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "map/BuyGoldLayer.h"
#include "map/BuyLivesLayer.h"
#include "map/FinaleLayer.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelScrollView.h"
#include "map/LevelStartLayer.h"
#include "map/LockMapLayer.h"
#include "map/StarLayer.h"
#include "map/UnlockMapLayer.h"
#include "map/UnlockPropLayer.h"
#include "map_support.h"

namespace {

using map_test::MapTest;

// Wins level `level` with `stars` as the win dialog stores it.
void storeWin(UserData* user, int level, int stars, int totalStars) {
  user->SetUnlockLevel(level);
  user->SetLevelStarNum(level, stars);
  user->SetConutStar(totalStars);
}

TEST_F(MapTest, AFreshPlayerSeesLevelOneOpenAndPulsingAndEveryOtherLocked) {
  openMap(0);
  bool open = false;
  pc::Node* one = levelNode(1, &open);
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(open);
  EXPECT_GT(one->runningActionCount(), 0) << "level 1 pulses";
  for (int level = 2; level <= 7; ++level) {
    ASSERT_NE(levelNode(level, &open), nullptr) << level;
    EXPECT_FALSE(open) << level;
  }
  ASSERT_NE(map->getMarker(), nullptr);
  const pc::Vec2 at = map->getMarker()->position(), want = map->markerPosition(1);
  EXPECT_NEAR(at.x, want.x, 0.5f);
  EXPECT_NEAR(at.y, want.y, 0.5f);
  EXPECT_EQ(user()->GetMaxLevelAnniValue(), 2) << "no animation ran";
  EXPECT_EQ(dialog<LevelStartLayer>(), nullptr);
}

TEST_F(MapTest, WinningTheFrontierPlaysTheLevelUnlockOnReturn) {
  storeWin(user(), 5, 2, 10);
  user()->SetMaxLevelAnniValue(6);
  openMap(6, true);
  bool open = true;
  ASSERT_NE(levelNode(6, &open), nullptr);
  EXPECT_FALSE(open) << "the new frontier is drawn locked until the animation opens it";
  EXPECT_EQ(user()->GetMaxLevelAnniValue(), 7);
  EXPECT_FALSE(map->getScrollView()->isTouchEnabled());
  const pc::Vec2 start = map->getMarker()->position(), five = map->markerPosition(5);
  EXPECT_NEAR(start.y, five.y, 0.5f) << "the marker starts on the level just won";
  harness.stepSeconds(0.35);
  ASSERT_NE(levelNode(6, &open), nullptr);
  EXPECT_TRUE(open) << "0.3 s later the level opens";
  harness.stepSeconds(1.0);
  EXPECT_NEAR(map->getMarker()->position().y, map->markerPosition(6).y, 0.5f);
  EXPECT_NE(dialog<LevelStartLayer>(), nullptr) << "its start dialog follows";
  EXPECT_TRUE(map->getScrollView()->isTouchEnabled());
  EXPECT_EQ(harness.effectCount("music/unlock_level.ogg"), 1);
}

TEST_F(MapTest, AReplayOfAnOlderLevelOpensItsDialogWithoutAnimation) {
  storeWin(user(), 8, 3, 20);
  user()->SetMaxLevelAnniValue(10);
  openMap(3, true);
  EXPECT_NE(dialog<LevelStartLayer>(), nullptr);
  EXPECT_EQ(user()->GetMaxLevelAnniValue(), 10);
  EXPECT_TRUE(map->getScrollView()->isTouchEnabled());
  openMap(3, false);
  EXPECT_EQ(dialog<LevelStartLayer>(), nullptr) << "the pause dialog's way back opens nothing";
}

// Tapping a level that introduces a boost (12, 19, 24) opens the boost unlock popup over the
// map the first time; once the popup was shown, the boost dialog.
TEST_F(MapTest, ChoosingABoostLevelTheFirstTimeOpensTheBoostUnlockPopup) {
  for (const int level : {12, 19, 24}) {
    for (const bool shownBefore : {false, true}) {
      SCOPED_TRACE(testing::Message() << "level " << level << (shownBefore ? ", popup shown before" : ""));
      storeWin(user(), 30, 3, 90);
      user()->SetMaxLevelAnniValue(32);
      if (shownBefore) user()->SetLevelUnProp(level);
      openMap(level);
      harness.stepSeconds(0.2);  // the scroll view takes touches from 100 ms on
      tapNode(levelNode(level));
      pc::Node* chosen = map->childByTag(LevelScene::kTagStartDialog);
      ASSERT_NE(chosen, nullptr);
      EXPECT_EQ(dynamic_cast<UnlockPropLayer*>(chosen) != nullptr, !shownBefore);
      EXPECT_EQ(dynamic_cast<LevelPropStartLayer*>(chosen) != nullptr, shownBefore);
      if (!shownBefore) {
        EXPECT_EQ(chosen->zOrder(), 1000) << "over every other dialog";
      }
    }
  }
}

TEST_F(MapTest, WinningAnAreaWithEnoughStarsOpensTheGateAndTheNewArea) {
  const int need = LevelData::SharedLevelData()->GetWorldsDataByID(2).needStars;
  storeWin(user(), 20, 3, need);
  user()->SetMaxLevelAnniValue(21);
  openMap(21, true);
  pc::Node* gatePage = map->pageNode(2);
  ASSERT_NE(gatePage, nullptr);
  EXPECT_NE(gatePage->childByTag(LevelScene::kTagGateLock), nullptr) << "shut until the animation";
  harness.stepSeconds(0.4);
  EXPECT_EQ(map->pageNode(2)->childByTag(LevelScene::kTagGateLock), nullptr) << "the gate opened";
  harness.stepSeconds(1.0);
  UnlockMapLayer* popup = dialog<UnlockMapLayer>();
  ASSERT_NE(popup, nullptr) << "the new-area popup";
  popup->returnTouchDownAction();
  harness.stepSeconds(1.5);
  bool open = false;
  ASSERT_NE(levelNode(21, &open), nullptr);
  EXPECT_TRUE(open);
  EXPECT_NE(map->childByTag(LevelScene::kTagStartDialog), nullptr) << "its start dialog follows";
}

TEST_F(MapTest, AShutGateShowsItsPlateAndAPaidGateItsText) {
  storeWin(user(), 20, 2, 5);
  openMap(20);
  pc::Node* gatePage = map->pageNode(2);
  ASSERT_NE(gatePage, nullptr);
  EXPECT_NE(gatePage->childByTag(LevelScene::kTagGateLock), nullptr);
  EXPECT_NE(gatePage->childByTag(LevelScene::kTagGatePlate), nullptr);
  EXPECT_NE(gatePage->childByTag(LevelScene::kTagLevelMenu)->childByTag(LevelScene::kTagGateButton), nullptr);
  EXPECT_EQ(user()->GetUnlockLevel(), 19) << "the area's last level stays the frontier";
  EXPECT_NE(map->getMarker(), nullptr);

  user()->SetUnlockMap(1);
  user()->SetUnlockLevel(20);
  openMap(20);
  EXPECT_EQ(map->pageNode(2)->childByTag(LevelScene::kTagGateLock), nullptr) << "bought: open for good";
  EXPECT_EQ(user()->GetUnlockLevel(), 20);
}

// The skip costs 70 coins: with them the gate opens, without them the coin shop does.
TEST_F(MapTest, TheLockDialogCharges70CoinsOrOpensTheCoinShop) {
  struct Case {
    int gold;
    bool opens;
  };
  for (const Case& c : {Case{70, true}, Case{69, false}}) {
    storeWin(user(), 19, 2, 5);
    user()->SetLevelStarNum(20, 1);
    user()->SetUnlockMap(1);  // cleared below
    pc::Settings::shared().remove("UNLOCK_MAP_1");
    user()->SetUserGold(c.gold);
    user()->SetMaxLevelAnniValue(22);
    openMap(20);
    map->intoLockMapLayer(nullptr);
    harness.stepFrames(1);
    LockMapLayer* lock = dialog<LockMapLayer>();
    ASSERT_NE(lock, nullptr);
    lock->skipTouchDownAction();
    if (c.opens) lock->skipTouchDownAction();  // a second tap while it waits charges nothing
    harness.stepSeconds(1.0);
    EXPECT_EQ(user()->GetUserGold(), c.opens ? 0 : 69) << c.gold;
    EXPECT_EQ(user()->GetUnlockMap(1), c.opens ? 1 : 0) << c.gold;
    EXPECT_EQ(user()->GetUnlockLevel(), c.opens ? 20 : 19) << c.gold;
    EXPECT_EQ(map->childByTag(LevelScene::kTagGoldShop) != nullptr, !c.opens) << c.gold;
    if (c.opens) {
      EXPECT_EQ(map->pageNode(2)->childByTag(LevelScene::kTagGateLock), nullptr);
    }
  }
}

// --- lives ---

struct Away {
  int lives;
  int64_t seconds;
  int livesAfter;
  int64_t clockMoved;  // -1: the clock is now
};

TEST_F(MapTest, LivesComeBackEveryHalfHourCountedFromTheStoredMoment) {
  const Away cases[] = {{3, 1799, 3, 0},  {3, 1800, 4, 1800},   {2, 3700, 4, 3600},
                        {3, 5000, 5, -1}, {0, 5 * 3600, 5, -1}, {4, 1799, 4, 0}};
  for (const Away& c : cases) {
    const int64_t start = now() - c.seconds;
    user()->SetUserLives(c.lives);
    user()->SetLastUseLifeTime(start);
    openMap(1);
    EXPECT_EQ(user()->GetUserLives(), c.livesAfter) << c.lives << " lives, " << c.seconds << " s";
    const int64_t expected = c.clockMoved < 0 ? now() : start + c.clockMoved;
    EXPECT_NEAR(user()->GetLastUseLifeTime(), expected, 1) << c.lives << " lives, " << c.seconds << " s";
  }
}

TEST_F(MapTest, TheTickCountsDownAndAddsOneLife) {
  user()->SetUserLives(2);
  user()->SetLastUseLifeTime(now() - 100);
  openMap(1);
  harness.stepSeconds(1.0);
  auto* label = dynamic_cast<pc::LabelAtlas*>(harness.findByTag(LevelScene::kTagLivesTime));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->string(), "28:19");

  user()->SetUserLives(4);
  user()->SetLastUseLifeTime(now() - 1799);
  openMap(1);
  harness.stepSeconds(1.0);
  EXPECT_EQ(user()->GetUserLives(), 5) << "the fifth life at 30:00";
  label = dynamic_cast<pc::LabelAtlas*>(harness.findByTag(LevelScene::kTagLivesTime));
  harness.stepSeconds(1.0);
  EXPECT_FALSE(label->isVisible()) << "full lives hide the countdown";
}

// Seconds since 1970 pass 2^31 in 2038: the lives clock is stored, read back and counted from
// as a 64-bit number, on 32-bit ABIs too.
TEST_F(MapTest, TheLivesClockCarriesOnPastTwoToTheThirtyOne) {
  const int64_t lastLife = (int64_t{1} << 31) + 600;
  harness.setWallClock({lastLife + 3700, 0});
  user()->SetUserLives(2);
  user()->SetLastUseLifeTime(lastLife);
  EXPECT_EQ(user()->GetLastUseLifeTime(), lastLife);
  EXPECT_EQ(pc::Settings::shared().getString("RAW_LAST_USE_LIVES_TIME"), "2147484248");
  openMap(1);
  EXPECT_EQ(user()->GetUserLives(), 4);
  EXPECT_EQ(user()->GetLastUseLifeTime(), lastLife + 3600);
  harness.stepSeconds(1.0);
  auto* label = dynamic_cast<pc::LabelAtlas*>(harness.findByTag(LevelScene::kTagLivesTime));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->string(), "28:19");
}

// A refill costs 100 coins and is sold only below five lives: with too few coins the coin shop
// opens, and with five lives the buy button does nothing at all.
TEST_F(MapTest, TheLivesShopRefillsFor100CoinsOrOpensTheCoinShop) {
  struct Case {
    int lives, gold;
    int livesAfter, goldAfter;
    bool refilled, coinShop;
  };
  const Case cases[] = {
      {1, 100, 5, 0, true, false}, {1, 99, 1, 99, false, true}, {5, 100, 5, 100, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.gold << " coins");
    user()->SetUserLives(c.lives);
    user()->SetLastUseLifeTime(now());
    user()->SetUserGold(c.gold);
    openMap(1);
    map->menuAddLives(nullptr);
    harness.stepFrames(1);
    BuyLivesLayer* shop = map->getBuyLivesLayer();
    ASSERT_NE(shop, nullptr);
    shop->buyTouchDownAction();
    harness.stepSeconds(1.2);
    EXPECT_EQ(user()->GetUserLives(), c.livesAfter);
    EXPECT_EQ(user()->GetUserGold(), c.goldAfter);
    EXPECT_EQ(map->getBuyLivesLayer() == nullptr, c.refilled) << "a refill closes the shop a second later";
    EXPECT_EQ(map->getBuyGoldLayer() != nullptr, c.coinShop);
  }
}

// --- Back ---

TEST_F(MapTest, BackClosesTheDialogsOldestFirstAndOtherwiseLeavesForTheTitle) {
  openMap(1);
  map->menuAddLives(nullptr);
  harness.stepFrames(1);
  map->menuAddStar(nullptr);
  harness.stepFrames(1);
  // One press reaches the map and then every dialog, oldest first: each closes by its rule.
  harness.pressBack();
  EXPECT_EQ(map->getBuyLivesLayer(), nullptr) << "the lives shop closes at once";
  EXPECT_NE(dialog<StarLayer>(), nullptr) << "the star panel goes on the next frame";
  harness.stepFrames(2);
  EXPECT_EQ(dialog<StarLayer>(), nullptr);
  harness.stepSeconds(0.5);
  EXPECT_NE(screen<LevelScene>(), nullptr) << "a dialog had the press: the map stays";
  harness.pressBack();
  harness.stepSeconds(0.5);
  EXPECT_NE(screen<MainScene>(), nullptr) << "with no dialog open Back leads to the title";
}

// The area unlock dialog carries none of the map's dialog tags: Back leaves for the title.
TEST_F(MapTest, BackWithTheLockDialogOpenLeavesForTheTitle) {
  storeWin(user(), 20, 2, 5);
  openMap(20);
  map->intoLockMapLayer(nullptr);
  harness.stepFrames(1);
  harness.pressBack();
  harness.stepSeconds(0.6);
  EXPECT_NE(screen<MainScene>(), nullptr);
}

TEST_F(MapTest, TheCoinButtonTogglesTheCoinShop) {
  openMap(1);
  pc::Node* gold = harness.findByTag(LevelScene::kTagGoldButton);
  tapNode(gold);
  EXPECT_NE(map->getBuyGoldLayer(), nullptr);
  harness.stepSeconds(0.4);
  tapNode(gold);
  EXPECT_EQ(map->getBuyGoldLayer(), nullptr);
}

}  // namespace

namespace {

int pagesPresent(LevelScene* map) {
  int count = 0;
  for (int a = 0; a < LevelScene::kPages; ++a) count += map->pageNode(a) != nullptr;
  return count;
}

// Scrolling keeps the page at the bottom of the view and the one above; every other page goes.
TEST_F(MapTest, ScrollingKeepsOnlyThePagesInView) {
  openMap(1);
  LevelScrollView* view = map->getScrollView();
  for (float y = view->contentOffset().y; y > LevelScrollView::offsetForLevel(120); y -= 150) {
    view->setContentOffset({0, y});
    harness.stepFrames(1);
    const int bottom = map->getCurPage();
    EXPECT_NE(map->pageNode(bottom), nullptr) << y;
    EXPECT_NE(map->pageNode(bottom + 1), nullptr) << y;
    EXPECT_LE(pagesPresent(map), 3) << y;
  }
  EXPECT_GE(map->getCurPage(), 15);
}

// A skip bought after scrolling far from the gate still animates the gate and the first level
// behind it: the animation builds the pages it needs and keeps them until it ends.
TEST_F(MapTest, TheAreaAnimationFindsItsPagesAfterTheViewMovedAway) {
  storeWin(user(), 19, 2, 5);
  user()->SetLevelStarNum(20, 1);
  user()->SetUserGold(100);
  user()->SetMaxLevelAnniValue(22);
  openMap(20);
  map->intoLockMapLayer(nullptr);
  harness.stepFrames(1);
  LockMapLayer* lock = dialog<LockMapLayer>();
  ASSERT_NE(lock, nullptr);
  LevelScrollView* view = map->getScrollView();
  view->setContentOffset({0, LevelScrollView::offsetForLevel(100)});
  harness.stepFrames(2);
  ASSERT_EQ(map->pageNode(2), nullptr) << "the gate's page has left";
  lock->skipTouchDownAction();
  harness.stepSeconds(1.0);
  ASSERT_NE(map->pageNode(2), nullptr);
  EXPECT_EQ(map->pageNode(2)->childByTag(LevelScene::kTagGateLock), nullptr) << "the gate opened";
  harness.stepSeconds(1.0);
  UnlockMapLayer* popup = dialog<UnlockMapLayer>();
  ASSERT_NE(popup, nullptr);
  popup->returnTouchDownAction();
  harness.stepSeconds(0.5);
  bool open = false;
  ASSERT_NE(levelNode(21, &open), nullptr);
  EXPECT_TRUE(open) << "level 21 opened on its page";
  harness.stepSeconds(1.0);
  EXPECT_NE(map->childByTag(LevelScene::kTagStartDialog), nullptr);
  EXPECT_LE(pagesPresent(map), 3) << "the kept pages go once the animation ended";
}

// The scroll view refuses the touch that opened the map: its first 100 ms.
TEST_F(MapTest, TheScrollViewIgnoresTouchesInItsFirst100Ms) {
  openMap(1);
  LevelScrollView* view = map->getScrollView();
  const float before = view->contentOffset().y;
  harness.drag({360, 700}, {360, 300}, 3);
  EXPECT_EQ(view->contentOffset().y, before);
  harness.stepSeconds(0.2);
  harness.drag({360, 700}, {360, 300}, 3);
  EXPECT_NE(view->contentOffset().y, before);
}

}  // namespace

namespace {

// The tables the map is drawn from: 180 levels, twenty to an area of three pages, each button
// and its stars inside its page and clear of the gate; areas asking for stars that a player
// who earns about two stars a level (1.75 and up) has when arriving at their gate.
TEST_F(MapTest, TheTablesFillNineAreasAndTheGatesAskForReachableStars) {
  LevelData tables;
  tables.initData();
  tables.initWorldsData();
  const std::vector<UserLevelData>& levels = tables.GetUserLevelData();
  ASSERT_EQ(levels.size(), 180u);
  for (const UserLevelData& row : levels) {
    const int area = (row.id - 1) / 20 + 1;
    EXPECT_GE(row.page, 3 * area - 2) << row.id;
    EXPECT_LE(row.page, 3 * area) << row.id;
    EXPECT_GE(row.x, 0) << row.id;
    EXPECT_LE(row.x + 160, 720) << row.id;
    // The button's centre is 1160 - y up its page; its stars 90 above that.
    const float centre = 1160 - row.y;
    EXPECT_GE(centre - 80, 0) << row.id;
    const float top = row.page % 3 == 0 ? 1280 - 260 : 1280 - 20;  // a gate takes a page's top
    EXPECT_LE(centre + 90 + 28, top) << row.id;
  }
  for (int page = 28; page <= 30; ++page) EXPECT_TRUE(tables.GetMapLevelData(page).empty()) << page;
  int previous = -1;
  for (int area = 1; area <= 10; ++area) {
    const int need = tables.GetWorldsDataByID(area).needStars;
    EXPECT_GT(need, previous) << area;
    EXPECT_LE(need, 1.75 * 20 * (area - 1)) << area;
    previous = need;
  }
}

}  // namespace

namespace {

int startDialogs(LevelScene* map) {
  int count = 0;
  for (pc::Node* child : map->children()) count += child->tag() == LevelScene::kTagStartDialog;
  return count;
}

// A level tapped while an unlock animation runs is not opened: the animation's end opens the
// new level's start dialog, and a second dialog would lie under it starting the wrong level.
TEST_F(MapTest, LevelTapsWaitWhileAnUnlockAnimationRuns) {
  struct Case {
    const char* name;
    int won, totalStars, openOn;  // the animation of level won + 1
    double tapAt;
  };
  const int need = LevelData::SharedLevelData()->GetWorldsDataByID(2).needStars;
  for (const Case& c : {Case{"level unlock", 5, 10, 6, 0.5}, Case{"area unlock", 20, need, 21, 0.2}}) {
    storeWin(user(), c.won, 3, c.totalStars);
    user()->SetMaxLevelAnniValue(c.won + 1);
    openMap(c.won + 1, true);
    harness.stepSeconds(c.tapAt);
    tapNode(levelNode(c.won - 1));
    harness.stepFrames(2);
    EXPECT_EQ(startDialogs(map), 0) << c.name;
    harness.stepSeconds(1.0);
    if (UnlockMapLayer* popup = dialog<UnlockMapLayer>()) {
      tapNode(levelNode(c.won - 1));  // the popup covers the map; Go starts the marker's flight
      popup->returnTouchDownAction();
      harness.stepSeconds(0.5);
      tapNode(levelNode(c.won - 1));
    }
    harness.stepSeconds(1.5);
    EXPECT_EQ(startDialogs(map), 1) << c.name;
    EXPECT_EQ(user()->selectedLevel, c.won + 1) << c.name;
  }
}

}  // namespace

namespace {

// After the last level there is nothing to unlock: no area animation for an area that does not
// exist and no start dialog of a level that does not exist (lost at once, a life gone), but a
// word of congratulation, and the map stays.
TEST_F(MapTest, WinningTheLastLevelEndsInAFinaleOnTheMap) {
  storeWin(user(), 180, 3, 540);
  user()->SetMaxLevelAnniValue(181);
  openMap(181, true);
  harness.stepSeconds(3.0);
  EXPECT_EQ(dialog<UnlockMapLayer>(), nullptr);
  FinaleLayer* finale = dialog<FinaleLayer>();
  ASSERT_NE(finale, nullptr);
  EXPECT_NE(user()->selectedLevel, 181);
  EXPECT_EQ(user()->GetUserLives(), 5);
  harness.pressBack();
  harness.stepSeconds(0.6);
  EXPECT_EQ(dialog<FinaleLayer>(), nullptr);
  EXPECT_NE(screen<LevelScene>(), nullptr) << "Back closed the finale; the map stays";
  map->menuCallback1(levelNode(180));
  harness.stepFrames(1);
  EXPECT_NE(map->childByTag(LevelScene::kTagStartDialog), nullptr) << "the last level can be replayed";
}

// The game closed over a win dialog: the map never saw the win, yet the next win still plays
// its unlock animation.
TEST_F(MapTest, AWinTheMapNeverSawDoesNotStopLaterUnlockAnimations) {
  storeWin(user(), 5, 2, 10);
  user()->SetMaxLevelAnniValue(6);  // as the win dialog of level 5 left it
  openMap(0);                       // the next start: title, then the map
  storeWin(user(), 6, 2, 12);       // level 6 won
  openMap(7, true);
  bool open = true;
  ASSERT_NE(levelNode(7, &open), nullptr);
  EXPECT_FALSE(open) << "level 7 waits for its animation";
  EXPECT_EQ(user()->GetMaxLevelAnniValue(), 8);
  harness.stepSeconds(1.5);
  EXPECT_NE(dialog<LevelStartLayer>(), nullptr);
  EXPECT_EQ(harness.effectCount("music/unlock_level.ogg"), 1);
}

}  // namespace

namespace {

// A gate already passed stays drawn open while the map unlocks a level near it; only its own
// opening animation (back from the area's last level) starts from it shut.
TEST_F(MapTest, APassedGateStaysOpenDuringALevelUnlockNearIt) {
  const int need = LevelData::SharedLevelData()->GetWorldsDataByID(2).needStars;
  storeWin(user(), 21, 3, need + 3);
  user()->SetLevelStarNum(20, 3);
  user()->SetMaxLevelAnniValue(22);
  openMap(22, true);
  pc::Node* gatePage = map->pageNode(2);
  ASSERT_NE(gatePage, nullptr);
  EXPECT_EQ(gatePage->childByTag(LevelScene::kTagGateLock), nullptr) << "the gate of area 2 was passed";
  EXPECT_EQ(user()->GetMaxLevelAnniValue(), 23) << "level 22's animation ran";
}

}  // namespace

namespace {

// Back on a shop opened over the other shop closes the one on top and shows the one below,
// as its close button does; the map stays.
TEST_F(MapTest, BackOnAShopOverTheOtherShopReturnsToIt) {
  for (bool coinsOnTop : {true, false}) {
    SCOPED_TRACE(coinsOnTop ? "coin shop over the lives shop" : "lives shop over the coin shop");
    user()->SetUserLives(1);
    user()->SetLastUseLifeTime(now());
    user()->SetUserGold(0);
    openMap(1);
    if (coinsOnTop) {
      map->menuAddLives(nullptr);
      harness.stepFrames(1);
      map->getBuyLivesLayer()->buyTouchDownAction();  // too few coins: the coin shop opens over it
    } else {
      map->menuAddGold(nullptr);
      harness.stepFrames(1);
      map->menuAddLives(nullptr);
    }
    harness.stepFrames(1);
    ASSERT_NE(map->getBuyGoldLayer(), nullptr);
    ASSERT_NE(map->getBuyLivesLayer(), nullptr);
    harness.pressBack();
    harness.stepSeconds(0.6);
    EXPECT_NE(screen<LevelScene>(), nullptr);
    if (coinsOnTop) {
      EXPECT_EQ(map->getBuyGoldLayer(), nullptr);
      ASSERT_NE(map->getBuyLivesLayer(), nullptr);
      EXPECT_TRUE(map->getBuyLivesLayer()->isVisible());
    } else {
      EXPECT_EQ(map->getBuyLivesLayer(), nullptr);
      ASSERT_NE(map->getBuyGoldLayer(), nullptr);
      EXPECT_TRUE(map->getBuyGoldLayer()->isVisible());
    }
  }
}

}  // namespace

namespace {

// With five lives the lives shop says they are full; with fewer it counts down to the next.
TEST_F(MapTest, TheLivesShopSaysFullLivesAreFull) {
  for (int lives : {5, 3}) {
    user()->SetUserLives(lives);
    user()->SetLastUseLifeTime(now());
    openMap(1);
    map->menuAddLives(nullptr);
    harness.stepSeconds(1.1);
    BuyLivesLayer* shop = map->getBuyLivesLayer();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->childByTag(BuyLivesLayer::kTagFull)->isVisible(), lives == 5) << lives;
    EXPECT_EQ(shop->childByTag(BuyLivesLayer::kTagCountdown)->isVisible(), lives < 5) << lives;
    EXPECT_EQ(shop->childByTag(BuyLivesLayer::kTagNextLifeWord)->isVisible(), lives < 5) << lives;
  }
}

}  // namespace

namespace {

// However fast the map is flung, the three clouds of each side still cover the window's height.
TEST_F(MapTest, TheSideCloudsCoverTheEdgesThroughAFastFling) {
  openMap(1);
  const float height = pc::Director::shared().winSize().height;
  int offset = -2000;
  for (int jump : {-40, -700, -1900, -5000, 2600, 640, -1280, 13}) {
    offset += jump;
    map->UpScrollViewMsg2(offset);
    for (int side : {LevelScene::kTagLeftCloud, LevelScene::kTagRightCloud}) {
      // Every tenth of the window's height lies under some cloud of this side.
      for (float y = 0; y <= height; y += height / 10) {
        bool covered = false;
        for (int i = 0; i < 3; ++i) {
          pc::Node* cloud = map->childByTag(side + i);
          ASSERT_NE(cloud, nullptr);
          const float half = cloud->contentSize().height * cloud->scaleY() / 2;
          covered |= std::abs(cloud->position().y - y) <= half;
        }
        EXPECT_TRUE(covered) << "side " << side << ", offset " << offset << ", height " << y;
      }
    }
  }
}

}  // namespace
