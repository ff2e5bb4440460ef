// Traps: the ways a level can turn unwinnable for good that its board alone shows.
//
//   traps::LevelFacts level = traps::loadedLevelFacts();   // the level LevelManager holds
//   for (const traps::Trap& trap : traps::findTraps(level)) std::puts(trap.text().c_str());
//
// Pieces move by straight falls (passing over "W" cells), diagonal slides and portals; new pieces
// enter at the top of every column whose top cell is open. Pieces that block falls for a while
// (stones, cages, slime) are all removable, so they are no barrier here. A trap is
//   - a cell a diamond can come to rest in and never leave towards the bottom row, or a board
//     where no diamond can appear (no column open to the top, none placed);
//   - a jelly cell that no new piece can reach once its first piece is gone;
//   - a cage that no piece can ever stand beside, so no chain reaches it;
//   - an objective the board cannot supply: a recipe colour that never spawns, more cages to
//     break than the board has.
// Only the visible board is followed: the rows a digging level scrolls in hold no diamonds or jelly.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/LevelCodes.h"
#include "data/LevelType.h"
#include "data/RecipeType.h"

namespace traps {

enum class TrapKind {
  StuckDiamond,
  NoDiamondSource,
  UnfedJelly,
  UnreachedCage,
  ColourNeverSpawns,
  TooFewCages
};

struct Trap {
  TrapKind kind;
  int row = -1, col = -1;  // the board cell; -1 for a trap of the whole level
  std::string detail;      // what the text needs besides the cell (a colour, two counts)
  std::string text() const;
};

struct LevelFacts {
  BoardCodes codes;
  LevelType type = ScoreLevel;
  int target = 0;
  std::array<int, 5> spawnChance{};
  std::vector<RecipeType> recipes;
};

// The facts of the level LevelManager has loaded.
LevelFacts loadedLevelFacts();

std::vector<Trap> findTraps(const LevelFacts& level);

// Per visible cell (row * width + col): a diamond resting there never reaches the bottom row.
std::vector<bool> diamondTrapCells(const BoardCodes& codes);

}  // namespace traps
