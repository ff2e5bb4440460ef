// Headless screenshots of the play screen's guidance, written to <build>/screenshots/ for
// review: the first tutorial step of level 1 (veil, raised pets, finger, the talking guide) and
// the preview of the digging level 8 half-way through its pan. The veil is also checked in
// pixels: a pet it covers is darker than the same pet raised above it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "Harness.h"
#include "board/GameLayer.h"
#include "data/UserData.h"
#include "engine/core/Scene.h"
#include "play/GameScene.h"

namespace {

const std::string kShots = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/";

pc::test::HarnessOptions shotOptions(const std::string& fixtures = "") {
  pc::test::HarnessOptions o;
  o.screenshots = true;
  o.fixtureFolder = fixtures;
  return o;
}

GameScene* playLevel(pc::test::Harness& h, int level) {
  srand48(5);
  UserData::sharedUserData()->selectedLevel = level;
  pc::Scene* scene = GameScene::scene(SkillData{});
  h.runScene(scene);
  for (pc::Node* child : scene->children())
    if (auto* play = dynamic_cast<GameScene*>(child)) return play;
  return nullptr;
}

// Sum of the colour channels at a design point (window = design size here).
int brightnessAt(const pc::test::Harness& h, pc::Vec2 point) {
  pc::Color4B c;
  EXPECT_TRUE(h.pixelAt(static_cast<int>(point.x), 1280 - static_cast<int>(point.y), c));
  return c.r + c.g + c.b;
}

TEST(TutorialScreenshot, FirstStepOfLevelOne) {
  pc::test::Harness h(shotOptions());
  GameScene* play = playLevel(h, 1);
  ASSERT_NE(play, nullptr);
  h.stepSeconds(1.1);  // the finger on its way along the chain
  ASSERT_EQ(play->gameLayer->tutorialStepShown(), 0);
  EXPECT_TRUE(h.screenshot(kShots + "tutorial_step.png"));
}

// Draws a chain through the centres of `cells` and runs until the board is quiet again.
void drawAndSettle(pc::test::Harness& h, GameLayer* board, std::initializer_list<std::pair<int, int>> cells) {
  auto at = [&](std::pair<int, int> cell) {
    return board->convertToWorldSpace(board->positionOfItem(cell.first, cell.second));
  };
  h.touchDown(at(*cells.begin()));
  for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) h.touchMove(at(*cell));
  h.touchUp(at(*(cells.end() - 1)));
  h.stepSeconds(2);
}

TEST(TutorialScreenshot, MessageStepOfLevelOne) {
  pc::test::Harness h(shotOptions());
  GameScene* play = playLevel(h, 1);
  ASSERT_NE(play, nullptr);
  h.stepSeconds(0.2);  // the board's first update makes it idle
  drawAndSettle(h, play->gameLayer, {{8, 2}, {8, 3}, {8, 4}});
  drawAndSettle(h, play->gameLayer, {{8, 0}, {7, 1}, {6, 0}});
  ASSERT_EQ(play->gameLayer->tutorialStepShown(), 2);
  EXPECT_TRUE(h.screenshot(kShots + "tutorial_tap.png"));
}

// Level 7 of the tutorial fixtures raises the G pets of the bottom row; another G at (6, 0)
// stays under the veil.
TEST(TutorialScreenshot, VeilDarkensAllButTheRaisedPets) {
  pc::test::Harness h(shotOptions("levels/tutorial"));
  GameScene* play = playLevel(h, 7);
  ASSERT_NE(play, nullptr);
  h.stepFrames(2);
  GameLayer* board = play->gameLayer;
  const pc::Vec2 raised = board->convertToWorldSpace(board->positionOfItem(8, 2)) + pc::Vec2{0, -20};
  const pc::Vec2 veiled = board->convertToWorldSpace(board->positionOfItem(6, 0)) + pc::Vec2{0, -20};
  const int lit = brightnessAt(h, raised), dim = brightnessAt(h, veiled);
  EXPECT_GT(lit, 60);
  EXPECT_LT(dim, lit * 0.75) << "the veil covers the pet at (6, 0)";
  EXPECT_GT(dim, lit * 0.45) << "the veil dims, it does not black out";
  EXPECT_TRUE(h.screenshot(kShots + "tutorial_veil.png"));
}

TEST(PreviewScreenshot, DiggingLevelHalfWayThroughThePan) {
  pc::test::Harness h(shotOptions("levels/scroll"));
  GameScene* play = playLevel(h, 940);  // five rows below the view
  ASSERT_NE(play, nullptr);
  ASSERT_NE(play->gameLayer->previewRunning, nullptr);
  h.stepSeconds(0.5);
  EXPECT_TRUE(h.screenshot(kShots + "preview.png"));
}

}  // namespace
