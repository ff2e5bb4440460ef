// Headless screenshots of the level start dialogs over the map, written to
// <build>/screenshots/ for review: the plain start dialog, the boost dialog with a boost
// marked, the start banner, the boost unlock popup and the boost guide at levels 12 and 13.
// Each checks a few pixels that show the dialog is really drawn where the player expects it.
#include <cstdlib>

#include "levelstart_support.h"
#include "map/LevelPropGuideLayer.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelStart2Layer.h"
#include "map/LevelStartLayer.h"
#include "map/UnlockPropLayer.h"

namespace levelstart_test {
namespace {

const std::string kShots = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/";

class LevelStartScreens : public LevelStartTest {
 protected:
  LevelStartScreens() : LevelStartTest(true) {}

  // The colour at a design point (the window is the design size).
  pc::Color4B at(float x, float y) {
    pc::Color4B colour{};
    EXPECT_TRUE(harness.pixelAt(static_cast<int>(x), static_cast<int>(1280 - y), colour));
    return colour;
  }
  static bool greenish(pc::Color4B c) { return c.g > c.r + 30 && c.g > c.b + 30; }
};

TEST_F(LevelStartScreens, StartDialog) {
  openMap(5, 5);
  user->SetLevelStarNum(5, 2);
  user->SetLevelScore(5, 12345);
  show(LevelStartLayer::create(map));
  harness.stepSeconds(0.8);
  ASSERT_TRUE(harness.screenshot(kShots + "levelstart_dialog.png"));
  EXPECT_TRUE(greenish(at(360 - 90, 640 - 330))) << "the start button";
}

TEST_F(LevelStartScreens, BoostDialogWithTheSuperPetMarked) {
  openMap(25, 30);
  user->SetPropNum(1, 2);
  user->SetPropNum(3, 1);
  user->SetUserGold(500);
  auto* dialog = show(LevelPropStartLayer::create(map));
  press(dialog, 101);
  harness.stepSeconds(0.8);
  ASSERT_TRUE(harness.screenshot(kShots + "levelstart_boosts.png"));
  EXPECT_TRUE(greenish(at(360 - 90, 640 - 350))) << "the start button";
}

TEST_F(LevelStartScreens, BoostDialogOfALevelWithoutTheSuperPet) {
  openMap(20, 30);
  show(LevelPropStartLayer::create(map));
  harness.stepSeconds(0.8);
  ASSERT_TRUE(harness.screenshot(kShots + "levelstart_boosts_disallowed.png"));
  const pc::Color4B grey = at(360, 640 - 70);  // the middle of the greyed super pet
  EXPECT_LT(std::abs(grey.r - grey.b), 30) << "the super pet is not grey";
}

TEST_F(LevelStartScreens, StartBanner) {
  openMap(5, 5);
  show(LevelStart2Layer::create(map, false, false, false), LevelStart2Layer::kMapZ, pc::Node::kNoTag);
  harness.stepSeconds(1);
  ASSERT_TRUE(harness.screenshot(kShots + "levelstart_banner.png"));
}

TEST_F(LevelStartScreens, BoostUnlockPopup) {
  openMap(19, 18);
  show(UnlockPropLayer::create(map), 1000);
  harness.stepSeconds(0.5);
  ASSERT_TRUE(harness.screenshot(kShots + "levelstart_unlock_popup.png"));
  EXPECT_TRUE(greenish(at(360, 640 - 290))) << "the continue button";
}

TEST_F(LevelStartScreens, BoostGuides) {
  for (int level : {12, 13}) {
    openMap(level, 12);
    show(LevelPropStartLayer::create(map));
    harness.stepSeconds(1);
    ASSERT_TRUE(harness.screenshot(kShots + "levelstart_guide_" + std::to_string(level) + ".png"));
    const pc::Color4B dimmed = at(360, 640 - 350);  // the start button, below the darkening
    EXPECT_FALSE(greenish(dimmed)) << "level " << level << ": the start button is not darkened";
  }
}

}  // namespace
}  // namespace levelstart_test
