/*
 * Checks, stores and reads back progress values, all driven by one table that gives each key its
 * storage kind. A key and its text are first matched against the table and checked for form, then
 * written through UserData or the plain settings store according to the kind. Reading walks the
 * same table and returns the stored keys as JSON, so a new key needs a row there before any of the
 * three operations knows it.
 */
#include "ProgressKeys.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/UserData.h"
#include "engine/core/Excerpt.h"
#include "engine/platform/Settings.h"

namespace sim {
namespace {

// Selects the storage route: the Scrambled kinds go through UserData's by-key calls, the Plain
// ones straight to pc::Settings. PlainText holds a number written as text.
enum class Kind { Scrambled, ScrambledLong, PlainText, PlainInt, PlainBool };

struct KeyInfo {
  const char* name;  // "%d" where the key carries a level, boost or area number
  Kind kind;
  int first = 0, last = 0;  // the numbers a "%d" key is read back for
};

// Limits only how far reading looks for level keys. The lookup does not compare a key's number
// with this range.
constexpr int kLevelsRead = 200;

const std::vector<KeyInfo>& keys() {
  static const std::vector<KeyInfo> kKeys = {
      {"UNLOCK_LEVEL", Kind::Scrambled},
      {"USER_GOLD", Kind::Scrambled},
      {"USER_LIVES", Kind::Scrambled},
      {"LAST_USE_LIVES_TIME", Kind::ScrambledLong},
      {"COUNT_STAR", Kind::Scrambled},
      {"LEVEL_STAR_%d", Kind::Scrambled, 1, kLevelsRead},
      {"LEVEL_SCORE_%d", Kind::Scrambled, 1, kLevelsRead},
      {"PROP_%d", Kind::Scrambled, 1, 3},
      {"LEVEL_UNPROP_%d", Kind::Scrambled, 1, kLevelsRead},
      {"UNLOCK_MAP_%d", Kind::Scrambled, 1, 10},
      {"LEVEL_LAYER_Y", Kind::Scrambled},
      {"MAX_LEVEL_ANNI_VALUE", Kind::Scrambled},
      {"MUSIC_VALUE", Kind::Scrambled},
      {"SOUND_VALUE", Kind::Scrambled},
      {"INIT_DATA", Kind::PlainBool},
      {"RAW_USER_LIVES", Kind::PlainText},
      {"RAW_LAST_USE_LIVES_TIME", Kind::PlainText},
      {"SELECTLEVE", Kind::PlainInt},
      {"HAS_PUSH_LIFE_RECOVER_MSG", Kind::PlainBool},
      {"LAST_PUSH_TIME", Kind::PlainText},
  };
  return kKeys;
}

// Accepts a sign, so "-5" passes, while "12x" fails because parsing stops at the x. Empty text is
// refused first, since strtoll would leave end on its terminator and it would look fully parsed.
bool isWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtoll(text.c_str(), &end, 10);
  return *end == '\0';
}

// The key's entry, matching "LEVEL_STAR_12" to "LEVEL_STAR_%d".
const KeyInfo* find(const std::string& key) {
  for (const KeyInfo& info : keys()) {
    const std::string name = info.name;
    const std::size_t slot = name.find("%d");
    // A row without a slot must match exactly. Otherwise the key needs the row's prefix and a
    // whole number after it, so "LEVEL_STAR_" alone finds nothing.
    if (slot == std::string::npos) {
      if (key == name) return &info;
    } else if (key.size() > slot && key.compare(0, slot, name, 0, slot) == 0 &&
               isWholeNumber(key.substr(slot))) {
      return &info;
    }
  }
  return nullptr;
}

Json::Value read(const std::string& key, Kind kind) {
  pc::Settings& store = pc::Settings::shared();
  UserData* user = UserData::sharedUserData();
  switch (kind) {
    case Kind::Scrambled:
      return user->GetValueByKey(key.c_str(), "0");
    case Kind::ScrambledLong:
      // The cast selects the 64-bit number type of Json::Value.
      return Json::Int64(user->GetLongValueByKey(key.c_str(), "0"));
    case Kind::PlainText:
      // Text with no leading number, including empty text, reads as 0.
      return Json::Int64(std::atoll(store.getString(key).c_str()));
    case Kind::PlainInt:
      return store.getInt(key);
    case Kind::PlainBool:
      return store.getBool(key);
  }
  return {};
}

}  // namespace

bool isProgressKey(const std::string& key, const std::string& value, std::string& why) {
  const KeyInfo* info = find(key);
  if (!info) {
    // An unknown key can be any text from the script, so it is passed through excerpt; the
    // messages below name a key that matched the table.
    why = "\"" + pc::excerpt(key) + "\" is not a progress key";
    return false;
  }
  if (info->kind == Kind::PlainBool) {
    if (value == "true" || value == "false" || value == "0" || value == "1") return true;
    why = key + " takes true or false";
    return false;
  }
  if (!isWholeNumber(value)) {
    why = key + " takes a whole number";
    return false;
  }
  return true;
}

void setProgress(const std::string& key, const std::string& value) {
  const KeyInfo* info = find(key);
  if (!info) return;
  UserData* user = UserData::sharedUserData();
  pc::Settings& store = pc::Settings::shared();
  // Storing the parsed number rather than the text evens out its spelling: "+007" is stored as
  // "7".
  const long long number = std::atoll(value.c_str());
  // These three keys have setters of their own and must be caught before the switch, which would
  // send them to the general SetValueByKey.
  if (key == "USER_LIVES") return user->SetUserLives(static_cast<int>(number));
  if (key == "LAST_USE_LIVES_TIME") return user->SetLastUseLifeTime(number);
  if (key == "UNLOCK_LEVEL") return user->SetUnlockLevel(static_cast<int>(number));
  switch (info->kind) {
    case Kind::Scrambled:
    case Kind::ScrambledLong:
      return user->SetValueByKey(key.c_str(), std::to_string(number).c_str());
    case Kind::PlainText:
      return store.setString(key, std::to_string(number));
    case Kind::PlainInt:
      return store.setInt(key, static_cast<int>(number));
    case Kind::PlainBool:
      return store.setBool(key, value == "true" || value == "1");
  }
}

Json::Value readProgress() {
  // Starting as an object makes an empty store come out as {} rather than null.
  Json::Value out(Json::objectValue);
  pc::Settings& store = pc::Settings::shared();
  for (const KeyInfo& info : keys()) {
    const std::string name = info.name;
    const std::size_t slot = name.find("%d");
    if (slot == std::string::npos) {
      // Keys not in the store are left out; reading them anyway would report the "0" default as if
      // it had been saved.
      if (store.contains(name)) out[name] = read(name, info.kind);
      continue;
    }
    // Tries each number in the row's range, so LEVEL_STAR_ is looked up from 1 to 200 and gaps are
    // skipped.
    for (int n = info.first; n <= info.last; ++n) {
      const std::string key = name.substr(0, slot) + std::to_string(n);
      if (store.contains(key)) out[key] = read(key, info.kind);
    }
  }
  return out;
}

}  // namespace sim
