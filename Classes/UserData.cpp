/*
 * Keeps the player's progress, boosts and volumes in pc::Settings behind one shared object. The
 * setters turn a number into decimal text, which SetValueByKey scrambles, stores and flushes; the
 * getters run the same scrambling over the stored text and parse the result. The first
 * sharedUserData call creates the object and runs InitData, which writes the starting values into
 * a store that has none yet.
 */
#include "UserData.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "EncrytionUtil.h"
#include "OpJni.h"
#include "engine/platform/Settings.h"

UserData* UserData::mUserData = nullptr;

namespace {

// The analytics event of a new highest level.
void sendMaxUnlockEvent(int level) { OpJni::onEvent("max_unlock_level", "max_unlock_level", level); }

// Builds the key of a numbered entry: "LEVEL_STAR_%d" with 12 gives "LEVEL_STAR_12". The longest
// prefix used here has 13 characters and an int adds at most 11, so 48 bytes hold the key with its
// terminator.
std::string keyOf(const char* format, int number) {
  char key[48];
  std::snprintf(key, sizeof key, format, number);
  return key;
}

std::string decimal(long value) { return std::to_string(value); }

}  // namespace

UserData* UserData::sharedUserData() {
  if (!mUserData) {
    mUserData = new UserData();
    mUserData->InitData();
  }
  return mUserData;
}

void UserData::InitData() {
  pc::Settings& store = pc::Settings::shared();
  // The flag limits the starting values to the first run; without it each launch would reset the
  // player's progress.
  if (!store.getBool("INIT_DATA", false)) {
    store.setBool("INIT_DATA", true);
    SetUnlockLevel(0);
    SetUserGold(0);
    SetUserLives(5);
    SetMaxLevelAnniValue(2);
    SetMusicValue(50);
    SetSoundValue(50);
  }
  // Reset on each launch, whether or not the store was already initialised.
  tempGold_ = 0;
}

void UserData::SetValueByKey(const char* key, const char* text) {
  std::string scrambled = text;
  // The range ends at the last character, so empty text passes -1 as its end.
  EncrytionUtil::XORM(scrambled, 0, static_cast<int>(scrambled.size()) - 1,
                      EncrytionUtil::progressKey().c_str());
  pc::Settings& store = pc::Settings::shared();
  store.setString(key, scrambled);
  store.flush();
}

long UserData::GetLongValueByKey(const char* key, const char* defaultText) {
  std::string text = pc::Settings::shared().getString(key, defaultText);
  EncrytionUtil::XORM(text, 0, static_cast<int>(text.size()) - 1, EncrytionUtil::progressKey().c_str());
  // strtol stops at the first character that is not part of a number and returns 0 if no digits
  // lead the text.
  return std::strtol(text.c_str(), nullptr, 10);
}

int UserData::GetValueByKey(const char* key, const char* defaultText) {
  long value = GetLongValueByKey(key, defaultText);
  // Clamps instead of letting the cast wrap: where long has 64 bits, 3000000000 becomes
  // 2147483647.
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// Each call sends the event, including the one InitData makes with level 0.
void UserData::SetUnlockLevel(int level) {
  SetValueByKey("UNLOCK_LEVEL", decimal(level).c_str());
  sendMaxUnlockEvent(level);
}
int UserData::GetUnlockLevel() { return GetValueByKey("UNLOCK_LEVEL", "0"); }

void UserData::SetUserGold(int gold) { SetValueByKey("USER_GOLD", decimal(gold).c_str()); }
int UserData::GetUserGold() { return GetValueByKey("USER_GOLD", "0"); }

// Lives are stored twice, scrambled and as plain RAW_ text. GetUserLives reads the scrambled
// entry, so changing the plain one alone does not alter the count here.
void UserData::SetUserLives(int lives) {
  SetValueByKey("USER_LIVES", decimal(lives).c_str());
  pc::Settings::shared().setString("RAW_USER_LIVES", decimal(lives));
  // SetValueByKey flushed before the plain copy was set, so that copy needs its own flush.
  pc::Settings::shared().flush();
}
int UserData::GetUserLives() { return GetValueByKey("USER_LIVES", "0"); }

void UserData::SetLastUseLifeTime(long seconds) {
  SetValueByKey("LAST_USE_LIVES_TIME", decimal(seconds).c_str());
  pc::Settings::shared().setString("RAW_LAST_USE_LIVES_TIME", decimal(seconds));
  pc::Settings::shared().flush();
}
// Read as a long, because GetValueByKey would clamp a seconds count beyond the int range.
long UserData::GetLastUseLifeTime() { return GetLongValueByKey("LAST_USE_LIVES_TIME", "0"); }

void UserData::SetConutStar(int stars) { SetValueByKey("COUNT_STAR", decimal(stars).c_str()); }
int UserData::GetCountStar() { return GetValueByKey("COUNT_STAR", "0"); }

void UserData::SetLevelStarNum(int level, int stars) {
  SetValueByKey(keyOf("LEVEL_STAR_%d", level).c_str(), decimal(stars).c_str());
}
int UserData::GetLevelStarNum(int level) { return GetValueByKey(keyOf("LEVEL_STAR_%d", level).c_str(), "0"); }

void UserData::SetLevelScore(int level, int score) {
  SetValueByKey(keyOf("LEVEL_SCORE_%d", level).c_str(), decimal(score).c_str());
}
int UserData::GetLevelScore(int level) { return GetValueByKey(keyOf("LEVEL_SCORE_%d", level).c_str(), "0"); }

void UserData::SetPropNum(int boost, int count) {
  SetValueByKey(keyOf("PROP_%d", boost).c_str(), decimal(count).c_str());
}
int UserData::GetPropNum(int boost) { return GetValueByKey(keyOf("PROP_%d", boost).c_str(), "0"); }

// Marks the level with "1"; a level's mark is its own entry, separate from its stars and score.
void UserData::SetLevelUnProp(int level) { SetValueByKey(keyOf("LEVEL_UNPROP_%d", level).c_str(), "1"); }
int UserData::GetLevelUnProp(int level) {
  return GetValueByKey(keyOf("LEVEL_UNPROP_%d", level).c_str(), "0");
}

void UserData::SetUnlockMap(int area) { SetValueByKey(keyOf("UNLOCK_MAP_%d", area).c_str(), "1"); }
int UserData::GetUnlockMap(int area) { return GetValueByKey(keyOf("UNLOCK_MAP_%d", area).c_str(), "0"); }

void UserData::SetLevelLayerY(int y) { SetValueByKey("LEVEL_LAYER_Y", decimal(y).c_str()); }
int UserData::GetLevelLayerY() { return GetValueByKey("LEVEL_LAYER_Y", "0"); }

void UserData::SetMaxLevelAnniValue(int level) {
  SetValueByKey("MAX_LEVEL_ANNI_VALUE", decimal(level).c_str());
}
int UserData::GetMaxLevelAnniValue() { return GetValueByKey("MAX_LEVEL_ANNI_VALUE", "0"); }

// A percentage: AppDelegate divides it by 100, so the starting value 50 plays at 0.5.
void UserData::SetMusicValue(int volume) { SetValueByKey("MUSIC_VALUE", decimal(volume).c_str()); }
int UserData::GetMusicValue() { return GetValueByKey("MUSIC_VALUE", "0"); }

void UserData::SetSoundValue(int volume) { SetValueByKey("SOUND_VALUE", decimal(volume).c_str()); }
int UserData::GetSoundValue() { return GetValueByKey("SOUND_VALUE", "0"); }
