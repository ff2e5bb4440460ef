// petchain-lint: the strict check of the game's data files. Where the game's loaders are lenient
// (a missing key reads as 0, a short row is padded), the linter reports every such spot as
// "FILE:PLACE: reason", PLACE being a JSON path ("board.tiles[3]") or a CSV line number.
//
//   Linter lint({"/path/to/Resources"});
//   lint.checkFile("/path/to/Resources/JSON/level_0007.json");
//   for (const Problem& p : lint.problems()) std::cout << p.text() << "\n";
#pragma once

#include <json/json.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lint {

struct Problem {
  std::string file, place, reason;
  std::string text() const { return file + ":" + place + ": " + reason; }
};

// A level's board size, for checking its tutorial.
struct BoardShape {
  int width = 0, height = 0;
};

class Linter {
 public:
  explicit Linter(std::vector<std::string> resourceFolders);

  // Checks one file by its kind, told by its name: level_NNNN.json, tutorial_NNNN.json, one of
  // the tables under CSV/, a property list (*.plist), a bitmap font (*.fnt) or fonts/aliases.txt.
  void checkFile(const std::string& path);
  // Every file of those kinds under the resource folders, and the tables that must exist.
  void checkResources();

  const std::vector<Problem>& problems() const { return problems_; }
  const std::vector<std::string>& folders() const { return folders_; }
  void report(const std::string& file, const std::string& place, const std::string& reason);

 private:
  friend class LevelCheck;
  friend class TutorialCheck;

  void checkLevel(const std::string& path);
  void checkTraps(const std::string& path);  // TrapLint.cpp
  void checkTutorial(const std::string& path, int level);
  void checkTable(const std::string& path, const std::string& name);

  // Reads and parses a JSON file, reporting what goes wrong; nullopt when it cannot be used.
  std::optional<Json::Value> readJson(const std::string& path);
  // The board size of level `level`, looked up beside `nearPath` and then in the resource folders.
  std::optional<BoardShape> boardOf(int level, const std::string& nearPath);
  // Keys of CSV/Tutorial.csv in the resource folders (empty when there is none).
  const std::set<std::string>& tutorialKeys();

  std::vector<std::string> folders_;
  std::vector<Problem> problems_;
  std::optional<std::set<std::string>> tutorialKeys_;
};

// Level number of "level_0007.json" / "tutorial_0007.json" style names, or -1.
int numberedFile(const std::string& fileName, const std::string& prefix);

}  // namespace lint
