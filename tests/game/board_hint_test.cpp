// The hint a waiting player gets: after five still seconds a good chain glows, until the next
// touch; never in a tutorial step, and never a draw of the game's random sequence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/PopupLayer.h"
#include "board/ChainHint.h"
#include "scene_support.h"

namespace {

using scene_test::SceneTest;

constexpr int kLevel = 900;  // the fixture level: a level number without a tutorial

pc::test::HarnessOptions hintOptions(bool screenshots = false) {
  pc::test::HarnessOptions options;
  options.fixtureFolder = "levels/hint";
  options.screenshots = screenshots;
  return options;
}

class HintTest : public SceneTest {
 protected:
  HintTest() : SceneTest(hintOptions()) {}
  const board::Chain& hint() const { return board->chainHint()->shown(); }
  // Steps until the board has waited `seconds` for the player since it became ready.
  void wait(double seconds) { harness.stepSeconds(seconds); }
};

// Five still seconds show one chain the player could draw; a touch puts it away at once, and the
// wait starts again from the release.
TEST_F(HintTest, ShowsADrawableChainAfterTheWaitAndGoesOnATouch) {
  open(kLevel);
  wait(ChainHint::kDelay - 0.2);
  EXPECT_TRUE(hint().empty());
  wait(0.4);
  const board::Chain shown = hint();
  ASSERT_GE(shown.size(), 3u);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_LE(std::abs(shown[i].row - shown[i - 1].row), 1);
    EXPECT_LE(std::abs(shown[i].col - shown[i - 1].col), 1);
    EXPECT_TRUE(GameLayer::canLink(board->animalAt(shown[i - 1].row, shown[i - 1].col),
                                   board->animalAt(shown[i].row, shown[i].col)));
  }

  harness.touchDown(centre(1, 2));
  harness.stepFrames(1);
  EXPECT_TRUE(hint().empty());
  harness.touchUp(centre(1, 2));
  harness.stepFrames(1);
  wait(ChainHint::kDelay - 0.5);
  EXPECT_TRUE(hint().empty());
  wait(0.7);
  EXPECT_FALSE(hint().empty());
}

// The longest chain is the row of five greens; the yellows lie on the jelly the level asks for.
// The hinted chain is one the board takes: drawn, it is a move.
TEST_F(HintTest, PrefersWhatTheObjectiveNeedsAndIsAChainTheBoardTakes) {
  open(kLevel);
  wait(ChainHint::kDelay + 0.1);
  const board::Chain shown = hint();
  ASSERT_FALSE(shown.empty());
  for (const GridCell& cell : shown) EXPECT_EQ(board->animalAt(cell.row, cell.col)->getAnimalType(), Y);
  int onJelly = 0;
  for (const GridCell& cell : shown) onJelly += cell.row == 3 && cell.col <= 2 ? 1 : 0;
  EXPECT_EQ(onJelly, 3);

  const int moves = play->movesLeft;
  harness.touchDown(centre(shown[0].row, shown[0].col));
  for (std::size_t i = 1; i < shown.size(); ++i) {
    harness.stepFrames(1);
    harness.touchMove(centre(shown[i].row, shown[i].col));
  }
  harness.stepFrames(1);
  harness.touchUp(centre(shown.back().row, shown.back().col));
  harness.stepFrames(2);
  EXPECT_EQ(play->movesLeft, moves - 1);
}

// A dialog over the board has the player's attention: under the pause dialog no hint shows and
// no wait is counted; closed, the wait starts from the beginning.
TEST_F(HintTest, NoHintUnderADialogAndTheWaitStartsAgainAfterIt) {
  open(kLevel);
  wait(ChainHint::kDelay - 1);
  play->pauseTouchDownAction(nullptr);
  wait(ChainHint::kDelay * 2);
  EXPECT_TRUE(hint().empty());
  for (pc::Node* child : std::vector<pc::Node*>(play->children().begin(), play->children().end()))
    if (dynamic_cast<PopupLayer*>(child)) child->removeFromParent();
  wait(ChainHint::kDelay - 0.5);
  EXPECT_TRUE(hint().empty());
  wait(0.7);
  EXPECT_FALSE(hint().empty());
}

// A play with the hint shown is the same game as one without: the same chain drawn after the
// same wait leaves the same board and the same random sequence behind.
TEST_F(HintTest, APlayWithTheHintIsTheSameGameAsOneWithout) {
  struct Outcome {
    std::vector<int> pieces;
    unsigned short random[3];
    bool hintShown = false;
  };
  auto playOnce = [this](bool hints) {
    open(kLevel);
    board->chainHint()->setEnabled(hints);
    Outcome outcome;
    wait(ChainHint::kDelay + 1);
    outcome.hintShown = !hint().empty();
    playChain({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    wait(1);
    for (AnimalObj* piece : board->animals) outcome.pieces.push_back(piece ? piece->getAnimalType() : 0);
    unsigned short scratch[3] = {1, 2, 3};
    std::memcpy(outcome.random, seed48(scratch), sizeof outcome.random);
    seed48(outcome.random);
    return outcome;
  };
  const Outcome with = playOnce(true), without = playOnce(false);
  EXPECT_TRUE(with.hintShown);
  EXPECT_FALSE(without.hintShown);
  EXPECT_EQ(with.pieces, without.pieces);
  EXPECT_EQ(std::memcmp(with.random, without.random, sizeof with.random), 0);
}

// The tutorial's finger teaches during its steps: no hint, however long the player waits.
TEST(HintTutorial, NeverShowsDuringATutorialStep) {
  pc::test::Harness harness;
  srand48(1);
  UserData::sharedUserData()->selectedLevel = 1;
  pc::Scene* scene = GameScene::scene(SkillData{});
  auto* play = dynamic_cast<GameScene*>(scene->children().front());
  harness.runScene(scene);
  harness.stepSeconds(3);
  ASSERT_GE(play->gameLayer->tutorialStepShown(), 0);
  harness.stepSeconds(ChainHint::kDelay * 2);
  EXPECT_GE(play->gameLayer->tutorialStepShown(), 0);
  EXPECT_TRUE(play->gameLayer->chainHint()->shown().empty());
}

// The hint on a real level, for a look: level 12 after a still wait.
TEST(HintScreenshot, ALevelWithItsHint) {
  pc::test::HarnessOptions options;
  options.screenshots = true;
  pc::test::Harness harness(options);
  srand48(3);
  UserData::sharedUserData()->selectedLevel = 12;
  pc::Scene* scene = GameScene::scene(SkillData{});
  auto* play = dynamic_cast<GameScene*>(scene->children().front());
  harness.runScene(scene);
  ASSERT_TRUE(harness.stepUntil([&] { return !play->gameLayer->chainHint()->shown().empty(); }, 60 * 30));
  harness.stepSeconds(0.4);
  EXPECT_TRUE(harness.screenshot(std::string(PETCHAIN_BUILD_DIR) + "/screenshots/hint_level_12.png"));
}

}  // namespace
