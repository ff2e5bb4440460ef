// The level editor's own pieces: the file layout it saves, the cells it puts the linter's
// problems on, and the one folder it may write. The page itself is tested in a browser
// (tests/editor/browser_test.mjs).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "LevelCheck.h"
#include "LevelFolder.h"
#include "LevelText.h"
#include "TempFolder.h"

namespace {

// The whole file as raw bytes, line ends included. A file that cannot be opened gives an empty
// string, because the iterator of a failed stream already equals the end iterator, so a caller
// should check for empty before relying on the text.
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
    // jsoncpp keeps an object's members sorted by name and drops spacing, so the file's key order
    // and line breaks cannot come from `doc`; formatLevel has to lay them out itself.
    EXPECT_EQ(editor::formatLevel(doc), text) << "level " << level;
  }
}

TEST(EditorLevelText, RefusesWhatTheGameCouldNotReadAsABoard) {
  const std::string row = R"(["X","X","X"])";
  // The three arguments are pasted in as raw JSON, so a case can pass `null` or a number where the
  // board needs something else.
  auto level = [](const std::string& size, const std::string& tiles, const std::string& pieces) {
    return R"({"board": {"visibleSize": )" + size + R"(, "tiles": )" + tiles + R"(, "pieces": )" + pieces + "}}";
  };
  const std::string wide3 = R"({"width": 3, "height": 1})";
  std::string tall = "[";
  // `<=` builds one row more than the limit: with kMaxRows at 64, r runs from 0 to 64 and gives
  // the 65 rows the last case expects to see named.
  for (int r = 0; r <= editor::kMaxRows; ++r) tall += (r ? "," : "") + row;
  tall += "]";
  // `why` is a fragment the message must contain. The width 10 case also has rows of only three
  // cells, so its message must still speak of the allowed range.
  const struct {
    std::string text, why;
  } cases[] = {
      {"not json", "not JSON"},
      {"[1, 2]", "an object with a \"board\""},
      {level("null", "[" + row + "]", "[" + row + "]"), "visibleSize"},
      {level(R"({"width": 10, "height": 1})", "[" + row + "]", "[" + row + "]"), "width of 1 to 9"},
      {level(wide3, "[]", "[]"), "non-empty"},
      {level(wide3, R"([["X", 3, "X"]])", "[" + row + "]"), "not a short string"},
      {level(wide3, R"([["X","X"]])", "[" + row + "]"), "as wide as the board"},
      {level(wide3, "[" + row + "," + row + "]", "[" + row + "]"), "as many rows"},
      {level(R"({"width": 3, "height": 2})", "[" + row + "]", "[" + row + "]"), "fewer rows than are visible"},
      {level(wide3, tall, tall), "65 rows"},
  };
  for (const auto& c : cases) {
    Json::Value doc;
    std::string error;
    EXPECT_FALSE(editor::parseLevel(c.text, doc, error)) << c.text.substr(0, 80);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  // The same helper and row with nothing broken must parse, which shows the refusals above come
  // from the changed part and not from the frame around it.
  Json::Value doc;
  std::string error;
  EXPECT_TRUE(editor::parseLevel(level(wide3, "[" + row + "]", "[" + row + "]"), doc, error)) << error;
}

TEST(EditorLevelCheck, PlacesAProblemOnTheCellOrRowItNames) {
  // -1 stands for "none": a place naming a whole row keeps its row but has column -1, and one that
  // is no cell or row leaves the grid empty too. The trailing "x" shows that the whole place must
  // match, not just its start.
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
  // The unedited level must give no problems, so the two counted below can only come from the
  // edit.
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
  // A refused write must not even create the JSON subfolder.
  EXPECT_TRUE(std::filesystem::is_empty(root.path()));

  ASSERT_TRUE(folder.write(42, "{\"a\": 1}\n", error)) << error;
  EXPECT_EQ(folder.read(42), "{\"a\": 1}\n");
  EXPECT_EQ(folder.levels(), std::vector<int>{42});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.file("JSON")), {}), 1) << "a temporary file is left";
}

// Saves at the same moment (a double Ctrl+S, two tabs) each replace the file with a whole one.
TEST(EditorLevelFolder, SavesAtOnceEachLeaveAWholeFile) {
  pc::test::TempFolder root("editor-folder");
  const editor::LevelFolder folder(root.path());
  std::vector<std::string> texts;
  // Eight texts, "a" to "h", each of one repeated letter, so a file mixed from two saves or cut
  // short equals none of them.
  for (char c = 'a'; c < 'i'; ++c) texts.push_back(std::string(200000, c));
  std::atomic<int> failures{0};
  std::vector<std::thread> savers;
  // The threads hold references into `texts`, which must stay unchanged until they are joined.
  for (const std::string& text : texts)
    savers.emplace_back([&] {
      for (int i = 0; i < 10; ++i) {
        std::string error;
        if (!folder.write(7, text, error)) ++failures;
      }
    });
  for (std::thread& saver : savers) saver.join();
  EXPECT_EQ(failures, 0);
  // Which save lands last depends on scheduling, so any of the eight texts is accepted.
  const std::optional<std::string> saved = folder.read(7);
  ASSERT_TRUE(saved);
  EXPECT_NE(std::find(texts.begin(), texts.end(), *saved), texts.end()) << "a torn file";
}

}  // namespace
