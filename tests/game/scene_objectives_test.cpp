// Play screen objectives: what each kind counts, its target text and its end, and recipe steps
// (at most one per move), with the finger hint of recipe levels.
#include "scene_support.h"

#include "data/LevelManager.h"
#include "engine/render/LabelAtlas.h"
#include "engine/ui/Slider.h"

namespace scene_test {
namespace {

class SceneObjectives : public SceneTest {};

TEST_F(SceneObjectives, AScoreLevelIsMetAtItsTarget) {
  open(4);
  EXPECT_EQ(play->levelType, ScoreLevel);
  EXPECT_EQ(play->targetLabel->string(), "1000");
  play->score = 949;
  scoreAt(0, 0);
  EXPECT_FALSE(play->targetReached);
  scoreAt(0, 0);
  EXPECT_TRUE(play->targetReached);
}

// A score objective is met when the score reaches the target exactly, whether a piece or a hit
// on a stone brings it there; the progress bar moves with both.
TEST_F(SceneObjectives, AScoreLandingOnTheTargetMeetsIt) {
  struct Case {
    const char* by;
    int before;
    bool stone;
    int bar;
    bool met;
  };
  const Case cases[] = {{"a piece short of it", 949, false, 940, false},
                        {"a piece exactly on it", 950, false, 940, true},
                        {"a stone hit short of it", 900, true, 940, false},
                        {"a stone hit exactly on it", 950, true, 940, true},
                        {"a stone hit along the way", 500, true, 550, false}};
  for (const Case& c : cases) {
    open(4);  // a target of 1000; a piece here scores 50, as does a hit on a stone
    play->score = c.before;
    if (c.stone)
      play->addScore(board->animalAt(2, 2));
    else
      scoreAt(0, 0);
    EXPECT_EQ(play->score, c.before + 50) << c.by;
    EXPECT_EQ(play->progressBar->value(), c.bar) << c.by;
    EXPECT_EQ(play->targetReached, c.met) << c.by;
  }
}

// The digging target counts the scarecrows the board starts with: a "D" on a plain cell (of
// either case and any strength), never a "D" that is a stone (on "J" or "A") or one on a cell
// that starts without a piece.
TEST_F(SceneObjectives, DiggingTargetCountsOnlyRealScarecrows) {
  open(16);
  EXPECT_EQ(play->levelType, DiggingLevel);
  EXPECT_EQ(board->scarecrowCount, 2);
  EXPECT_EQ(play->objectiveTarget(), 2);
}

TEST_F(SceneObjectives, CapturedPetsCountWhenTheirCageBreaks) {
  open(10);  // bottom row: a cage of 3, a plain green, a cage of 5
  EXPECT_EQ(play->targetLabel->string(), "0:2");
  playChain({{8, 0}, {8, 1}, {8, 2}});
  EXPECT_EQ(play->collected, 1);  // the cage of 5 holds with 2 left
  EXPECT_EQ(play->targetLabel->string(), "1:2");
  EXPECT_EQ(play->score, 10200 + 200);
  EXPECT_FALSE(play->targetReached);
}

TEST_F(SceneObjectives, DiamondsCountInTheBottomRow) {
  open(11);  // a diamond at (6, 3) on two green rows
  EXPECT_EQ(play->targetLabel->string(), "0:2");
  playChain({{7, 2}, {7, 3}, {7, 4}, {8, 4}, {8, 3}, {8, 2}});
  EXPECT_EQ(play->collected, 1);
  EXPECT_EQ(play->targetLabel->string(), "1:2");
}

TEST_F(SceneObjectives, DiggingCountsScarecrowsAgainstTheBoardsCount) {
  open(12);  // two scarecrows in the rows below the view
  EXPECT_EQ(play->objectiveTarget(), 2);
  EXPECT_EQ(play->targetLabel->string(), "0:2");
  board->animalAt(3, 3)->setAnimalType(Scarecrow);
  scoreAt(3, 3);
  EXPECT_EQ(play->collected, 1);
  EXPECT_EQ(play->targetLabel->string(), "1:2");
}

// The target is the board's sludge cells, "J" and "j" alike, not the file's number.
TEST_F(SceneObjectives, JellyCountsTheLastLayerOnly) {
  open(13);  // sludge of both cases under the left of the green rows; (7, 0) has two layers
  EXPECT_EQ(LevelManager::getInstance()->GetTargetNumber(), 6) << "not the file's 99";
  EXPECT_EQ(play->targetLabel->string(), "0:6");
  playChain({{7, 0}, {7, 1}, {7, 2}, {8, 2}, {8, 1}, {8, 0}});
  EXPECT_EQ(play->collected, 5);
  EXPECT_EQ(play->targetLabel->string(), "5:6");
  EXPECT_EQ(play->score, 3 * 200 + 3 * 250 + 6 * 500);
  EXPECT_EQ(board->boxAt(7, 0)->getLevel(), 1);
}

// Any piece that takes the last jelly layer off its cell counts that cell, a colours piece too:
// otherwise a jelly cell cleared under one could never be counted again.
TEST_F(SceneObjectives, JellyClearedUnderAColoursPieceCounts) {
  open(950);  // one jelly cell, under the colours piece between two greens
  ASSERT_EQ(board->animalAt(0, 1)->getAnimalType(), Colours);
  playChain({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(play->collected, 1);
  EXPECT_TRUE(play->targetReached);
  EXPECT_EQ(board->boxAt(0, 1)->getAnimalBoxType(), AnimalBoxType::Normal);
}

TEST_F(SceneObjectives, RecipeStepsFollowInOrder) {
  open(14);  // three reds, then three greens
  EXPECT_EQ(play->targetLabel->string(), "0:2");
  EXPECT_STREQ(play->recipeColor, "R");
  EXPECT_EQ(play->recipeCountLabel->string(), "3");
  playChain({{5, 4}, {4, 5}, {5, 6}});  // yellows do not count for the red step
  EXPECT_EQ(play->recipeStep, 0u);
  EXPECT_EQ(play->collected, 0);
  playChain({{0, 0}, {1, 1}, {0, 2}});
  EXPECT_EQ(play->recipeStep, 1u);
  EXPECT_EQ(play->collected, 0);
  EXPECT_STREQ(play->recipeColor, "G");
  EXPECT_EQ(play->targetLabel->string(), "1:2");
  EXPECT_EQ(play->progressBar->value(), 500);
  EXPECT_FALSE(play->targetReached);
  playChain({{8, 3}, {8, 4}, {8, 5}});
  EXPECT_EQ(play->recipeStep, 2u);
  EXPECT_EQ(play->targetLabel->string(), "2:2");
  EXPECT_TRUE(play->targetReached);
}

TEST_F(SceneObjectives, OneMoveCompletesAtMostOneRecipeStep) {
  open(15);  // two steps of three greens
  playChain({{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}});
  EXPECT_EQ(play->recipeStep, 1u);
  EXPECT_FALSE(play->targetReached);
  playChain({{8, 0}, {8, 1}, {8, 2}});
  EXPECT_EQ(play->recipeStep, 2u);
  EXPECT_TRUE(play->targetReached);
}

TEST_F(SceneObjectives, ATapWhileAMoveResolvesDoesNotOpenASecondRecipeStep) {
  open(15);  // two steps of three greens
  const Cell cells[] = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}};
  harness.touchDown(centre(8, 0));
  for (const Cell& cell : cells) {
    harness.stepFrames(1);
    harness.touchMove(centre(cell.first, cell.second));
  }
  harness.stepFrames(1);
  harness.touchUp(centre(8, 5));
  harness.stepSeconds(0.1);  // the first pieces have popped, the rest are still to come
  ASSERT_EQ(play->recipeStep, 1u);
  harness.touchDown(centre(0, 0));  // the board is busy and refuses it
  harness.stepFrames(1);
  harness.touchUp(centre(0, 0));
  EXPECT_TRUE(stepUntil([this] { return ready(); }));
  EXPECT_EQ(play->recipeStep, 1u);
  EXPECT_FALSE(play->targetReached);
}

TEST_F(SceneObjectives, TheFingerCarriesTheRecipeCountWhileDrawing) {
  open(14);
  const pc::Vec2 at = centre(1, 1);
  harness.touchDown(centre(0, 0));
  harness.stepFrames(1);
  harness.touchMove(at);
  EXPECT_TRUE(play->fingerLabel->isVisible());
  EXPECT_EQ(play->fingerLabel->string(), "2:3");
  EXPECT_EQ(play->fingerLabel->position(), at + pc::Vec2(0, 20));
  harness.touchUp(at);
  EXPECT_FALSE(play->fingerLabel->isVisible());
}

}  // namespace
}  // namespace scene_test
