// The settings store: typed round trips, durability under SIGKILL, setting aside a store that
// is corrupt, and keeping a store that is only locked, read-only or on a full disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "FaultyDisk.h"
#include "Files.h"
#include "KilledChild.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace fs = std::filesystem;
using pc::Settings;
using pc::test::KilledChild;
using pc::test::killMidway;
using pc::test::TempFolder;

namespace {

struct CapturedLog {
  std::vector<std::string> lines;
  pc::LogCapture capture{[this](const std::string& line) { lines.push_back(line); }};
  CapturedLog() { pc::setLogEchoEnabled(false); }
  ~CapturedLog() { pc::setLogEchoEnabled(true); }
};

using pc::test::readFile;
using pc::test::writeFile;

template <class T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class SettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { Settings::shared().close(); }
  TempFolder dir{"settings"};
  std::string db = dir.file("settings.db");
};

TEST_F(SettingsTest, EveryTypeRoundTripsAndSurvivesReopening) {
  const std::vector<int> ints = {0, 1, -5, INT_MAX, INT_MIN};
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::denorm_min(),
                                     -1e-30f,
                                     std::numeric_limits<float>::infinity()};
  const std::vector<double> doubles = {0.1,
                                       1.0 / 3.0,
                                       -0.0,
                                       std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::denorm_min(),
                                       -std::numeric_limits<double>::infinity(),
                                       123456789.123456789};
  const std::vector<std::string> strings = {"", "plain", std::string("nul\0inside", 10),
                                            "\xff\xfe\x01\x80 not utf-8", std::string(5000, 'x')};
  auto key = [](const char* kind, std::size_t i) { return std::string(kind) + std::to_string(i); };

  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  s.setBool("yes", true);
  s.setBool("no", false);
  for (std::size_t i = 0; i < ints.size(); ++i) s.setInt(key("i", i), ints[i]);
  for (std::size_t i = 0; i < floats.size(); ++i) s.setFloat(key("f", i), floats[i]);
  for (std::size_t i = 0; i < doubles.size(); ++i) s.setDouble(key("d", i), doubles[i]);
  for (std::size_t i = 0; i < strings.size(); ++i) s.setString(key("s", i), strings[i]);
  s.setFloat("fnan", std::numeric_limits<float>::quiet_NaN());
  s.setDouble("dnan", std::numeric_limits<double>::quiet_NaN());

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "same session" : "after reopening");
    EXPECT_TRUE(s.getBool("yes"));
    EXPECT_FALSE(s.getBool("no", true));
    EXPECT_TRUE(s.contains("no"));
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(s.getInt(key("i", i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
      EXPECT_TRUE(sameBits(s.getFloat(key("f", i)), floats[i])) << i;
    for (std::size_t i = 0; i < doubles.size(); ++i)
      EXPECT_TRUE(sameBits(s.getDouble(key("d", i)), doubles[i])) << i;
    for (std::size_t i = 0; i < strings.size(); ++i)
      EXPECT_EQ(s.getString(key("s", i), "?"), strings[i]) << i;
    EXPECT_TRUE(std::isnan(s.getFloat("fnan")));
    EXPECT_TRUE(std::isnan(s.getDouble("dnan")));
    s.close();
    ASSERT_TRUE(s.open(db));
  }
}

TEST_F(SettingsTest, AbsentKeysAndOtherTypesGiveTheFallback) {
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  s.setString("text", "12");
  s.setInt("number", 12);
  EXPECT_EQ(s.getInt("missing", 42), 42);
  EXPECT_EQ(s.getString("missing", "dflt"), "dflt");
  EXPECT_EQ(s.getInt("text", -1), -1);             // text is not read as a number
  EXPECT_EQ(s.getString("number", "n/a"), "n/a");  // nor a number as text
  EXPECT_DOUBLE_EQ(s.getDouble("number"), 12.0);   // numbers convert among themselves
}

TEST_F(SettingsTest, OverwriteAndRemoveAreDurable) {
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  s.setInt("GOLD", 10);
  s.setString("GOLD", "now text");
  s.setInt("LIVES", 5);
  s.remove("LIVES");
  s.close();
  ASSERT_TRUE(s.open(db));
  EXPECT_EQ(s.getString("GOLD"), "now text");
  EXPECT_FALSE(s.contains("LIVES"));
}

// --- a store that cannot be used is set aside ---

std::string garbageFile(const std::string&) { return "this is plainly not a database, just some words\n"; }

std::string foreignDatabase(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return readFile(path);
}

// A real store with its table pages overwritten: the header still says SQLite.
std::string damagedStore(const std::string& path) {
  Settings& s = Settings::shared();
  s.open(path);
  for (int i = 0; i < 300; ++i) s.setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  s.close();
  std::string bytes = readFile(path);
  EXPECT_GT(bytes.size(), 3u * 4096);
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  return bytes;
}

struct BadStore {
  const char* name;
  std::string (*make)(const std::string& path);
};

class SettingsSetAside : public SettingsTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(SettingsSetAside, KeepsTheFileAsABackupAndStartsFresh) {
  const std::string bytes = GetParam().make(db);
  writeFile(db, bytes);
  CapturedLog log;
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("corrupt-1"), std::string::npos) << log.lines[0];
  EXPECT_TRUE(readFile(db + ".corrupt-1") == bytes) << "the backup differs from the bad file";
  EXPECT_FALSE(s.contains("key1"));

  s.setInt("USER_GOLD", 99);
  s.close();
  ASSERT_TRUE(s.open(db));
  EXPECT_EQ(s.getInt("USER_GOLD"), 99);
  EXPECT_EQ(log.lines.size(), 1u);
  s.close();

  // A second bad file goes beside the first, not over it.
  writeFile(db, bytes);
  ASSERT_TRUE(s.open(db));
  EXPECT_TRUE(readFile(db + ".corrupt-2") == bytes);
  EXPECT_TRUE(readFile(db + ".corrupt-1") == bytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsSetAside,
                         ::testing::Values(BadStore{"garbage", garbageFile},
                                           BadStore{"foreign", foreignDatabase},
                                           BadStore{"damaged", damagedStore}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AStoreThatCannotBeCreatedKeepsValuesInMemory) {
  writeFile(dir.file("plainfile"), "x");
  CapturedLog log;
  Settings& s = Settings::shared();
  EXPECT_FALSE(s.open(dir.file("plainfile/settings.db")));
  EXPECT_EQ(log.lines.size(), 1u);
  s.setInt("USER_LIVES", 3);
  EXPECT_EQ(s.getInt("USER_LIVES"), 3);
}

TEST_F(SettingsTest, RunsInWalModeWithFullSync) {
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  EXPECT_EQ(s.pragma("journal_mode"), "wal");
  EXPECT_EQ(s.pragma("synchronous"), "2");  // FULL
  EXPECT_EQ(s.pragma("journal_mode; DROP TABLE settings"), "");
  s.close();
  ASSERT_TRUE(s.open(db));  // and so again on a store that exists
  EXPECT_EQ(s.pragma("journal_mode"), "wal");
  EXPECT_EQ(s.pragma("synchronous"), "2");
}

// A store killed mid-write leaves its -wal and -shm; when the main file then turns out corrupt,
// the three are set aside together, the database and its -wal byte for byte.
TEST_F(SettingsTest, TheSetAsideStoreKeepsItsWalAndShm) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Settings& s = Settings::shared();
    s.open(db);
    for (int i = 0; i < 300; ++i) s.setString("k" + std::to_string(i), std::string(100, 'a' + i % 26));
    sqlite3* other = nullptr;  // most pages into the main file, a few left in the -wal
    sqlite3_open(db.c_str(), &other);
    sqlite3_exec(other, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    s.setInt("last", 1);
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(fs::exists(db + "-wal") && fs::exists(db + "-shm"));
  std::string main = readFile(db);
  ASSERT_GT(main.size(), 3u * 4096);
  for (std::size_t i = 4096; i < main.size(); ++i) main[i] = static_cast<char>(i * 7 + 3);
  writeFile(db, main);
  const std::string wal = readFile(db + "-wal");

  CapturedLog log;
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  EXPECT_FALSE(s.contains("k1"));
  EXPECT_TRUE(readFile(db + ".corrupt-1") == main);
  EXPECT_TRUE(readFile(db + ".corrupt-1-wal") == wal);
  EXPECT_TRUE(fs::exists(db + ".corrupt-1-shm"));  // its index, rebuilt from the -wal by a reader
}

// Corruption noticed by a write during play: the file is set aside and what the game holds is
// written into a fresh store.
TEST_F(SettingsTest, CorruptionFoundByAWriteIsRecovered) {
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  for (int i = 0; i < 300; ++i) s.setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
  s.setInt("USER_GOLD", 1234);

  // Another connection moves everything into the main file, which then goes bad under us.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
  sqlite3_exec(other, "INSERT INTO settings VALUES('other', 1, 1); PRAGMA wal_checkpoint(TRUNCATE);", nullptr,
               nullptr, nullptr);
  sqlite3_close(other);
  std::string bytes = readFile(db);
  for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  writeFile(db, bytes);

  CapturedLog log;
  s.setInt("USER_LIVES", 4);
  EXPECT_TRUE(fs::exists(db + ".corrupt-1"));
  EXPECT_EQ(s.mode(), Settings::Mode::Saved);
  s.close();
  ASSERT_TRUE(s.open(db));
  EXPECT_EQ(s.getInt("USER_GOLD"), 1234);
  EXPECT_EQ(s.getInt("USER_LIVES"), 4);
  EXPECT_EQ(s.getString("key299"), std::string(100, 'a' + 299 % 26));
}

// --- a store that is not corrupt is never set aside ---

class SettingsKept : public SettingsTest {
 protected:
  // A store holding the player's progress, closed.
  void SetUp() override {
    Settings& s = Settings::shared();
    ASSERT_TRUE(s.open(db));
    s.setInt("USER_GOLD", 1234);
    s.setInt("USER_LIVES", 3);
    s.close();
  }
  // The progress is still in the file, which was never set aside.
  void expectProgressKept(int gold = 1234) {
    Settings& s = Settings::shared();
    s.close();
    CapturedLog quiet;
    ASSERT_TRUE(s.open(db));
    EXPECT_EQ(s.getInt("USER_GOLD"), gold);
    EXPECT_EQ(s.getInt("USER_LIVES"), 3);
    EXPECT_FALSE(fs::exists(db + ".corrupt-1"));
    EXPECT_TRUE(quiet.lines.empty());
  }
  bool logged(const CapturedLog& log, const std::string& words) {
    for (const std::string& line : log.lines)
      if (line.find(words) != std::string::npos) return true;
    return false;
  }
};

// Another process that runs `hold` (takes a lock, opens the store), says so, and waits to be
// killed, which the guard does when it goes out of scope. Forked before this process opens the
// store: SQLite's locks do not carry over a fork.
class OtherProcess {
 public:
  explicit OtherProcess(const std::function<void()>& hold) {
    if (pipe(ready_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      hold();
      if (write(ready_[1], "x", 1) != 1) _exit(1);
      pause();
      _exit(0);
    }
  }
  ~OtherProcess() {
    end();
    close(ready_[0]);
    close(ready_[1]);
  }
  // Waits until `hold` has run; false when it could not.
  bool holding() {
    char byte;
    return pid_ > 0 && read(ready_[0], &byte, 1) == 1;
  }
  void end() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int ready_[2] = {-1, -1};
};

// Holds the store's lock in another connection, after `sql` ran on it.
std::function<void()> lockedWith(const std::string& db, const char* sql) {
  return [db, sql] {
    sqlite3* other = nullptr;
    sqlite3_open(db.c_str(), &other);
    sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
  };
}

// Another process holds the store's lock for the whole start: the store is waited for, then
// left alone, and the game plays on values in memory.
TEST_F(SettingsKept, ALockedStoreIsLeftAloneAndValuesLiveInMemory) {
  OtherProcess holder(
      lockedWith(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;"));
  ASSERT_TRUE(holder.holding());
  CapturedLog log;
  Settings& s = Settings::shared();
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(s.open(db));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "not waited for";
  EXPECT_EQ(s.mode(), Settings::Mode::MemoryOnly);
  EXPECT_TRUE(logged(log, "locked by another process")) << (log.lines.empty() ? "" : log.lines[0]);
  s.setInt("USER_GOLD", 5);
  EXPECT_EQ(s.getInt("USER_GOLD"), 5);
  holder.end();
  expectProgressKept();
}

// Read-only through SQLite's file layer, as a read-only file, folder or mount is; this works when
// the tests run as root, for whom file permissions do not stop writes.
TEST_F(SettingsKept, AReadOnlyStoreIsReadAndNotWritten) {
  {
    pc::test::FaultyDisk disk;
    disk.readOnly = true;
    CapturedLog log;
    Settings& s = Settings::shared();
    EXPECT_FALSE(s.open(db));
    EXPECT_EQ(s.mode(), Settings::Mode::ReadOnly);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("will not be saved"), std::string::npos) << log.lines[0];
    EXPECT_EQ(s.getInt("USER_GOLD"), 1234) << log.lines[0];
    EXPECT_EQ(s.getInt("USER_LIVES"), 3);
    s.setInt("USER_GOLD", 2000);  // kept for this run only
    EXPECT_EQ(s.getInt("USER_GOLD"), 2000);
    s.close();
  }
  expectProgressKept();
}

TEST_F(SettingsKept, AReadOnlyFileIsReadAndNotWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files; the faulty-disk test covers this as root";
  fs::permissions(db, fs::perms::owner_read);
  CapturedLog log;
  Settings& s = Settings::shared();
  EXPECT_FALSE(s.open(db));
  EXPECT_EQ(s.mode(), Settings::Mode::ReadOnly);
  EXPECT_EQ(s.getInt("USER_GOLD"), 1234);
  s.setInt("USER_GOLD", 2000);
  fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
  expectProgressKept();
}

// A disk full at the start, as SQLite finds it (the -shm cannot grow), keeps the store and its
// values; what is set meanwhile is held and written once there is room: with the next set, or
// by close()'s last try.
TEST_F(SettingsKept, ADiskFullAtTheStartKeepsTheStoreAndWritesLater) {
  for (const bool byNextSet : {true, false}) {
    SCOPED_TRACE(byNextSet ? "the next set" : "close");
    {
      pc::test::FaultyDisk disk;
      disk.full = true;
      CapturedLog log;
      Settings& s = Settings::shared();
      s.open(db);
      EXPECT_EQ(s.mode(), Settings::Mode::Saved);
      EXPECT_EQ(s.getInt("USER_GOLD"), 1234);
      s.setInt("USER_GOLD", 1300);
      EXPECT_EQ(s.getInt("USER_GOLD"), 1300);
      EXPECT_EQ(s.pendingWrites(), 1);
      EXPECT_FALSE(log.lines.empty());
      disk.full = false;
      if (byNextSet) {
        s.setInt("SOUND_VALUE", 40);  // room again: both go out
        EXPECT_EQ(s.pendingWrites(), 0);
      }
      s.close();
    }
    expectProgressKept(1300);
    EXPECT_EQ(Settings::shared().getInt("SOUND_VALUE"), 40);
    Settings::shared().setInt("USER_GOLD", 1234);
  }
}

TEST_F(SettingsTest, ADiskFullWhenTheStoreIsCreatedWritesItLater) {
  pc::test::FaultyDisk disk;
  disk.full = true;
  CapturedLog log;
  Settings& s = Settings::shared();
  s.open(db);
  s.setInt("USER_LIVES", 5);
  EXPECT_EQ(s.getInt("USER_LIVES"), 5);
  EXPECT_FALSE(fs::exists(db + ".corrupt-1"));
  disk.full = false;
  s.setInt("USER_GOLD", 7);
  EXPECT_EQ(s.pendingWrites(), 0);
  s.close();
  ASSERT_TRUE(s.open(db));
  EXPECT_EQ(s.getInt("USER_LIVES"), 5);
  EXPECT_EQ(s.getInt("USER_GOLD"), 7);
}

TEST_F(SettingsKept, ADiskFullDuringPlayHoldsTheValueUntilThereIsRoom) {
  {
    pc::test::FaultyDisk disk;
    Settings& s = Settings::shared();
    ASSERT_TRUE(s.open(db));
    CapturedLog log;
    disk.full = true;
    s.setInt("USER_GOLD", 1500);
    s.setInt("USER_GOLD", 1600);
    EXPECT_EQ(s.pendingWrites(), 1);
    EXPECT_EQ(log.lines.size(), 1u) << "one line for the failure, not one per set";
    disk.full = false;
    s.setInt("LEVEL_SCORE_3", 900);
    EXPECT_EQ(s.pendingWrites(), 0);
    s.close();
  }
  expectProgressKept(1600);
  EXPECT_EQ(Settings::shared().getInt("LEVEL_SCORE_3"), 900);
}

// The same on a real full disk: a small tmpfs, where the machine lets the tests mount one.
TEST_F(SettingsTest, ARealFullDiskAtTheStartIsRetriedOnceThereIsRoom) {
  const std::string disk = dir.file("disk");
  fs::create_directory(disk);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "); the faulty disk covers this";
  struct Unmount {
    std::string at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  const std::string store = disk + "/settings.db";
  const std::string filler = disk + "/filler";
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(store));
  s.setInt("UNLOCK_LEVEL", 9);
  s.close();
  {
    std::ofstream fill(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size())) {
    }
  }
  CapturedLog log;
  s.open(store);
  EXPECT_EQ(s.getInt("UNLOCK_LEVEL"), 9) << "the values were not read";
  s.setInt("UNLOCK_LEVEL", 10);
  EXPECT_EQ(s.pendingWrites(), 1);
  fs::remove(filler);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  s.retryHeld();
  EXPECT_EQ(s.pendingWrites(), 0);
  s.close();
  ASSERT_TRUE(s.open(store));
  EXPECT_EQ(s.getInt("UNLOCK_LEVEL"), 10);
  s.close();
}

// A write that meets another process's lock neither waits for it nor gives up on the file: the
// value is held and written once the lock is gone.
TEST_F(SettingsKept, AWriteThatMeetsALockIsHeldAndWrittenWhenTheLockGoes) {
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const auto lock = lockedWith(db, "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO settings VALUES('OTHER', 1, 1);");
  OtherProcess holder([&] {
    char byte;
    if (read(go[0], &byte, 1) == 1) lock();  // once this process has the store open
  });
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  ASSERT_EQ(write(go[1], "x", 1), 1);
  ASSERT_TRUE(holder.holding());
  CapturedLog log;
  const auto started = std::chrono::steady_clock::now();
  s.setInt("USER_GOLD", 1500);
  s.setInt("UNLOCK_LEVEL", 9);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500)) << "the sets waited";
  EXPECT_EQ(s.mode(), Settings::Mode::Saved);
  EXPECT_EQ(s.pendingWrites(), 2);
  EXPECT_EQ(log.lines.size(), 1u) << "one line for the lock, not one per set";
  EXPECT_TRUE(logged(log, "written when the lock goes"));
  holder.end();
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  s.retryHeld();
  EXPECT_EQ(s.pendingWrites(), 0);
  close(go[0]);
  close(go[1]);
  expectProgressKept(1500);
  EXPECT_EQ(Settings::shared().getInt("UNLOCK_LEVEL"), 9);
}

// A second process on the same store finds it in use at once and leaves it alone, however the
// first holds it; the file keeps the first one's values.
TEST_F(SettingsKept, ASecondProcessFindsTheStoreInUse) {
  OtherProcess first([this] {
    Settings& mine = Settings::shared();
    if (!mine.open(db)) _exit(1);
    mine.setInt("UNLOCK_LEVEL", 9);
  });
  ASSERT_TRUE(first.holding());
  CapturedLog log;
  Settings& s = Settings::shared();
  EXPECT_FALSE(s.open(db));
  EXPECT_TRUE(s.inUseElsewhere());
  EXPECT_EQ(s.mode(), Settings::Mode::MemoryOnly);
  EXPECT_TRUE(logged(log, "in use by another copy of the game"));
  s.setInt("UNLOCK_LEVEL", 5);  // in memory only
  s.close();
  first.end();
  ASSERT_TRUE(s.open(db));
  EXPECT_FALSE(s.inUseElsewhere());
  EXPECT_EQ(s.getInt("UNLOCK_LEVEL"), 9);
}

// One byte flipped in a table page's header (its count of fragmented free bytes) fails the
// integrity check although every row still reads: the rows go into the fresh store, the damaged
// file is kept, and the log names what was carried.
TEST_F(SettingsKept, TheRowsOfADamagedStoreAreCarriedIntoTheFreshOne) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_master WHERE name = 'settings'", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  const int root = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
  ASSERT_GT(root, 1);
  std::string bytes = readFile(db);
  ASSERT_FALSE(fs::exists(db + "-wal")) << "the store was not checkpointed when closed";
  bytes[static_cast<std::size_t>(root - 1) * 4096 + 7] ^= 0x10;
  writeFile(db, bytes);

  CapturedLog log;
  Settings& s = Settings::shared();
  ASSERT_TRUE(s.open(db));
  EXPECT_EQ(s.getInt("USER_GOLD"), 1234);
  EXPECT_EQ(s.getInt("USER_LIVES"), 3);
  EXPECT_EQ(s.pendingWrites(), 0);
  EXPECT_TRUE(readFile(db + ".corrupt-1") == bytes) << "the damaged file was not kept as it was";
  EXPECT_TRUE(logged(log, "carried 2 values")) << (log.lines.empty() ? "" : log.lines.back());
  EXPECT_TRUE(logged(log, "USER_GOLD, USER_LIVES"));
  s.close();
  ASSERT_TRUE(s.open(db));
  EXPECT_EQ(s.getInt("USER_GOLD"), 1234);
  EXPECT_EQ(s.getInt("USER_LIVES"), 3);
}

// Sets made together reach the file together: a kill at any sync leaves all of them or none.
TEST_F(SettingsTest, SetsMadeTogetherAreAllOrNothingUnderAKill) {
  const std::vector<std::string> keys = {"INIT", "A", "B", "C", "D"};
  bool completed = false;
  for (int sync = 1; sync < 40 && !completed; ++sync) {
    SCOPED_TRACE("killed at sync " + std::to_string(sync));
    fs::remove(db);
    fs::remove(db + "-wal");
    fs::remove(db + "-shm");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      pc::test::FaultyDisk disk;
      disk.killAtSync = sync;
      Settings& s = Settings::shared();
      s.open(db);
      s.writeTogether([&] {
        for (std::size_t i = 0; i < keys.size(); ++i) s.setInt(keys[i], static_cast<int>(i) + 10);
      });
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    completed = WIFEXITED(status);
    Settings& s = Settings::shared();
    ASSERT_TRUE(s.open(db));
    int present = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!s.contains(keys[i])) continue;
      ++present;
      EXPECT_EQ(s.getInt(keys[i]), static_cast<int>(i) + 10);
    }
    EXPECT_TRUE(present == 0 || present == static_cast<int>(keys.size())) << present << " of the sets";
    if (completed) {
      EXPECT_EQ(present, static_cast<int>(keys.size()));
    }
    s.close();
  }
  EXPECT_TRUE(completed) << "the writer never got through";
}

// --- durability: a writer killed at random moments ---

// The child writes trial-stamped values forever, reporting each set after it returned.
[[noreturn]] void writeUntilKilled(const std::string& path, int trial, int reportFd) {
  Settings& s = Settings::shared();
  s.open(path);
  for (int i = 0;; ++i) {
    const int stamp = trial * 100000 + i;
    const std::string key = "k" + std::to_string(i);
    switch (i % 4) {
      case 0:
        s.setInt(key, stamp);
        break;
      case 1:
        s.setDouble(key, stamp + 0.25);
        break;
      case 2:
        s.setString(key, "v" + std::to_string(stamp));
        break;
      case 3:
        s.setFloat(key, static_cast<float>(i) + 0.5f);
        break;
    }
    s.setInt("last", stamp);
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
  }
}

bool holdsReported(const Settings& s, int trial, int i) {
  const int stamp = trial * 100000 + i;
  const std::string key = "k" + std::to_string(i);
  switch (i % 4) {
    case 0:
      return s.getInt(key) == stamp;
    case 1:
      return s.getDouble(key) == stamp + 0.25;
    case 2:
      return s.getString(key) == "v" + std::to_string(stamp);
    default:
      return s.getFloat(key) == static_cast<float>(i) + 0.5f;
  }
}

// Half the writers are killed at a random moment from their start (while the store is created
// and opened), half at a random moment after their first set returned (mid-stream), so both
// phases are hit however loaded the machine is.
TEST_F(SettingsTest, AKilledWriterNeverLosesAReturnedSet) {
  constexpr int kTrials = 200;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> killAfterMicros(0, 12000);
  for (int trial = 1; trial <= kTrials; ++trial) {
    const bool midStream = trial % 2 == 1;
    const int delay = killAfterMicros(random);
    const KilledChild run =
        killMidway([&](int reportFd) { writeUntilKilled(db, trial, reportFd); }, midStream, delay);
    ASSERT_TRUE(run.started) << "trial " << trial;
    ASSERT_TRUE(run.killed) << "trial " << trial << ": the writer failed on its own";
    const std::vector<int>& reported = run.reported;

    CapturedLog log;
    Settings& s = Settings::shared();
    ASSERT_TRUE(s.open(db)) << "trial " << trial;
    ASSERT_TRUE(log.lines.empty()) << "trial " << trial << " (killed after " << delay
                                   << " us): " << log.lines[0];
    for (int r : reported) ASSERT_TRUE(holdsReported(s, trial, r)) << "trial " << trial << " lost k" << r;
    if (!reported.empty()) {
      EXPECT_GE(s.getInt("last"), trial * 100000 + reported.back());
    }
    s.close();
  }
  EXPECT_FALSE(fs::exists(db + ".corrupt-1"));
}

}  // namespace
