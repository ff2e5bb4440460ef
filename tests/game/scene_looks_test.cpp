// How the play screen looks, from headless screenshots (written to <build>/screenshots/): new
// pieces show only inside the board, no backdrop between the cells, star gauges that tell earned
// stars from filling ones, an objective label that keeps clear of the sun, objective icons that
// look like the board's obstacles.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/LabelAtlas.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "scene_support.h"

namespace {

using scene_test::SceneTest;

const std::string kShots = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/";

pc::test::HarnessOptions withScreenshots(pc::Size frame = {720, 1280}) {
  pc::test::HarnessOptions options = scene_test::sceneOptions();
  options.screenshots = true;
  options.frameSize = frame;
  return options;
}

class SceneLooks : public SceneTest {
 protected:
  SceneLooks() : SceneTest(withScreenshots()) {}

  // The pixels of the window (origin top-left) in a box of design points (y up) of a 720 x 1280
  // frame, left to right and top to bottom.
  std::vector<pc::Color4B> pixels(float left, float bottom, float width, float height, int step = 4) {
    std::vector<pc::Color4B> out;
    for (int y = static_cast<int>(bottom + height); y >= static_cast<int>(bottom); y -= step)
      for (int x = static_cast<int>(left); x <= static_cast<int>(left + width); x += step)
        EXPECT_TRUE(harness.pixelAt(x, 1280 - y, out.emplace_back()));
    return out;
  }
};

// A bottom-row chain on fixture level 1: the left three columns fall by one and a new piece
// drops into each from above the top row. While they enter, the sky above the board's frame
// shows what it showed before the move (the band itself may carry the tufts of the top row).
TEST_F(SceneLooks, NewPiecesEnterOnlyInsideTheBoard) {
  open(1);
  const pc::Vec2 topLeft = board->convertToWorldSpace(board->positionOfItem(0, 0));
  const float topEdge = topLeft.y + 50, left = topLeft.x - 50;
  harness.stepFrames(1);
  const auto before = pixels(left, topEdge + 16, 300, 44);

  harness.touchDown(centre(8, 0));
  harness.stepFrames(1);
  harness.touchMove(centre(8, 1));
  harness.stepFrames(1);
  harness.touchMove(centre(8, 2));
  harness.stepFrames(1);
  harness.touchUp(centre(8, 2));
  // Until a new piece stands well above the top row, half of it outside the board.
  auto entering = [&]() -> AnimalObj* {
    for (AnimalObj* piece : board->animals)
      if (piece && piece->position().y > board->positionOfItem(0, 0).y + 45) return piece;
    return nullptr;
  };
  ASSERT_TRUE(stepUntil([&] { return entering() != nullptr; }, 300));
  EXPECT_NE(board->entryClipFor(entering()), nullptr);
  ASSERT_TRUE(harness.screenshot(kShots + "scene_pieces_entering.png"));
  EXPECT_EQ(pixels(left, topEdge + 16, 300, 44), before);

  // At rest in the top row, or hopping there, a piece is not clipped.
  ASSERT_TRUE(stepUntil([this] { return ready(); }));
  EXPECT_EQ(board->entryClipFor(board->animalAt(0, 1)), nullptr);
  board->animalAt(0, 1)->SelectMe();
  harness.stepFrames(4);
  EXPECT_GT(board->animalAt(0, 1)->position().y, board->positionOfItem(0, 1).y);
  EXPECT_EQ(board->entryClipFor(board->animalAt(0, 1)), nullptr);
}

// Fixture level 1's stars stand at 1000, 2000 and 4000 points. A second gauge at 97 % and a
// first one at 67 % still show filling honey; a star won shows the gold star over its gauge,
// and the two look plainly different.
TEST_F(SceneLooks, StarGaugesTellEarnedStarsFromFillingOnes) {
  open(1);
  AnimalObj* stone = board->animalAt(8, 0);  // the points land here; its kind does not matter
  auto scoreTo = [&](int points) {
    play->score = points - 50;
    play->addScore(stone);  // a stone hit: 50 more, and the gauges follow
    harness.stepSeconds(0.5);
  };
  auto colourAt = [&](pc::Node* gauge) {
    const pc::Vec2 c =
        gauge->convertToWorldSpace({gauge->contentSize().width / 2, gauge->contentSize().height / 2});
    pc::Color4B colour;
    EXPECT_TRUE(harness.pixelAt(static_cast<int>(c.x), 1280 - static_cast<int>(c.y), colour));
    return colour;
  };

  scoreTo(670);
  EXPECT_FLOAT_EQ(play->starGauges[0]->percentage(), 67);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(play->earnedStar(i)->isVisible()) << i;

  scoreTo(1970);
  EXPECT_FLOAT_EQ(play->starGauges[1]->percentage(), 97);
  EXPECT_TRUE(play->earnedStar(0)->isVisible());
  EXPECT_FALSE(play->earnedStar(1)->isVisible());
  ASSERT_TRUE(harness.screenshot(kShots + "scene_star_gauges.png"));
  const pc::Color4B won = colourAt(play->starGauges[0]), filling = colourAt(play->starGauges[1]);
  EXPECT_GT(std::abs(won.r - filling.r) + std::abs(won.g - filling.g) + std::abs(won.b - filling.b), 90)
      << "an earned star and a 97 % gauge look alike";

  scoreTo(2000);  // exactly on the threshold: won
  EXPECT_TRUE(play->earnedStar(1)->isVisible());
  EXPECT_FALSE(play->earnedStar(2)->isVisible());
}

// The objective label starts at the middle of the left panel; the sun hangs over the panel's
// inner end. Targets of four digits, and the count in front of them however far it grows, stay
// clear of the sun's rays; short ones keep their full size.
TEST_F(SceneLooks, TheObjectiveLabelKeepsClearOfTheSun) {
  const struct {
    int level;
    const char* text;
    bool fullSize;
  } cases[] = {{1, "1000", true}, {13, "0:6", true}, {60, "0:1000", false}};
  for (const auto& c : cases) {
    open(c.level);
    pc::LabelAtlas* label = play->targetLabel;
    EXPECT_EQ(label->string(), c.text);
    const float sunLeft = play->movesBadge->convertToWorldSpace({4, 0}).x;
    // The widest text the label will show: the target counted up to itself.
    auto right = [&] { return label->convertToWorldSpace({label->contentSize().width, 0}).x; };
    EXPECT_LE(right(), sunLeft) << c.text;
    EXPECT_GE(label->scale(), 0.7f) << c.text << ": still readable";
    EXPECT_EQ(label->scale() == 1.0f, c.fullSize) << c.text;
    if (c.level == 60) {  // the count as far as it goes
      play->collected = 999;
      board->animalAt(8, 0)->setLevel(0);   // its cage broken: it counts when removed
      play->UpInfo(board->animalAt(8, 0));  // the thousandth caged pet freed
      EXPECT_EQ(label->string(), "1000:1000");
      EXPECT_LE(right(), sunLeft);
      EXPECT_GE(label->scale(), 0.5f);
    }
    ASSERT_TRUE(harness.screenshot(kShots + "scene_objective_" + std::to_string(c.level) + ".png"));
  }
}

// The score sits between the sun's rays and the first star gauge, whatever its length.
TEST_F(SceneLooks, TheScoreKeepsClearOfTheSunAndTheStars) {
  open(1);
  pc::LabelAtlas* label = play->scoreLabel;
  const float sunRight =
      play->movesBadge->convertToWorldSpace({play->movesBadge->contentSize().width - 4, 0}).x;
  pc::Node* gauge = play->starGauges[0];
  const float gaugeLeft = gauge->convertToWorldSpace({0, 0}).x;
  for (int score : {50, 600, 123456, 98765432}) {
    play->score = score - 50;
    play->addScore(board->animalAt(0, 0));  // a stone's 50 points: the label follows
    EXPECT_GT(label->convertToWorldSpace({0, 0}).x, sunRight) << score;
    EXPECT_LE(label->convertToWorldSpace({label->contentSize().width, 0}).x, gaugeLeft) << score;
    EXPECT_EQ(label->scale() == 1.0f, score < 100000) << score;
  }
}

// A window that scales the design by 1000 / 720 puts the cell edges between pixels. Every edge
// pixel must still be cell: no line darker than both cells (the backdrop showing through a gap
// between the quads) along the edges between the cells of fixture level 1, its pieces hidden.
// (The software renderer of screenshots samples no texel beyond a frame; that the sheet's padding
// repeats each frame's edge for the window's filtering renderer is checked in the artgen tests.)
class SceneLooksScaled : public SceneTest {
 protected:
  SceneLooksScaled() : SceneTest(withScreenshots({1000, 1778})) {}

  int brightness(pc::Vec2 window) {
    pc::Color4B c;
    EXPECT_TRUE(harness.pixelAt(static_cast<int>(window.x), static_cast<int>(window.y), c));
    return c.r + c.g + c.b;
  }
};

TEST_F(SceneLooksScaled, NoBackdropBetweenTheCells) {
  open(1);
  for (AnimalObj* piece : board->animals)
    if (piece) piece->setVisible(false);
  harness.stepFrames(1);
  ASSERT_TRUE(harness.screenshot(kShots + "scene_cells_scaled.png"));
  const pc::Affine toWindow = pc::Director::shared().view().designToWindow();
  int edges = 0;
  for (int row = 0; row < board->boardHeight; ++row) {
    for (int col = 0; col < board->boardWidth; ++col) {
      const pc::Vec2 at = board->convertToWorldSpace(board->positionOfItem(row, col));
      // Across the right edge (a little above the centre) and across the bottom edge.
      for (const auto& [edge, across] : {std::pair{pc::Vec2{at.x + 50, at.y + 20}, pc::Vec2{1, 0}},
                                         std::pair{pc::Vec2{at.x - 20, at.y - 50}, pc::Vec2{0, -1}}}) {
        if ((across.x > 0 && col + 1 >= board->boardWidth) || (across.y < 0 && row + 1 >= board->boardHeight))
          continue;
        const pc::Vec2 centre = toWindow.apply(edge);
        const pc::Vec2 step = {across.x, -across.y};  // window pixels run down
        const int cells = std::min(brightness(centre - step * 8), brightness(centre + step * 8));
        for (int k = -3; k <= 3; ++k)
          EXPECT_GE(brightness(centre + step * static_cast<float>(k)), cells - 24)
              << "cells (" << row << ", " << col << "), " << (across.x > 0 ? "right" : "bottom") << " edge, "
              << k;
        ++edges;
      }
    }
  }
  EXPECT_EQ(edges, 6 * 9 + 7 * 8);
}

}  // namespace
