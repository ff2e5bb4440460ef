// ZipArchive: the entries of one zip file (an Android package is one), read through libzip.
//
//   pc::ZipArchive apk;
//   if (apk.open("/data/app/base.apk")) apk.read("assets/JSON/level_0001.json", bytes);
//
// Safe to use from several threads: one archive handle, one lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace pc {

class ZipArchive {
 public:
  ZipArchive() = default;
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // False (with a logged reason) when the file is missing or not a zip archive.
  bool open(const std::string& path);
  const std::string& path() const { return path_; }
  // True for a file entry (not a folder) of that exact name.
  bool contains(const std::string& entry) const;
  // The whole entry; false (logged) when it is missing or cannot be inflated.
  bool read(const std::string& entry, std::vector<uint8_t>& out) const;

 private:
  int64_t locate(const std::string& entry) const;  // -1 when absent; the lock is held
  mutable std::mutex mutex_;
  zip* archive_ = nullptr;
  std::string path_;
};

}  // namespace pc
