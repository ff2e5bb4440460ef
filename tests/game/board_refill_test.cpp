// Gravity and refill: falls in order with stacked new pieces, falls past walls, holes under a
// stone, diagonal slides and the order of the passes, diamonds, portals and moving cells.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "board_play.h"
#include "engine/actions/Actions.h"
#include "scene_support.h"

namespace {

using board_test::asDraw;
using board_test::BoardPlay;
using board_test::Spot;

constexpr int kFalls = 902;           // 3 x 5; column 1 holds pieces only in rows 0 and 1
constexpr int kStoneHole = 903;       // 3 x 3; a stone at (1,1) over an empty (2,1)
constexpr int kPortal = 904;          // entry (1,0) holding a piece, its exit (3,2) empty
constexpr int kExitTaken = 905;       // the same, with the exit cell occupied
constexpr int kEmptyExit = 906;       // an exit (3,2) that nothing can reach, under a piece
constexpr int kDiamond = 909;         // a diamond at (2,1), the bottom row
constexpr int kMovingCell = 910;      // a moving cell at (1,1): R left, a stone below, an empty cell above
constexpr int kUnderWall = 940;       // 3 x 4; a "W" at (1,1) with an empty cell under it
constexpr int kWalls = 941;           // 3 x 4; "W" at (1,0) and "w" at (1,2), each over an empty cell
constexpr int kFallingDiamond = 942;  // 4 x 5; a diamond falls down column 3; a hole under a stone at (1,1)
constexpr int kDiamondBeside = 943;   // 3 x 3; a diamond at (1,0) beside a hole under a stone
constexpr int kDiamondRight = 947;    // the same, the diamond at (1,2)
constexpr int kTwoHoles = 944;        // 5 x 3; holes (2,1) and (2,3) under stones, one G at (1,2) between
constexpr int kHighExit = 945;        // 3 x 4; entry (1,2) with a piece, its exit (1,0) over two empty cells
constexpr int kGapOverEntry = 946;    // 3 x 5; entry (2,0) with a piece, its exit (4,2) taken, (1,0) empty
constexpr int kPortalLoop = 951;      // 1 x 4; entry (3,0) holding R, its exit (0,0) above it
constexpr int kShippedWalls = 6;      // the shipped level with "W" cells
constexpr int kLateDiamond = 931;  // play-screen fixture: one move, one diamond that lands, then slides down

class BoardRefill : public BoardPlay {
 protected:
  // No two pieces share a cell and every piece drawn on the layer is the piece of its cell.
  void expectLayerMatchesCells() {
    std::vector<AnimalObj*> inCells;
    for (AnimalObj* p : board->animals)
      if (p) inCells.push_back(p);
    std::vector<AnimalObj*> onLayer = piecesOnLayer();
    std::sort(inCells.begin(), inCells.end());
    std::sort(onLayer.begin(), onLayer.end());
    EXPECT_EQ(std::adjacent_find(inCells.begin(), inCells.end()), inCells.end()) << "a piece in two cells";
    EXPECT_EQ(onLayer, inCells) << "pieces drawn on the layer that no cell holds";
  }
};

TEST_F(BoardRefill, PiecesFallInOrderAndNewPiecesEnterStacked) {
  load(kFalls, 1, false);
  AnimalObj* top = at(0, 1);
  AnimalObj* second = at(1, 1);
  ASSERT_TRUE(stepUntil([this] { return at(2, 1) != nullptr; })) << "the first refill pass";

  EXPECT_EQ(at(4, 1), second);
  EXPECT_EQ(at(3, 1), top);
  const pc::Vec2 topCell = centre(0, 1);
  // The lowest target gets the lowest start: 100, 200 and 300 above the top cell.
  for (int row = 2, k = 1; row >= 0; --row, ++k) {
    EXPECT_EQ(at(row, 1)->position(), topCell + pc::Vec2(0, 100.0f * k)) << "new piece for row " << row;
    EXPECT_EQ(at(row, 1)->zOrder(), 200);
  }
  // Every piece of the column falls 300 points: 0.2 s at 1500 points per second.
  harness.stepFrames(10);
  for (int row = 0; row < 5; ++row) EXPECT_TRUE(board->isMove(at(row, 1))) << row;
  harness.stepFrames(3);
  for (int row = 0; row < 5; ++row) {
    EXPECT_FALSE(board->isMove(at(row, 1))) << row;
    EXPECT_EQ(at(row, 1)->position(), centre(row, 1)) << row;
  }
}

TEST_F(BoardRefill, HoleUnderAStoneIsFilledOnlyByDiagonalSlides) {
  int fromLeft = 0, fromRight = 0;
  for (long seed = 1; seed <= 16; ++seed) {
    load(kStoneHole, seed, false);
    AnimalObj* left = at(1, 0);
    AnimalObj* right = at(1, 2);
    AnimalObj* stone = at(1, 1);
    ASSERT_TRUE(stepUntil([this] { return at(2, 1) != nullptr; }));
    EXPECT_EQ(at(1, 1), stone) << "seed " << seed;
    if (at(2, 1) == left) ++fromLeft;
    if (at(2, 1) == right) ++fromRight;
    EXPECT_TRUE(at(2, 1) == left || at(2, 1) == right) << "seed " << seed;
  }
  EXPECT_GT(fromLeft, 0);
  EXPECT_GT(fromRight, 0);
}

TEST_F(BoardRefill, PieceOnAPortalEntryIsPlacedInTheEmptyExitThenTheColumnFalls) {
  load(kPortal, 1, false);
  AnimalObj* traveller = at(1, 0);
  AnimalObj* above = at(0, 0);
  ASSERT_TRUE(stepUntil([&] { return at(3, 2) != nullptr; }));
  EXPECT_EQ(at(3, 2), traveller);
  EXPECT_EQ(traveller->position(), centre(3, 2)) << "placed without animation";
  EXPECT_FALSE(board->isMove(traveller));
  EXPECT_EQ(at(2, 0), above) << "the entry's column falls into the gap";
  EXPECT_TRUE(board->isMove(above));
}

TEST_F(BoardRefill, PieceOnAPortalEntryWaitsWhileTheExitIsTaken) {
  load(kExitTaken, 1, false);
  AnimalObj* waiting = at(1, 0);
  harness.stepSeconds(1);
  EXPECT_EQ(at(1, 0), waiting) << "neither through the portal nor down";
  EXPECT_NE(at(2, 0), nullptr) << "the cell below it is filled from the side";
}

// An exit above its entry in one column would carry a piece round for ever: a piece goes through
// one entry at most once a move, then waits on it, and input returns.
TEST_F(BoardRefill, APortalLoopEndsWithThePieceWaitingOnItsEntry) {
  load(kPortalLoop);
  pc::RefPtr<AnimalObj> red(at(3, 0));
  playMove({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(at(3, 0), red.get()) << "once round the loop, back on the entry";
  for (int r = 0; r < 3; ++r) EXPECT_EQ(at(r, 0), nullptr) << "nothing enters below the exit from above";
  EXPECT_TRUE(harness.logContains("portal"));
  // It stays there while no move is made.
  harness.stepSeconds(1);
  EXPECT_EQ(at(3, 0), red.get());
}

TEST_F(BoardRefill, APieceFallsOntoAWaitingPortalEntry) {
  load(kGapOverEntry, 1, false);
  AnimalObj* waiting = at(2, 0);
  AnimalObj* top = at(0, 0);
  ASSERT_TRUE(stepUntil([this] { return at(1, 0) != nullptr; }));
  EXPECT_EQ(at(1, 0), top) << "straight down, not slid in from the side";
  EXPECT_EQ(at(2, 0), waiting);
}

TEST_F(BoardRefill, NothingFallsOntoAPortalExitFromAbove) {
  load(kEmptyExit, 1, false);
  AnimalObj* above = at(2, 2);
  harness.stepSeconds(2);
  EXPECT_EQ(at(3, 2), nullptr);
  EXPECT_EQ(at(2, 2), above);
}

TEST_F(BoardRefill, DiamondInTheBottomRowIsCollectedOnTheFirstTick) {
  load(kDiamond, 1, false);
  AnimalObj* diamond = at(2, 1);
  ASSERT_EQ(diamond->getAnimalType(), Diamond);
  ASSERT_TRUE(stepUntil([this] { return board->boardIdle; })) << "the first periodic update";
  EXPECT_TRUE(diamond->getIsExplode());
  harness.stepSeconds(0.35);
  EXPECT_NE(at(2, 1), diamond);
}

// The first draw of moveAnimal picks the direction: <= 250 left, 251..750 below, >= 751 above.
long seedWithFirstDraw(int low, int high) {
  for (long seed = 1;; ++seed) {
    srand48(seed);
    const int d = static_cast<int>(asDraw(lrand48()) * 1000.0f);
    if (d >= low && d <= high) return seed;
  }
}

TEST_F(BoardRefill, MovingCellSwapsOnlyWithAnAnimal) {
  struct Case {
    const char* direction;
    int low, high;
    bool swaps;  // left: an animal; below: a stone; above: an empty cell
  };
  const Case cases[] = {{"left", 0, 250, true}, {"below", 251, 750, false}, {"above", 751, 999, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    load(kMovingCell);
    AnimalObj* cell = at(1, 1);
    AnimalObj* left = at(1, 0);
    const pc::Vec2 cellAt = cell->position(), leftAt = left->position();
    srand48(seedWithFirstDraw(c.low, c.high));
    board->moveAnimal();
    EXPECT_EQ(at(1, 0) == cell, c.swaps);
    EXPECT_EQ(at(1, 1) == left, c.swaps);
    if (!c.swaps) continue;
    EXPECT_EQ(cell->getCol(), 0);
    EXPECT_EQ(left->getCol(), 1);
    EXPECT_TRUE(board->isMove(cell) && board->isMove(left));
    harness.stepSeconds(0.25);
    EXPECT_EQ(cell->position(), leftAt);
    EXPECT_EQ(left->position(), cellAt);
  }
}

// An lrand48 state (for seed48) whose next draw has int(r x 1000) in [low, high] and whose draw
// after that is 2^31 - 1, which as a float draw is exactly 1.
std::array<unsigned short, 3> stateWithSecondDrawOne(int low, int high) {
  constexpr uint64_t kA = 0x5DEECE66DULL, kC = 0xB, kMask = (1ULL << 48) - 1;
  uint64_t inverse = kA;  // of kA modulo 2^48, by Newton's iteration
  for (int i = 0; i < 5; ++i) inverse = inverse * (2 - kA * inverse) & kMask;
  for (uint64_t lowBits = 0; lowBits < (1u << 17); ++lowBits) {
    const uint64_t second = (uint64_t{0x7FFFFFFF} << 17) | lowBits;
    const uint64_t first = (second - kC) * inverse & kMask;
    const int d = static_cast<int>(asDraw(static_cast<long>(first >> 17)) * 1000.0f);
    if (d < low || d > high) continue;
    const uint64_t state = (first - kC) * inverse & kMask;
    return {static_cast<unsigned short>(state), static_cast<unsigned short>(state >> 16),
            static_cast<unsigned short>(state >> 32)};
  }
  ADD_FAILURE() << "no state gives a first draw in " << low << ".." << high;
  return {};
}

TEST_F(BoardRefill, MovingCellPickOfExactlyOneTakesTheLastMovingCell) {
  load(kMovingCell);
  AnimalObj* cell = at(1, 1);
  AnimalObj* left = at(1, 0);
  std::array<unsigned short, 3> state = stateWithSecondDrawOne(0, 250);  // left, then the pick
  seed48(state.data());
  EXPECT_LE(asDraw(lrand48()) * 1000.0f, 251.0f);
  ASSERT_EQ(asDraw(lrand48()), 1.0f);
  seed48(state.data());
  board->moveAnimal();
  EXPECT_EQ(at(1, 0), cell) << "the only moving cell stepped left";
  EXPECT_EQ(at(1, 1), left);
}

TEST_F(BoardRefill, WithoutAMovingCellOnlyTheDirectionIsDrawn) {
  load(kMovingCell);
  at(1, 1)->setAnimalStateType(Normal);
  AnimalObj* left = at(1, 0);
  srand48(5);
  lrand48();
  const long second = lrand48();
  srand48(5);
  board->moveAnimal();
  EXPECT_EQ(lrand48(), second);
  EXPECT_EQ(at(1, 0), left);
}

TEST_F(BoardRefill, APieceAboveAWallLandsInTheEmptyCellBelowIt) {
  load(kUnderWall, 1, false);
  AnimalObj* above = at(0, 1);
  harness.stepSeconds(0.45);
  EXPECT_EQ(at(2, 1), above);
  EXPECT_EQ(above->getRow(), 2);
  EXPECT_EQ(at(1, 1), nullptr) << "nothing is put in the wall";
  ASSERT_NE(at(0, 1), nullptr) << "a new piece passes over the wall into the top cell";
  EXPECT_EQ(at(0, 1)->position(), centre(0, 1));
  expectLayerMatchesCells();
}

TEST_F(BoardRefill, FallsPassAnUpperCaseWallAndStopAtALowerCaseOne) {
  load(kWalls, 1, false);
  AnimalObj* overW = at(0, 0);
  AnimalObj* overLowerW = at(0, 2);
  AnimalObj* middle = at(1, 1);
  harness.stepSeconds(0.45);
  struct Case {
    const char* what;
    Spot cell;
    AnimalObj* expected;  // nullptr: the cell stays empty
  };
  const Case cases[] = {
      {"past a W the piece falls into the cell below it", {2, 0}, overW},
      {"a W cell stays empty", {1, 0}, nullptr},
      {"a w stops the piece above it", {0, 2}, overLowerW},
      {"a w cell stays empty", {1, 2}, nullptr},
      {"under a w a diagonal slide fills the cell", {2, 2}, middle},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.cell.first, c.cell.second), c.expected) << c.what;
  EXPECT_NE(at(0, 0), nullptr) << "column 0 is refilled from the top past its W";
  expectLayerMatchesCells();
}

TEST_F(BoardRefill, MovesOnAShippedLevelWithWallsLeaveNoStrayPieces) {
  load(kShippedWalls, 3);
  // Each chain takes the one cell under a wall and two cells of the next column, so a single
  // empty cell waits under the wall for the piece above it.
  const std::vector<std::vector<Spot>> chains = {
      {{4, 1}, {4, 0}, {5, 0}}, {{4, 5}, {4, 6}, {5, 6}}, {{7, 2}, {7, 1}, {8, 1}}, {{7, 4}, {7, 5}, {8, 5}}};
  for (int move = 0; move < 8; ++move) {
    SCOPED_TRACE(move);
    const std::vector<Spot>& chain = chains[move % chains.size()];
    for (const Spot& cell : chain) ASSERT_NE(at(cell.first, cell.second), nullptr);
    for (const Spot& cell : chain) at(cell.first, cell.second)->setAnimalType(G);
    playMove(chain);
    expectLayerMatchesCells();
    for (int r = 0; r < board->boardHeight; ++r)
      for (int c = 0; c < board->boardWidth; ++c)
        if (board->GetType(r, c) == "W") {
          EXPECT_EQ(at(r, c), nullptr) << r << "," << c;
        }
  }
}

TEST_F(BoardRefill, AScarecrowNeverSlidesDiagonally) {
  struct Case {
    const char* name;
    bool leftScarecrow, rightScarecrow;
    int source;  // the column the hole's piece comes from; -1: it stays empty
  };
  const Case cases[] = {
      {"scarecrow on the left", true, false, 2},
      {"scarecrow on the right", false, true, 0},
      {"scarecrows on both sides", true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(kStoneHole, 1, false);
    if (c.leftScarecrow) at(1, 0)->setAnimalType(Scarecrow);
    if (c.rightScarecrow) at(1, 2)->setAnimalType(Scarecrow);
    AnimalObj* expected = c.source < 0 ? nullptr : at(1, c.source);
    harness.stepSeconds(0.45);
    EXPECT_EQ(at(2, 1), expected);
  }
}

TEST_F(BoardRefill, OrdinarySlidesWaitWhileADiamondFalls) {
  load(kFallingDiamond, 1, false);
  AnimalObj* diamond = at(0, 3);
  ASSERT_TRUE(stepUntil([&] { return board->isMove(diamond); }));
  int ticksWhileFalling = 0;
  while (board->isMove(diamond)) {
    EXPECT_EQ(at(2, 1), nullptr) << "the hole under the stone waits for the diamond";
    harness.stepFrames(1);
    ++ticksWhileFalling;
  }
  EXPECT_GT(ticksWhileFalling, 8) << "a fall over several passes";
  EXPECT_TRUE(stepUntil([this] { return at(2, 1) != nullptr; }));
}

TEST_F(BoardRefill, DiamondSlidesComeFirstInFourPassesOfTen) {
  struct Case {
    int level;
    Spot diamondAt;
    int low, high;  // the pass's first draw
    bool diamondSlide;
  };
  const Case cases[] = {{kDiamondBeside, {1, 0}, 0, 399, true},
                        {kDiamondBeside, {1, 0}, 400, 999, false},
                        {kDiamondRight, {1, 2}, 0, 399, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.low);
    load(c.level, 1, false);
    AnimalObj* diamond = at(c.diamondAt.first, c.diamondAt.second);
    ASSERT_EQ(diamond->getAnimalType(), Diamond);
    UIUtil::sharedUIUtil()->clearSoundTimes();
    const size_t soundsBefore = timesOfSound(25).size();
    srand48(seedWithFirstDraw(c.low, c.high));
    board->fillVacancies();
    ASSERT_NE(at(2, 1), nullptr);
    if (c.diamondSlide) {
      EXPECT_EQ(at(2, 1), diamond);
      EXPECT_EQ(diamond->scaleX(), 1.0f) << "a diamond slides without the stretch";
      EXPECT_EQ(diamond->scaleY(), 1.0f);
      harness.stepFrames(1);
      EXPECT_EQ(timesOfSound(25).size(), soundsBefore) << "and without the trickle";
    } else {
      harness.stepFrames(1);
      EXPECT_EQ(timesOfSound(25).size(), soundsBefore + 1) << "an ordinary slide trickles";
    }
  }
}

TEST_F(BoardRefill, SlidePassesAlternateRightToLeftThenLeftToRight) {
  struct Case {
    int toggle;
    Spot target;  // where the G between the holes goes
    float scaleX, scaleY;
  };
  // From the upper left a slide stretches, from the upper right it keeps its scale.
  const Case cases[] = {{0, {2, 3}, 0.8f, 1.2f}, {1, {2, 1}, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    load(kTwoHoles, 1, false);
    AnimalObj* between = at(1, 2);
    board->fillToggle = c.toggle;
    board->fillVacancies();
    EXPECT_EQ(at(c.target.first, c.target.second), between);
    EXPECT_EQ(at(1, 2), nullptr);
    EXPECT_EQ(between->scaleX(), c.scaleX);
    EXPECT_EQ(between->scaleY(), c.scaleY);
    EXPECT_EQ(board->fillToggle, 1 - c.toggle);
  }
}

TEST_F(BoardRefill, MovingCellDoesNotSwapWithADiamondSlimeOrColoursPiece) {
  for (AnimalType kind : {Diamond, Slime, Colours}) {
    SCOPED_TRACE(kind);
    load(kMovingCell);
    AnimalObj* cell = at(1, 1);
    AnimalObj* left = at(1, 0);
    left->setAnimalType(kind);
    srand48(seedWithFirstDraw(0, 250));  // towards the left
    board->moveAnimal();
    EXPECT_EQ(at(1, 1), cell);
    EXPECT_EQ(at(1, 0), left);
    EXPECT_FALSE(board->isMove(cell));
  }
}

TEST_F(BoardRefill, APieceThroughAPortalFallsOnBelowAnExitAboveTheBottomRow) {
  load(kHighExit, 1, false);
  AnimalObj* traveller = at(1, 2);
  AnimalObj* overExit = at(0, 0);
  ASSERT_TRUE(stepUntil([&] { return traveller->getCol() == 0; }));
  EXPECT_EQ(at(3, 0), traveller) << "it falls on in the exit's column";
  EXPECT_EQ(at(1, 0), nullptr);
  EXPECT_TRUE(board->isMove(traveller));
  harness.stepSeconds(0.3);
  EXPECT_EQ(traveller->position(), centre(3, 0));
  EXPECT_EQ(at(0, 0), overExit) << "nothing falls onto the exit from above";
}

class SceneRefill : public scene_test::SceneTest {};

// After the chain the diamond falls one row, lands, and only on a later pass slides under the
// stones and falls to the bottom: the level's only move must not end before it is collected. The
// move is played at every phase of the board's 0.06 s update against the frame of the release.
TEST_F(SceneRefill, TheTurnEndsOnlyOnceARefillPassMovesNothing) {
  for (int waitFrames = 0; waitFrames < 8; ++waitFrames) {
    SCOPED_TRACE(waitFrames);
    open(kLateDiamond);
    harness.stepFrames(waitFrames);
    playChain({{2, 0}, {3, 1}, {4, 1}});
    EXPECT_TRUE(stepUntil([this] { return play->outcome != GameScene::Outcome::Playing; }, 1200));
    EXPECT_EQ(play->collected, 1);
    EXPECT_NE(play->outcome, GameScene::Outcome::Lost);
  }
}

}  // namespace
