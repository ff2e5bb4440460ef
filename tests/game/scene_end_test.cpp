// Play screen: moves, the end of a level (lost, won, the stars), the end-of-level bonus in
// batches, extra moves, the move counter of the first levels, and the analytics events.
#include "scene_support.h"

#include <cmath>
#include <vector>

#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"

namespace scene_test {
namespace {

class SceneEnd : public SceneTest {
 protected:
  // Meets the objective with `moves` left and runs the end of the level until it is won (at
  // most 20 s); returns the moves counter each time it changed, with the game time.
  struct Change {
    int moves;
    double time;
  };
  std::vector<Change> runBonus(int moves) {
    play->movesLeft = moves;
    play->targetReached = true;
    EXPECT_TRUE(play->CheckGameOver());
    std::vector<Change> changes;
    int last = moves;
    stepUntil(
        [&] {
          if (play->movesLeft != last) changes.push_back({last = play->movesLeft, gameTime()});
          return play->outcome == GameScene::Outcome::Won;
        },
        20 * 60);
    winTime = gameTime();
    return changes;
  }
  double gameTime() const { return pc::Director::shared().gameTime(); }
  double winTime = 0;
};

TEST_F(SceneEnd, MovesCountDownToZeroAndNoFurther) {
  open(4);
  EXPECT_EQ(play->movesLeft, 10);
  EXPECT_EQ(play->movesLabel->string(), "10");
  play->movesLeft = 1;
  play->MoveStep();
  play->MoveStep();
  EXPECT_EQ(play->movesLeft, 0);
  EXPECT_EQ(play->movesLabel->string(), "0");
}

TEST_F(SceneEnd, TheMoveCounterIsHiddenOnTheFirstThreeLevels) {
  for (int level : {1, 2, 3, 4}) {
    open(level);
    EXPECT_EQ(play->movesLabel->isVisible(), level > 3) << "level " << level;
  }
}

TEST_F(SceneEnd, AScoreOf999OnATargetOf1000Loses) {
  struct Case {
    int scoreBefore;
    GameScene::Outcome outcome;
  };
  // A chain of three greens scores 600.
  for (const Case& c : {Case{399, GameScene::Outcome::Lost}, Case{400, GameScene::Outcome::Won}}) {
    open(4);
    play->movesLeft = 1;
    play->score = c.scoreBefore;
    playChain({{8, 0}, {8, 1}, {8, 2}});
    stepUntil([&] { return play->outcome == c.outcome; }, 10 * 60);
    EXPECT_EQ(play->outcome, c.outcome) << "score " << play->score;
    EXPECT_EQ(events("fail_level"), c.outcome == GameScene::Outcome::Lost ? 1 : 0);
    EXPECT_EQ(events("win_level"), c.outcome == GameScene::Outcome::Won ? 1 : 0);
    harness.hostCalls().clearCalls();
  }
}

TEST_F(SceneEnd, StarsByTheScoreAtTheWin) {
  open(4);  // stars at 1000, 2000 and 4000
  const std::pair<int, int> cases[] = {{0, 0},    {999, 0},  {1000, 1}, {1999, 1},
                                       {2000, 2}, {3999, 2}, {4000, 3}, {90000, 3}};
  for (auto [score, stars] : cases) {
    play->outcome = GameScene::Outcome::Bonus;
    play->score = score;
    play->GameWin();
    EXPECT_EQ(play->outcome, GameScene::Outcome::Won);
    EXPECT_EQ(play->stars, stars) << "score " << score;
  }
}

TEST_F(SceneEnd, TheBonusHandsOutMovesInBatches) {
  // A batch of k moves waits k x 0.2 s + 1 s before the next, the last one + 2 s before the win.
  struct Case {
    int moves;
    std::vector<int> counter;   // the move counter after each batch
    std::vector<double> waits;  // seconds from each batch to the next, or to the win
  };
  const Case cases[] = {{5, {2, 0}, {1.6, 2.4}}, {4, {0}, {2.8}}, {7, {4, 0}, {1.6, 2.8}},
                        {6, {3, 0}, {1.6, 2.6}}, {2, {0}, {2.4}}, {0, {}, {}}};
  for (const Case& c : cases) {
    open(4);
    const std::vector<Change> changes = runBonus(c.moves);
    ASSERT_EQ(changes.size(), c.counter.size()) << c.moves << " moves";
    EXPECT_TRUE(play->bonusPhase);
    EXPECT_EQ(play->outcome, GameScene::Outcome::Won);
    for (std::size_t i = 0; i < changes.size(); ++i) {
      EXPECT_EQ(changes[i].moves, c.counter[i]) << c.moves << " moves, batch " << i;
      const double next = i + 1 < changes.size() ? changes[i + 1].time : winTime;
      // Longer by steps of 0.5 s while the crosses of the batch are still clearing the board.
      const double extra = next - changes[i].time - c.waits[i];
      EXPECT_GT(extra, -0.05) << c.moves << " moves, batch " << i;
      EXPECT_NEAR(extra, std::round(extra / 0.5) * 0.5, 0.05) << c.moves << " moves, batch " << i;
      EXPECT_LT(extra, 3) << c.moves << " moves, batch " << i;
    }
  }
}

TEST_F(SceneEnd, TheBonusSplashesWhenMovesAreLeft) {
  open(4);
  harness.clearSounds();
  play->movesLeft = 3;
  play->targetReached = true;
  play->CheckGameOver();
  EXPECT_FALSE(play->isTouchEnabled());
  harness.stepSeconds((7 + 9) * 0.07 + 0.1);  // the closing wave, then the splash
  EXPECT_EQ(harness.effectCount("music/splash_time.ogg"), 1);
}

TEST_F(SceneEnd, TheFirstLevelsWinWithoutABonus) {
  open(2);
  const double start = gameTime();
  runBonus(5);
  EXPECT_FALSE(play->bonusPhase);
  EXPECT_EQ(play->movesLeft, 5);
  EXPECT_NEAR(winTime - start, (7 + 9) * 0.07 + 1, 0.05);
}

TEST_F(SceneEnd, ALostLevelTakesNoMoreMovesUntilExtraMovesArrive) {
  open(4);
  play->movesLeft = 0;
  EXPECT_TRUE(play->CheckGameOver());
  EXPECT_EQ(play->outcome, GameScene::Outcome::Lost);
  EXPECT_FALSE(play->isTouchEnabled());
  EXPECT_EQ(events("fail_level"), 1);

  harness.clearSounds();
  play->AddLife(play->movesBadge);
  harness.stepSeconds(1.1);
  EXPECT_EQ(play->movesLeft, 0);
  harness.stepSeconds(0.2);
  EXPECT_EQ(play->movesLeft, 3);
  EXPECT_EQ(play->outcome, GameScene::Outcome::Playing);
  EXPECT_TRUE(play->isTouchEnabled());
  EXPECT_EQ(harness.effectCount("music/SG_spirit_fly.ogg"), 1);
}

TEST_F(SceneEnd, AStalemateAfterTheObjectiveIsMetDoesNotLoseTheLevel) {
  open(4);
  play->movesLeft = 0;
  play->targetReached = true;
  ASSERT_TRUE(play->CheckGameOver());
  play->GameOver();  // the board finds no chain left once the winning move has settled
  EXPECT_EQ(play->outcome, GameScene::Outcome::Bonus);
  stepUntil([&] { return play->outcome == GameScene::Outcome::Won; }, 10 * 60);
  EXPECT_EQ(play->outcome, GameScene::Outcome::Won);
  EXPECT_EQ(events("fail_level"), 0);
  EXPECT_EQ(events("win_level"), 1);
}

TEST_F(SceneEnd, OpeningTheLevelIsReported) {
  open(4);
  ASSERT_EQ(events("into_level"), 1);
  const auto& call = harness.hostCalls().calls().back();
  EXPECT_EQ(call.method.className, "com/norvik/fizzlet/Fizzlet");  // the analytics class
  EXPECT_EQ(call.args, (pc::HostArgs{std::string("into_level"), std::string("level_id"), 4}));
}

}  // namespace
}  // namespace scene_test
