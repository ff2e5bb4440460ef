// Headless screenshots of the title and the map, written to <build>/screenshots/ for review:
// the title, the map of a fresh player at level 1, an area gate with its plate, and the map in
// the middle of a fling. Each checks a few pixels, so a screen that stops drawing is caught.
#include "app/MainScene.h"
#include "map/BuyLivesLayer.h"
#include "map/LevelScrollView.h"
#include "map_support.h"

namespace {

const std::string kShots = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/";

pc::test::HarnessOptions shotOptions() {
  pc::test::HarnessOptions o;
  o.screenshots = true;
  return o;
}

class MapShots : public map_test::MapTest {
 protected:
  MapShots() : MapTest(shotOptions()) {}
  // Not the clear colour: something was drawn at the design point.
  bool drawnAt(int x, int y) {
    pc::Color4B c;
    return harness.pixelAt(x, 1280 - y, c) && (c.r + c.g + c.b) > 30;
  }
};

TEST_F(MapShots, Title) {
  harness.runScene(MainScene::scene());
  harness.stepSeconds(1.5);
  ASSERT_TRUE(harness.screenshot(kShots + "title.png"));
  EXPECT_TRUE(drawnAt(360, 576));  // play button
  EXPECT_TRUE(drawnAt(360, 960));  // logo
}

TEST_F(MapShots, FreshMapAtLevelOne) {
  openMap(0);
  harness.stepSeconds(0.5);
  ASSERT_TRUE(harness.screenshot(kShots + "map_level_1.png"));
  EXPECT_TRUE(drawnAt(360, 640));
  EXPECT_TRUE(drawnAt(360, 1240));  // top bar
}

TEST_F(MapShots, AreaGateWithItsPlate) {
  user()->SetUnlockLevel(20);
  user()->SetLevelStarNum(20, 2);
  user()->SetConutStar(25);
  openMap(20);
  harness.stepSeconds(0.5);
  ASSERT_TRUE(harness.screenshot(kShots + "map_gate.png"));
  EXPECT_TRUE(drawnAt(360, 640));
}

TEST_F(MapShots, MidScroll) {
  openMap(0);
  harness.stepSeconds(0.3);
  // A fling up the map, caught half-way through its glide.
  harness.drag({360, 1000}, {360, 300}, 5);
  harness.stepFrames(12);
  EXPECT_TRUE(map->getScrollView()->isGliding());
  ASSERT_TRUE(harness.screenshot(kShots + "map_mid_scroll.png"));
  EXPECT_TRUE(drawnAt(360, 640));
}

TEST_F(MapShots, FinaleAfterTheLastLevel) {
  user()->SetUnlockLevel(180);
  user()->SetMaxLevelAnniValue(181);
  openMap(181, true);
  harness.stepSeconds(0.5);
  ASSERT_TRUE(harness.screenshot(kShots + "map_finale.png"));
  EXPECT_TRUE(drawnAt(360, 640));
}

TEST_F(MapShots, LivesShopWithFullLives) {
  openMap(0);
  map->menuAddLives(nullptr);
  harness.stepSeconds(1.2);
  ASSERT_TRUE(harness.screenshot(kShots + "map_lives_shop_full.png"));
  EXPECT_TRUE(drawnAt(360, 540));
}

TEST_F(MapShots, LivesShopAndLockDialog) {
  user()->SetUserLives(2);
  user()->SetLastUseLifeTime(now() - 600);
  user()->SetUserGold(120);
  openMap(0);
  map->menuAddLives(nullptr);
  harness.stepSeconds(1.2);
  ASSERT_TRUE(harness.screenshot(kShots + "map_lives_shop.png"));
  EXPECT_TRUE(drawnAt(360, 540));
  map->getBuyLivesLayer()->returnTouchDownAction();
  user()->SetUnlockLevel(20);
  user()->SetLevelStarNum(20, 2);
  user()->SetConutStar(25);
  openMap(20);
  map->intoLockMapLayer(nullptr);
  harness.stepSeconds(0.3);
  ASSERT_TRUE(harness.screenshot(kShots + "map_lock_dialog.png"));
  EXPECT_TRUE(drawnAt(360, 690));
  map->intoUnlockMapLayer();
  harness.stepSeconds(0.3);
  ASSERT_TRUE(harness.screenshot(kShots + "map_new_area.png"));
}

}  // namespace
