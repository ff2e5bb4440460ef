// The settings store: typed key-value pairs on SQLite, each set written through at once as its
// own durable transaction (a process killed at any moment keeps every value whose set returned).
// A store that cannot be opened or is corrupt is moved aside as "<file>.corrupt-<n>" and a fresh
// one is used, with a logged error: the game always starts.
//
//   pc::Settings& s = pc::Settings::shared();
//   s.open("/home/me/.local/share/petchain/settings.db");
//   s.setInt("GOLD", 120);
//   int gold = s.getInt("GOLD", 0);
#pragma once

#include <memory>
#include <string>

namespace pc {

class Settings {
 public:
  static Settings& shared();

  // Opens (creating if needed) the store at `path`; closes any store open before.
  // Returns false only when not even a fresh store could be made (then values live in memory).
  bool open(const std::string& path);
  void close();
  const std::string& path() const { return path_; }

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
  void recoverFromCorruption();
  std::unique_ptr<Store> store_;
  std::string path_;
  bool recovering_ = false;
};

}  // namespace pc
