// Temporary folders for tests: a fresh folder per use, and a guard that removes it.
//
//   pc::test::TempFolder dir("settings");
//   std::string db = dir.path() + "/settings.db";
#pragma once

#include <string>

namespace pc::test {

// A fresh folder under the system's temporary folder ("petchain-<tag>-XXXXXX"), or "" on
// failure; the caller removes it (removeTree).
std::string makeTempFolder(const std::string& tag);
void removeTree(const std::string& folder);

// Makes a fresh folder and removes it, with everything in it, when it goes out of scope.
class TempFolder {
 public:
  explicit TempFolder(const std::string& tag) : path_(makeTempFolder(tag)) {}
  ~TempFolder() { removeTree(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace pc::test
