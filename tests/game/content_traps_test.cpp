// The shipped levels against the traps that end a level frozen or unwinnable: every level opens to
// a board that takes input, has a chain or a repair, moves within the game's bound, and an
// objective its board can meet (cages for a cage level, jelly for a jelly level, scarecrows that
// rise in for a digging level, diamonds that are there or spawn, recipe colours that spawn). The
// linter's board checks (portal loops, strengths, rows that never rise in, an opening lost at once,
// the preview's length) run over the same files in lint_authored_resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/LevelManager.h"
#include "scene_support.h"

namespace {

constexpr int kShippedLevels = 180;

int colourNumber(const std::string& code) {
  const std::string colours = "GRYPB";
  const size_t at = code.empty() ? std::string::npos : colours.find(code[0]);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

class ContentTraps : public scene_test::SceneTest, public ::testing::WithParamInterface<int> {
 protected:
  ContentTraps() : SceneTest(pc::test::HarnessOptions{}) {}
};

TEST_P(ContentTraps, TheLevelCanBePlayedAndWon) {
  const int level = GetParam();
  open(level);  // fails when input never returns (a board that never settles)
  ASSERT_EQ(play->outcome, GameScene::Outcome::Playing) << "lost before the first move";
  EXPECT_TRUE(board->canBePlayed()) << "no chain and no repair";
  LevelManager* lm = LevelManager::getInstance();
  EXPECT_GE(play->movesLeft, 1);
  EXPECT_LE(play->movesLeft, LevelManager::kMaxMoveLimit);

  const int target = play->objectiveTarget();
  EXPECT_GE(target, 1);
  switch (play->levelType) {
    case SkullLevel: {
      const int cages =
          static_cast<int>(std::count_if(board->animals.begin(), board->animals.end(), [](AnimalObj* p) {
            return p && (p->getAnimalStateType() == Cell || p->getAnimalStateType() == MovingCell);
          }));
      EXPECT_GE(cages, target) << "fewer cages than the objective counts";
      break;
    }
    case ItemLevel:
      EXPECT_TRUE(board->diamondCount >= target || lm->GetItems()[2] > 0) << "diamonds that never come";
      break;
    case JellyLevel:
      EXPECT_EQ(target, board->jellyCount);
      break;
    case DiggingLevel:
      EXPECT_EQ(target, board->scarecrowCount);
      break;
    case RecipeLevel:
      for (const RecipeType& step : lm->GetRecipeType()) {
        const int colour = colourNumber(step.color);
        ASSERT_GE(colour, 1) << step.color;
        // G spawns even at weight 0 (it takes the draw of 0); the others need a weight.
        EXPECT_TRUE(colour == G || board->spawnChance[colour - 1] > 0) << "a recipe colour that never spawns";
      }
      break;
    default:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentTraps, ::testing::Range(1, kShippedLevels + 1),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
