/*
 * Puts a layer between SQLite and its real file system that fails on demand. While a FaultyDisk
 * lives, its layer is SQLite's default, so databases opened without naming another one go through
 * it. Each opened file gets a method table that forwards to the real file, after looking at the
 * switches of the active object: full refuses growth and writes, readOnly limits opening, and
 * killAtSync ends the process at a chosen sync. The object must exist before the database is
 * opened.
 */
#include "FaultyDisk.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstdlib>

namespace pc::test {
namespace {

// Null when no FaultyDisk lives; the file methods then simply forward.
FaultyDisk* active = nullptr;
sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;

// Our file: the real one lives right after it, in the same allocation.
struct File {
  // Must stay the first member: SQLite hands back a pointer to it, and file() casts that to the
  // whole File.
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* file(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
const sqlite3_io_methods* methods(sqlite3_file* f) { return file(f)->real()->pMethods; }

int fileClose(sqlite3_file* f) {
  const int rc = methods(f)->xClose(file(f)->real());
  return rc;
}
int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return methods(f)->xRead(file(f)->real(), buffer, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  if (active && active->full) return SQLITE_FULL;
  return methods(f)->xWrite(file(f)->real(), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
  if (active && active->full) return SQLITE_FULL;
  return methods(f)->xTruncate(file(f)->real(), size);
}
int fileSync(sqlite3_file* f, int flags) {
  // With killAtSync at 3, two syncs pass and the third kills the process before its data is
  // synced. SIGKILL cannot be caught, so no destructor or SQLite clean-up runs.
  if (active && ++active->syncs == active->killAtSync) raise(SIGKILL);
  return methods(f)->xSync(file(f)->real(), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return methods(f)->xFileSize(file(f)->real(), size); }
int fileLock(sqlite3_file* f, int level) { return methods(f)->xLock(file(f)->real(), level); }
int fileUnlock(sqlite3_file* f, int level) { return methods(f)->xUnlock(file(f)->real(), level); }
int fileCheckLock(sqlite3_file* f, int* out) { return methods(f)->xCheckReservedLock(file(f)->real(), out); }
int fileControl(sqlite3_file* f, int op, void* arg) {
  // A size hint grows the file: a full disk refuses it.
  if (op == SQLITE_FCNTL_SIZE_HINT && active && active->full) return SQLITE_FULL;
  return methods(f)->xFileControl(file(f)->real(), op, arg);
}
int fileSectorSize(sqlite3_file* f) { return methods(f)->xSectorSize(file(f)->real()); }
int fileDevice(sqlite3_file* f) { return methods(f)->xDeviceCharacteristics(file(f)->real()); }
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // The -shm is grown as it is mapped: on a full disk that fails, as the real layer reports it.
  if (active && active->full) return SQLITE_IOERR_SHMSIZE;
  return methods(f)->xShmMap(file(f)->real(), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return methods(f)->xShmLock(file(f)->real(), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { methods(f)->xShmBarrier(file(f)->real()); }
int fileShmUnmap(sqlite3_file* f, int remove) { return methods(f)->xShmUnmap(file(f)->real(), remove); }
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return methods(f)->xFetch(file(f)->real(), offset, amount, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return methods(f)->xUnfetch(file(f)->real(), offset, page);
}

// Version 3 tells SQLite that the shared-memory and fetch methods are present. The entries go by
// position.
const sqlite3_io_methods kMethods = {
    3,           fileClose,      fileRead,      fileWrite,   fileTruncate,   fileSync,   fileSize,
    fileLock,    fileUnlock,     fileCheckLock, fileControl, fileSectorSize, fileDevice, fileShmMap,
    fileShmLock, fileShmBarrier, fileShmUnmap,  fileFetch,   fileUnfetch,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  if (active && active->readOnly && (flags & SQLITE_OPEN_READWRITE)) {
    // As the real layer does for a file it may not write: open it read-only and say so.
    if (flags & SQLITE_OPEN_MAIN_DB) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    } else {
      // Null methods tell SQLite that there is nothing to close after this failure.
      f->pMethods = nullptr;
      return SQLITE_CANTOPEN;  // a journal or -shm in a folder that cannot be written
    }
  }
  int realOut = 0;
  // The real layer gets itself and the inner file, never our wrapper.
  const int rc = real->xOpen(real, name, file(f)->real(), flags, &realOut);
  if (outFlags) *outFlags = realOut;
  f->pMethods = rc == SQLITE_OK ? &kMethods : nullptr;
  return rc;
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
  const int rc = real->xAccess(real, name, flags, result);
  // Only the question about writing is changed; whether a file exists is still answered
  // truthfully.
  if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && active && active->readOnly) *result = 0;
  return rc;
}

}  // namespace

FaultyDisk::FaultyDisk() {
  // Done once, while the default is still the real layer. The copy keeps the real functions for
  // everything not replaced below.
  if (!real) {
    real = sqlite3_vfs_find(nullptr);
    faulty = *real;
    faulty.zName = "petchain-faulty-disk";
    // SQLite allocates this many bytes per file, which makes the room for the real file behind
    // ours.
    faulty.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    faulty.xOpen = vfsOpen;
    faulty.xAccess = vfsAccess;
    faulty.pNext = nullptr;
  }
  active = this;
  sqlite3_vfs_register(&faulty, 1);
}

FaultyDisk::~FaultyDisk() {
  // The real layer becomes the default again before ours is taken off the list.
  sqlite3_vfs_register(real, 1);
  sqlite3_vfs_unregister(&faulty);
  active = nullptr;
}

}  // namespace pc::test
