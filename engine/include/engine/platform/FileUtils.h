// File utilities: resolve a resource path and read whole files.
//
// A relative path such as "JSON/level_0001.json" is looked up in the search folders in order:
// a test's fixture folder (when set), the generated resources, the authored resources. Absolute
// paths are used as they are. Paths that climb out of a folder ("..") are refused. After the
// folders, a zip archive may be searched too (an Android package: its "assets/" entries).
//
//   std::string text;
//   if (!pc::FileUtils::shared().readText("CSV/prop.csv", text)) pc::log("...");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pc {

class ArchiveSource;

class FileUtils {
 public:
  static FileUtils& shared();

  void setSearchFolders(std::vector<std::string> folders);  // highest priority first
  const std::vector<std::string>& searchFolders() const { return folders_; }
  void setFixtureFolder(const std::string& folder);  // "" = none; searched before the rest
  const std::string& fixtureFolder() const { return fixture_; }
  // Also searches the zip archive at `archivePath`, after the folders: the resource "UI/a.png" is
  // its entry `entryPrefix` + "UI/a.png". A file that a reader opens by path (an image, a font,
  // a sound) is copied into `extractFolder` once a process, and fullPath names the copy. False
  // (logged) when the archive cannot be opened; then, as with "", no archive is searched.
  bool setArchive(const std::string& archivePath, const std::string& entryPrefix,
                  const std::string& extractFolder);
  // Counts the changes of the folders and archive above, so a cache of found paths knows when to forget.
  uint64_t foldersRevision() const { return revision_; }

  // The full path of an existing file, or "" when it is found nowhere.
  std::string fullPath(const std::string& path) const;
  bool exists(const std::string& path) const { return !fullPath(path).empty(); }
  bool readText(const std::string& path, std::string& out) const;
  bool readBytes(const std::string& path, std::vector<uint8_t>& out) const;
  // The inverse of fullPath: a full path under a search folder back to its resource path
  // ("/.../Resources/music/bg.ogg" -> "music/bg.ogg"); other paths come back unchanged.
  std::string resourcePath(const std::string& fullPath) const;

  // Where the settings store and other player data live (created on demand): the folder set, else
  // $XDG_DATA_HOME/petchain, else ~/.local/share/petchain (~ from $HOME or the user database), else
  // a folder of this user's own in the temporary folder; "" (logged) when there is none.
  void setWritableFolder(const std::string& folder) { writable_ = folder; }
  std::string writableFolder() const;

 private:
  FileUtils();
  ~FileUtils();
  std::string folderPath(const std::string& path) const;  // fullPath without the archive
  template <class Container>
  bool read(const std::string& path, Container& out) const;
  std::vector<std::string> folders_;
  std::string fixture_;
  std::string writable_;
  std::unique_ptr<ArchiveSource> archive_;
  uint64_t revision_ = 0;
};

// Paths worked out from the search folders (found files, resource names), kept until the
// folders change: a sound plays on most moves and is looked up once.
class KeptPaths {
 public:
  // The path kept for `key`, or null (also once the folders have changed since it was kept).
  const std::string* find(const std::string& key);
  const std::string& keep(const std::string& key, std::string path);

 private:
  std::unordered_map<std::string, std::string> paths_;
  uint64_t revision_ = 0;
};

}  // namespace pc
