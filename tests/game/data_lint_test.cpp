// petchain-lint, run as players of the tool run it: one fixture per kind of problem, the clean
// fixtures, and the authored resources, which must always pass.
#include <gtest/gtest.h>
#include <json/json.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "ToolRun.h"

namespace {

const std::string kLinter =
    PETCHAIN_RUN_PREFIX + std::string(PETCHAIN_BUILD_DIR) + "/tools/lint/petchain-lint";
// Holds faulty files next to a clean level, so a scan of the whole folder must report problems.
const std::string kLintFixtures = std::string(PETCHAIN_FIXTURES_DIR) + "/data/lint";

pc::test::ToolRun lint(const std::string& arguments) { return pc::test::runTool(kLinter, arguments); }

// Names both resource folders, then the file by its full path. The linter starts each message with
// that path, so expected lines are built from kLintFixtures and the same file name.
std::string againstFixtures(const std::string& file) {
  return "--resources " + kLintFixtures + " --resources " + PETCHAIN_AUTHORED_DIR + " " + kLintFixtures +
         "/" + file;
}

struct ProblemCase {
  const char* file;
  std::vector<const char*> lines;  // the whole output, each line after "FILE:"
};

// One fault may give two lines: in level_0101 a row of 6 codes leaves column 6 without a tile, so
// the piece there is reported as well. In level_0103 the columns run from 0 to 6, which puts an
// exit at column 9 outside.
TEST(Lint, ReportsEachKindOfProblemWithFileAndPlace) {
  const ProblemCase cases[] = {
      {"JSON/level_0101.json",
       {"board.tiles[2]: a row of 6 codes on a board 7 wide",
        "board.pieces[2][6]: piece \"@\" on a position that starts without a piece (tile \"\")"}},
      {"JSON/level_0102.json",
       {"board.tiles[0][3]: unknown tile letter \"Q\" in \"Q\"",
        "board.pieces[0][3]: piece \"@\" on a position that starts without a piece (tile \"Q\")"}},
      {"JSON/level_0103.json",
       {"board.tiles[0][0]: portal exit column 9, row 0 from the bottom is outside the grid of 7 x 9"}},
      {"JSON/level_0104.json", {"document: no objective count above 0"}},
      {"JSON/level_0105.json", {"levelMasteryScore2: star threshold out of order: 2000 is not above 3000"}},
      {"JSON/level_0106.json", {"moveLimitObjective.moveLimit: is a string, not an integer"}},
      {"JSON/tutorial_0001.json", {"steps[0].disabledGemsArray[0]: a mask 8 wide on a board 7 wide"}},
      {"CSV/prop.csv", {"3: a row with 1 field; the table needs 2"}},
      {"CSV/gold.csv", {"3: a row with 5 fields; the table has 4 (text with a comma needs double quotes)"}},
      {"CSV/Point.csv", {"2: field 2 \"nan\" is not a number"}},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.file);
    pc::test::ToolRun run = lint(againstFixtures(c.file));
    EXPECT_EQ(run.exitCode, 1);
    std::string expected;
    for (const char* line : c.lines) expected += kLintFixtures + "/" + c.file + ":" + line + "\n";
    // Compares the whole of stdout, so an additional message fails the case; stderr isn't looked
    // at.
    EXPECT_EQ(run.out, expected);
  }
}

// The clean fixture level with `change` applied, written as `name` in `folder`.
template <class Change>
std::string variantOfCleanLevel(const pc::test::TempFolder& folder, const std::string& name, Change change) {
  // Read anew for each variant, so changes don't pile up from one case to the next.
  std::ifstream in(kLintFixtures + "/JSON/level_0001.json");
  Json::Value level;
  in >> level;
  change(level);
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the linter opens it.
  std::ofstream(folder.file(name)) << level;
  return folder.file(name);
}

TEST(Lint, SpawnWeightsThatMakeNoSenseAndTooManyRowsAreReported) {
  pc::test::TempFolder folder("lint");
  struct Case {
    const char* name;  // a level file's name: the linter checks files by their names
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*change)(Json::Value&);
    const char* says;  // an output line after "FILE:"
  };
  const Case cases[] = {
      {"level_0991.json",
       [](Json::Value& l) {
         // Five weights of 2147483647 add up to 10737418235, a sum that a 32-bit integer couldn't
         // hold.
         for (const char* c : {"G", "R", "Y", "P", "B"}) l["gemSpawnChance"][c] = INT_MAX;
       },
       "gemSpawnChance: the weights add up to 10737418235, beyond the 32-bit limit of 2147483647"},
      {"level_0992.json", [](Json::Value& l) { l["gemSpawnChance"]["R"] = -5; },
       "gemSpawnChance.R: -5 is outside 0..1000000"},
      {"level_0993.json",
       [](Json::Value& l) {
         Json::Value& board = l["board"];
         // Pieces grow in step with tiles, since differing row counts are a problem of their own.
         // The loop stops at 1025, one row past the limit.
         while (board["tiles"].size() < 1025) {
           board["tiles"].append(board["tiles"][0]);
           board["pieces"].append(board["pieces"][0]);
         }
       },
       "board.tiles: 1025 rows, more than the 1024 the game loads: it leaves the board empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = variantOfCleanLevel(folder, c.name, c.change);
    pc::test::ToolRun run = lint(file);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    // Searches for the line instead of comparing everything, as a variant may break other rules
    // too. The newline at the end makes sure the message stops where expected.
    EXPECT_NE(run.out.find(file + ":" + c.says + "\n"), std::string::npos) << run.out;
  }

  // 1,024 rows are still a board the game loads; only its preview is far too long.
  const std::string deepest = variantOfCleanLevel(folder, "level_0994.json", [](Json::Value& l) {
    Json::Value& board = l["board"];
    while (board["tiles"].size() < 1024) {
      board["tiles"].append(board["tiles"][0]);
      board["pieces"].append(board["pieces"][0]);
    }
  });
  const pc::test::ToolRun deep = lint(deepest);
  // 9 of the 1024 rows are visible, which leaves 1015 below, and at 0.2 s each that makes 203.0 s.
  // The comparison is exact, so the row limit must not be reported here.
  EXPECT_EQ(deep.out, deepest +
                          ":board.tiles: 1015 rows below the board make a preview of 203.0 s; keep it within 4 s (at "
                          "most 20 rows below)\n");
}

// A problem quotes a bounded excerpt of the text it is about: a 10 MB tile code gives a few
// short lines, not three copies of itself.
TEST(Lint, ProblemsQuoteABoundedExcerpt) {
  pc::test::TempFolder folder("lint");
  const std::string level = variantOfCleanLevel(folder, "level_0995.json", [](Json::Value& l) {
    // 10 << 20 is 10485760 letters, and the "!" makes 10485761 bytes, the size the excerpt has to
    // state.
    l["board"]["tiles"][0][0] = std::string(10 << 20, 'Q') + "!";
  });
  const pc::test::ToolRun run = lint(level);
  EXPECT_EQ(run.exitCode, 1);
  // The failure text is cut to 1000 characters as well, so that a broken limit doesn't flood the
  // test log.
  EXPECT_LT(run.out.size(), 1000u) << run.out.substr(0, 1000);
  EXPECT_NE(run.out.find("QQQQ... (10485761 bytes)"), std::string::npos) << run.out.substr(0, 1000);
}

TEST(Lint, CleanFilesAndTheAuthoredResourcesPass) {
  pc::test::ToolRun clean = lint(againstFixtures("JSON/level_0001.json"));
  EXPECT_EQ(clean.exitCode, 0) << clean.out;
  EXPECT_EQ(clean.out, "");
  // Linted with no resource folder named, and only the exit code and the absence of problems it
  // stands for are checked.
  pc::test::ToolRun digging = lint(std::string(PETCHAIN_FIXTURES_DIR) + "/data/JSON/level_0002.json");
  EXPECT_EQ(digging.exitCode, 0) << digging.out;

  // The resources the game reads: the generated pictures, sheets and fonts, then the authored files.
  pc::test::ToolRun authored =
      lint(std::string("--resources ") + PETCHAIN_GENERATED_DIR + " --resources " + PETCHAIN_AUTHORED_DIR);
  // No file is named in this run, so the linter goes through the folders themselves.
  EXPECT_EQ(authored.exitCode, 0) << authored.out;
  EXPECT_EQ(authored.out, "");
}

TEST(Lint, WholeFolderScanFindsEveryProblemFile) {
  // The authored folder is left out on purpose of the last check: with it, a table the fixtures
  // lack could be found there.
  pc::test::ToolRun run = lint("--resources " + kLintFixtures);
  EXPECT_EQ(run.exitCode, 1);
  for (const char* file : {"level_0101", "level_0102", "level_0103", "level_0104", "level_0105", "level_0106",
                           "tutorial_0001", "prop.csv", "gold.csv", "Point.csv"})
    EXPECT_NE(run.out.find(file), std::string::npos) << file;
  // The clean level must not be mentioned at all. The search can't trip over tutorial_0001.json,
  // whose name doesn't contain "level_".
  EXPECT_EQ(run.out.find("level_0001.json"), std::string::npos);
  EXPECT_NE(run.out.find("CSV/worlds.csv:1: table is missing"), std::string::npos);
}

}  // namespace
