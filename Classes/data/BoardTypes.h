// The board's enumerations with the numeric values the level files, saved state and the
// scenario runner's dumps use, and the small records shared by the board and the play screen.
#pragma once

#include <cstdint>

enum AnimalType {
  G = 1,  // the five animal colours
  R = 2,
  Y = 3,
  P = 4,
  B = 5,
  Stone = 6,      // block, strength 1..3
  Scarecrow = 7,  // block, strength 1..3
  Colours = 8,    // joins any colour
  Slime = 9,
  Diamond = 10,  // collected in the bottom row
};

// True for the five animal colours.
inline bool isAnimalColour(int type) { return type >= G && type <= B; }

enum AnimalStateType {
  Normal = 1,
  MovingCell = 2,  // in a moving cell that steps after each move
  Cell = 3,        // caged: does not fall
  Bomb = 4,        // countdown = Level; turns into a stone at the end
  Changing = 5,    // changes colour after each move; nextType is shown
};

enum AnimalFunction {
  None = 1,
  Horizontal = 2,  // clears a row
  Vertical = 3,    // clears a column
  Cross = 4,       // both: the preview of two or more specials, and the end-of-level bonus power
};

enum AnimalShock { NoShock = 1, Shocked = 2 };

enum AnimalAffect {
  NoAffect = 1,
  AffectHit = 2,     // on a beam: its piece will be exploded
  AffectRow = 3,     // a row beam starts here
  AffectColumn = 4,  // a column beam starts here
  AffectBoth = 5,
};

// Cell tile kinds. Scoped: the plain names would collide with the piece states above.
enum class AnimalBoxType { Normal = 1, Empty = 2, Sludge = 3, Wall = 4 };

enum PortalType { NoPortal = 1, PortalEntry = 2, PortalExit = 3 };

// A board cell, row 0 at the top visible row.
struct GridCell {
  int row = 0, col = 0;
};

// One portal pair of the level file: the entry in the whole tile grid, the exit counted from
// the file's last tile row.
struct TransferData {
  int row = 0;
  int col = 0;
  int exitRowFromBottom = 0;
  int exitCol = 0;
};

// The boosts chosen for a level, passed by value from the start dialog to the play screen.
struct SkillData {
  uint8_t skillLife = 0;   // three extra moves
  uint8_t skillSuper = 0;  // supergems
  uint8_t skillColor = 0;  // colour splash
};
