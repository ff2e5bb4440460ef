/*
 * Maps level numbers to files under one root, and reads, replaces and lists them. read and write
 * turn away a number outside the range before touching the disk, and levels applies the same test
 * to the names it finds. No file text is cached, so each call works on the folder as it is at that
 * moment.
 */
#include "LevelFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <fstream>
#include <sstream>

#include "Lint.h"

namespace fs = std::filesystem;

namespace editor {

LevelFolder::LevelFolder(fs::path root) : root_(std::move(root)) {}

std::string LevelFolder::relativePath(int level) {
  char name[40];
  // The zeros pad but never cut: 12 gives level_0012.json. The buffer has room for any int, even
  // one outside the level range.
  std::snprintf(name, sizeof name, "JSON/level_%04d.json", level);
  return name;
}

std::optional<std::string> LevelFolder::read(int level) const {
  if (!validLevel(level)) return std::nullopt;
  std::ifstream in(root_ / relativePath(level), std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

bool LevelFolder::write(int level, const std::string& text, std::string& error) const {
  if (!validLevel(level)) {
    error = "there is no level " + std::to_string(level) + " (levels are 1 to 9999)";
    return false;
  }
  const fs::path target = root_ / relativePath(level);
  std::error_code code;
  fs::create_directories(target.parent_path(), code);
  // A temporary file of its own per save, synced before it replaces the level: two saves at
  // once each rename a whole file, and the later one wins.
  std::string partial = fs::path(target).concat(".saving-XXXXXX").string();
  // mkstemp replaces the X's inside partial itself, so the rename and remove below use the real
  // name.
  const int fd = mkstemp(partial.data());
  if (fd < 0) {
    error = "cannot write beside " + target.string() + ": " + std::strerror(errno);
    return false;
  }
  const char* data = text.data();
  std::size_t left = text.size();
  bool written = true;
  while (left > 0 && written) {
    const ssize_t put = ::write(fd, data, left);
    if (put < 0 && errno == EINTR) continue;
    // A put of 0 counts as failure, so the loop cannot spin without progress.
    written = put > 0;
    if (written) data += put, left -= static_cast<std::size_t>(put);
  }
  // mkstemp creates the file for its owner alone, so the mode is widened before the rename.
  written = written && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  // close stands first so that the descriptor is released even when an earlier step failed.
  written = close(fd) == 0 && written;
  if (!written) {
    error = "cannot write " + partial + ": " + std::strerror(errno);
    fs::remove(partial, code);
    return false;
  }
  fs::rename(partial, target, code);
  if (code) {
    error = "cannot replace " + target.string() + ": " + code.message();
    fs::remove(partial, code);
    return false;
  }
  return true;
}

std::vector<int> LevelFolder::levels() const {
  std::vector<int> found;
  std::error_code code;
  // With an error code passed, a folder that cannot be opened yields no entries, and the result is
  // an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "JSON", code)) {
    const int level = lint::numberedFile(entry.path().filename().string(), "level_");
    if (validLevel(level)) found.push_back(level);
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace editor
