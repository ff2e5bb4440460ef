// ArchiveSource: the resources inside a zip archive, for FileUtils. A resource "UI/star.png" is
// the entry prefix + "UI/star.png" ("assets/UI/star.png" in an Android package).
//
// Whole-file reads come straight from the archive. Readers that open a resource by its path
// (images, fonts, sounds) get a copy written once a process into the extract folder, so they
// never see a copy left by an older package.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "ZipArchive.h"

namespace pc {

class ArchiveSource {
 public:
  // Null (with a logged reason) when the archive cannot be opened.
  static std::unique_ptr<ArchiveSource> open(const std::string& archivePath, std::string prefix,
                                             std::string extractFolder);

  bool has(const std::string& path) const { return zip_.contains(prefix_ + path); }
  bool read(const std::string& path, std::vector<uint8_t>& out) const {
    return zip_.read(prefix_ + path, out);
  }
  // The extracted copy's full path (written now if this process has not yet), or "" when the
  // entry is missing or the copy cannot be written (logged).
  std::string extracted(const std::string& path) const;
  const std::string& extractFolder() const { return extractFolder_; }

 private:
  ArchiveSource(std::string prefix, std::string extractFolder)
      : prefix_(std::move(prefix)), extractFolder_(std::move(extractFolder)) {}
  ZipArchive zip_;
  std::string prefix_;
  std::string extractFolder_;
  mutable std::mutex mutex_;
  mutable std::unordered_set<std::string> written_;
};

}  // namespace pc
