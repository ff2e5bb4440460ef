// File lookup: search order, refusing paths that climb out, whole-file reads, the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;
using pc::FileUtils;
using pc::test::TempFolder;

namespace {

void put(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  // The stream is a temporary, closed at the end of the statement, so the bytes can be read back
  // as soon as put returns. Binary mode keeps line ends as given.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Three resource roots standing in for fixture, generated and authored resources.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FileUtils is one object shared by the whole process, so the search folders are saved here
    // and put back in TearDown for the tests that follow.
    saved_ = files().searchFolders();
    // The order of this list is the order of the search. The fixture folder is set apart from it
    // and comes before both.
    files().setSearchFolders({generated.path(), authored.path()});
    files().setFixtureFolder(fixture.path());
  }
  void TearDown() override {
    files().setSearchFolders(saved_);
    files().setFixtureFolder("");
    files().setWritableFolder("");
  }
  static FileUtils& files() { return FileUtils::shared(); }
  TempFolder fixture{"fixture"}, generated{"generated"}, authored{"authored"};

 private:
  std::vector<std::string> saved_;
};

TEST_F(FilesTest, SearchesFixtureThenGeneratedThenAuthored) {
  put(authored.file("a.txt"), "authored");
  put(authored.file("CSV/b.csv"), "authored");
  put(generated.file("CSV/b.csv"), "generated");
  put(authored.file("c.txt"), "authored");
  put(generated.file("c.txt"), "generated");
  put(fixture.file("c.txt"), "fixture");
  struct Case {
    const char* path;
    const char* text;
  };
  // The first path exists in one root, the second in two and the third in all three, so each case
  // shows one more root hiding those after it.
  for (const Case& c :
       {Case{"a.txt", "authored"}, Case{"CSV/b.csv", "generated"}, Case{"c.txt", "fixture"}}) {
    std::string text;
    EXPECT_TRUE(files().readText(c.path, text)) << c.path;
    EXPECT_EQ(text, c.text) << c.path;
  }
  files().setFixtureFolder("");
  std::string text;
  files().readText("c.txt", text);
  EXPECT_EQ(text, "generated");
}

TEST_F(FilesTest, RefusesPathsThatClimbOut) {
  put(authored.file("inside/x.txt"), "x");
  put(generated.file("secret.txt"), "s");
  std::vector<std::string> lines;
  pc::setLogEchoEnabled(false);
  {
    pc::LogCapture capture([&lines](const std::string& line) { lines.push_back(line); });
    // This path would end inside the root at a file that exists. It is refused all the same, so
    // the climbing part itself is what counts and not where the path ends.
    EXPECT_EQ(files().fullPath("inside/../inside/x.txt"), "");
    // Seen from the generated root, this goes up one folder and back down by the root's own name
    // to a real file, so an empty result comes from the refusal and not from a missing file.
    EXPECT_EQ(files().fullPath("../" + fs::path(generated.path()).filename().string() + "/secret.txt"), "");
    EXPECT_EQ(files().fullPath(authored.file("inside/../inside/x.txt")), "");
  }
  pc::setLogEchoEnabled(true);
  // One line for each of the three refused lookups.
  EXPECT_EQ(lines.size(), 3u);
  // Shows that the file is there and can be found by its plain path, so the empty results above
  // have no other cause.
  EXPECT_NE(files().fullPath("inside/x.txt"), "");
}

TEST_F(FilesTest, ReadsExactBytesAndReportsMissingFiles) {
  // The length is given because the bytes hold a nul, where a plain C string would end after eight
  // of the ten.
  const std::string bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
  put(generated.file("UI/pic.png"), bytes);
  std::vector<uint8_t> read;
  ASSERT_TRUE(files().readBytes("UI/pic.png", read));
  EXPECT_EQ(std::string(read.begin(), read.end()), bytes);

  std::string text = "stale";
  EXPECT_FALSE(files().readText("UI/none.png", text));
  EXPECT_FALSE(files().exists("UI/none.png"));
  EXPECT_EQ(files().fullPath(""), "");
  // Absolute paths are taken as they are.
  EXPECT_EQ(files().fullPath(generated.file("UI/pic.png")), generated.file("UI/pic.png"));
  // And a found file maps back to its resource path.
  EXPECT_EQ(files().resourcePath(files().fullPath("UI/pic.png")), "UI/pic.png");
  EXPECT_EQ(files().resourcePath("/elsewhere/x.png"), "/elsewhere/x.png");
}

TEST_F(FilesTest, DataFolderFollowsXdgThenHome) {
  TempFolder home("home");
  // Returns a copy, because later setenv calls may invalidate the pointer from getenv. The
  // optional keeps an unset variable apart from an empty one.
  auto env = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto savedXdg = env("XDG_DATA_HOME"), savedHome = env("HOME");

  setenv("XDG_DATA_HOME", (home.path() + "/xdg").c_str(), 1);
  EXPECT_EQ(files().writableFolder(), home.path() + "/xdg/petchain");
  // Asking for the folder has also created it, with the missing xdg folder above it.
  EXPECT_TRUE(fs::is_directory(home.path() + "/xdg/petchain"));
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", home.path().c_str(), 1);
  // The environment is read again at this call, so the earlier answer was not kept.
  EXPECT_EQ(files().writableFolder(), home.path() + "/.local/share/petchain");
  files().setWritableFolder(home.path() + "/chosen");
  EXPECT_EQ(files().writableFolder(), home.path() + "/chosen");

  // A variable that was unset before is unset again and not left empty, as later code in this
  // process can tell the two apart.
  savedXdg ? setenv("XDG_DATA_HOME", savedXdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
  savedHome ? setenv("HOME", savedHome->c_str(), 1) : unsetenv("HOME");
}

}  // namespace
