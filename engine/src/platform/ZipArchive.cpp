/*
 * Reads whole entries of one zip file through a libzip handle that stays open between calls. A
 * successful open() must come first; until then lookups find nothing. The public calls that touch
 * the handle take the lock, and locate() relies on its caller holding it, since the mutex is not
 * recursive.
 */
#include "ZipArchive.h"

#include <zip.h>

#include "engine/core/Log.h"

namespace pc {

ZipArchive::~ZipArchive() {
  if (archive_) zip_discard(archive_);
}

bool ZipArchive::open(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (archive_) zip_discard(archive_);
  archive_ = nullptr;
  path_ = path;
  int error = 0;
  archive_ = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive_) {
    zip_error_t reason;
    zip_error_init_with_code(&reason, error);
    log("FileUtils: cannot open the archive \"%s\": %s", path.c_str(), zip_error_strerror(&reason));
    zip_error_fini(&reason);
    return false;
  }
  return true;
}

// The null test comes first, so an archive that failed to open reports every entry as absent.
// Names ending in '/' are folder entries.
int64_t ZipArchive::locate(const std::string& entry) const {
  if (!archive_ || entry.empty() || entry.back() == '/') return -1;
  return zip_name_locate(archive_, entry.c_str(), 0);
}

bool ZipArchive::contains(const std::string& entry) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return locate(entry) >= 0;
}

bool ZipArchive::read(const std::string& entry, std::vector<uint8_t>& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  out.clear();
  const int64_t index = locate(entry);
  zip_stat_t stat;
  if (index < 0 || zip_stat_index(archive_, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    log("FileUtils: no entry \"%s\" in \"%s\"", entry.c_str(), path_.c_str());
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive_, index, 0);
  if (!file) {
    log("FileUtils: cannot read \"%s\" in \"%s\": %s", entry.c_str(), path_.c_str(), zip_strerror(archive_));
    return false;
  }
  out.resize(stat.size);
  const zip_int64_t got = stat.size ? zip_fread(file, out.data(), stat.size) : 0;
  // An empty entry skips the read and counts as whole: 0 == 0. A short read fails, and the partial
  // bytes are dropped below.
  const bool whole = got == static_cast<zip_int64_t>(stat.size);
  if (!whole)
    log("FileUtils: \"%s\" in \"%s\" is damaged: %s", entry.c_str(), path_.c_str(), zip_file_strerror(file));
  zip_fclose(file);
  if (!whole) out.clear();
  return whole;
}

}  // namespace pc
