// petchain-lint, one case per reason it gives: a small file with exactly that fault, and the
// linter's whole output for it. Each case writes its files into a fresh resource folder (over a
// clean three-by-three level and the authored tables) and lints one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Files.h"
#include "TempFolder.h"
#include "ToolRun.h"

namespace fs = std::filesystem;

namespace {

// The prefix and the path are joined with nothing between them, so a prefix that is a command must
// bring its own trailing space. The std::string in the middle is what makes + join text here.
const std::string kLinter =
    PETCHAIN_RUN_PREFIX + std::string(PETCHAIN_BUILD_DIR) + "/tools/lint/petchain-lint";

// A level that passes: every later case changes one thing of it.
const std::string kCleanLevel = R"({
 "board": {"visibleSize": {"width": 3, "height": 3},
  "tiles": [["X", "X", "X"], ["X", "J", "X"], ["X", "X", "X"]],
  "pieces": [["@", "@", "@"], ["R", "G", "@"], ["@", "@", "B"]]},
 "gemSpawnChance": {"G": 25, "R": 25, "Y": 25, "P": 25, "B": 0},
 "moveLimitObjective": {"moveLimit": 20},
 "scoreObjective": {"targetScore": 1000},
 "levelMasteryScore1": 1000, "levelMasteryScore2": 2000, "levelMasteryScore3": 3000
})";

// The values sit at the edges the cases step over: the mask is 3 characters wide on a board 3
// wide, the hand path point is the cell (0, 0), and 3 is the shortest chain the linter accepts.
const std::string kCleanTutorial =
    R"({"steps": [{"disabledGemsArray": ["x x"], "handPath": [{"x": 0, "y": 0}],
 "minSnakeLength": 3, "hintOverlay": {"tapToContinue": false, "talkingJellyImage": "", "talkingJellyText": ""}}]})";

// Only the first match is changed, so `from` must hold enough of its surroundings to pick the
// right place. The text ["X", "X", "X"] alone hits the top tile row; with "]]," behind it, it hits
// the bottom one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  // A miss is reported but doesn't stop the run, as the fatal gtest checks can't be used in a
  // function that returns a value. The case list is built before any case sets its trace, so the
  // message itself has to quote `from`.
  EXPECT_NE(at, std::string::npos) << "the case's text to replace is not in the clean file: " << from;
  // After a miss the text goes back unchanged, since replace() throws when its position is npos.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Starts from the clean level on every call, so no case inherits the change of another.
std::string level(const std::string& from, const std::string& to) { return replaced(kCleanLevel, from, to); }
// The clean level with a tile row and the piece row under it both replaced.
std::string level(const std::string& tiles, const std::string& newTiles, const std::string& pieces,
                  const std::string& newPieces) {
  // The second search runs over the result of the first, so `pieces` has to be text that the first
  // replacement leaves standing, and that it doesn't repeat further up.
  return replaced(level(tiles, newTiles), pieces, newPieces);
}
// The clean level with `below` rows of plain cells under the board.
std::string tallLevel(int below) {
  // Both arrays grow by the same number of rows, because a difference between them is a problem of
  // its own and would add a line to the output.
  std::string tiles, pieces;
  for (int i = 0; i < below; ++i) {
    tiles += R"(, ["X", "X", "X"])";
    pieces += R"(, ["@", "@", "@"])";
  }
  // The closing brackets in the two search texts select the last row of each array, and the new
  // rows go in before the bracket that ends it. With `below` at 2 the file has 5 rows of tiles and
  // of pieces, 3 visible and 2 under them. Each row below costs 0.2 s of preview, so 20 rows make
  // exactly the 4 s allowed and 21 make 4.2 s.
  return level(R"(["X", "X", "X"]],)", R"(["X", "X", "X"])" + tiles + "],", R"(["@", "@", "B"]])",
               R"(["@", "@", "B"])" + pieces + "]");
}
// Works as level() does, on the clean tutorial: first match only, with a failed check when the
// text isn't there.
std::string tutorial(const std::string& from, const std::string& to) {
  return replaced(kCleanTutorial, from, to);
}

// Where the linter looks besides the case's file: the case's folder (with the clean level) and
// the authored resources, or the case's folder alone.
constexpr bool kThisFolderOnly = true;

// An aggregate, filled by position in the case lists, so a new field belongs at the end with a
// default or every list has to change. An empty `expected` means the linter must print nothing and
// exit with 0; the case "not JSON" is the one exception.
struct LintCase {
  // Labels a failure in the trace and is also compared by value: expectWholeOutput() treats the
  // case called "not JSON" differently, so renaming that case changes what is checked.
  const char* reason;
  // The name matters as much as the text, since the linter picks its checks by it and pairs a
  // tutorial with the level of the same number.
  const char* file;  // written into the case's resource folder and linted
  std::string text;
  std::vector<std::string> expected;  // every line of the output, after "<file>:"
  // Set where the authored resources could supply the very file whose absence the case is about.
  bool folderOnly = false;
};

// A fault often drags a second one along, so many cases change tiles and pieces together to keep
// the output to the reason meant. An unknown tile "Q" also leaves its piece on a position that
// starts without one; putting " " in the piece row removes that line. Objective cases insert their
// own objective and rename "scoreObjective" to "x", which keeps the JSON valid and leaves the new
// objective as the only one.
std::vector<LintCase> levelCases() {
  // Places in messages count file rows from the top, while a portal exit counts its row from the
  // bottom: file row = 3 - 1 - row. "X>1,0" thus leads to column 1 of file row 2, and "X>0,1" in
  // file row 1, column 0 leads to itself. With two portals in file row 1, "X>2,2" and "X>0,2" lead
  // to the top of each other's column, so a piece falls from either exit onto the other entry, and
  // both are reported.
  return {
      {"missing board",
       "JSON/level_0001.json",
       level(R"("board": {"visibleSize": {"width": 3, "height": 3},
  "tiles": [["X", "X", "X"], ["X", "J", "X"], ["X", "X", "X"]],
  "pieces": [["@", "@", "@"], ["R", "G", "@"], ["@", "@", "B"]]},)",
             ""),
       {"board: missing", "board.visibleSize: missing", "board.tiles: missing", "board.pieces: missing"}},
      {"board not an object",
       "JSON/level_0001.json",
       level(R"("board": {"visibleSize")", R"("board": 3, "x": {"a")"),
       {"board: is an integer, not an object", "board.visibleSize: missing", "board.tiles: missing",
        "board.pieces: missing"}},
      {"width out of range",
       "JSON/level_0001.json",
       level(R"("width": 3)", R"("width": 0)"),
       {"board.visibleSize.width: 0 is outside 1..64"}},
      {"height not an integer",
       "JSON/level_0001.json",
       level(R"("height": 3)", R"("height": "3")"),
       {"board.visibleSize.height: is a string, not an integer"}},
      {"tiles missing",
       "JSON/level_0001.json",
       level(R"("tiles": [["X", "X", "X"], ["X", "J", "X"], ["X", "X", "X"]],)", "",
             R"("pieces": [["@", "@", "@"], ["R", "G", "@"], ["@", "@", "B"]])", R"("pieces": [])"),
       {"board.tiles: missing"}},
      {"tiles not rows",
       "JSON/level_0001.json",
       level(R"("tiles": [["X", "X", "X"], ["X", "J", "X"], ["X", "X", "X"]])", R"("tiles": "XXX")",
             R"("pieces": [["@", "@", "@"], ["R", "G", "@"], ["@", "@", "B"]])", R"("pieces": [])"),
       {"board.tiles: is a string, not an array of rows"}},
      {"row not codes",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"("XJX")", R"(["R", "G", "@"])", "[]"),
       {"board.tiles[1]: is a string, not an array of codes",
        "board.pieces[1]: a row of 0 codes on a board 3 wide"}},
      {"short row",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X", "J"])", R"(["R", "G", "@"])", R"(["R", "G"])"),
       {"board.tiles[1]: a row of 2 codes on a board 3 wide",
        "board.pieces[1]: a row of 2 codes on a board 3 wide"}},
      {"code not a string",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X", 7, "X"])", R"(["R", "G", "@"])", R"(["R", " ", "@"])"),
       {"board.tiles[1][1]: is an integer, not a string code"}},
      {"fewer tile rows than visible",
       "JSON/level_0001.json",
       level(R"(, ["X", "X", "X"]],)", "],", R"(, ["@", "@", "B"]])", "]"),
       {"board.tiles: 2 rows for a board of 3 visible rows"}},
      {"unknown tile letter",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X", "Q", "X"])", R"(["R", "G", "@"])", R"(["R", " ", "@"])"),
       {"board.tiles[1][1]: unknown tile letter \"Q\" in \"Q\""}},
      {"unknown tile letters",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X", "QZ", "X"])", R"(["R", "G", "@"])", R"(["R", " ", "@"])"),
       {"board.tiles[1][1]: unknown tile letters \"QZ\" in \"QZ\""}},
      {"stray character in a tile",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X", "J-2", "X"])"),
       {"board.tiles[1][1]: unexpected character \"-\" in \"J-2\""}},
      {"portal exit not column,row",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X>1", "J", "X"])"),
       {"board.tiles[1][0]: portal exit \"1\" is not \"column,row\""}},
      {"portal on no cell",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"([">1,0", "J", "X"])", R"(["R", "G", "@"])", R"([" ", "G", "@"])"),
       {"board.tiles[1][0]: portal entry on a position with no cell"}},
      {"portal exit outside",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X>5,0", "J", "X"])"),
       {"board.tiles[1][0]: portal exit column 5, row 0 from the bottom is outside the grid of 3 x 3"}},
      {"portal exit on no cell",
       "JSON/level_0001.json",
       replaced(
           level(R"(["X", "J", "X"])", R"(["X>1,0", "J", "X"])", R"(["@", "@", "B"])", R"(["@", " ", "B"])"),
           R"(["X", "X", "X"]],)", R"(["X", "", "X"]],)"),
       {"board.tiles[1][0]: portal exit (column 1, file row 2) has no cell"}},
      {"portal to itself",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X>0,1", "J", "X"])"),
       {"board.tiles[1][0]: portal exit is its own entry"}},
      {"portal exit above its entry",
       "JSON/level_0001.json",
       level(R"(["X", "X", "X"]],)", R"(["X>0,2", "X", "X"]],)"),
       {"board.tiles[2][0]: pieces from this portal's exit fall back onto its entry: the portals lead round a "
        "loop"}},
      {"two portals leading round",
       "JSON/level_0001.json",
       level(R"(["X", "J", "X"])", R"(["X>2,2", "J", "X>0,2"])"),
       {"board.tiles[1][0]: pieces from this portal's exit fall back onto its entry: the portals lead round a "
        "loop",
        "board.tiles[1][2]: pieces from this portal's exit fall back onto its entry: the portals lead round a "
        "loop"}},
      {"pieces rows differ",
       "JSON/level_0001.json",
       level(R"(, ["@", "@", "B"]])", "]"),
       {"board.pieces: 2 rows, but \"tiles\" has 3"}},
      {"unknown piece",
       "JSON/level_0001.json",
       level(R"("pieces": [["@", "@", "@"])", R"("pieces": [["@", "K", "@"])"),
       {"board.pieces[0][1]: unknown piece code \"K\""}},
      {"stray character in a piece",
       "JSON/level_0001.json",
       level(R"("pieces": [["@", "@", "@"])", R"("pieces": [["@", "G+", "@"])"),
       {"board.pieces[0][1]: unexpected character \"+\" in \"G+\""}},
      {"piece on an empty cell",
       "JSON/level_0001.json",
       level(R"("tiles": [["X", "X", "X"])", R"("tiles": [["X", "E", "X"])"),
       {"board.pieces[0][1]: piece \"@\" on a position that starts without a piece (tile \"E\")"}},
      {"piece on a wall",
       "JSON/level_0001.json",
       level(R"("tiles": [["X", "X", "X"])", R"("tiles": [["X", "W", "X"])"),
       {"board.pieces[0][1]: piece \"@\" on a position that starts without a piece (tile \"W\")"}},
      {"piece on no cell",
       "JSON/level_0001.json",
       level(R"("tiles": [["X", "X", "X"])", R"("tiles": [["X", "", "X"])"),
       {"board.pieces[0][1]: piece \"@\" on a position that starts without a piece (tile \"\")"}},
      {"two state letters",
       "JSON/level_0001.json",
       level(R"("pieces": [["@", "@", "@"])", R"("pieces": [["@", "@MC", "@"])"),
       {"board.pieces[0][1]: more than one state letter in \"@MC\""}},
      {"state letter that does not apply",
       "JSON/level_0001.json",
       level(R"("pieces": [["@", "@", "@"])", R"("pieces": [["@", "GC", "@"])"),
       {"board.pieces[0][1]: state letter \"C\" does not apply to \"G\""}},
      {"stone strength beyond 3",
       "JSON/level_0001.json",
       level(R"(["R", "G", "@"])", R"(["R", "D4", "@"])"),
       {"board.pieces[1][1]: strength 4 of \"D4\" is above 3"}},
      {"slime stronger than 1",
       "JSON/level_0001.json",
       level(R"(["R", "G", "@"])", R"(["R", "#2", "@"])"),
       {"board.pieces[1][1]: slime strength 2 of \"#2\" is above 1: such a slime is never removed"}},
      {"cage beyond its plate",
       "JSON/level_0001.json",
       level(R"(["R", "G", "@"])", R"(["R", "G100", "@"])"),
       {"board.pieces[1][1]: cage strength 100 of \"G100\" is above 99, more than the cage's plate shows"}},
      {"bomb beyond its plate",
       "JSON/level_0001.json",
       level(R"(["R", "G", "@"])", R"(["R", "@B100", "@"])"),
       {"board.pieces[1][1]: countdown 100 of \"@B100\" is above 99, more than the bomb's plate shows"}},
      {"rows below that never rise in",
       "JSON/level_0001.json",
       level(R"(["X", "X", "X"]],)", R"(["X", "X", "X"], ["X", "x", "X"]],)", R"(["@", "@", "B"]])",
             R"(["@", "@", "B"], ["d", "D", "@B"]])"),
       {"board.pieces[3][0]: piece \"d\" below the visible rows never rises into view",
        "board.tiles[3][1]: tile \"x\" below the visible rows never rises into view (rising rows know W, X, E, J "
        "and A)",
        "board.pieces[3][2]: piece \"@B\" below the visible rows rises in without its state letter"}},
      {"lost at once",
       "JSON/level_0001.json",
       level(R"("pieces": [["@", "@", "@"], ["R", "G", "@"], ["@", "@", "B"]])",
             R"("pieces": [["@", "D", "@"], ["D", "D", "D"], ["@", "D", "B"]])"),
       {"board: no pet can stand beside two others at the start: no chain and no repair, so the level is lost at "
        "once"}},
      {"a long preview",
       "JSON/level_0001.json",
       tallLevel(21),
       {"board.tiles: 21 rows below the board make a preview of 4.2 s; keep it within 4 s (at most 20 rows "
        "below)"}},
      {"spawn chance missing",
       "JSON/level_0001.json",
       level(R"("gemSpawnChance": {"G": 25, "R": 25, "Y": 25, "P": 25, "B": 0},)", ""),
       {"gemSpawnChance: missing"}},
      {"spawn weight out of range",
       "JSON/level_0001.json",
       level(R"("G": 25)", R"("G": -1)"),
       {"gemSpawnChance.G: -1 is outside 0..1000000"}},
      {"no colour weighted",
       "JSON/level_0001.json",
       level(R"({"G": 25, "R": 25, "Y": 25, "P": 25, "B": 0})",
             R"({"G": 0, "R": 0, "Y": 0, "P": 0, "B": 0})"),
       {"gemSpawnChance: no colour has a weight above 0"}},
      {"move limit missing",
       "JSON/level_0001.json",
       level(R"({"moveLimit": 20})", "{}"),
       {"moveLimitObjective.moveLimit: missing"}},
      {"move limit zero",
       "JSON/level_0001.json",
       level(R"("moveLimit": 20)", R"("moveLimit": 0)"),
       {"moveLimitObjective.moveLimit: 0 is outside 1..999"}},
      {"no objective",
       "JSON/level_0001.json",
       level(R"("targetScore": 1000)", R"("targetScore": 0)"),
       {"document: no objective count above 0"}},
      {"objective not an object",
       "JSON/level_0001.json",
       level(R"("scoreObjective": {"targetScore": 1000})", R"("scoreObjective": 1000)"),
       {"scoreObjective: is an integer, not an object", "document: no objective count above 0"}},
      {"item minimum above maximum",
       "JSON/level_0001.json",
       level(
           R"("scoreObjective")",
           R"("itemObjective": {"numberOfItemsToBringDown": 3, "itemMinValue": 3, "itemMaxValue": 2}, "x")"),
       {"itemObjective: itemMinValue 3 is above itemMaxValue 2"}},
      {"jelly objective without jelly",
       "JSON/level_0001.json",
       replaced(level(R"("scoreObjective")", R"("jellyObjective": {"jellyToRemove": 5}, "x")"), R"("J")",
                R"("X")"),
       {"jellyObjective: a jelly objective on a board without J tiles"}},
      {"recipe without recipes",
       "JSON/level_0001.json",
       level(R"("scoreObjective")", R"("recipeObjective": {"jsonVersion": 1, "recipes": []}, "x")"),
       {"recipeObjective.recipes: a recipe objective without recipes"}},
      {"recipe colour",
       "JSON/level_0001.json",
       level(R"("scoreObjective")",
             R"("recipeObjective": {"jsonVersion": 1, "recipes": [{"color": "Q", "count": 4}]}, "x")"),
       {"recipeObjective.recipes[0].color: colour must be one of G, R, Y, P, B"}},
      {"recipe count",
       "JSON/level_0001.json",
       level(R"("scoreObjective")",
             R"("recipeObjective": {"jsonVersion": 1, "recipes": [{"color": "G"}]}, "x")"),
       {"recipeObjective.recipes[0].count: missing"}},
      {"equal star thresholds",
       "JSON/level_0001.json",
       level(R"("levelMasteryScore2": 2000)", R"("levelMasteryScore2": 1000)"),
       {"levelMasteryScore2: star threshold out of order: 1000 is not above 1000"}},
      {"star threshold missing",
       "JSON/level_0001.json",
       level(R"("levelMasteryScore1": 1000, )", ""),
       {"levelMasteryScore1: missing"}},
      {"boost left out",
       "JSON/level_0001.json",
       level(
           R"("scoreObjective")",
           R"("boosts": {"preBoostColorSplash": {"enabled": 1}, "preBoostSupergems": {"enabled": 0}}, "scoreObjective")"),
       {"boosts.preBoostThreeMoves: missing, so the boost is not offered; write {\"enabled\": 0} to mean "
        "that"}},
      {"boost flag out of range",
       "JSON/level_0001.json",
       level(
           R"("scoreObjective")",
           R"("boosts": {"preBoostColorSplash": {"enabled": 2}, "preBoostSupergems": {"enabled": 0}, "preBoostThreeMoves": {"enabled": 0}}, "scoreObjective")"),
       {"boosts.preBoostColorSplash.enabled: 2 is outside 0..1"}},
      {"not JSON", "JSON/level_0001.json", "{\"board\": ", {}},
      {"not an object", "JSON/level_0001.json", "[1, 2]", {"document: the document is not a JSON object"}},
  };
}

// Masks and hand paths are measured against the level with the tutorial's number, here the clean 3
// x 3 level_0001.json that expectWholeOutput() puts beside it. A mask has one column per
// character, spaces included: "x x" is 3 wide and fits, "x x x" is 5 wide and doesn't.
std::vector<LintCase> tutorialCases() {
  // Where the steps themselves are at fault the document is written out whole. The spawn position
  // in the second step uses 1 and 1, as a 0 would bring in the message about an unset position
  // too; the empty first step gives no message. The last two cases differ in their number: 6 is
  // refused as no tutorial level, while 7 gets past that check and then lacks its level, which
  // needs the authored resources left out.
  return {
      {"no steps",
       "JSON/tutorial_0001.json",
       R"({"steps": []})",
       {"steps: no steps (the level plays without its tutorial)"}},
      {"step not an object",
       "JSON/tutorial_0001.json",
       R"({"steps": [3]})",
       {"steps[0]: is an integer, not an object"}},
      {"mask not strings",
       "JSON/tutorial_0001.json",
       tutorial(R"(["x x"])", "[1]"),
       {"steps[0].disabledGemsArray[0]: is an integer, not a string"}},
      {"mask too tall",
       "JSON/tutorial_0001.json",
       tutorial(R"(["x x"])", R"(["x", "x", "x", "x"])"),
       {"steps[0].disabledGemsArray: 4 mask rows on a board of 3 rows"}},
      {"mask too wide",
       "JSON/tutorial_0001.json",
       tutorial(R"(["x x"])", R"(["x x x"])"),
       {"steps[0].disabledGemsArray[0]: a mask 5 wide on a board 3 wide"}},
      {"hand path point off the board",
       "JSON/tutorial_0001.json",
       tutorial(R"({"x": 0, "y": 0})", R"({"x": 3, "y": 0})"),
       {"steps[0].handPath[0]: cell (3, 0) is outside the board of 3 x 3"}},
      {"hand path point not integers",
       "JSON/tutorial_0001.json",
       tutorial(R"({"x": 0, "y": 0})", R"({"x": "0", "y": 0})"),
       {"steps[0].handPath[0]: \"x\" and \"y\" must both be integers"}},
      {"minimum chain below 3",
       "JSON/tutorial_0001.json",
       tutorial(R"("minSnakeLength": 3)", R"("minSnakeLength": 2)"),
       {"steps[0].minSnakeLength: 2 is below the shortest chain, 3"}},
      {"spawn position with a 0",
       "JSON/tutorial_0001.json",
       tutorial(R"("minSnakeLength": 3,)",
                R"("minSnakeLength": 3, "supergemSpawnPosition": {"x": 0, "y": 2},)"),
       {"steps[0].supergemSpawnPosition: a 0 in either coordinate leaves the position unset"}},
      {"spawn position after step 1",
       "JSON/tutorial_0001.json",
       R"({"steps": [{}, {"supergemSpawnPosition": {"x": 1, "y": 1}}]})",
       {"steps[1].supergemSpawnPosition: only read in the first step"}},
      {"tap flag not a boolean",
       "JSON/tutorial_0001.json",
       tutorial(R"("tapToContinue": false)", R"("tapToContinue": 1)"),
       {"steps[0].hintOverlay.tapToContinue: is an integer, not a boolean"}},
      {"text key unknown",
       "JSON/tutorial_0001.json",
       tutorial(R"("talkingJellyText": "")", R"("talkingJellyText": "no_such_key")"),
       {"steps[0].hintOverlay.talkingJellyText: key \"no_such_key\" is not in CSV/Tutorial.csv"}},
      {"supergems not an array",
       "JSON/tutorial_0001.json",
       replaced(kCleanTutorial, R"({"steps")", R"({"supergems": 2, "steps")"),
       {"supergems: is an integer, not an array"}},
      {"not a tutorial level",
       "JSON/tutorial_0006.json",
       kCleanTutorial,
       {"document: level 6 is not a tutorial level, so this file is never read"}},
      {"no level to check against",
       "JSON/tutorial_0007.json",
       kCleanTutorial,
       {"document: no readable level_0007.json to check the tutorial against"},
       kThisFolderOnly},
  };
}

std::vector<LintCase> tableCases() {
  return {
      {"too few fields",
       "CSV/prop.csv",
       "id,price\n1,10\n2\n3,30\n",
       {"3: a row with 1 field; the table needs 2"}},
      {"too many fields",
       "CSV/prop.csv",
       "id,price\n1,10\n2,20,5\n3,30\n",
       {"3: a row with 3 fields; the table has 2 (text with a comma needs double quotes)"}},
      {"not a number",
       "CSV/Point.csv",
       "id,x,y,image,page\n1,nan,10,1,1\n",
       {"2: field 2 \"nan\" is not a number"}},
      {"beyond 32 bits",
       "CSV/worlds.csv",
       "id,need\n1,0\n2,99999999999\n",
       {"3: field 2 \"99999999999\" is not a number"}},
      {"empty text",
       "CSV/gold.csv",
       "id,price,coins,bonus\n1,,100,0\n2,2,200,0\n3,3,300,0\n4,4,400,0\n5,5,500,0\n",
       {"2: field 2 \"\" is empty"}},
      {"repeated key",
       "CSV/Tutorial.csv",
       "tut_a,One\ntut_a,Two\n",
       {"2: \"tut_a\" repeats line 1; the first row wins"}},
      {"id out of order",
       "CSV/prop.csv",
       "id,price\n1,10\n3,30\n2,20\n",
       {"3: id 3 where 2 comes next", "4: id 2 where 4 comes next"}},
      {"map page out of range",
       "CSV/Point.csv",
       "id,x,y,image,page\n1,10,10,1,31\n",
       {"2: map page 31 is outside 1..30"}},
      {"button image not positive",
       "CSV/Point.csv",
       "id,x,y,image,page\n1,10,10,0,1\n",
       {"2: button image 0 is not a positive number"}},
      {"area stars out of order",
       "CSV/worlds.csv",
       "id,need\n1,0\n2,40\n3,30\n",
       {"4: stars needed 30 is below the previous area's 40"}},
      {"price not above 0", "CSV/prop.csv", "id,price\n1,10\n2,0\n3,30\n", {"3: the amount must be above 0"}},
      {"wrong number of rows",
       "CSV/prop.csv",
       "id,price\n1,10\n2,20\n",
       {"1: the table has 2 rows; the game reads 3"}},
      {"no data rows", "CSV/worlds.csv", "id,need\n", {"1: the table has no data rows"}},
      {"a file the linter does not know",
       "CSV/extra.txt",
       "x",
       {"1: not a level file (level_NNNN.json), tutorial file (tutorial_NNNN.json), table of CSV/, "
        "property list, bitmap font or fonts/aliases.txt"}},
  };
}

// A sheet or particle definition whose root dict holds `entries`.
std::string plist(const std::string& entries) {
  // The entries go in as they are, without escaping, so they must be balanced XML made of key and
  // value pairs.
  return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>\n";
}
// The frame has a size of 8 by 8, as a 0 in either is a fault. The picture named here must be
// beside the sheet; expectWholeOutput() writes UI/pic.png for that.
const std::string kCleanSheet = plist(
    "<key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict></"
    "dict>"
    "<key>metadata</key><dict><key>textureFileName</key><string>pic.png</string></dict>");
// 40 particles lie well inside the accepted 1..10000, and the colour has the four numbers a colour
// needs. The picture is the same one the sheet uses.
const std::string kCleanParticles = plist(
    "<key>maxParticles</key><integer>40</integer><key>speed</key><real>260</real>"
    "<key>startColor</key><string>1,0.5,0.5,1</string><key>textureFileName</key><string>pic.png</string>");
const std::string kCleanFont =
    "info face=\"x\" size=34\ncommon lineHeight=34 base=28 pages=1\npage id=0 file=\"pic.png\"\nchars "
    "count=1\n"
    "char id=48 x=0 y=0 width=22 height=34 xoffset=0 yoffset=0 xadvance=20\n";

// Covers the files that point to other files. Each kind has a clean case next to its faults, which
// shows that the base text gives no message before a case changes it.
std::vector<LintCase> resourceCases() {
  std::string deep;
  // Opens 40 dicts inside the root one, each the value of a key "a", to pass the limit of 32. The
  // next loop closes as many, so the XML is well formed and the depth is its only fault.
  for (int i = 0; i < 40; ++i) deep += "<key>a</key><dict>";
  for (int i = 0; i < 40; ++i) deep += "</dict>";
  return {
      {"clean sheet", "UI/sheet.plist", kCleanSheet, {}},
      {"frame without a size",
       "UI/sheet.plist",
       replaced(kCleanSheet, "{{0,0},{8,8}}", "{{0,0},{0,8}}"),
       {"frames.\"a.png\".frame: \"{{0,0},{0,8}}\" is not {{x,y},{w,h}} with a size above 0; the game skips "
        "the frame"}},
      {"sheet picture missing",
       "UI/sheet.plist",
       replaced(kCleanSheet, "pic.png", "gone.png"),
       {"metadata.textureFileName: the picture \"gone.png\" is not beside the file"}},
      {"nested too deep",
       "UI/sheet.plist",
       plist(deep),
       {"document: not a property list the game reads: dicts nested more than 32 deep"}},
      {"clean particles", "UI/stars.plist", kCleanParticles, {}},
      {"particle numbers",
       "UI/stars.plist",
       replaced(replaced(kCleanParticles, "<integer>40</integer>", "<integer>20000</integer>"),
                "<real>260</real>", "<string>fast</string>"),
       {"speed: is not a finite number; the game reads 0",
        "maxParticles: 20000 is outside 1..10000 (the game draws at most that many)"}},
      {"particle colour",
       "UI/stars.plist",
       replaced(kCleanParticles, "1,0.5,0.5,1", "red"),
       {"startColor: \"red\" is not four numbers r,g,b,a; the game takes its default"}},
      {"clean font", "UI/digits.fnt", kCleanFont, {}},
      {"font faults",
       "UI/digits.fnt",
       replaced(
           replaced(kCleanFont, "file=\"pic.png\"", "file=\"gone.png\""), "xadvance=20\n",
           "xadvance=wide\nchar id=48 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\nchar x=1\n"),
       {"3: the page picture \"gone.png\" is not beside the font",
        "5: xadvance \"wide\" is not a number; the game reads 0",
        "6: char 48 repeats line 5; this later line wins",
        "7: a char without an id from 0 to 1114111; the game skips it"}},
      {"not a font",
       "UI/digits.fnt",
       "hello\n",
       {"document: not a bitmap font the game reads: it needs a common line with a line height, page 0 and "
        "at "
        "least one char"}},
      {"clean aliases", "fonts/aliases.txt", "# requested\tprovided\nfonts/A.ttf\tfonts/Face.ttf\n", {}},
      {"alias faults",
       "fonts/aliases.txt",
       "fonts/A.ttf\tfonts/Face.ttf\nfonts/B.ttf fonts/Face.ttf\nfonts/A.ttf\tfonts/Gone.ttf\n",
       {"2: \"fonts/B.ttf fonts/Face.ttf\" is not REQUESTED<tab>PROVIDED; the game skips the line",
        "3: \"fonts/A.ttf\" repeats line 1; this later line wins",
        "3: the provided face \"fonts/Gone.ttf\" is in no resource folder"}},
  };
}

// Builds the case's folder, runs the linter on the one file and compares exit code and text. The
// checks are non-fatal, so one failing case doesn't keep the later ones from running.
void expectWholeOutput(const LintCase& c) {
  SCOPED_TRACE(c.reason);
  // A new folder for each call, so a file written by one case can't be found by the next.
  pc::test::TempFolder dir("lint-case");
  fs::create_directories(dir.file("JSON"));
  fs::create_directories(dir.file("CSV"));
  // Written before the case's own file, and the order matters: a level case overwrites it below,
  // while a tutorial case needs it left in place to be checked against.
  pc::test::writeFile(dir.file("JSON/level_0001.json"), kCleanLevel);
  // One byte is enough for each, as the clean sheet and font pass with it. The loop also creates
  // UI/ and fonts/, the folders that the sheet, particle, font and alias cases are written into.
  for (const char* other : {"UI/pic.png", "fonts/Face.ttf"}) {  // what the pictures and faces name
    fs::create_directories(fs::path(dir.file(other)).parent_path());
    pc::test::writeFile(dir.file(other), "x");
  }
  pc::test::writeFile(dir.file(c.file), c.text);
  // The same string goes on the command line and in front of each expected line, because the
  // linter repeats the path as it was given.
  const std::string subject = dir.file(c.file);
  // The case's folder is named in both forms; only the authored one is optional.
  const std::string resources =
      "--resources " + dir.path() +
      (c.folderOnly ? std::string() : std::string(" --resources ") + PETCHAIN_AUTHORED_DIR);
  const pc::test::ToolRun run = pc::test::runTool(kLinter, resources + " " + subject);
  // 1 stands for problems found and 0 for none. "not JSON" has no expected lines, because the
  // parser words part of its message, so it must be excluded here or it would be taken for a clean
  // file.
  EXPECT_EQ(run.exitCode, c.expected.empty() && std::string(c.reason) != "not JSON" ? 0 : 1);
  // Both streams are joined, so anything printed on stderr also breaks the exact comparison.
  const std::string output = run.out + run.err;
  std::string expected;
  // The lines are joined in the order listed, so a case must list its messages in the order in
  // which the linter prints them, as with speed before maxParticles.
  for (const std::string& line : c.expected) expected += subject + ":" + line + "\n";
  // Made a std::string because == on two char pointers would compare addresses instead of text.
  if (std::string(c.reason) == "not JSON") {
    // The parser's own message follows the reason; the place and the reason are ours.
    EXPECT_EQ(output.rfind(subject + ":document: not valid JSON: ", 0), 0u) << output;
    // One newline in the whole output means one message and nothing after it, which is as close to
    // a full comparison as this case gets.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    // Leaves before the comparison below, where the expected text is empty and would never match.
    return;
  }
  // Equality rather than a search: a missing, additional or reordered line fails the case, which
  // is what holds each file to exactly its stated faults.
  EXPECT_EQ(output, expected);
}

// The list is built once for the loop and lives until it ends, so the reference to each case stays
// valid.
TEST(LintReasons, LevelFiles) {
  for (const LintCase& c : levelCases()) expectWholeOutput(c);
}

// Apart from the last two cases, which have other numbers, these lint tutorial_0001.json beside
// the untouched clean level.
TEST(LintReasons, TutorialFiles) {
  for (const LintCase& c : tutorialCases()) expectWholeOutput(c);
}

// Each case lints a single table, so the other tables being absent from the case's folder gives no
// message.
TEST(LintReasons, Tables) {
  for (const LintCase& c : tableCases()) expectWholeOutput(c);
}

// These cases depend on the picture and the face that expectWholeOutput() puts in the folder; the
// names with "gone" in them are the ones it doesn't write.
TEST(LintReasons, PropertyListsAndFonts) {
  for (const LintCase& c : resourceCases()) expectWholeOutput(c);
}

// Checks the base texts themselves. If one of them gave a message, every case built from it would
// fail too, and this test shows that the fault lies in the base.
TEST(LintReasons, TheCleanFilesPass) {
  expectWholeOutput({"clean level", "JSON/level_0001.json", kCleanLevel, {}});
  // The upper edge of the preview limit: 20 rows at 0.2 s are exactly 4 s and pass, against the 21
  // rows reported among the level cases.
  expectWholeOutput({"a preview of 4 s", "JSON/level_0001.json", tallLevel(20), {}});
  expectWholeOutput({"clean tutorial", "JSON/tutorial_0001.json", kCleanTutorial, {}});
}

}  // namespace
