/*
 * Keeps the player's progress in the shared settings store as decimal numbers scrambled with the
 * progress key. The setters pass through SetValueByKey, which scrambles, stores and flushes; the
 * getters undo that through GetValueByKey or GetLongValueByKey and clamp the result, so range
 * limits apply on reading, not on writing. The first call of sharedUserData creates the object and
 * runs InitData, which checks that the stored numbers fit the key before it writes any, then fills
 * in missing first-run values.
 */
#include "data/UserData.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/OpJni.h"
#include "data/EncrytionUtil.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

UserData* UserData::mUserData = nullptr;

namespace {

// A plain value: the check value of the scrambling key the store's numbers were written with.
constexpr const char* kKeyCheck = "SCRAMBLE_CHECK";

// The analytics event of a new highest level.
void sendMaxUnlockEvent(int level) { OpJni::onEvent("max_unlock_level", "max_unlock_level", level); }

std::string keyOf(const char* format, int number) {
  char key[48];
  std::snprintf(key, sizeof key, format, number);
  return key;
}

std::string decimal(int64_t value) { return std::to_string(value); }

// An optional minus sign and one or more digits, nothing else.
bool isDecimal(const std::string& text) {
  const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

// Scrambled with a five-letter key, no character of a number is a digit: stored text that is a
// plain number was stored in the clear (by a build that ran without a key) and reads as it is.
std::string descrambled(std::string text) {
  if (!isDecimal(text))
    EncrytionUtil::XORM(text, 0, static_cast<int>(text.size()) - 1, EncrytionUtil::progressKey().c_str());
  return text;
}

// The numbers the first run writes.
const char* const kFirstRunKeys[] = {"UNLOCK_LEVEL",         "USER_GOLD",   "USER_LIVES",
                                     "MAX_LEVEL_ANNI_VALUE", "MUSIC_VALUE", "SOUND_VALUE"};

}  // namespace

UserData* UserData::sharedUserData() {
  if (!mUserData) {
    // Assigned before InitData runs, so a call back into this function from there would get the
    // same object and not start a second one.
    mUserData = new UserData();
    mUserData->InitData();
  }
  return mUserData;
}

void UserData::InitData() {
  pc::Settings& store = pc::Settings::shared();
  // Has to come before the writes below: they would add values made with the current key to a
  // store whose numbers may need another one.
  if (!writtenWithKeyInUse())
    store.detach("its numbers were scrambled with another key than the one in use; fix " +
                 std::string(EncrytionUtil::kConfigFile) + " to play on with them");
  bool firstRunDone = store.getBool("INIT_DATA", false);
  // The flag alone is not enough; with even one of the six keys absent, the first-run path runs
  // again and fills that gap.
  for (const char* key : kFirstRunKeys) firstRunDone = firstRunDone && store.contains(key);
  if (!firstRunDone) {
    writeFirstRunValues();
  } else if (!store.contains(kKeyCheck)) {
    store.setString(kKeyCheck, EncrytionUtil::keyCheck(EncrytionUtil::progressKey()));
  }
  tempGold_ = 0;
}

bool UserData::writtenWithKeyInUse() {
  pc::Settings& store = pc::Settings::shared();
  const std::string check = EncrytionUtil::keyCheck(EncrytionUtil::progressKey());
  if (store.contains(kKeyCheck)) {
    if (store.getString(kKeyCheck) == check) return true;
    pc::log(
        "progress store: its numbers were scrambled with another key (check value %s, the key in use "
        "gives %s)",
        store.getString(kKeyCheck).c_str(), check.c_str());
    return false;
  }
  // A store from before check values were kept: its numbers must read as numbers.
  for (const char* key : kFirstRunKeys) {
    if (store.contains(key) && !isDecimal(descrambled(store.getString(key)))) {
      pc::log("progress store: \"%s\" does not read as a number with the scrambling key in use", key);
      return false;
    }
  }
  return true;
}

// Every first-run value the store lacks, with the check value and the flag, in one transaction:
// a kill leaves all of them or none, and values already there (coins, the unlocked level) stay.
void UserData::writeFirstRunValues() {
  pc::Settings& store = pc::Settings::shared();
  // Taken before the transaction, which creates the key; the event at the end still needs the
  // earlier answer.
  const bool unlockAbsent = !store.contains("UNLOCK_LEVEL");
  store.writeTogether([&] {
    auto absent = [&](const char* key) { return !store.contains(key); };
    if (absent(kKeyCheck)) store.setString(kKeyCheck, EncrytionUtil::keyCheck(EncrytionUtil::progressKey()));
    // SetUnlockLevel would send the event inside the transaction, so the value is written directly
    // and the event follows afterwards.
    if (unlockAbsent) SetValueByKey("UNLOCK_LEVEL", "0");
    if (absent("USER_GOLD")) SetUserGold(0);
    if (absent("USER_LIVES")) SetUserLives(5);
    if (absent("MAX_LEVEL_ANNI_VALUE")) SetMaxLevelAnniValue(2);
    if (absent("MUSIC_VALUE")) SetMusicValue(50);
    if (absent("SOUND_VALUE")) SetSoundValue(50);
    store.setBool("INIT_DATA", true);
  });
  if (unlockAbsent) sendMaxUnlockEvent(0);
}

void UserData::SetValueByKey(const char* key, const char* text) {
  std::string scrambled = text;
  // The same XORM call with the same key also restores the text in descrambled, so a change to
  // either one has to be made in both.
  EncrytionUtil::XORM(scrambled, 0, static_cast<int>(scrambled.size()) - 1,
                      EncrytionUtil::progressKey().c_str());
  pc::Settings& store = pc::Settings::shared();
  store.setString(key, scrambled);
  store.flush();
}

int64_t UserData::GetLongValueByKey(const char* key, const char* defaultText) {
  // The default passes through descrambled too, and survives because a plain number such as "0" is
  // left as it is. Text that does not start with a number gives 0, and a number too large for 64
  // bits gives the nearest limit.
  return std::strtoll(descrambled(pc::Settings::shared().getString(key, defaultText)).c_str(), nullptr, 10);
}

int UserData::GetValueByKey(const char* key, const char* defaultText) {
  const int64_t value = GetLongValueByKey(key, defaultText);
  // Limits instead of truncating: a stored 3000000000 reads as 2147483647, where a bare cast would
  // give a negative number.
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// Each call sends the event, whether or not the level is higher than the stored one.
void UserData::SetUnlockLevel(int level) {
  SetValueByKey("UNLOCK_LEVEL", decimal(level).c_str());
  sendMaxUnlockEvent(level);
}
int UserData::GetUnlockLevel() { return std::clamp(GetValueByKey("UNLOCK_LEVEL", "0"), 0, kHighestLevel); }

void UserData::SetUserGold(int gold) { SetValueByKey("USER_GOLD", decimal(gold).c_str()); }
int UserData::GetUserGold() { return std::clamp(GetValueByKey("USER_GOLD", "0"), 0, kMostGold); }

void UserData::SetUserLives(int lives) {
  SetValueByKey("USER_LIVES", decimal(lives).c_str());
  // A second copy, in the clear. SetValueByKey flushed before this one was written, hence the
  // flush below; GetUserLives reads only the scrambled one.
  pc::Settings::shared().setString("RAW_USER_LIVES", decimal(lives));
  pc::Settings::shared().flush();
}
int UserData::GetUserLives() { return std::clamp(GetValueByKey("USER_LIVES", "0"), 0, kMostLives); }

void UserData::SetLastUseLifeTime(int64_t seconds) {
  SetValueByKey("LAST_USE_LIVES_TIME", decimal(seconds).c_str());
  pc::Settings::shared().setString("RAW_LAST_USE_LIVES_TIME", decimal(seconds));
  pc::Settings::shared().flush();
}
int64_t UserData::GetLastUseLifeTime() {
  // Seconds keep their 64 bits here; GetValueByKey would cap them at 2147483647.
  return std::clamp(GetLongValueByKey("LAST_USE_LIVES_TIME", "0"), int64_t{0}, kLatestLifeTime);
}

// A stored total of its own: SetLevelStarNum does not update it, so whoever changes a level's
// stars has to set this too.
void UserData::SetConutStar(int stars) { SetValueByKey("COUNT_STAR", decimal(stars).c_str()); }
int UserData::GetCountStar() {
  return std::clamp(GetValueByKey("COUNT_STAR", "0"), 0, kMostStars * kHighestLevel);
}

void UserData::SetLevelStarNum(int level, int stars) {
  // keyOf gives "LEVEL_STAR_12" for level 12. The temporary strings live until the end of the full
  // expression, so their c_str() pointers stay valid during the call.
  SetValueByKey(keyOf("LEVEL_STAR_%d", level).c_str(), decimal(stars).c_str());
}
int UserData::GetLevelStarNum(int level) {
  return std::clamp(GetValueByKey(keyOf("LEVEL_STAR_%d", level).c_str(), "0"), 0, kMostStars);
}

void UserData::SetLevelScore(int level, int score) {
  SetValueByKey(keyOf("LEVEL_SCORE_%d", level).c_str(), decimal(score).c_str());
}
int UserData::GetLevelScore(int level) {
  return std::clamp(GetValueByKey(keyOf("LEVEL_SCORE_%d", level).c_str(), "0"), 0, kHighestScore);
}

void UserData::SetPropNum(int boost, int count) {
  SetValueByKey(keyOf("PROP_%d", boost).c_str(), decimal(count).c_str());
}
int UserData::GetPropNum(int boost) {
  return std::clamp(GetValueByKey(keyOf("PROP_%d", boost).c_str(), "0"), 0, kMostBoosts);
}

void UserData::SetLevelUnProp(int level) { SetValueByKey(keyOf("LEVEL_UNPROP_%d", level).c_str(), "1"); }
int UserData::GetLevelUnProp(int level) {
  return std::clamp(GetValueByKey(keyOf("LEVEL_UNPROP_%d", level).c_str(), "0"), 0, 1);
}

void UserData::SetUnlockMap(int area) { SetValueByKey(keyOf("UNLOCK_MAP_%d", area).c_str(), "1"); }
int UserData::GetUnlockMap(int area) {
  return std::clamp(GetValueByKey(keyOf("UNLOCK_MAP_%d", area).c_str(), "0"), 0, 1);
}

void UserData::SetLevelLayerY(int y) { SetValueByKey("LEVEL_LAYER_Y", decimal(y).c_str()); }

void UserData::SetMaxLevelAnniValue(int level) {
  SetValueByKey("MAX_LEVEL_ANNI_VALUE", decimal(level).c_str());
}
int UserData::GetMaxLevelAnniValue() {
  return std::clamp(GetValueByKey("MAX_LEVEL_ANNI_VALUE", "0"), 0, kHighestLevel + 2);
}

void UserData::SetMusicValue(int volume) { SetValueByKey("MUSIC_VALUE", decimal(volume).c_str()); }
// An absent key reads as 0 here; the starting 50 exists only because the first run writes it.
int UserData::GetMusicValue() { return std::clamp(GetValueByKey("MUSIC_VALUE", "0"), 0, kLoudest); }

void UserData::SetSoundValue(int volume) { SetValueByKey("SOUND_VALUE", decimal(volume).c_str()); }
int UserData::GetSoundValue() { return std::clamp(GetValueByKey("SOUND_VALUE", "0"), 0, kLoudest); }
