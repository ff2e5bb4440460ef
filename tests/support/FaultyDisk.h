// A disk that fails on request, for tests of the settings store: an SQLite file layer laid over
// the real one and made the default while it lives, so every store opened meanwhile goes
// through it. It can be full (writes fail with SQLITE_FULL, and a -shm cannot be mapped, as
// SQLite finds a full disk when it opens a WAL store), read-only (files open read-only and
// report that they cannot be written, which works when the tests run as root too), or kill the
// process at its Nth sync (a kill -9 at a chosen moment of a write).
//
//   pc::test::FaultyDisk disk;
//   disk.full = true;                       // the next write of the store fails
//   pc::Settings::shared().setInt("GOLD", 5);
#pragma once

namespace pc::test {

class FaultyDisk {
 public:
  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  bool full = false;
  bool readOnly = false;
  // When above 0: the process sends itself SIGKILL at the start of that sync (1 = the first).
  int killAtSync = 0;
  int syncs = 0;  // syncs started so far
};

}  // namespace pc::test
