// LevelFolder: the one resource folder the editor reads and writes. Levels are named by number
// only (1 to 9999, "JSON/level_NNNN.json" inside the folder), so no request can reach any other
// path; a save goes to a temporary file of its own beside the level, synced, and is renamed over
// it, so a level file is always whole, whatever other saves run at the same time.
//
//   editor::LevelFolder folder("Resources");
//   std::optional<std::string> text = folder.read(6);
//   std::string error;
//   folder.write(6, text, error);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace editor {

constexpr int kFirstLevel = 1, kLastLevel = 9999;

class LevelFolder {
 public:
  explicit LevelFolder(std::filesystem::path root);

  static bool validLevel(int level) { return level >= kFirstLevel && level <= kLastLevel; }
  // "JSON/level_0006.json" for 6.
  static std::string relativePath(int level);

  const std::filesystem::path& root() const { return root_; }
  // The level's file text; nullopt when the level has no file (or it cannot be read).
  std::optional<std::string> read(int level) const;
  // False with `error` set when the file cannot be written.
  bool write(int level, const std::string& text, std::string& error) const;
  // The numbers of the levels that have a file, in order.
  std::vector<int> levels() const;

 private:
  std::filesystem::path root_;
};

}  // namespace editor
