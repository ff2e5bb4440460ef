// The settings store on SQLite. Values are cached in memory for reads; every set is one
// autocommitted statement in a WAL database with synchronous=FULL, so it is on disk when the
// call returns. Each row keeps its type beside the value: ints and bools as INTEGER, floats and
// doubles as REAL (a float widens to a double exactly), text as a BLOB so any bytes survive.
#include "engine/platform/Settings.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unordered_map>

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

bool isSetAsideError(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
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
  sqlite3* db = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* erase = nullptr;
  std::unordered_map<std::string, Value> values;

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

  bool exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
  }

  // Runs a query whose first column is text and returns its rows; false on error.
  bool textRows(const char* sql, std::vector<std::string>& rows, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db);
      return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
  }

  bool checkIntegrity(std::string& error) {
    std::vector<std::string> rows;
    if (!textRows("PRAGMA quick_check", rows, error)) return false;
    if (rows.size() == 1 && rows[0] == "ok") return true;
    error = rows.empty() ? "integrity check gave no answer" : "integrity check failed: " + rows[0];
    return false;
  }

  // An empty file is fresh; otherwise it must hold our table with our columns. Read-only, so
  // a file that is not ours reaches its backup untouched.
  bool inspectSchema(bool& fresh, std::string& error) {
    std::vector<std::string> tables;
    if (!textRows("SELECT name FROM sqlite_master WHERE type = 'table'", tables, error)) return false;
    fresh = tables.empty();
    if (fresh) return true;
    std::vector<std::string> columns;
    if (!textRows("SELECT name FROM pragma_table_info('settings')", columns, error)) return false;
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
      error = "not a settings store (wrong schema)";
      return false;
    }
    return true;
  }

  bool createSchema(std::string& error) {
    return exec(
        "BEGIN; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "PRAGMA user_version = 1; COMMIT;",
        error);
  }

  bool load(std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &stmt, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db);
      return false;
    }
    int rc, skipped = 0;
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
      values[reinterpret_cast<const char*>(key)] = std::move(v);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
      error = sqlite3_errmsg(db);
      return false;
    }
    if (skipped > 0) log("Settings: skipped %d unreadable entries", skipped);
    return true;
  }

  // Opens the file as a settings store and loads it; false (with the reason) when unusable.
  bool openFile(const std::string& path, std::string& error) {
    closeDb();
    values.clear();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      error = db ? sqlite3_errmsg(db) : "out of memory";
      closeDb();
      return false;
    }
    sqlite3_busy_timeout(db, 2000);
    std::vector<std::string> mode;
    bool fresh = false;
    const bool ok = checkIntegrity(error) && inspectSchema(fresh, error) &&
                    textRows("PRAGMA journal_mode = WAL", mode, error) &&
                    exec("PRAGMA synchronous = FULL", error) && (!fresh || createSchema(error)) &&
                    load(error) && prepare(error);
    if (!ok) closeDb();
    return ok;
  }

  bool prepare(std::string& error) {
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?, ?, ?)", -1, &put,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM settings WHERE key = ?", -1, &erase, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db);
      return false;
    }
    return true;
  }

  // Writes one value as its own transaction; returns the SQLite result code.
  int write(const std::string& key, const Value& v) {
    sqlite3_reset(put);
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(put, 2, static_cast<int>(v.type));
    switch (v.type) {
      case ValueType::Bool:
      case ValueType::Int:
        sqlite3_bind_int64(put, 3, v.integer);
        break;
      case ValueType::Float:
      case ValueType::Double:
        sqlite3_bind_double(put, 3, v.real);
        break;
      case ValueType::String:
        sqlite3_bind_blob(put, 3, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
        break;
    }
    const int rc = sqlite3_step(put);
    sqlite3_reset(put);
    return rc;
  }

  int removeRow(const std::string& key) {
    sqlite3_reset(erase);
    sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(erase);
    sqlite3_reset(erase);
    return rc;
  }
};

Settings& Settings::shared() {
  static Settings instance;
  return instance;
}

Settings::Settings() : store_(std::make_unique<Store>()) {}
Settings::~Settings() = default;

bool Settings::open(const std::string& path) {
  close();
  path_ = path;
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::string error;
  if (store_->openFile(path, error)) return true;
  const std::string backup = setAside(path);
  std::string freshError;
  if (store_->openFile(path, freshError)) {
    log("Settings: the store \"%s\" could not be used (%s); kept it as \"%s\" and started a fresh one",
        path.c_str(), error.c_str(), backup.c_str());
    return true;
  }
  log("Settings: cannot open the store \"%s\" (%s); values are kept in memory only", path.c_str(),
      freshError.c_str());
  return false;
}

void Settings::close() {
  store_->closeDb();
  store_->values.clear();
  path_.clear();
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
  Value& slot = store_->values[key];
  slot = std::move(value);
  if (!store_->db) return;
  const int rc = store_->write(key, slot);
  if (rc == SQLITE_DONE) return;
  log("Settings: cannot write \"%s\": %s", key.c_str(), sqlite3_errstr(rc));
  if (isSetAsideError(rc)) recoverFromCorruption();
}

// The file went bad under us: keep it aside and write what we hold into a fresh store.
void Settings::recoverFromCorruption() {
  if (recovering_) return;
  recovering_ = true;
  auto held = store_->values;
  const std::string path = path_;
  open(path);
  for (const auto& [key, value] : held) store(key, value);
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

void Settings::remove(const std::string& key) {
  store_->values.erase(key);
  if (!store_->db) return;
  const int rc = store_->removeRow(key);
  if (rc != SQLITE_DONE) log("Settings: cannot remove \"%s\": %s", key.c_str(), sqlite3_errstr(rc));
}

}  // namespace pc
