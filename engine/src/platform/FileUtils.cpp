// Resource lookup over the search folders, whole-file reads, and the player's data folder.
#include "engine/platform/FileUtils.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ArchiveSource.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace pc {
namespace {

// A path may not climb out of the folder it is resolved in.
bool climbsOut(const std::string& path) {
  // Compared part by part: "a/../b" is refused, while a name like "a..b" passes.
  for (const fs::path& part : fs::path(path)) {
    if (part == "..") return true;
  }
  return false;
}

// With the error code passed in, a missing file or an unreadable folder gives false instead of
// throwing.
bool isFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The user's own home: $HOME, else the one the user database names.
std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir && *user->pw_dir ? user->pw_dir : "";
}

// Without a home: "petchain-<uid>" in the temporary folder, which only this user may enter. A
// name there that is not a folder of ours (a link, another user's) is refused: the progress is
// not kept where another user could read or change it. "" with a logged reason when there is none.
std::string privateTempFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) {
    const char* tmpdir = std::getenv("TMPDIR");
    log("FileUtils: the temporary folder TMPDIR=\"%s\" cannot be used (%s); using /tmp", tmpdir ? tmpdir : "",
        ec.message().c_str());
    base = "/tmp";
  }
  const std::string folder = (base / ("petchain-" + std::to_string(getuid()))).string();
  // The result is ignored on purpose: the folder usually exists from an earlier run, which makes
  // mkdir fail. The checks below decide.
  mkdir(folder.c_str(), 0700);
  struct stat info {};
  // lstat looks at the name itself, so a link is not followed and fails the folder test. chmod
  // comes last, once the owner is known, and narrows a folder that already existed with wider
  // rights.
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
      chmod(folder.c_str(), 0700) != 0) {
    log("FileUtils: no private data folder: \"%s\" cannot be made, or is not a folder of this user",
        folder.c_str());
    return "";
  }
  return folder;
}

std::string defaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return (fs::path(xdg) / "petchain").string();
  const std::string home = homeFolder();
  if (!home.empty()) return (fs::path(home) / ".local" / "share" / "petchain").string();
  return privateTempFolder();
}

// Finds the size by seeking to the end, then reads everything in one go. An empty file succeeds
// with an empty container. After a failed read the container may hold partial data, which is why
// FileUtils::read clears it.
template <class Container>
bool readWhole(const std::string& fullPath, Container& out) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<std::size_t>(size));
  if (size > 0) in.read(reinterpret_cast<char*>(out.data()), size);
  return static_cast<bool>(in);
}

}  // namespace

FileUtils::FileUtils() = default;
FileUtils::~FileUtils() = default;

FileUtils& FileUtils::shared() {
  static FileUtils instance;
  return instance;
}

void FileUtils::setSearchFolders(std::vector<std::string> folders) {
  if (folders == folders_) return;  // found paths stay valid: a bot sets the same folders each play
  folders_ = std::move(folders);
  ++revision_;
}

void FileUtils::setFixtureFolder(const std::string& folder) {
  if (folder == fixture_) return;
  fixture_ = folder;
  ++revision_;
}

// An empty path drops the archive and counts as success. A path that cannot be opened also leaves
// no archive, but gives false. The revision moves in each case, even for the same archive, because
// lookups may now give other results.
bool FileUtils::setArchive(const std::string& archivePath, const std::string& entryPrefix,
                           const std::string& extractFolder) {
  archive_ = archivePath.empty() ? nullptr : ArchiveSource::open(archivePath, entryPrefix, extractFolder);
  ++revision_;
  return archivePath.empty() || archive_;
}

// Folders win over the archive. folderPath gives "" both for a refused path and for one not found,
// so the climbing and absolute tests are repeated before the archive is asked.
std::string FileUtils::fullPath(const std::string& path) const {
  std::string found = folderPath(path);
  if (found.empty() && archive_ && !climbsOut(path) && !fs::path(path).is_absolute() && archive_->has(path))
    found = archive_->extracted(path);
  return found;
}

// An absolute path stands for itself and is never searched for. A relative one is tried in the
// fixture folder first, then in the search folders in their order; the first regular file wins, so
// a fixture hides a resource of the same name.
std::string FileUtils::folderPath(const std::string& path) const {
  if (path.empty()) return "";
  if (climbsOut(path)) {
    log("FileUtils: refusing path \"%s\": it climbs out of its folder", path.c_str());
    return "";
  }
  const fs::path asked(path);
  if (asked.is_absolute()) return isFile(asked) ? path : "";
  if (!fixture_.empty() && isFile(fs::path(fixture_) / asked)) return (fs::path(fixture_) / asked).string();
  for (const std::string& folder : folders_) {
    const fs::path candidate = fs::path(folder) / asked;
    if (isFile(candidate)) return candidate.string();
  }
  return "";
}

// From the folders, else straight out of the archive (no copy written).
template <class Container>
bool FileUtils::read(const std::string& path, Container& out) const {
  const std::string full = folderPath(path);
  if (full.empty()) {
    if (!archive_ || climbsOut(path) || fs::path(path).is_absolute() || !archive_->has(path)) return false;
    // The archive fills only a byte vector, while the caller's container may be a string, hence
    // the detour. If this read fails, the caller's container keeps its old content; a failed file
    // read further down empties it.
    std::vector<uint8_t> bytes;
    if (!archive_->read(path, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
  }
  if (readWhole(full, out)) return true;
  log("FileUtils: cannot read \"%s\"", full.c_str());
  out.clear();
  return false;
}

bool FileUtils::readText(const std::string& path, std::string& out) const { return read(path, out); }

bool FileUtils::readBytes(const std::string& path, std::vector<uint8_t>& out) const {
  return read(path, out);
}

// Turns a full path back into the resource path it was found under. With the folder "/data/res",
// "/data/res/UI/star.png" gives "UI/star.png"; the added slash keeps "/data/resources/a.png" from
// matching. A path under none of the folders comes back unchanged.
std::string FileUtils::resourcePath(const std::string& full) const {
  auto under = [&full](const std::string& folder) -> std::string {
    if (folder.empty()) return "";
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    return full.compare(0, prefix.size(), prefix) == 0 ? full.substr(prefix.size()) : "";
  };
  if (std::string rel = under(fixture_); !rel.empty()) return rel;
  if (archive_)
    if (std::string rel = under(archive_->extractFolder()); !rel.empty()) return rel;
  for (const std::string& folder : folders_) {
    if (std::string rel = under(folder); !rel.empty()) return rel;
  }
  return full;
}

std::string FileUtils::writableFolder() const {
  const std::string folder = writable_.empty() ? defaultDataFolder() : writable_;
  if (folder.empty()) return "";
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Only logged: the path is still returned, so a caller must expect its own writes there to fail.
  if (ec) log("FileUtils: cannot create the data folder \"%s\": %s", folder.c_str(), ec.message().c_str());
  return folder;
}

// Kept paths hold for one folders revision; the first lookup after a change drops them all. The
// pointer leads into paths_, so it must not be held across a later find.
const std::string* KeptPaths::find(const std::string& key) {
  const uint64_t now = FileUtils::shared().foldersRevision();
  if (revision_ != now) {
    paths_.clear();
    revision_ = now;
  }
  const auto it = paths_.find(key);
  return it == paths_.end() ? nullptr : &it->second;
}

// Does not compare revisions itself: it relies on a find just before it, as in Audio::resolve, to
// have dropped outdated paths.
const std::string& KeptPaths::keep(const std::string& key, std::string path) {
  return paths_.insert_or_assign(key, std::move(path)).first->second;
}

}  // namespace pc
