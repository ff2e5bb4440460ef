// Play screen scoring: the points of a removed piece by its place in the chain, its marker, state
// and cell, the bonus multiplier, the star gauges and the progress bar.
#include "scene_support.h"

#include "engine/render/LabelAtlas.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Slider.h"

namespace scene_test {
namespace {

// Pieces are prepared by hand on the board of fixture level 4 and handed to the play screen's
// scoring, and the change in score is compared with a worked figure. Three tests go through
// scoreAt, which leaves the piece on the board, so the same cell can be scored again and again;
// one draws a real chain instead. The gauge and bar tests write the score directly to 50 below the
// wanted value and let one removal carry it there.
class SceneScoring : public SceneTest {};

// The defaults describe a plain piece outside the chain. The table fills the fields by position,
// so their order matters.
struct PieceCase {
  const char* name;
  int place;  // in the chain, 0 = not in it
  AnimalStateType state = Normal;
  AnimalAffect affect = NoAffect;
  bool onSludge = false;
  bool bonus = false;
  AnimalType type = Y;
  int points = 0;
};

TEST_F(SceneScoring, PointsOfARemovedPiece) {
  open(4);
  // A place in the chain is worth 200 plus 50 for each full group of three before it: the 7th gets
  // 200 + 2 * 50 = 300. A beam, a bomb, a changing piece or sludge adds 500 and a cage 10000, so
  // "everything" is 200 + 500 + 500 + 10000 = 11200. The bonus multiplies by five but counts both
  // beams as one: (200 + 500) * 5 = 3500. A stone stays at 50 even with both beams and sludge.
  const PieceCase cases[] = {
      {"1st in the chain", 1, Normal, NoAffect, false, false, Y, 200},
      {"3rd", 3, Normal, NoAffect, false, false, Y, 200},
      {"4th", 4, Normal, NoAffect, false, false, Y, 250},
      {"6th", 6, Normal, NoAffect, false, false, Y, 250},
      {"7th", 7, Normal, NoAffect, false, false, Y, 300},
      {"9th", 9, Normal, NoAffect, false, false, Y, 300},
      {"10th", 10, Normal, NoAffect, false, false, Y, 350},
      {"not in the chain", 0, Normal, NoAffect, false, false, Y, 50},
      {"row beam start", 1, Normal, AffectRow, false, false, Y, 700},
      {"column beam start", 1, Normal, AffectColumn, false, false, Y, 700},
      {"both beams start", 1, Normal, AffectBoth, false, false, Y, 1200},
      {"hit by a beam", 0, Normal, AffectHit, false, false, Y, 50},
      {"caged", 1, AnimalStateType::Cell, NoAffect, false, false, Y, 10200},
      {"caged in a moving cell", 2, MovingCell, NoAffect, false, false, Y, 10200},
      {"bomb", 1, Bomb, NoAffect, false, false, Y, 700},
      {"changing", 1, Changing, NoAffect, false, false, Y, 700},
      {"on sludge", 1, Normal, NoAffect, true, false, Y, 700},
      {"everything", 1, AnimalStateType::Cell, AffectRow, true, false, Y, 11200},
      {"bonus: 1st", 1, Normal, NoAffect, false, true, Y, 1000},
      {"bonus: both beams count 500", 1, Normal, AffectBoth, false, true, Y, 3500},
      {"bonus: not in the chain", 0, Normal, NoAffect, false, true, Y, 250},
      {"stone", 1, Normal, AffectBoth, true, false, Stone, 50},
      {"diamond", 3, Normal, NoAffect, false, false, Diamond, 50},
      {"colours piece", 1, Normal, NoAffect, false, false, Colours, 50},
      {"bonus: stone", 0, Normal, NoAffect, false, true, Stone, 250},
  };
  for (const PieceCase& c : cases) {
    const int row = c.onSludge ? 4 : 1, col = c.onSludge ? 3 : 1;  // level 4 has its sludge at (4, 3)
    AnimalObj* piece = board->animalAt(row, col);
    ASSERT_NE(piece, nullptr);
    piece->setAnimalType(c.type);
    piece->setRemoveNum(c.place);
    piece->setAnimalStateType(c.state);
    board->shockAt(row, col)->setAnimalAffect(c.affect);
    play->bonusPhase = c.bonus;
    EXPECT_EQ(scoreAt(row, col), c.points) << c.name;
    // The marker is set on the cell, not on the piece, and the next case may use the other cell
    // and so would not overwrite it.
    board->shockAt(row, col)->setAnimalAffect(NoAffect);
  }
}

TEST_F(SceneScoring, AChainOfNineScoresByThrees) {
  open(4);
  playChain({{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {7, 6}, {7, 5}});
  EXPECT_EQ(play->score, 3 * 200 + 3 * 250 + 3 * 300);
  EXPECT_EQ(play->scoreLabel->string(), "2250");
  EXPECT_EQ(play->movesLeft, 9);
  EXPECT_EQ(play->movesLabel->string(), "9");
}

TEST_F(SceneScoring, StarGaugesFillOneAfterAnother) {
  open(4);  // stars at 1000, 2000 and 4000
  struct Step {
    int score;
    float gauges[3];
  };
  // Each gauge covers the span between its star and the one before: at 3000 the third shows (3000
  // - 2000) / (4000 - 2000) = 50 percent. Past the last star all three stay at 100.
  const Step steps[] = {
      {500, {50, 0, 0}},     {1000, {100, 0, 0}},    {1500, {100, 50, 0}},
      {2000, {100, 100, 0}}, {3000, {100, 100, 50}}, {9000, {100, 100, 100}},
  };
  for (const Step& s : steps) {
    play->score = s.score - 50;
    scoreAt(0, 0);  // a piece outside the chain: 50 points
    ASSERT_EQ(play->score, s.score);
    for (int g = 0; g < 3; ++g)
      EXPECT_FLOAT_EQ(play->starGauges[g]->percentage(), s.gauges[g]) << s.score << " gauge " << g + 1;
  }
}

TEST_F(SceneScoring, ProgressBarStopsAt940AndShowsItsMarkerFrom150) {
  // The bar runs in thousandths of the target, so with this target its value equals the score
  // until the cap.
  open(4);  // a score of 1000 wins
  struct Step {
    int score, bar;
    bool marker;
  };
  // 251 of 1000 is 251 exactly, though 251 / 1000 in floats times 1000 falls just short of it.
  const Step steps[] = {{100, 100, false}, {149, 149, false}, {150, 150, true}, {251, 251, true},
                        {939, 939, true},  {999, 940, true},  {5000, 940, true}};
  EXPECT_FALSE(play->progressMarker->isVisible());
  for (const Step& s : steps) {
    play->score = s.score - 50;
    scoreAt(0, 0);
    EXPECT_EQ(play->progressBar->value(), s.bar) << s.score;
    EXPECT_EQ(play->progressMarker->isVisible(), s.marker) << s.score;
  }
}

TEST_F(SceneScoring, AStoneHitAddsFiftyAndShowsIt) {
  open(4);
  play->addScore(board->animalAt(2, 2));
  EXPECT_EQ(play->score, 50);
  EXPECT_EQ(play->scoreLabel->string(), "50");
  EXPECT_EQ(play->floatingScore->string(), "50");
}

}  // namespace
}  // namespace scene_test
