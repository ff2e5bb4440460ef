// The level editor's own pieces: the file layout it saves, the cells it puts the linter's
// problems on, and the one folder it may write. The page itself is tested in a browser
// (tests/editor/browser_test.mjs).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "LevelCheck.h"
#include "LevelFolder.h"
#include "LevelText.h"
#include "TempFolder.h"

namespace {

std::string shipped(int level) {
  std::ifstream in(std::string(PETCHAIN_AUTHORED_DIR) + "/" + editor::LevelFolder::relativePath(level));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(EditorLevelText, ASavedLevelIsTheShippedFileByteForByte) {
  // Levels of every objective kind, written by the design script in the layout the editor keeps.
  for (int level : {7, 12, 30, 45, 104, 150, 180}) {
    const std::string text = shipped(level);
    ASSERT_FALSE(text.empty()) << level;
    Json::Value doc;
    std::string error;
    ASSERT_TRUE(editor::parseLevel(text, doc, error)) << level << ": " << error;
    EXPECT_EQ(editor::formatLevel(doc), text) << "level " << level;
  }
}

TEST(EditorLevelText, RefusesWhatIsNoBoardOrTooLarge) {
  const std::string row7 = R"(["X","X","X","X","X","X","X"])";
  auto board = [](const std::string& rows) {
    return R"({"board": {"tiles": )" + rows + R"(, "pieces": )" + rows + "}}";
  };
  std::string tall = "[";
  for (int r = 0; r <= editor::kMaxRows; ++r) tall += (r ? "," : "") + row7;
  tall += "]";
  const struct {
    std::string text, why;
  } cases[] = {
      {"not json", "not JSON"},
      {"[1, 2]", "an object with a \"board\""},
      {R"({"board": {"tiles": [], "pieces": []}})", "non-empty"},
      {board(R"([["X", 3]])"), "not a short string"},
      {board(R"([["X","X","X","X","X","X","X","X","X","X"]])"), "at most 9"},
      {board(tall), "65 rows"},
  };
  for (const auto& c : cases) {
    Json::Value doc;
    std::string error;
    EXPECT_FALSE(editor::parseLevel(c.text, doc, error)) << c.text.substr(0, 60);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(EditorLevelCheck, PlacesAProblemOnTheCellOrRowItNames) {
  const struct {
    std::string place, grid;
    int row, col;
  } cases[] = {
      {"board.tiles[3][4]", "tiles", 3, 4}, {"board.pieces[0][6]", "pieces", 0, 6},
      {"board.tiles[12]", "tiles", 12, -1}, {"levelMasteryScore2", "", -1, -1},
      {"board.tiles[3][4]x", "", -1, -1},   {"board.visibleSize.width", "", -1, -1},
  };
  for (const auto& c : cases) {
    editor::CellProblem problem;
    problem.place = c.place;
    editor::placeOnCell(problem);
    EXPECT_EQ(problem.grid, c.grid) << c.place;
    EXPECT_EQ(problem.row, c.row) << c.place;
    EXPECT_EQ(problem.col, c.col) << c.place;
  }
}

TEST(EditorLevelCheck, TheLinterSpeaksOfTheEditedTextAndItsCell) {
  pc::test::TempFolder scratch("editor-check");
  std::string text = shipped(7);
  Json::Value doc;
  std::string error;
  ASSERT_TRUE(editor::parseLevel(text, doc, error));
  const editor::LevelCheck check(scratch.path(), {PETCHAIN_AUTHORED_DIR});
  EXPECT_TRUE(check.run(7, editor::formatLevel(doc)).empty());

  doc["board"]["tiles"][2][3] = "Q";
  // An unknown tile letter, and the pet that now stands on no cell: both on that cell.
  const std::vector<editor::CellProblem> problems = check.run(7, editor::formatLevel(doc));
  ASSERT_EQ(problems.size(), 2u);
  for (const editor::CellProblem& problem : problems) {
    EXPECT_FALSE(problem.grid.empty()) << problem.place;
    EXPECT_EQ(problem.row, 2) << problem.place;
    EXPECT_EQ(problem.col, 3) << problem.place;
  }
}

TEST(EditorLevelFolder, WritesOnlyNumberedLevelsInsideItsFolder) {
  pc::test::TempFolder root("editor-folder");
  const editor::LevelFolder folder(root.path());
  std::string error;
  for (int level : {0, -1, 10000}) {
    EXPECT_FALSE(folder.write(level, "{}", error)) << level;
    EXPECT_FALSE(folder.read(level)) << level;
  }
  EXPECT_TRUE(std::filesystem::is_empty(root.path()));

  ASSERT_TRUE(folder.write(42, "{\"a\": 1}\n", error)) << error;
  EXPECT_EQ(folder.read(42), "{\"a\": 1}\n");
  EXPECT_EQ(folder.levels(), std::vector<int>{42});
  EXPECT_FALSE(std::filesystem::exists(root.file("JSON/level_0042.json.saving")));
}

}  // namespace
