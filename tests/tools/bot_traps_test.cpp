// The trap finder: where a board can turn a level unwinnable for good, on small boards whose
// traps are known, and over every shipped level, which must have none.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Files.h"
#include "Traps.h"
#include "data/LevelManager.h"

namespace {

// A board from rows of one-letter tiles ('.' a cell, ' ' none, 'W' a wall cell, 'J' jelly) and a
// few pieces; `portals` are {entry row, entry column, exit row, exit column} in board rows.
BoardCodes boardOf(const std::vector<std::string>& rows, const std::vector<std::vector<int>>& portals = {},
                   const std::vector<std::pair<int, std::string>>& pieces = {}) {
  BoardCodes codes;
  codes.width = static_cast<int>(rows[0].size());
  codes.height = codes.rowCount = static_cast<int>(rows.size());
  for (const std::string& row : rows)
    for (char ch : row) {
      codes.tiles.push_back(ch == '.' ? "X" : ch == ' ' ? "" : std::string(1, ch));
      codes.pieces.push_back(ch == ' ' || ch == 'W' ? " " : "@");
    }
  for (const auto& p : portals) codes.transfers.push_back({p[0], p[1], codes.rowCount - 1 - p[2], p[3]});
  for (const auto& [cell, code] : pieces) codes.pieces[static_cast<size_t>(cell)] = code;
  return codes;
}

std::vector<std::string> trapTexts(const traps::LevelFacts& level) {
  std::vector<std::string> texts;
  for (const traps::Trap& trap : traps::findTraps(level)) texts.push_back(trap.text());
  return texts;
}

std::vector<std::string> stuckDiamonds(const BoardCodes& codes) {
  return trapTexts({codes, ItemLevel, 3, {20, 20, 20, 20, 20}, {}});
}

std::string stuckAt(int row, int col) {
  return "a diamond can come to rest at row " + std::to_string(row) + ", column " + std::to_string(col) +
         " and never reach the bottom row";
}

TEST(Traps, DiamondCellsWithNoWayDownAreListed) {
  struct Case {
    const char* name;
    BoardCodes board;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      // The outer wing cells of a plus: nothing below them, nothing diagonally below.
      {"plus", boardOf({"  .  ", ".....", ".....", "  .  "}), {stuckAt(2, 0), stuckAt(2, 4)}},
      // The same wings with a cell each diagonally below them.
      {"plus with a way down", boardOf({"  .  ", ".....", ".....", " ... ", "  .  "}), {}},
      // A ring: the cell above the hole's middle has only holes below it.
      {"ring", boardOf({".....", ".   .", "....."}), {stuckAt(0, 2)}},
      // Portals over the hole carry the pieces across.
      {"ring with a portal", boardOf({".....", ".   .", "....."}, {{0, 2, 2, 2}}), {}},
      // Wall cells are passed over, not floors.
      {"walls", boardOf({"...", "WWW", "..."}), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(stuckDiamonds(c.board), c.expected) << c.name;
}

TEST(Traps, ABoardNoDiamondCanEnterIsListed) {
  // Every column is closed at the top by a wall that stops falls ("w"), and none is placed.
  BoardCodes closed = boardOf({"...", "...", "..."});
  for (int c = 0; c < 3; ++c) closed.tiles[static_cast<size_t>(c)] = "w";
  EXPECT_EQ(stuckDiamonds(closed),
            std::vector<std::string>{
                "no diamond can appear: no column is open to the top and the board places none"});
  closed.pieces[4] = "I";
  EXPECT_TRUE(stuckDiamonds(closed).empty());
}

TEST(Traps, OnlyALevelThatBringsDiamondsDownHasDiamondTraps) {
  const BoardCodes ring = boardOf({".....", ".   .", "....."});
  EXPECT_TRUE(trapTexts({ring, ScoreLevel, 5000, {20, 20, 20, 20, 20}, {}}).empty());
  EXPECT_EQ(traps::diamondTrapCells(ring),
            (std::vector<bool>{false, false, true, false, false, false, false, false, false, false, false,
                               false, false, false, false}));
}

TEST(Traps, JellyNothingRefillsAndCagesNothingReachesAreListed) {
  // The right column is fed only by a slide from the cell left of its top, which is a hole.
  const BoardCodes board = boardOf({". .", "..J", "J.."});
  EXPECT_EQ(trapTexts({board, JellyLevel, 2, {20, 20, 20, 20, 20}, {}}), std::vector<std::string>{});
  const BoardCodes walled = boardOf({".  ", "  J"});
  EXPECT_EQ(trapTexts({walled, JellyLevel, 1, {20, 20, 20, 20, 20}, {}}),
            (std::vector<std::string>{
                "the jelly at row 1, column 2 gets no new piece once its first one is gone"}));
  // A cage on a cell whose every neighbour is a hole or never fed: nothing chains with it.
  const BoardCodes lonely = boardOf({"...", "   ", " . "}, {}, {{7, "G4"}});
  EXPECT_EQ(
      trapTexts({lonely, SkullLevel, 1, {20, 20, 20, 20, 20}, {}}),
      (std::vector<std::string>{"the cage at row 2, column 1 never has a piece beside it to chain with"}));
}

TEST(Traps, ObjectivesTheBoardCannotSupplyAreListed) {
  const BoardCodes board = boardOf({"...", "...", "..."}, {}, {{4, "R5"}});
  EXPECT_EQ(trapTexts({board, SkullLevel, 2, {20, 20, 20, 20, 20}, {}}),
            (std::vector<std::string>{
                "the objective asks for more cages than the board holds (2 asked, 1 on the board)"}));
  EXPECT_EQ(trapTexts({board, RecipeLevel, 1, {25, 25, 25, 25, 0}, {{"B", 4}, {"G", 4}}}),
            (std::vector<std::string>{"the recipe asks for \"B\", a colour that never spawns"}));
}

// Every shipped level: a level that can turn unwinnable mid-play is a content fault.
TEST(TrapsContent, NoShippedLevelHasATrap) {
  int levels = 0;
  for (int level = 1; level <= 180; ++level) {
    char name[64];
    std::snprintf(name, sizeof name, "/JSON/level_%04d.json", level);
    const std::string text = pc::test::readFile(std::string(PETCHAIN_SOURCE_DIR) + "/Resources" + name);
    ASSERT_FALSE(text.empty()) << name;
    LevelManager::getInstance()->loadLevelText(level, text);
    for (const std::string& trap : trapTexts(traps::loadedLevelFacts()))
      ADD_FAILURE() << "level " << level << ": " << trap;
    ++levels;
  }
  EXPECT_EQ(levels, 180);
}

}  // namespace
