// The settings store on SQLite. Values are held in memory for reads; every set is written at
// once in a WAL database with synchronous=FULL, so it is on disk when the call returns. Each row
// keeps its type beside the value: ints and bools as INTEGER, floats and doubles as REAL (a
// float widens to a double exactly), text as a BLOB so any bytes survive. A set that cannot be
// written stays pending in memory and goes out with the next write that succeeds.
#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace pc {

enum class ValueType : int { Bool = 0, Int = 1, Float = 2, Double = 3, String = 4 };

struct Settings::Value {
  ValueType type = ValueType::Int;
  int64_t integer = 0;
  double real = 0;
  std::string text;

  bool isNumber() const { return type != ValueType::String; }
  double asReal() const {
    return (type == ValueType::Float || type == ValueType::Double) ? real : static_cast<double>(integer);
  }
  int64_t asInteger() const {
    if (type == ValueType::Bool || type == ValueType::Int) return integer;
    if (!std::isfinite(real)) return 0;
    return static_cast<int64_t>(real);
  }
};

namespace {

// How long a store locked by another process is waited for when it is opened, before the first
// frame; a write in play waits at most a moment and is otherwise held and retried.
constexpr int kOpenBusyMillis = 3000;
constexpr int kWriteBusyMillis = 20;
// Held writes are tried again at most this often.
constexpr auto kRetryInterval = std::chrono::seconds(1);
// How many keys a log line names.
constexpr std::size_t kKeysNamed = 12;

// What a failed step of opening or writing means for the file.
enum class Failure { Corrupt, Locked, ReadOnly, Full, Other };

Failure classify(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Failure::Corrupt;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Failure::Locked;
    case SQLITE_READONLY:
      return Failure::ReadOnly;
    case SQLITE_FULL:
    case SQLITE_IOERR:  // a full disk also shows as a -shm that cannot grow (SQLITE_IOERR_SHMSIZE)
      return Failure::Full;
    default:
      return Failure::Other;
  }
}

// Asked through SQLite's file layer, so the store sees a file the way SQLite will open it.
bool canWrite(const std::string& path) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  int writable = 0;
  return vfs && vfs->xAccess(vfs, path.c_str(), SQLITE_ACCESS_READWRITE, &writable) == SQLITE_OK &&
         writable != 0;
}

// A store the process may read but not change: the file, or the folder its journal goes in.
bool onlyReadable(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;
  const fs::path parent = fs::path(path).parent_path();
  return !canWrite(path) || !canWrite(parent.empty() ? "." : parent.string());
}

// A path as the path of an SQLite URI ("file:" + it).
std::string uriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

// "<file>.corrupt-<n>" with the first n that names nothing yet.
std::string backupName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (!fs::exists(candidate, ec) && !fs::exists(candidate + "-wal", ec)) return candidate;
  }
}

// Moves the database and its WAL companions aside; they stay usable together as a backup.
std::string setAside(const std::string& path) {
  const std::string backup = backupName(path);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ec;
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, backup + suffix, ec);
  }
  return backup;
}

}  // namespace

struct Settings::Store {
  using ValueMap = std::unordered_map<std::string, Value>;
  sqlite3* db = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* erase = nullptr;
  ValueMap values;
  std::set<std::string> pending;  // keys whose value (or absence) is not on disk yet
  ValueMap carried;               // rows read from a store being set aside
  int code = SQLITE_OK;           // the SQLite result of the last failed step
  std::string error;              // and its message

  ~Store() { closeDb(); }

  const Value* find(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
  }

  void closeDb() {
    sqlite3_finalize(put);
    sqlite3_finalize(erase);
    put = erase = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  bool fail(int rc) {
    code = db ? sqlite3_extended_errcode(db) : rc;
    if ((code & 0xff) == SQLITE_OK) code = rc;
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return false;
  }

  bool exec(const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || fail(rc);
  }

  // Runs a query whose first column is text and returns its rows; false on error.
  bool textRows(const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) fail(rc);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
  }

  bool checkIntegrity() {
    std::vector<std::string> rows;
    if (!textRows("PRAGMA quick_check", rows)) return false;
    if (rows.size() == 1 && rows[0] == "ok") return true;
    code = SQLITE_CORRUPT;
    error = rows.empty() ? "integrity check gave no answer" : "integrity check failed: " + rows[0];
    return false;
  }

  // An empty file is fresh; otherwise it must hold our table with our columns. Read-only, so
  // a file that is not ours reaches its backup untouched.
  bool inspectSchema(bool& fresh) {
    std::vector<std::string> tables;
    if (!textRows("SELECT name FROM sqlite_master WHERE type = 'table'", tables)) return false;
    fresh = tables.empty();
    if (fresh) return true;
    std::vector<std::string> columns;
    if (!textRows("SELECT name FROM pragma_table_info('settings')", columns)) return false;
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
      code = SQLITE_NOTADB;
      error = "not a settings store (wrong schema)";
      return false;
    }
    return true;
  }

  bool useWal() {
    std::vector<std::string> mode;
    if (!textRows("PRAGMA journal_mode = WAL", mode)) return false;
    // An in-memory store (":memory:") has no journal file to keep.
    if (mode.empty() || (mode[0] != "wal" && mode[0] != "memory"))
      log("Settings: the store keeps journal mode \"%s\"", mode.empty() ? "?" : mode[0].c_str());
    return exec("PRAGMA synchronous = FULL");
  }

  bool createSchema() {
    if (exec("BEGIN; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
             "PRAGMA user_version = 1; COMMIT;"))
      return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }

  bool load(ValueMap& into) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    int skipped = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const unsigned char* key = sqlite3_column_text(stmt, 0);
      const int type = sqlite3_column_int(stmt, 1);
      if (!key || type < 0 || type > static_cast<int>(ValueType::String)) {
        ++skipped;
        continue;
      }
      Value v;
      v.type = static_cast<ValueType>(type);
      switch (v.type) {
        case ValueType::Bool:
        case ValueType::Int:
          v.integer = sqlite3_column_int64(stmt, 2);
          break;
        case ValueType::Float:
        case ValueType::Double:
          // SQLite keeps NaN as NULL.
          v.real = sqlite3_column_type(stmt, 2) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                               : sqlite3_column_double(stmt, 2);
          break;
        case ValueType::String: {
          const void* bytes = sqlite3_column_blob(stmt, 2);
          const int size = sqlite3_column_bytes(stmt, 2);
          if (bytes) v.text.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
          break;
        }
      }
      into[reinterpret_cast<const char*>(key)] = std::move(v);
    }
    if (rc != SQLITE_DONE) fail(rc);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
    if (skipped > 0) log("Settings: skipped %d unreadable entries", skipped);
    return true;
  }

  bool prepare() {
    int rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?, ?, ?)", -1,
                                &put, nullptr);
    if (rc == SQLITE_OK)
      rc = sqlite3_prepare_v2(db, "DELETE FROM settings WHERE key = ?", -1, &erase, nullptr);
    return rc == SQLITE_OK || fail(rc);
  }

  // Opens the file as a settings store and reads its values into `into`; false (with `code` and
  // `error`) when it cannot be used. `readOnly` asks for a read-only connection and is set when
  // SQLite could only give one.
  bool openFile(const std::string& path, bool& readOnly, ValueMap& into, int busyMillis = kOpenBusyMillis) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (openAs(path, flags, false, busyMillis, readOnly, into)) return true;
    // On a full disk the -shm cannot grow. A connection holding the file's lock keeps the WAL index
    // in its own memory instead: it reads every value (those still in the -wal too), and its
    // writes fail as plainly full until there is room.
    if (!readOnly && classify(code) == Failure::Full) {
      into.clear();
      return openAs(path, flags, true, busyMillis, readOnly, into);
    }
    // A WAL store read-only without its -wal and -shm, in a folder where they cannot be made, is
    // read as a file nobody changes (nobody can: the folder is read-only).
    if (!readOnly || (code & 0xff) != SQLITE_CANTOPEN) return false;
    return openAs("file:" + uriPath(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false,
                  busyMillis, readOnly, into);
  }

  bool openAs(const std::string& name, int flags, bool exclusive, int busyMillis, bool& readOnly,
              ValueMap& into) {
    closeDb();
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
      fail(rc);
      closeDb();
      return false;
    }
    sqlite3_busy_timeout(db, busyMillis);
    // Until the file has proved to be a sound store, closing must not move its -wal into it: a
    // store that is set aside keeps its three files as they were.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    readOnly = readOnly || sqlite3_db_readonly(db, "main") == 1;
    bool fresh = false;
    const bool ok = (!exclusive || exec("PRAGMA locking_mode = EXCLUSIVE")) && checkIntegrity() &&
                    inspectSchema(fresh) && (readOnly || useWal()) &&
                    (!fresh || readOnly || createSchema()) && (fresh || load(into)) && prepare();
    if (!ok) {
      closeDb();
      return false;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db, kWriteBusyMillis);
    return true;
  }

  // The rows a damaged store still gives, read without judging the file, which stays as it is.
  static ValueMap salvage(const std::string& path) {
    Store damaged;
    ValueMap rows;
    if (sqlite3_open_v2(path.c_str(), &damaged.db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_db_config(damaged.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      damaged.load(rows);  // keeps the rows read before one that does not
    }
    return rows;
  }

  // Writes one value (or, for a key without one, its removal); returns the SQLite result code.
  int writeKey(const std::string& key) {
    const Value* v = find(key);
    sqlite3_stmt* stmt = v ? put : erase;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (v) {
      sqlite3_bind_int(stmt, 2, static_cast<int>(v->type));
      switch (v->type) {
        case ValueType::Bool:
        case ValueType::Int:
          sqlite3_bind_int64(stmt, 3, v->integer);
          break;
        case ValueType::Float:
        case ValueType::Double:
          sqlite3_bind_double(stmt, 3, v->real);
          break;
        case ValueType::String:
          sqlite3_bind_blob(stmt, 3, v->text.data(), static_cast<int>(v->text.size()), SQLITE_TRANSIENT);
          break;
      }
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc;
  }

  // Writes every pending key in one transaction (a single key in its own statement).
  bool writePending() {
    if (pending.size() == 1) {
      const int rc = writeKey(*pending.begin());
      if (rc != SQLITE_DONE) return fail(rc);
      pending.clear();
      return true;
    }
    if (!exec("BEGIN IMMEDIATE")) return false;
    for (const std::string& key : pending) {
      const int rc = writeKey(key);
      if (rc != SQLITE_DONE) {
        fail(rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
      }
    }
    if (!exec("COMMIT")) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
    pending.clear();
    return true;
  }
};

Settings& Settings::shared() {
  static Settings instance;
  return instance;
}

Settings::Settings() : store_(std::make_unique<Store>()) {}
Settings::~Settings() = default;

namespace {

// Names a few of `keys` and says how many more there are.
std::string keyList(const std::set<std::string>& keys) {
  std::string out;
  std::size_t named = 0;
  for (const std::string& key : keys) {
    if (named == kKeysNamed) return out + " and " + std::to_string(keys.size() - named) + " more";
    out += (named++ ? ", " : "") + key;
  }
  return out;
}

}  // namespace

bool Settings::open(const std::string& path) {
  close();
  path_ = path;
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  if (!lockStore()) {
    inUse_ = true;
    log("Settings: the store \"%s\" is in use by another copy of the game; it is left as it is and values "
        "are kept in memory only",
        path.c_str());
    useMemoryOnly();
    return false;
  }
  Store& st = *store_;
  bool readOnly = onlyReadable(path);
  if (st.openFile(path, readOnly, st.values)) {
    mode_ = readOnly ? Mode::ReadOnly : Mode::Saved;
    if (readOnly) {
      st.closeDb();
      log("Settings: the store \"%s\" can be read but not written; progress made now will not be saved",
          path.c_str());
    }
    return mode_ == Mode::Saved;
  }
  const Failure failure = classify(st.code);
  const std::string error = st.error;
  if (failure == Failure::Corrupt && !readOnly) {
    st.carried = Store::salvage(path);
    const std::string backup = setAside(path);
    bool fresh = false;
    st.values.clear();
    if (st.openFile(path, fresh, st.values)) {
      mode_ = Mode::Saved;
      log("Settings: the store \"%s\" could not be used (%s); kept it as \"%s\" and started a fresh one",
          path.c_str(), error.c_str(), backup.c_str());
      carryOver(backup);
      return true;
    }
  }
  if (failure == Failure::Locked) {
    log("Settings: the store \"%s\" is locked by another process (%s); it is left as it is and values are "
        "kept in memory only",
        path.c_str(), error.c_str());
    useMemoryOnly();
    return false;
  }
  // Not corrupt: whatever the file holds stays, and is read if it can be.
  st.values.clear();
  bool asReadOnly = true;
  const bool readable = failure != Failure::Corrupt && st.openFile(path, asReadOnly, st.values);
  st.closeDb();
  if (failure == Failure::Full) {
    mode_ = Mode::Saved;  // written when there is room again
    retrying_ = true;
    lastTry_ = std::chrono::steady_clock::now();
    log("Settings: the disk of the store \"%s\" is full (%s); the store is kept%s and values are written "
        "when there is room",
        path.c_str(), error.c_str(), readable ? " with its values" : "");
    return true;
  }
  if (readable) {
    mode_ = Mode::ReadOnly;
    log("Settings: the store \"%s\" cannot be written (%s); it is read as it is and progress made now will "
        "not be saved",
        path.c_str(), error.c_str());
    return false;
  }
  log("Settings: cannot open the store \"%s\" (%s); it is left as it is and values are kept in memory only",
      path.c_str(), error.c_str());
  useMemoryOnly();
  return false;
}

// One copy of the game per store: "<file>.lock", locked for as long as the store is open. The
// lock goes with the process, however it ends. A folder where no lock can be made holds a store
// nobody can write, so there is nothing to guard.
bool Settings::lockStore() {
  if (path_.empty() || path_ == ":memory:") return true;
  const int fd = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return !held;
  }
  lockFd_ = fd;
  return true;
}

void Settings::close() {
  Store& st = *store_;
  if (mode_ == Mode::Saved && !st.pending.empty()) {
    writePending();  // the last try
    if (!st.pending.empty())
      log("Settings: closing the store \"%s\" with %zu values that could not be written: %s", path_.c_str(),
          st.pending.size(), keyList(st.pending).c_str());
  }
  st.closeDb();
  st.values.clear();
  st.pending.clear();
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  inUse_ = false;
  path_.clear();
  mode_ = Mode::MemoryOnly;
  batchDepth_ = 0;
  retrying_ = false;
}

// Rows read from a store that was set aside go into the fresh one.
void Settings::carryOver(const std::string& backup) {
  Store& st = *store_;
  Store::ValueMap readable = std::move(st.carried);
  st.carried.clear();
  if (readable.empty()) return;
  std::set<std::string> keys;
  for (auto& [key, value] : readable) {
    keys.insert(key);
    st.pending.insert(key);
    st.values[key] = std::move(value);
  }
  writePending();
  log("Settings: carried %zu values that still read from \"%s\" into the fresh store: %s", keys.size(),
      backup.c_str(), keyList(keys).c_str());
}

void Settings::retryHeld() {
  if (!retrying_ || mode_ != Mode::Saved || store_->pending.empty()) return;
  if (std::chrono::steady_clock::now() - lastTry_ < kRetryInterval) return;
  writePending();
}

void Settings::useMemoryOnly() {
  store_->closeDb();
  mode_ = Mode::MemoryOnly;
}

void Settings::detach(const std::string& reason) {
  log("Settings: the store \"%s\" is no longer used (%s); it is left as it is and values are kept in memory "
      "only",
      path_.c_str(), reason.c_str());
  useMemoryOnly();
  store_->values.clear();
  store_->pending.clear();
}

int Settings::pendingWrites() const { return static_cast<int>(store_->pending.size()); }

std::string Settings::pragma(const std::string& name) const {
  if (!store_->db || name.empty() ||
      name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos)
    return "";
  std::vector<std::string> rows;
  const std::string sql = "PRAGMA " + name;
  return store_->textRows(sql.c_str(), rows) && !rows.empty() ? rows[0] : "";
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  const Value* v = store_->find(key);
  return v && v->isNumber() ? v->asReal() != 0 : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
  const Value* v = store_->find(key);
  return v && v->isNumber() ? static_cast<int>(v->asInteger()) : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
  const Value* v = store_->find(key);
  return v && v->isNumber() ? static_cast<float>(v->asReal()) : fallback;
}

double Settings::getDouble(const std::string& key, double fallback) const {
  const Value* v = store_->find(key);
  return v && v->isNumber() ? v->asReal() : fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  const Value* v = store_->find(key);
  return v && v->type == ValueType::String ? v->text : fallback;
}

bool Settings::contains(const std::string& key) const { return store_->values.count(key) > 0; }

void Settings::store(const std::string& key, Value value) {
  store_->values[key] = std::move(value);
  store_->pending.insert(key);
  if (batchDepth_ == 0) writePending();
}

void Settings::remove(const std::string& key) {
  store_->values.erase(key);
  store_->pending.insert(key);
  if (batchDepth_ == 0) writePending();
}

void Settings::writeTogether(const std::function<void()>& writes) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  };
  {
    Depth inBatch(batchDepth_);
    writes();
  }
  if (batchDepth_ == 0) writePending();
}

// Writes what is pending; after a failure the file is reopened on the next try.
void Settings::writePending() {
  Store& st = *store_;
  if (mode_ != Mode::Saved || st.pending.empty()) return;
  const std::size_t count = st.pending.size();
  lastTry_ = std::chrono::steady_clock::now();
  if (!st.db) {
    bool readOnly = false;
    Store::ValueMap onDisk;  // what is in memory is newer
    if (st.openFile(path_, readOnly, onDisk, kWriteBusyMillis) && readOnly) {
      st.closeDb();
      st.code = SQLITE_READONLY;
      st.error = "the store became read-only";
    }
  }
  if (st.db && st.writePending()) {
    if (retrying_)
      log("Settings: the store \"%s\" is written again (%zu values held were saved)", path_.c_str(), count);
    retrying_ = false;
    return;
  }
  const std::string error = st.error;
  switch (classify(st.code)) {
    case Failure::Corrupt:
      log("Settings: the store \"%s\" went bad while writing (%s)", path_.c_str(), error.c_str());
      recoverFromCorruption();
      return;
    case Failure::Locked:
      if (!retrying_)
        log("Settings: the store \"%s\" is locked by another process (%s); %zu values are held and written "
            "when the lock goes",
            path_.c_str(), error.c_str(), count);
      retrying_ = true;
      st.closeDb();
      return;
    case Failure::ReadOnly:
      log("Settings: the store \"%s\" cannot be written (%s); progress made now will not be saved",
          path_.c_str(), error.c_str());
      st.closeDb();
      mode_ = Mode::ReadOnly;
      return;
    default:
      if (!retrying_)
        log("Settings: cannot write the store \"%s\" (%s); %zu values are held and written with the next set",
            path_.c_str(), error.c_str(), count);
      retrying_ = true;
      st.closeDb();
  }
}

// The file went bad under us: keep it aside and write what we hold into a fresh store.
void Settings::recoverFromCorruption() {
  if (recovering_) return;
  recovering_ = true;
  Store& st = *store_;
  st.closeDb();
  const std::string backup = setAside(path_);
  bool readOnly = false;
  Store::ValueMap none;
  if (st.openFile(path_, readOnly, none) && !readOnly) {
    for (const auto& entry : st.values) st.pending.insert(entry.first);
    log("Settings: kept the bad store as \"%s\"; writing the %zu values held into a fresh one",
        backup.c_str(), st.values.size());
    writePending();
  } else {
    log("Settings: cannot start a fresh store \"%s\" (%s); values are kept in memory only", path_.c_str(),
        st.error.c_str());
    useMemoryOnly();
  }
  recovering_ = false;
}

void Settings::setBool(const std::string& key, bool value) {
  store(key, Value{ValueType::Bool, value ? 1 : 0, 0, {}});
}
void Settings::setInt(const std::string& key, int value) { store(key, Value{ValueType::Int, value, 0, {}}); }
void Settings::setFloat(const std::string& key, float value) {
  store(key, Value{ValueType::Float, 0, static_cast<double>(value), {}});
}
void Settings::setDouble(const std::string& key, double value) {
  store(key, Value{ValueType::Double, 0, value, {}});
}
void Settings::setString(const std::string& key, const std::string& value) {
  store(key, Value{ValueType::String, 0, 0, value});
}

}  // namespace pc
