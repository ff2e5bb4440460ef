// petchain-lint, run as players of the tool run it: one fixture per kind of problem, the clean
// fixtures, and the authored resources, which must always pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolRun.h"

namespace {

const std::string kLinter = std::string(PETCHAIN_BUILD_DIR) + "/tools/lint/petchain-lint";
const std::string kLintFixtures = std::string(PETCHAIN_FIXTURES_DIR) + "/data/lint";

pc::test::ToolRun lint(const std::string& arguments) { return pc::test::runTool(kLinter, arguments); }

std::string againstFixtures(const std::string& file) {
  return "--resources " + kLintFixtures + " --resources " + PETCHAIN_AUTHORED_DIR + " " + kLintFixtures +
         "/" + file;
}

struct ProblemCase {
  const char* file;
  std::vector<const char*> lines;  // the whole output, each line after "FILE:"
};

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
    EXPECT_EQ(run.out, expected);
  }
}

TEST(Lint, CleanFilesAndTheAuthoredResourcesPass) {
  pc::test::ToolRun clean = lint(againstFixtures("JSON/level_0001.json"));
  EXPECT_EQ(clean.exitCode, 0) << clean.out;
  EXPECT_EQ(clean.out, "");
  pc::test::ToolRun digging = lint(std::string(PETCHAIN_FIXTURES_DIR) + "/data/JSON/level_0002.json");
  EXPECT_EQ(digging.exitCode, 0) << digging.out;

  pc::test::ToolRun authored = lint(std::string("--resources ") + PETCHAIN_AUTHORED_DIR);
  EXPECT_EQ(authored.exitCode, 0) << authored.out;
  EXPECT_EQ(authored.out, "");
}

TEST(Lint, WholeFolderScanFindsEveryProblemFile) {
  pc::test::ToolRun run = lint("--resources " + kLintFixtures);
  EXPECT_EQ(run.exitCode, 1);
  for (const char* file : {"level_0101", "level_0102", "level_0103", "level_0104", "level_0105", "level_0106",
                           "tutorial_0001", "prop.csv", "gold.csv", "Point.csv"})
    EXPECT_NE(run.out.find(file), std::string::npos) << file;
  EXPECT_EQ(run.out.find("level_0001.json"), std::string::npos);
  EXPECT_NE(run.out.find("CSV/worlds.csv:1: table is missing"), std::string::npos);
}

}  // namespace
