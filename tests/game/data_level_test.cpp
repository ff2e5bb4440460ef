// Level definition files: tile, portal and piece codes, objective choice, boost defaults, and
// files that are missing, broken or of the wrong shape.
#include <gtest/gtest.h>

#include "data/LevelManager.h"
#include "data_files.h"

namespace {

using data_test::DataTest;

// One row of the tile table: a code as a level file holds it, then the fields that decodeTile must
// give for it. The exit fields stay 0 when the code has no portal.
struct TileCase {
  const char* code;
  const char* letters;
  TileKind kind;
  int layers;
  bool portal;
  // exitRow is compared with exitRowFromBottom, so it counts from the bottom row of the board,
  // unlike the row indexes of BoardCodes.
  int exitCol, exitRow;
};

TEST(LevelCodes, TileCodes) {
  // The kind is taken from the letters as a whole, so "XJ" keeps its letters but has no kind.
  // "J2>1,3" splits into letter J, 2 layers and a portal to column 1, row 3 from the bottom. A
  // missing or zero layer count reads as 1, and an exit without a row, as in "X>5", gets row 0.
  const TileCase cases[] = {
      {"J", "J", TileKind::Sludge, 1, false, 0, 0},
      {"J3", "J", TileKind::Sludge, 3, false, 0, 0},
      {"j0", "j", TileKind::Sludge, 1, false, 0, 0},
      {"X", "X", TileKind::Normal, 1, false, 0, 0},
      {"a", "a", TileKind::Normal, 1, false, 0, 0},
      {"E", "E", TileKind::Empty, 1, false, 0, 0},
      {"w", "w", TileKind::Wall, 1, false, 0, 0},
      {"", "", TileKind::None, 1, false, 0, 0},
      {" ", "", TileKind::None, 1, false, 0, 0},
      {"0", "", TileKind::None, 1, false, 0, 0},
      {"XJ", "XJ", TileKind::None, 1, false, 0, 0},
      {"X>2,0", "X", TileKind::Normal, 1, true, 2, 0},
      {"J2>1,3", "J", TileKind::Sludge, 2, true, 1, 3},
      {"J-2", "J", TileKind::Sludge, 2, false, 0, 0},                // a sign before the digits is skipped
      {"J99999999999", "J", TileKind::Sludge, 999999, false, 0, 0},  // saturates, no overflow
      {"X>5", "X", TileKind::Normal, 1, true, 5, 0},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.code);
    TileCode tile = LevelManager::decodeTile(c.code);
    EXPECT_EQ(tile.letters, c.letters);
    EXPECT_EQ(tile.kind, c.kind);
    EXPECT_EQ(tile.layers, c.layers);
    EXPECT_EQ(tile.portal, c.portal);
    EXPECT_EQ(tile.exitCol, c.exitCol);
    EXPECT_EQ(tile.exitRowFromBottom, c.exitRow);
  }
}

// The tile under a piece is part of the input because it can change the kind: D is a stone on A, J
// and j, but a scarecrow on X and E.
struct PieceCase {
  const char* code;
  const char* tile;
  PieceKind kind;
  PieceState state;
  int level;
};

TEST(LevelCodes, PieceCodes) {
  using K = PieceKind;
  using S = PieceState;
  // A code is read as kind letter, state letter, level digits: "GM2" is G, moving cell, level 2. A
  // missing or zero level reads as 1. A state letter that the kind does not accept leaves the
  // state Normal and still keeps the kind, as "#M" and "GB" show.
  const PieceCase cases[] = {
      {"@C", "X", K::RandomColour, S::Changing, 1},
      {"GM2", "X", K::G, S::MovingCell, 2},
      {"G5", "X", K::G, S::Normal, 5},
      {"D", "A", K::Stone, S::Normal, 1},
      {"D2", "X", K::Scarecrow, S::Normal, 2},
      {"d3", "j", K::Stone, S::Normal, 3},
      {"D", "J", K::Stone, S::Normal, 1},
      {"D", "E", K::Scarecrow, S::Normal, 1},
      {"", "X", K::None, S::Normal, 1},
      {" ", "X", K::None, S::Normal, 1},
      {"Z", "X", K::None, S::Normal, 1},
      {"@B4", "X", K::RandomColour, S::Bomb, 4},
      {"@m", "X", K::RandomColour, S::MovingCell, 1},
      {"@", "X", K::RandomColour, S::Normal, 1},
      {"B", "X", K::B, S::Normal, 1},  // the kind letter alone is no state letter
      {"BM", "X", K::B, S::MovingCell, 1},
      {"GC", "X", K::G, S::Normal, 1},  // colours cannot change colour
      {"GB", "X", K::G, S::Normal, 1},  // nor be bombs
      {"rm", "X", K::R, S::MovingCell, 1},
      {"*", "X", K::Colours, S::Normal, 1},
      {"*M", "X", K::Colours, S::MovingCell, 1},
      {"#2", "X", K::Slime, S::Normal, 2},
      {"#M", "X", K::Slime, S::Normal, 1},
      {"I7", "X", K::Diamond, S::Normal, 7},
      {"G0", "X", K::G, S::Normal, 1},
      {"GM2x", "X", K::G, S::Normal, 2},  // the state is read from the last letter
  };
  for (const PieceCase& c : cases) {
    // The quotes keep the empty code and the single blank apart in a failure message.
    SCOPED_TRACE(std::string("'") + c.code + "' on " + c.tile);
    PieceCode piece = LevelManager::decodePiece(c.code, c.tile);
    EXPECT_EQ(piece.kind, c.kind);
    EXPECT_EQ(piece.state, c.state);
    EXPECT_EQ(piece.level, c.level);
  }
}

// LevelManager is one shared instance that outlives a single test, so each test loads a level
// before it reads any value from it.
class LevelFile : public DataTest {};

TEST_F(LevelFile, DiggingFixtureGivesRectangularCodesAndPortalExitOnLastRow) {
  LevelManager* lm = LevelManager::getInstance();
  lm->InitLveleData(2);
  EXPECT_EQ(lm->GetLevelType(), DiggingLevel);
  EXPECT_EQ(lm->GetTargetNumber(), 3);
  EXPECT_EQ(lm->GetMoveLimit(), 25);
  // The two sizes run in opposite order: the view is (columns, rows), 7 by 9, while the tiles size
  // is (rows, columns), 12 by 7. The 12 rows less the 9 in view leave the 3 that the digging
  // target counts.
  EXPECT_EQ(lm->GetViewSize(), pc::Size(7, 9));
  EXPECT_EQ(lm->GetTilesSize(), pc::Size(12, 7));
  EXPECT_EQ(lm->GetSpawnChance(), (std::array<int, 5>{10, 20, 30, 40, 50}));
  EXPECT_EQ(lm->GetStarScore(), (std::array<int, 3>{2000, 4000, 8000}));

  BoardCodes codes = lm->GetBoardCodes();
  EXPECT_EQ(codes.rowCount, 12);
  // The codes lie in one flat list of 12 * 7 = 84 entries, reached through tileAt and pieceAt as
  // (row, column).
  EXPECT_EQ(codes.tiles.size(), 12u * 7);
  EXPECT_EQ(codes.tileAt(0, 1), "J3");
  EXPECT_EQ(codes.pieceAt(1, 2), "GM2");
  // Row 12 is one past the last row and column -1 lies before the first. Both must give an empty
  // code instead of reaching outside the list or into a neighbouring row.
  EXPECT_EQ(codes.tileAt(12, 0), "");
  EXPECT_EQ(codes.tileAt(0, -1), "");
  // This has to stop the test when it fails, since the next line takes the first element.
  ASSERT_EQ(codes.transfers.size(), 1u);
  const TransferData& t = codes.transfers[0];
  EXPECT_EQ(t.row, 1);
  EXPECT_EQ(t.col, 0);
  EXPECT_EQ(t.exitCol, 2);
  // exitRow gives an index from 0, so 11 is the last of the 12 rows.
  EXPECT_EQ(codes.exitRow(t), 11);
}

struct ObjectiveCase {
  const char* name;
  const char* objectives;  // JSON members of the root
  LevelType type;
  int target;
};

// Counts of 0 or less are passed over. In the first case the skull count is 0, so the item count 4
// sets type and target, and the score of 5000 is not used. With no positive count at all,
// levelMasteryScore1 becomes the target of a score level.
TEST_F(LevelFile, ObjectiveIsTheFirstPositiveCountInOrder) {
  const ObjectiveCase cases[] = {
      {"item before score",
       R"("skullObjective": {"numberOfSkullPiecesToRemove": 0},
          "itemObjective": {"numberOfItemsToBringDown": 4, "itemMinValue": 3, "itemMaxValue": 9},
          "scoreObjective": {"targetScore": 5000})",
       ItemLevel, 4},
      {"skull wins over all",
       R"("skullObjective": {"numberOfSkullPiecesToRemove": 6}, "jellyObjective": {"jellyToRemove": 2},
          "scoreObjective": {"targetScore": 5000})",
       SkullLevel, 6},
      {"digging", R"("diggingObjective": {"numberOfRowsUnderVisibleBoard": 3})", DiggingLevel, 3},
      {"jelly before recipe",
       R"("jellyObjective": {"jellyToRemove": 5}, "recipeObjective": {"jsonVersion": 1})", JellyLevel, 5},
      {"negative counts do not count",
       R"("skullObjective": {"numberOfSkullPiecesToRemove": -4}, "scoreObjective": {"targetScore": 800})",
       ScoreLevel, 800},
      {"no positive count: score level to the one-star score", R"("levelMasteryScore1": 1500)", ScoreLevel,
       1500},
  };
  for (const ObjectiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file, so the load has to follow the changed text even though
    // level 500 was loaded a moment before.
    writeResource("JSON/level_0500.json", std::string("{") + c.objectives + "}");
    LevelManager* lm = LevelManager::getInstance();
    lm->InitLveleData(500);
    EXPECT_EQ(lm->GetLevelType(), c.type);
    EXPECT_EQ(lm->GetTargetNumber(), c.target);
  }
  // The captured lines pile up over the whole loop; the last case is the one without a positive
  // count, and it supplies this message.
  EXPECT_TRUE(logged("level 500 has no objective count above 0"));
}

TEST_F(LevelFile, ItemNumbersAndRecipesAreKeptOnlyForTheirKind) {
  LevelManager* lm = LevelManager::getInstance();
  lm->InitLveleData(3);
  EXPECT_EQ(lm->GetLevelType(), ItemLevel);
  // The three numbers are the count to bring down, then the lowest and the highest item value.
  EXPECT_EQ(lm->GetItems(), (std::array<int, 3>{4, 3, 9}));

  lm->InitLveleData(121);
  EXPECT_EQ(lm->GetLevelType(), RecipeLevel);
  // The target of a recipe level is the number of recipes, 2 here, not the sum of their counts, as
  // the first alone asks for 12.
  EXPECT_EQ(lm->GetTargetNumber(), 2);
  ASSERT_EQ(lm->GetRecipeType().size(), 2u);
  EXPECT_EQ(lm->GetRecipeType()[0].color, "GRE");  // three characters kept
  EXPECT_EQ(lm->GetRecipeType()[0].count, 12);
  EXPECT_EQ(lm->GetRecipeType()[1].color, "B");
  // Level 3 left 4, 3 and 9 here, so zeros show that loading a level of another kind clears them.
  EXPECT_EQ(lm->GetItems(), (std::array<int, 3>{0, 0, 0}));

  // A jsonVersion of 0 means the recipe objective does not count. The score objective then decides
  // the type, and the listed recipe is dropped.
  writeResource("JSON/level_0501.json",
                R"({"recipeObjective": {"jsonVersion": 0, "recipes": [{"color": "G", "count": 3}]},
                    "scoreObjective": {"targetScore": 100}})");
  lm->InitLveleData(501);
  EXPECT_EQ(lm->GetLevelType(), ScoreLevel);
  EXPECT_TRUE(lm->GetRecipeType().empty());

  // An item count behind an earlier objective is still read; its bounds are not.
  writeResource("JSON/level_0501.json",
                R"({"skullObjective": {"numberOfSkullPiecesToRemove": 2},
                    "itemObjective": {"numberOfItemsToBringDown": 4, "itemMinValue": 3, "itemMaxValue": 9}})");
  lm->InitLveleData(501);
  EXPECT_EQ(lm->GetLevelType(), SkullLevel);
  EXPECT_EQ(lm->GetItems(), (std::array<int, 3>{4, 0, 0}));
}

struct BoostCase {
  const char* name;
  const char* boosts;            // the root member, or "" for none
  std::array<bool, 3> expected;  // super gems, three moves, colour splash
};

TEST_F(LevelFile, BoostFlags) {
  // A missing or null member offers all three boosts, but once an object is there, a flag it
  // leaves out is off. The slots follow the fixed order of the result, not the order in the file:
  // colour splash is written first in one case and still fills the last slot.
  const BoostCase cases[] = {
      {"missing: all offered", "", {true, true, true}},
      {"null: all offered", R"("boosts": null)", {true, true, true}},
      {"only super gems listed", R"("boosts": {"preBoostSupergems": {"enabled": 1}})", {true, false, false}},
      {"empty object: none offered", R"("boosts": {})", {false, false, false}},
      {"each flag its own",
       R"("boosts": {"preBoostColorSplash": {"enabled": 1}, "preBoostThreeMoves": {"enabled": 0},
                     "preBoostSupergems": {"enabled": 1}})",
       {true, false, true}},
      {"non-integer flag reads as 0",
       R"("boosts": {"preBoostThreeMoves": {"enabled": true}})",
       {false, false, false}},
  };
  for (const BoostCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeResource("JSON/level_0502.json", std::string("{") + c.boosts + "}");
    LevelManager::getInstance()->InitLveleData(502);
    EXPECT_EQ(LevelManager::getInstance()->GetBoosts(), c.expected);
  }
}

struct BadFileCase {
  const char* name;
  const char* text;  // nullptr = no file
  // True when the text is missing, empty or cut short. Valid JSON of the wrong shape is no read
  // error; its values just read as zeros.
  bool readError;
  int moves;
  pc::Size view;
  std::vector<std::string> tiles;  // the rectangular tile codes handed to the board
};

TEST_F(LevelFile, BadFilesNeverCrashAndReadAsZeros) {
  // One row with codes and 1024 empty ones make 1025. The case below expects such a board to lose
  // all its tiles while the view size is kept. The string must stay unchanged while the table is
  // in use, because the table holds a pointer into it.
  std::string tooManyRows = R"({"board": {"visibleSize": {"width": 2, "height": 1}, "tiles": [["X", "X"])";
  for (int row = 0; row < 1024; ++row) tooManyRows += ",[]";
  tooManyRows += "]}}";
  // The column count comes from the view width and the row count from the tiles array. With width
  // 3, the row X, X gains an empty code and four J are cut to three. A size outside the allowed
  // range becomes 0 and is not clamped, each side on its own: -3 by 2 gives 0 by 2.
  const BadFileCase cases[] = {
      {"missing", nullptr, true, 0, {0, 0}, {}},
      {"empty", "", true, 0, {0, 0}, {}},
      {"truncated keeps what came before",
       R"({"moveLimitObjective": {"moveLimit": 12}, "board": {"visibleSize": {"width": 2, "height": 1},
           "tiles": [["X", "J)",
       true,
       12,
       {2, 1},
       {"X", ""}},
      {"root is an array", "[1, 2, 3]", false, 0, {0, 0}, {}},
      {"root is a number", "7", false, 0, {0, 0}, {}},
      {"strings and reals where integers belong",
       R"({"moveLimitObjective": {"moveLimit": "12"}, "board": {"visibleSize": {"width": "7", "height": 1.5}}})",
       false,
       0,
       {0, 0},
       {}},
      {"integral real is an integer",
       R"({"moveLimitObjective": {"moveLimit": 12.0}})",
       false,
       12,
       {0, 0},
       {}},
      {"objects of the wrong kind",
       R"({"moveLimitObjective": [12], "board": "big", "gemSpawnChance": 5, "boosts": 3})",
       false,
       0,
       {0, 0},
       {}},
      {"negative size",
       R"({"board": {"visibleSize": {"width": -3, "height": 2}, "tiles": [["X"]]}})",
       false,
       0,
       {0, 2},
       {}},
      {"huge size",
       R"({"board": {"visibleSize": {"width": 100000, "height": 2147483647}}})",
       false,
       0,
       {0, 0},
       {}},
      {"beyond int", R"({"moveLimitObjective": {"moveLimit": 1e20}})", false, 0, {0, 0}, {}},
      {"rows of the wrong length are padded and cut",
       R"({"board": {"visibleSize": {"width": 3, "height": 2},
                     "tiles": [["X", "X"], ["J", "J", "J", "J"]], "pieces": [["G"]]}})",
       false,
       0,
       {3, 2},
       {"X", "X", "", "J", "J", "J"}},
      {"non-string codes and non-array rows",
       R"({"board": {"visibleSize": {"width": 2, "height": 3}, "tiles": [["X", 5], "XX", [null, {"a": 1}]]}})",
       false,
       0,
       {2, 3},
       {"X", "", "", "", "", ""}},
      {"tiles not an array",
       R"({"board": {"visibleSize": {"width": 2, "height": 2}, "tiles": "XX"}})",
       false,
       0,
       {2, 2},
       {}},
      {"more rows than any board has", tooManyRows.c_str(), false, 0, {2, 1}, {}},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the read error of an earlier case would still be found in the later ones.
    lines_.clear();
    // Takes away the file of the case before, so that a case without text really has none. Level
    // 600 must therefore stay absent from the fixture and authored folders too, as they are also
    // searched.
    std::filesystem::remove(folder_.file("JSON/level_0600.json"));
    if (c.text) writeResource("JSON/level_0600.json", c.text);
    LevelManager* lm = LevelManager::getInstance();
    lm->InitLveleData(600);
    EXPECT_EQ(logged("Read GridData Error~!!!!!!!!!"), c.readError);
    EXPECT_EQ(lm->GetMoveLimit(), c.moves);
    EXPECT_EQ(lm->GetViewSize(), c.view);
    // None of these files holds a usable objective or a one-star score, so they all end as a score
    // level with target 0.
    EXPECT_EQ(lm->GetLevelType(), ScoreLevel);
    EXPECT_EQ(lm->GetTargetNumber(), 0);
    EXPECT_EQ(lm->GetSpawnChance(), (std::array<int, 5>{}));
    BoardCodes codes = lm->GetBoardCodes();
    EXPECT_EQ(codes.tiles, c.tiles);
    // Pieces are padded to the same length as the tiles, even where the file has fewer piece rows
    // or none, so one index serves both lists.
    EXPECT_EQ(codes.pieces.size(), codes.tiles.size());
    EXPECT_TRUE(codes.transfers.empty());
  }
}

// The order matters: level 121 fills the recipe list first, so an empty list after level 1 proves
// that nothing was carried over.
TEST_F(LevelFile, LoadingReplacesThePreviousLevel) {
  LevelManager* lm = LevelManager::getInstance();
  lm->InitLveleData(121);
  lm->InitLveleData(1);
  EXPECT_EQ(lm->GetLevelType(), ScoreLevel);
  EXPECT_EQ(lm->GetTargetNumber(), 3000);
  EXPECT_TRUE(lm->GetRecipeType().empty());
  EXPECT_EQ(lm->GetBoosts(), (std::array<bool, 3>{true, true, true}));
}

TEST_F(LevelFile, ALevelLoadedAgainIsTheFileAsReadWithItsComplaints) {
  const std::string text =
      R"({"levelMasteryScore1": 700, "board": {"visibleSize": {"width": -1, "height": 2}}})";
  writeResource("JSON/level_0503.json", text);
  LevelManager* lm = LevelManager::getInstance();
  lm->InitLveleData(503);
  // Changes the target held by the shared LevelManager, so reading 700 after the second load shows
  // that the file's value came back.
  lm->SetTargetNumber(5);  // a play counting its objective
  // Drops the messages of the first load; those checked below must come from the second one.
  lines_.clear();
  lm->InitLveleData(503);
  EXPECT_EQ(lm->GetTargetNumber(), 700);
  EXPECT_EQ(lm->GetViewSize(), pc::Size(0, 2));
  EXPECT_TRUE(logged("level 503: visibleSize.width -1 is outside 0..64"));
  EXPECT_TRUE(logged("level 503 has no objective count above 0"));

  // The same text as another level's file speaks of that level.
  writeResource("JSON/level_0504.json", text);
  // Cleared again so that the check for "level 503" sees just the lines of this load.
  lines_.clear();
  lm->InitLveleData(504);
  EXPECT_TRUE(logged("level 504 has no objective count above 0"));
  EXPECT_FALSE(logged("level 503"));
}

}  // namespace
