// Gravity and refill: falls in order with stacked new pieces, holes under a stone, portals,
// diamonds collected in the bottom row, and moving cells.
#include <array>
#include <cstdint>

#include "board_support.h"

namespace {

using board_test::asDraw;
using board_test::BoardTest;

constexpr int kFalls = 902;       // 3 x 5; column 1 holds pieces only in rows 0 and 1
constexpr int kStoneHole = 903;   // 3 x 3; a stone at (1,1) over an empty (2,1)
constexpr int kPortal = 904;      // entry (1,0) holding a piece, its exit (3,2) empty
constexpr int kExitTaken = 905;   // the same, with the exit cell occupied
constexpr int kEmptyExit = 906;   // an exit (3,2) that nothing can reach, under a piece
constexpr int kDiamond = 909;     // a diamond at (2,1), the bottom row
constexpr int kMovingCell = 910;  // a moving cell at (1,1): R left, a stone below, an empty cell above

TEST_F(BoardTest, PiecesFallInOrderAndNewPiecesEnterStacked) {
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

TEST_F(BoardTest, HoleUnderAStoneIsFilledOnlyByDiagonalSlides) {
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

TEST_F(BoardTest, PieceOnAPortalEntryIsPlacedInTheEmptyExitThenTheColumnFalls) {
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

TEST_F(BoardTest, PieceOnAPortalEntryWaitsWhileTheExitIsTaken) {
  load(kExitTaken, 1, false);
  AnimalObj* waiting = at(1, 0);
  harness.stepSeconds(1);
  EXPECT_EQ(at(1, 0), waiting) << "neither through the portal nor down";
  EXPECT_NE(at(2, 0), nullptr) << "the cell below it is filled from the side";
}

TEST_F(BoardTest, NothingFallsOntoAPortalExitFromAbove) {
  load(kEmptyExit, 1, false);
  AnimalObj* above = at(2, 2);
  harness.stepSeconds(2);
  EXPECT_EQ(at(3, 2), nullptr);
  EXPECT_EQ(at(2, 2), above);
}

TEST_F(BoardTest, DiamondInTheBottomRowIsCollectedOnTheFirstTick) {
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

TEST_F(BoardTest, MovingCellSwapsOnlyWithAnAnimal) {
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

TEST_F(BoardTest, MovingCellPickOfExactlyOneTakesTheLastMovingCell) {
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

TEST_F(BoardTest, WithoutAMovingCellOnlyTheDirectionIsDrawn) {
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

}  // namespace
