// Drawing a chain: which piece a touch picks, how far a finger must come to join a neighbour,
// taking a join back, and which pieces may follow a Colours piece.
#include <cmath>
#include <vector>

#include "board_support.h"

namespace {

using BoardChain = board_test::BoardTest;
using board_test::Spot;

// Level 901: 7 x 9, column 3 holds G in rows 2 to 6, no other G on the board.
constexpr int kPlain = 901;

TEST_F(BoardChain, CellCentresAreCentredOnTheScreen) {
  load(kPlain);
  // 7 columns on a 720-wide screen: the outer centres at 60 and 660; 9 rows fill 900 of 1280.
  EXPECT_EQ(centre(0, 0), pc::Vec2(60, 1040));
  EXPECT_EQ(centre(8, 6), pc::Vec2(660, 240));
}

TEST_F(BoardChain, TouchPicksTheEnabledAnimalUnderTheFinger) {
  load(kPlain);
  struct Case {
    const char* what;
    pc::Vec2 point;
    AnimalObj* expected;
  };
  AnimalObj* disabled = at(5, 5);
  disabled->setIsEnabled(false);
  at(6, 6)->setAnimalType(Stone);
  at(7, 6)->setAnimalType(Colours);
  at(8, 0)->setAnimalType(Diamond);
  at(8, 1)->setAnimalType(Slime);
  at(8, 2)->setAnimalType(Scarecrow);
  pc::RefPtr<AnimalObj> taken = at(0, 6);
  board->animals[6] = nullptr;  // an empty cell
  taken->removeFromParent();
  const Case cases[] = {
      {"centre", centre(2, 3), at(2, 3)},
      {"inside the corner of its box", centre(2, 3) + pc::Vec2(49, -49), at(2, 3)},
      // A point on an edge two boxes share is in the box whose left or bottom edge it is.
      {"its left edge", centre(2, 3) + pc::Vec2(-50, 0), at(2, 3)},
      {"its right edge, the next column's left", centre(2, 3) + pc::Vec2(50, 0), at(2, 4)},
      {"its top edge, the row above's bottom", centre(2, 3) + pc::Vec2(0, 50), at(1, 3)},
      {"its bottom edge", centre(2, 3) + pc::Vec2(0, -50), at(2, 3)},
      {"its top-right corner", centre(2, 3) + pc::Vec2(50, 50), at(1, 4)},
      {"disabled piece", centre(5, 5), nullptr},
      {"stone", centre(6, 6), nullptr},
      {"diamond", centre(8, 0), nullptr},
      {"slime", centre(8, 1), nullptr},
      {"scarecrow", centre(8, 2), nullptr},
      {"empty cell", centre(0, 6), nullptr},
      {"colours piece", centre(7, 6), at(7, 6)},
      {"outside the board", {5, 5}, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(board->fruitOfPoint(c.point), c.expected) << c.what;
}

// Moving onto a piece of the chain that is not the one before the end neither joins it again
// nor undoes anything.
TEST_F(BoardChain, MovingOntoAnEarlierPieceOfTheChainChangesNothing) {
  load(kPlain);
  at(2, 4)->setAnimalType(G);
  drawChain({{2, 3}, {3, 3}, {2, 4}}, false);
  ASSERT_EQ(board->chain.size(), 3u);
  harness.touchMove(centre(2, 3));  // the first piece: a neighbour of the end, two back
  EXPECT_EQ(board->chain.size(), 3u);
  EXPECT_EQ(board->chain.back(), at(2, 4));
  for (const Spot& cell : {Spot{2, 3}, Spot{3, 3}, Spot{2, 4}})
    EXPECT_TRUE(at(cell.first, cell.second)->getIsSelect()) << cell.first << "," << cell.second;
  harness.touchMove(centre(3, 3));  // the one before the end: the usual undo
  EXPECT_EQ(board->chain.size(), 2u);
}

TEST_F(BoardChain, DiagonalNeighbourJoinsOnlyWithinHalfAPieceOfItsCentre) {
  load(kPlain);
  at(3, 4)->setAnimalType(G);  // the up-right neighbour of (4, 3)
  // A piece is 100 wide: the finger must come within 50 - 2 + 1 = 49 of the neighbour's centre.
  for (float distance : {48.5f, 49.5f}) {
    drawChain({{4, 3}}, false);
    const float step = distance / std::sqrt(2.0f);
    harness.touchMove(centre(3, 4) + pc::Vec2(-step, -step));  // on the diagonal, short of the centre
    const size_t expected = distance <= 49 ? 2 : 1;
    EXPECT_EQ(board->chain.size(), expected) << "finger " << distance << " from the centre";
    harness.touchCancel(centre(3, 4));
    harness.stepFrames(1);
  }
}

// A quick swipe crosses cells between two move events; every cell on its way is still tested.
TEST_F(BoardChain, SwipeLinksTheCellsItCrossesBetweenTwoMoveEvents) {
  struct Case {
    const char* what;
    std::vector<board_test::Spot> moves;  // one move event each, after touching (2, 3)
    std::vector<board_test::Spot> chain;
  };
  const Case cases[] = {
      {"two rows down at once", {{4, 3}}, {{2, 3}, {3, 3}, {4, 3}}},
      {"four rows down at once", {{6, 3}}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {"two cells diagonally at once", {{4, 5}}, {{2, 3}, {3, 4}, {4, 5}}},
      {"down two and back up two", {{4, 3}, {2, 3}}, {{2, 3}}},
      {"across a piece of another colour", {{2, 5}}, {{2, 3}}},
  };
  for (const Case& c : cases) {
    load(kPlain);
    at(3, 4)->setAnimalType(G);
    at(4, 5)->setAnimalType(G);
    at(2, 5)->setAnimalType(G);
    harness.touchDown(centre(2, 3));
    for (const auto& [row, col] : c.moves) harness.touchMove(centre(row, col));
    ASSERT_EQ(board->chain.size(), c.chain.size()) << c.what;
    for (size_t i = 0; i < c.chain.size(); ++i)
      EXPECT_EQ(board->chain[i], at(c.chain[i].first, c.chain[i].second)) << c.what << ", piece " << i;
    harness.touchCancel(centre(2, 3));
  }
}

TEST_F(BoardChain, ChainStartsOnTheFirstAnimalTheFingerReaches) {
  load(kPlain);
  at(2, 2)->setAnimalType(Stone);
  harness.touchDown(centre(2, 2));
  EXPECT_TRUE(board->chain.empty());
  harness.touchMove(centre(2, 3));
  ASSERT_EQ(board->chain.size(), 1u);
  EXPECT_EQ(board->chain[0], at(2, 3));
  EXPECT_TRUE(at(2, 3)->getIsSelect());
}

// Sounds 1 to 9 and 20 share one file: a join or an undo shows as one more play of it.
TEST_F(BoardChain, MovingBackOntoThePreviousPieceUndoesTheLastJoin) {
  load(kPlain);
  const int width = board->boardWidth;
  drawChain({{2, 3}, {3, 3}, {2, 3}}, false);
  EXPECT_EQ(board->chain.size(), 1u);
  EXPECT_FALSE(at(3, 3)->getIsSelect());
  EXPECT_EQ(board->childByTag(2 * width + 3 + 1000), nullptr) << "the line to the dropped piece";
  EXPECT_EQ(timesOfSound(1).size(), 3u) << "touch, join, and the undo back to a chain of one";

  for (int r : {3, 4, 5}) harness.touchMove(centre(r, 3));
  harness.touchMove(centre(4, 3));  // back to a chain of three: no sound
  EXPECT_EQ(board->chain.size(), 3u);
  EXPECT_EQ(timesOfSound(1).size(), 6u);
  EXPECT_NE(board->childByTag(3 * width + 3 + 1000), nullptr) << "the earlier lines stay";
  EXPECT_EQ(board->childByTag(4 * width + 3 + 1000), nullptr);
}

// A piece that was just touched is mid-hop; the line still runs between the two cells' centres.
TEST_F(BoardChain, ChainLineLiesBetweenTheCellCentresWhileThePieceHops) {
  load(kPlain);
  harness.touchDown(centre(2, 3));
  harness.stepFrames(4);
  ASSERT_NE(at(2, 3)->position(), centre(2, 3)) << "the selection hop is running";
  harness.touchMove(centre(3, 3));
  const pc::Node* line = board->childByTag(2 * board->boardWidth + 3 + 1000);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->position(), (centre(2, 3) + centre(3, 3)) * 0.5f);
  harness.touchCancel(centre(3, 3));
}

TEST_F(BoardChain, ColoursJoinsAnyAnimalAndTheNextAnimalFixesTheColour) {
  load(kPlain);
  struct Case {
    std::vector<AnimalType> row;  // types along row 0 from column 0
    size_t joined;
  };
  const Case cases[] = {
      {{G, Colours, R}, 3},    {{G, R}, 1},
      {{Colours, G, R}, 2},    {{G, Colours, Colours, R}, 4},
      {{G, Colours, G, R}, 3}, {{Colours, Colours, B}, 3},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.row.size(); ++i) at(0, static_cast<int>(i))->setAnimalType(c.row[i]);
    harness.touchDown(centre(0, 0));
    for (size_t i = 1; i < c.row.size(); ++i) harness.touchMove(centre(0, static_cast<int>(i)));
    EXPECT_EQ(board->chain.size(), c.joined) << "case starting " << c.row[0] << " of " << c.row.size();
    harness.touchCancel(centre(0, 0));
    harness.stepFrames(1);
  }
}

TEST_F(BoardChain, ShortChainReleasedLeavesNothingSelectedAndInputOpen) {
  load(kPlain);
  drawChain({{2, 3}, {3, 3}});
  EXPECT_TRUE(board->chain.empty());
  EXPECT_TRUE(board->touchReady);
  for (AnimalObj* p : board->animals) EXPECT_FALSE(p->getIsSelect() || p->getIsNeedRemove());
  harness.stepSeconds(1);
  EXPECT_NE(at(2, 3), nullptr);
  EXPECT_FALSE(at(2, 3)->getIsExplode());
}

// A chain let go without effect says so: its pieces shake (their looks, not their cells) and
// sound 27 plays. A tap on one pet is no chain; a chain of three is a move.
TEST_F(BoardChain, ChainReleasedWithoutEffectShakesAndBumps) {
  struct Case {
    const char* what;
    std::vector<board_test::Spot> cells;
    bool refused;
  };
  const Case cases[] = {
      {"a tap on one pet", {{2, 3}}, false},
      {"two pets", {{2, 3}, {3, 3}}, true},
      {"three pets", {{2, 3}, {3, 3}, {4, 3}}, false},
  };
  for (const Case& c : cases) {
    load(kPlain);
    UIUtil::sharedUIUtil()->clearSoundTimes();
    harness.clearSounds();
    harness.touchDown(centre(c.cells[0].first, c.cells[0].second));
    for (size_t i = 1; i < c.cells.size(); ++i)
      harness.touchMove(centre(c.cells[i].first, c.cells[i].second));
    std::vector<pc::RefPtr<AnimalObj>> pieces;
    for (const auto& [row, col] : c.cells) pieces.emplace_back(at(row, col));
    harness.touchUp(centre(c.cells.back().first, c.cells.back().second));
    harness.stepFrames(3);
    for (const auto& p : pieces) {
      EXPECT_EQ(p->looks()->runningActionCount(kTagRefusedShake) > 0, c.refused) << c.what;
      if (c.refused) {
        EXPECT_NE(p->looks()->position(), pc::Vec2(0, 0)) << c.what << ": mid-shake";
      }
    }
    EXPECT_EQ(timesOfSound(27).size(), c.refused ? 1u : 0u) << c.what;
    if (!c.refused) continue;
    harness.stepSeconds(0.3);
    for (const auto& p : pieces) {
      EXPECT_EQ(p->looks()->position(), pc::Vec2(0, 0)) << c.what << ": the shake ends where it began";
      EXPECT_EQ(p->position(), centre(p->getRow(), p->getCol())) << c.what;
    }
  }
}

TEST_F(BoardChain, JoinSoundsFollowTheChainLength) {
  load(kPlain);
  // Column 3 and row 6 give a G path of ten: (2..6, 3) then (6, 4..6) and (7..8, 6).
  for (int c = 4; c < 7; ++c) at(6, c)->setAnimalType(G);
  for (int r = 7; r < 9; ++r) at(r, 6)->setAnimalType(G);
  drawChain({{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {7, 6}, {8, 6}}, false);
  ASSERT_EQ(board->chain.size(), 10u);
  EXPECT_EQ(timesOfSound(20).size(), 10u) << "the touch, then one sound for each of nine joins";
  EXPECT_EQ(timesOfSound(28).size(), 1u) << "the seventh piece";
}

}  // namespace
