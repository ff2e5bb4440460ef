/*
 * Opens a zip archive and copies single entries out to disk when asked. An object is handed out
 * only once its archive has opened, so the reading methods can count on zip_. Copying runs under
 * one mutex, which also guards written_, the set of paths this process has already copied; a path
 * in that set is answered without touching the archive again.
 */
#include "ArchiveSource.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace pc {

std::unique_ptr<ArchiveSource> ArchiveSource::open(const std::string& archivePath, std::string prefix,
                                                   std::string extractFolder) {
  std::unique_ptr<ArchiveSource> source(new ArchiveSource(std::move(prefix), std::move(extractFolder)));
  if (!source->zip_.open(archivePath)) return nullptr;
  return source;
}

std::string ArchiveSource::extracted(const std::string& path) const {
  const fs::path target = fs::path(extractFolder_) / path;
  std::lock_guard<std::mutex> lock(mutex_);
  if (written_.count(path)) return target.string();
  std::vector<uint8_t> bytes;
  if (!read(path, bytes)) return "";
  // Written beside the target and renamed over it, so no reader sees half a file.
  std::error_code ec;
  // A failure here is not tested on its own: the stream below then cannot open, and the write
  // check reports it.
  fs::create_directories(target.parent_path(), ec);
  const fs::path partial = target.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      log("FileUtils: cannot write \"%s\" out of the archive", partial.string().c_str());
      return "";
    }
  }
  fs::rename(partial, target, ec);
  if (ec) {
    log("FileUtils: cannot write \"%s\" out of the archive: %s", target.string().c_str(),
        ec.message().c_str());
    return "";
  }
  // Reached only after the rename succeeded, so a failed copy is tried again on the next call.
  written_.insert(path);
  return target.string();
}

}  // namespace pc
