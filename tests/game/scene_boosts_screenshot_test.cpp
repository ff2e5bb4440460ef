// Headless screenshots of the boosts, the end-of-level bonus and spirits, written to
// <build>/screenshots/ for review: the boost icons, the colour splash, the bonus splash, bonus
// spirits on their way to the pieces they make crosses of, and spirits rising from a long chain.
// Each is checked where the effect must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Harness.h"
#include "board/GameLayer.h"
#include "board/ShockObj.h"
#include "data/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "headless/HeadlessWindow.h"
#include "play/GameScene.h"

namespace {

const std::string kShots = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/";

pc::test::HarnessOptions shotOptions() {
  pc::test::HarnessOptions o;
  o.screenshots = true;
  o.fixtureFolder = "levels/scene";
  return o;
}

class BoostShots : public ::testing::Test {
 protected:
  void open(int level, SkillData skills) {
    srand48(5);
    UserData::sharedUserData()->selectedLevel = level;
    pc::Scene* scene = GameScene::scene(skills);
    play = dynamic_cast<GameScene*>(scene->children().front());
    board = play->gameLayer;
    h.runScene(scene);
  }
  std::vector<ShockObj*> spirits() const {
    std::vector<ShockObj*> found;
    for (pc::Node* child : board->children())
      if (auto* s = dynamic_cast<ShockObj*>(child)) found.push_back(s);
    return found;
  }
  // The colours of the 21 x 21 pixels round a point of the board layer in the last frame.
  std::vector<pc::Color4B> boxAround(pc::Vec2 point) {
    const pc::Vec2 p = board->convertToWorldSpace(point);
    std::vector<pc::Color4B> box;
    for (int dy = -10; dy <= 10; ++dy)
      for (int dx = -10; dx <= 10; ++dx)
        box.push_back(h.pixelAtPoint(p + pc::Vec2(static_cast<float>(dx), static_cast<float>(dy))));
    return box;
  }
  // Frames run without drawing (the software renderer is slow); the frame before a screenshot
  // is drawn.
  void step(int frames) {
    pc::Director& d = pc::Director::shared();
    for (int i = 0; i < frames; ++i) {
      pc::advanceWallClock(d.animationInterval());
      h.window().advanceClock(d.animationInterval());
      d.stepFrame(false);
    }
  }
  void stepSeconds(double seconds) { step(static_cast<int>(std::lround(seconds * 60))); }
  template <class Done>
  bool stepUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) step(1);
    return done();
  }
  void shot(const std::string& name) {
    h.stepFrames(1);
    ASSERT_TRUE(h.screenshot(kShots + name));
  }
  // The brightest red + green in the 11 x 11 pixels round a point of the board layer.
  int brightestAround(pc::Vec2 point) {
    const pc::Vec2 p = board->convertToWorldSpace(point);
    int best = 0;
    for (int dy = -5; dy <= 5; ++dy) {
      for (int dx = -5; dx <= 5; ++dx) {
        const pc::Color4B c = h.pixelAtPoint(p + pc::Vec2(static_cast<float>(dx), static_cast<float>(dy)));
        best = std::max(best, c.r + c.g);
      }
    }
    return best;
  }

  pc::test::Harness h{shotOptions()};
  GameScene* play = nullptr;
  GameLayer* board = nullptr;
};

TEST_F(BoostShots, TheBoostsAtTheStart) {
  open(4, SkillData{1, 1, 1});
  stepSeconds(0.9);
  shot("boosts_icons.png");
  // The icons stand over the board; once fired they are gone.
  const pc::Vec2 middle{360, 1280 * 0.25f * 1.7f};
  const std::vector<pc::Color4B> shown = boxAround(middle);
  // The colour splash fires last, 1 + 3 + 0.1 + 0.4 s in; its splats play for a second.
  stepSeconds(4.5 - 0.9 + 0.3);
  shot("boosts_colour_splash.png");
  stepSeconds(2);
  shot("boosts_done.png");
  const std::vector<pc::Color4B> gone = boxAround(middle);
  int changed = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    changed += std::abs(shown[i].r - gone[i].r) + std::abs(shown[i].g - gone[i].g) +
                   std::abs(shown[i].b - gone[i].b) >
               60;
  EXPECT_GT(changed, static_cast<int>(shown.size()) / 2);
}

TEST_F(BoostShots, TheBonusSplashAndItsSpirits) {
  open(30, SkillData{});
  ASSERT_TRUE(stepUntil([&] { return board->touchReady && board->boardIdle; }, 300));
  board->animalAt(3, 1)->changeFunctionType(Horizontal);
  for (int i = 0; i < 7; ++i) play->MoveStep();  // 3 moves left
  play->targetReached = true;
  ASSERT_TRUE(play->CheckGameOver());
  stepSeconds(0.4);
  shot("bonus_wave.png");
  // The wave (1.12 s), then the splash fades in for 1 s after 0.3 s.
  stepSeconds(1.12 + 1.3 - 0.4);
  shot("bonus_splash.png");
  ASSERT_TRUE(stepUntil([&] { return !spirits().empty(); }, 300));
  stepSeconds(0.25);
  ASSERT_EQ(spirits().size(), 2u);  // the first has landed, two are on their way
  shot("bonus_spirits.png");
  EXPECT_GT(brightestAround(spirits().back()->position()), 480) << "a bright spirit";
  ASSERT_TRUE(stepUntil([&] { return spirits().empty(); }, 120));
  stepSeconds(0.75);
  shot("bonus_crosses_fire.png");
}

TEST_F(BoostShots, SpiritsRisingFromALongChain) {
  open(4, SkillData{});
  ASSERT_TRUE(stepUntil([&] { return board->touchReady && board->boardIdle; }, 300));
  const int cells[][2] = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6},
                          {7, 6}, {7, 5}, {7, 4}, {7, 3}, {7, 2}, {7, 1}};
  auto at = [&](int i) {
    return board->convertToWorldSpace(board->positionOfItem(cells[i][0], cells[i][1]));
  };
  h.touchDown(at(0));
  for (int i = 1; i < 13; ++i) {
    step(1);
    h.touchMove(at(i));
  }
  stepSeconds(0.3);
  shot("spirits_marked.png");
  h.touchUp(at(12));
  stepSeconds(0.6);
  ASSERT_EQ(spirits().size(), 2u);
  shot("spirits_rising.png");
  EXPECT_GT(brightestAround(spirits().front()->position()), 480) << "a bright spirit";
}

}  // namespace
