// Resources inside a zip archive (an Android package): found after the folders under the
// archive's entry prefix, read straight out of it, and copied out for readers that open a path.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <vector>

#include "Files.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;
using pc::FileUtils;
using pc::test::TempFolder;

namespace {

// Creates missing parent folders before writing, so a test can name a nested path inside an empty
// temp folder.
void put(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  pc::test::writeFile(path, bytes);
}

// Writes a zip archive of `entries` (name -> bytes), compressed as a package's assets are.
void writeZip(const std::string& path, const std::map<std::string, std::string>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The last argument, 0, leaves the bytes owned by the caller: libzip keeps a pointer and reads
    // them in zip_close, so `entries` must outlive that call.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  // The archive reaches the disk only here, when libzip compresses the added entries and writes
  // the file.
  ASSERT_EQ(zip_close(archive), 0);
}

// FileUtils::shared() is one object for the whole process, so a test's archive and search folders
// would leak into later tests. SetUp saves the folders and TearDown puts them back while the temp
// folders still exist.
class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = files().searchFolders();
    files().setSearchFolders({folder.path()});
  }
  void TearDown() override {
    files().setArchive("", "", "");
    files().setSearchFolders(saved_);
  }
  static FileUtils& files() { return FileUtils::shared(); }
  TempFolder folder{"folder"}, work{"archive"};
  // Members are initialised in declaration order, so `work` has to stay above the two paths built
  // from it.
  const std::string apk = work.file("base.apk");
  const std::string extract = work.file("extracted");

 private:
  std::vector<std::string> saved_;
};

// The explicit length keeps the embedded NUL: 8 signature bytes, the NUL and 0xff make 10. Built
// from the literal alone, the string would end after 8.
const std::string kPng("\x89PNG\r\n\x1a\n\0\xff", 10);

TEST_F(ArchiveTest, EntriesUnderThePrefixAreFoundAfterTheFolders) {
  writeZip(apk, {{"assets/CSV/a.csv", "from the package"},
                 {"assets/UI/pic.png", kPng},
                 {"assets/JSON/both.json", "package"},
                 {"classes.dex", "not a resource"},
                 {"secret.txt", "outside the assets"}});
  put(folder.file("JSON/both.json"), "folder");
  ASSERT_TRUE(files().setArchive(apk, "assets/", extract));

  std::string text;
  EXPECT_TRUE(files().readText("CSV/a.csv", text));
  EXPECT_EQ(text, "from the package");
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(files().readBytes("UI/pic.png", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kPng);
  EXPECT_TRUE(files().readText("JSON/both.json", text));
  EXPECT_EQ(text, "folder");
  EXPECT_FALSE(fs::exists(extract)) << "reads and lookups write no copies";

  // Declared before the capture that refers to it, so it is destroyed after it.
  std::vector<std::string> lines;
  pc::LogCapture capture([&lines](const std::string& line) { lines.push_back(line); });
  // Names are taken relative to the prefix, so "assets/CSV/a.csv" would mean
  // assets/assets/CSV/a.csv. The "../" names would resolve to the real entry secret.txt if they
  // were normalised after the prefix was added.
  for (const char* absent :
       {"classes.dex", "CSV", "CSV/", "assets/CSV/a.csv", "../secret.txt", "CSV/../../secret.txt"}) {
    EXPECT_FALSE(files().exists(absent)) << absent;
    EXPECT_FALSE(files().readText(absent, text)) << absent;
  }
}

TEST_F(ArchiveTest, ReadersThatOpenAPathGetACopyWrittenOnceAProcess) {
  writeZip(apk, {{"assets/UI/pic.png", kPng}});
  // A stale copy already sits at the target, so reading kPng back below shows that the first
  // lookup replaces it.
  put(extract + "/UI/pic.png", "left by an older package");
  ASSERT_TRUE(files().setArchive(apk, "assets/", extract));

  const std::string full = files().fullPath("UI/pic.png");
  EXPECT_EQ(full, fs::path(extract) / "UI/pic.png");
  EXPECT_EQ(pc::test::readFile(full), kPng);
  EXPECT_EQ(files().resourcePath(full), "UI/pic.png");
  // Serves as a marker: a second extraction would bring kPng back.
  put(full, "changed by hand");
  EXPECT_EQ(files().fullPath("UI/pic.png"), full);
  EXPECT_EQ(pc::test::readFile(full), "changed by hand") << "written once a process, not on every lookup";
}

TEST_F(ArchiveTest, AnArchiveThatCannotBeOpenedIsLoggedAndSearchesNothing) {
  put(folder.file("CSV/a.csv"), "folder");
  put(work.file("not.zip"), "just text");
  for (const std::string& bad : {work.file("missing.apk"), work.file("not.zip")}) {
    std::vector<std::string> lines;
    {
      pc::LogCapture capture([&lines](const std::string& line) { lines.push_back(line); });
      EXPECT_FALSE(files().setArchive(bad, "assets/", extract)) << bad;
    }
    ASSERT_EQ(lines.size(), 1u) << bad;
    EXPECT_NE(lines[0].find("cannot open the archive"), std::string::npos) << lines[0];
    std::string text;
    EXPECT_TRUE(files().readText("CSV/a.csv", text));
    EXPECT_EQ(text, "folder");
  }
}

}  // namespace
