// Shared by the fuzz drivers: a private resource folder that each input is written into, so a
// loader that only reads by resource name (a level number, a fixed table name) reads the input.
//
//   static pc::fuzz::Folder folder;               // once per process; removed at exit
//   folder.write("JSON/level_0001.json", data, size);
//   LevelManager::getInstance()->InitLveleData(1);
//
// The folder is the engine's fixture folder, searched before every other resource folder, and
// logging is silenced so the fuzzer's own output stays readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace pc::fuzz {

class Folder {
 public:
  Folder() {
    std::string pattern = (baseFolder() / "petchain-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    pc::setLogEchoEnabled(std::getenv("PETCHAIN_FUZZ_LOG") != nullptr);
    pc::FileUtils::shared().setSearchFolders({});
    pc::FileUtils::shared().setFixtureFolder(path_.string());
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes `size` bytes as the resource `name` (folders made as needed).
  void write(const std::string& name, const uint8_t* data, std::size_t size) {
    const std::filesystem::path file = path_ / name;
    // Folders are made once: a driver writes the same few names millions of times.
    if (made_.insert(file.parent_path().string()).second)
      std::filesystem::create_directories(file.parent_path());
    if (FILE* out = std::fopen(file.c_str(), "wb")) {
      std::fwrite(data, 1, size, out);
      std::fclose(out);
    }
  }
  // Copies the file at `source` in as the resource `name`; false when it cannot be read.
  bool copy(const std::string& source, const std::string& name) {
    std::ifstream in(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    write(name, bytes);
    return !bytes.empty();
  }
  void write(const std::string& name, const std::string& text) {
    write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }

 private:
  // Memory-backed when the machine has it: every input is a file write.
  static std::filesystem::path baseFolder() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }
  std::filesystem::path path_;
  std::set<std::string> made_;
};

}  // namespace pc::fuzz
