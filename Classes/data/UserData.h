// The player's saved progress: unlocked levels, stars and best scores, coins, lives and the lives
// clock, owned boosts, map markers and the two volumes. Nothing is cached: every getter reads the
// engine's settings store and every setter writes it at once, numbers as decimal text scrambled
// with EncrytionUtil::XORM. The store keeps a check value of the key beside them
// ("SCRAMBLE_CHECK"). Two values live only in memory: the selected level and a temporary
// coin amount.
//
//   UserData* user = UserData::sharedUserData();   // first call: first-run values on a fresh store
//   user->SetUserGold(user->GetUserGold() + 70);
//   user->selectedLevel = 12;
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

class UserData : public pc::Ref {
 public:
  // The ranges the typed getters bring stored values into: the store may hold anything (an edited
  // or damaged file), and the map, the dialogs and the lives clock count on these. The raw
  // GetValueByKey reads a value as it is stored.
  static constexpr int kHighestLevel = 180;
  static constexpr int kMostStars = 3;  // of one level
  static constexpr int kMostLives = 5;
  static constexpr int kMostGold = 2000000000;  // leaves room below the integer limit for credits
  static constexpr int kHighestScore = 2000000000;
  static constexpr int kMostBoosts = 9999;  // of one kind
  static constexpr int kLoudest = 100;
  static constexpr int64_t kLatestLifeTime = int64_t{1} << 40;  // seconds; past any clock, far from overflow

  // The game's one instance, created (and InitData run) on first call.
  static UserData* sharedUserData();

  // The game uses sharedUserData(); a separate instance behaves like a new start of the process
  // on the same store.
  UserData() = default;

  // Writes the first-run values the store lacks (all at once: a kill leaves all or none) and
  // resets the temporary gold. A store whose numbers were scrambled with another key than the
  // one in use is left as it is: the game plays on values in memory, with a logged error.
  void InitData();

  int selectedLevel = 1;  // the level being played or about to be played; never stored

  void SetTempGold(int gold) { tempGold_ = gold; }
  int GetTempGold() const { return tempGold_; }

  // Highest level passed; also sends the "max_unlock_level" analytics event.
  void SetUnlockLevel(int level);
  int GetUnlockLevel();
  void SetUserGold(int gold);
  int GetUserGold();
  // Also writes the plain twin "RAW_USER_LIVES".
  void SetUserLives(int lives);
  int GetUserLives();
  // Seconds of the wall clock from which the next life is counted; also writes the plain twin
  // "RAW_LAST_USE_LIVES_TIME".
  void SetLastUseLifeTime(int64_t seconds);
  int64_t GetLastUseLifeTime();
  void SetConutStar(int stars);
  int GetCountStar();
  void SetLevelStarNum(int level, int stars);
  int GetLevelStarNum(int level);
  void SetLevelScore(int level, int score);
  int GetLevelScore(int level);
  void SetPropNum(int boost, int count);
  int GetPropNum(int boost);
  // Marks the boost introduced at `level` as presented (always stores 1).
  void SetLevelUnProp(int level);
  int GetLevelUnProp(int level);
  // Marks the gate after map area `area` as opened with coins (always stores 1).
  void SetUnlockMap(int area);
  int GetUnlockMap(int area);
  void SetLevelLayerY(int y);
  void SetMaxLevelAnniValue(int level);
  int GetMaxLevelAnniValue();
  void SetMusicValue(int volume);
  int GetMusicValue();
  void SetSoundValue(int volume);
  int GetSoundValue();

  // Scrambles `text` and stores it under `key`.
  void SetValueByKey(const char* key, const char* text);
  // Descrambles the text under `key` (or `defaultText`) and reads its leading decimal number.
  int GetValueByKey(const char* key, const char* defaultText);
  // The same as a 64-bit number: wall-clock seconds pass 2^31 in 2038.
  int64_t GetLongValueByKey(const char* key, const char* defaultText);

 private:
  bool writtenWithKeyInUse();
  void writeFirstRunValues();
  static UserData* mUserData;
  int tempGold_ = 0;
};
