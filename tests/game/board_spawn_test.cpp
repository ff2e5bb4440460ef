// Random pieces: the colour weights with their less-or-equal rule, and diamonds on item levels.
#include <array>

#include "board_support.h"

namespace {

using BoardSpawn = board_test::BoardTest;

constexpr int kPlain = 901;
constexpr int kItems = 911;        // item level: 3 diamonds to bring down, 1 to 2 on the board; all "@"
constexpr int kHugeWeights = 960;  // every weight 2147483647, every piece "@"

// A pick a = int(r x total) is one of 0 .. total - 1; G takes a <= G, R a <= G + R, and so on,
// so G gets one value more than its weight and B one less.
TEST_F(BoardSpawn, ColourWeightsUseLessOrEqual) {
  struct Case {
    std::array<int, 5> weights;
    std::array<double, 5> percent;  // expected share of G, R, Y, P, B
  };
  const Case cases[] = {
      {{0, 50, 50, 0, 0}, {1, 50, 49, 0, 0}},
      {{0, 0, 0, 0, 0}, {100, 0, 0, 0, 0}},
      {{1, 1, 1, 1, 1}, {40, 20, 20, 20, 0}},
      {{20, 20, 20, 20, 20}, {21, 20, 20, 20, 19}},
  };
  load(kPlain);
  constexpr int kDraws = 20000;
  for (const Case& c : cases) {
    std::copy(c.weights.begin(), c.weights.end(), board->spawnChance);
    srand48(11);
    std::array<int, 5> counts{};
    for (int i = 0; i < kDraws; ++i) {
      const AnimalType type = board->RandomType();
      ASSERT_TRUE(isAnimalColour(type));
      ++counts[type - G];
    }
    for (int k = 0; k < 5; ++k) {
      const double share = 100.0 * counts[k] / kDraws;
      if (c.percent[k] == 0)
        EXPECT_EQ(counts[k], 0) << "colour " << k + 1;
      else
        EXPECT_NEAR(share, c.percent[k], 1.0) << "colour " << k + 1;
    }
  }
}

// On an item level (3 to bring down, 1 to 2 on the board) a random piece is a diamond: always
// while fewer than 1 are on the board, in 49 of 1000 draws while fewer than 2 are, and never with
// 2 on the board or once 3 have been made.
TEST_F(BoardSpawn, ItemLevelDiamondChances) {
  struct Case {
    int onBoard, made;
    int lowest, highest;  // diamonds in 10000 random pieces
  };
  const Case cases[] = {{0, 0, 10000, 10000}, {1, 0, 400, 580}, {2, 0, 0, 0}, {1, 3, 0, 0}, {0, 3, 0, 0}};
  for (const Case& c : cases) {
    load(kItems);
    for (int i = 0; i < c.onBoard; ++i) at(0, i)->setAnimalType(Diamond);
    int diamonds = 0;
    for (int i = 0; i < 10000; ++i) {
      board->diamondCount = c.made;
      if (board->RandomType() == Diamond) ++diamonds;
    }
    EXPECT_GE(diamonds, c.lowest) << c.onBoard << " on the board, " << c.made << " made";
    EXPECT_LE(diamonds, c.highest) << c.onBoard << " on the board, " << c.made << " made";
  }
}

// Weights near the int limit add up beyond it: the sum is taken in 64 bits, so the board still
// draws every colour evenly (a 32-bit sum overflowed: undefined, and in practice all green).
TEST_F(BoardSpawn, WeightsNearTheIntLimitStillShareEvenly) {
  load(kHugeWeights);
  std::array<int, 5> counts{};
  for (AnimalObj* p : board->animals) {
    ASSERT_TRUE(p && isAnimalColour(p->getAnimalType()));
    ++counts[p->getAnimalType() - G];
  }
  for (int k = 0; k < 5; ++k) EXPECT_GT(counts[k], 0) << "colour " << k + 1 << " in the set-up";
  srand48(11);
  counts = {};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++counts[board->RandomType() - G];
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(100.0 * counts[k] / kDraws, 20, 1.0) << "colour " << k + 1;
}

TEST_F(BoardSpawn, ItemLevelMakesDiamondsUntilEnoughHaveBeenMade) {
  load(kItems);
  for (AnimalObj* p : board->animals) EXPECT_NE(p->getAnimalType(), Diamond) << "set-up pieces are colours";
  EXPECT_EQ(board->diamondCount, 0);
  // None on the board, fewer than the minimum: each random piece is a diamond until three were made.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(board->RandomType(), Diamond) << i;
  for (int i = 0; i < 500; ++i) ASSERT_NE(board->RandomType(), Diamond);
  EXPECT_EQ(board->diamondCount, 3);
}

}  // namespace
