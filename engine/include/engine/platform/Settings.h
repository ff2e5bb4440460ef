// The settings store: typed key-value pairs on SQLite (WAL, synchronous=FULL), each set written
// through at once as its own durable transaction (a process killed at any moment keeps every
// value whose set returned). Several sets inside writeTogether() are one transaction.
//
// One process at a time uses a store: an open store holds the lock file "<file>.lock", and a
// second process that opens it finds it in use (inUseElsewhere(); values live in memory only).
//
// Opening never loses what the file holds:
//   - a file SQLite reports as corrupt or not a database (or a database that is not ours) is
//     moved aside as "<file>.corrupt-<n>" with its -wal and -shm, and a fresh store is used; the
//     rows the damaged file still gives are carried into the fresh one;
//   - a store locked by another process at open is waited for a few seconds, then left alone:
//     values live in memory for this run (Mode::MemoryOnly);
//   - a store that can be read but not written (read-only file, folder or mount) is opened
//     read-only: its values are there, new ones are not saved (Mode::ReadOnly);
//   - a full disk, another write error or a lock met by a write keeps the file; the values not
//     yet written are held (Mode::Saved, pendingWrites() > 0) and written with the next set that
//     succeeds, by retryHeld() once there is room or the lock is gone, or at close().
// A write never waits more than a moment for a lock. Every such case is logged.
//
//   pc::Settings& s = pc::Settings::shared();
//   s.open("/home/me/.local/share/petchain/settings.db");
//   s.setInt("GOLD", 120);
//   int gold = s.getInt("GOLD", 0);
//   s.writeTogether([&] { s.setInt("LIVES", 5); s.setBool("READY", true); });  // both or neither
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace pc {

class Settings {
 public:
  static Settings& shared();

  enum class Mode {
    Saved,       // values are written to the file
    ReadOnly,    // the file's values are read; new values are not saved
    MemoryOnly,  // no file is used (locked, unusable, or detached); the file is left as it is
  };

  // Opens (creating if needed) the store at `path`; closes any store open before. Returns false
  // when values cannot be saved this run (Mode is ReadOnly or MemoryOnly).
  bool open(const std::string& path);
  // Makes a last try at writing held values, then closes the store and gives up its lock.
  void close();
  // True when the last open() found the store in use by another process.
  bool inUseElsewhere() const { return inUse_; }
  // Tries the held writes again (at most once a second; cheap to call every frame).
  void retryHeld();
  const std::string& path() const { return path_; }
  Mode mode() const { return mode_; }
  // Values set but not yet on disk (a write failed and is retried with the next set).
  int pendingWrites() const;
  // Stops using the file without writing to it, and forgets its values: from now on values live
  // in memory only. For a store whose contents this run cannot make sense of.
  void detach(const std::string& reason);

  // Runs `writes` (sets and removes) and writes them to the file as one transaction.
  void writeTogether(const std::function<void()>& writes);

  // The file's "journal_mode" or "synchronous" setting as SQLite reports it ("wal", "2"); empty
  // without an open file. For diagnostics and tests.
  std::string pragma(const std::string& name) const;

  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  double getDouble(const std::string& key, double fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  bool contains(const std::string& key) const;

  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setDouble(const std::string& key, double value);
  void setString(const std::string& key, const std::string& value);
  void remove(const std::string& key);
  // Every set is already durable; flush exists for callers that ask for it explicitly.
  void flush() {}

  ~Settings();

 private:
  Settings();
  struct Value;
  struct Store;
  void store(const std::string& key, Value value);
  void writePending();
  void recoverFromCorruption();
  void useMemoryOnly();
  bool lockStore();
  void carryOver(const std::string& backup);
  std::unique_ptr<Store> store_;
  std::string path_;
  Mode mode_ = Mode::MemoryOnly;
  int batchDepth_ = 0;
  bool recovering_ = false;
  bool retrying_ = false;  // a write failed and values are held until one succeeds
  std::chrono::steady_clock::time_point lastTry_;
  int lockFd_ = -1;
  bool inUse_ = false;
};

}  // namespace pc
