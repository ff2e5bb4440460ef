// The progress store: first run and later starts (all or nothing under a kill, never over values
// already there), the scrambled keys and the check value of their key, the plain twins of lives
// and time, the analytics event of a new highest level, the scrambling routine and coin credits.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "FaultyDisk.h"
#include "data/BuyGoldData.h"
#include "data/EncrytionUtil.h"
#include "data/UserData.h"
#include "data_files.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/HostCall.h"

namespace {

using data_test::DataTest;

// The tests drive UserData, which keeps its values in the shared settings store, scrambled by
// EncrytionUtil, and reports new unlocked levels through the shared host calls. This fixture adds
// a recording host table to DataTest, so a test can see which events went out and in what order
// with the store. Tests usually write through one UserData and read through another or straight
// from the store, which shows what was really stored. Store, scrambling key and host backend are
// shared state: a key change takes effect through reloadProgressKey(), and a store is closed
// before it is reopened or a child process is forked.
class Progress : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    pc::HostCalls::shared().setBackend(&host_);
  }
  void TearDown() override {
    // The backend is a pointer into this fixture and the shared HostCalls outlives it, so it has
    // to be taken back before host_ is destroyed.
    pc::HostCalls::shared().setBackend(nullptr);
    DataTest::TearDown();
  }
  // The values of every "max_unlock_level" event sent so far.
  std::vector<int> unlockEvents() const {
    std::vector<int> values;
    const pc::HostMethod onEvent{"com/norvik/fizzlet/Fizzlet", "onEvent",
                                 "(Ljava/lang/String;Ljava/lang/String;I)V"};
    for (const auto& call : host_.calls()) {
      // The argument count is checked first because the lines below index up to args[2], and
      // std::get throws if that value is not an int.
      if (!(call.method == onEvent) || call.args.size() != 3) continue;
      if (call.args[0] == pc::HostValue(std::string("max_unlock_level")) &&
          call.args[1] == pc::HostValue(std::string("max_unlock_level")))
        values.push_back(std::get<int>(call.args[2]));
    }
    return values;
  }
  pc::HostCallTable host_;
};

TEST_F(Progress, FreshStoreThenSecondStart) {
  pc::RefPtr<UserData> first(new UserData());
  // This gives up the reference that came with new and leaves the RefPtr as the only owner;
  // without it the object would never be freed.
  first->release();
  // Set before InitData so that the 0 expected below shows that InitData clears it.
  first->SetTempGold(40);
  first->InitData();
  EXPECT_EQ(first->GetUnlockLevel(), 0);
  EXPECT_EQ(first->GetUserGold(), 0);
  EXPECT_EQ(first->GetUserLives(), 5);
  EXPECT_EQ(first->GetMusicValue(), 50);
  EXPECT_EQ(first->GetSoundValue(), 50);
  EXPECT_EQ(first->GetMaxLevelAnniValue(), 2);
  EXPECT_EQ(first->GetCountStar(), 0);
  EXPECT_EQ(first->GetLastUseLifeTime(), 0);
  EXPECT_EQ(first->GetLevelStarNum(7), 0);
  EXPECT_EQ(first->GetPropNum(1), 0);
  EXPECT_EQ(first->GetUnlockMap(1), 0);
  EXPECT_EQ(first->selectedLevel, 1);
  EXPECT_EQ(first->GetTempGold(), 0);
  EXPECT_TRUE(pc::Settings::shared().getBool("INIT_DATA"));
  // The first run stores the unlocked level 0 and sends its event for it, exactly once.
  EXPECT_EQ(unlockEvents(), std::vector<int>{0});

  first->SetUserGold(250);
  first->SetUnlockLevel(9);
  // SetUnlockLevel(9) has just sent an event; clearing it lets the last check see only what the
  // second start does, which must be no host call at all.
  host_.clearCalls();
  pc::RefPtr<UserData> second(new UserData());
  second->release();
  second->InitData();
  EXPECT_EQ(second->GetUserGold(), 250);
  EXPECT_EQ(second->GetUnlockLevel(), 9);
  EXPECT_EQ(second->GetUserLives(), 5);
  EXPECT_TRUE(host_.calls().empty());
}

TEST_F(Progress, ValuesRoundTripScrambled) {
  pc::RefPtr<UserData> user(new UserData());
  user->release();
  const int values[] = {-5, 0, 7, 1700, 2147483647, -2147483647 - 1};
  for (int value : values) {
    SCOPED_TRACE(value);
    user->SetUserGold(value);
    EXPECT_EQ(user->GetValueByKey("USER_GOLD", "0"), value);
    const std::string stored = pc::Settings::shared().getString("USER_GOLD");
    EXPECT_EQ(stored.size(), std::to_string(value).size());
    for (char c : stored) EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(c))) << stored;
  }
  user->SetLevelStarNum(12, 3);
  user->SetLevelScore(12, 45000);
  user->SetPropNum(2, 4);
  user->SetLevelUnProp(19);
  user->SetUnlockMap(3);
  EXPECT_EQ(user->GetLevelStarNum(12), 3);
  EXPECT_EQ(user->GetLevelStarNum(13), 0);
  EXPECT_EQ(user->GetLevelScore(12), 45000);
  EXPECT_EQ(user->GetPropNum(2), 4);
  EXPECT_EQ(user->GetLevelUnProp(19), 1);
  EXPECT_EQ(user->GetUnlockMap(3), 1);
  EXPECT_TRUE(pc::Settings::shared().contains("LEVEL_SCORE_12"));
  EXPECT_TRUE(pc::Settings::shared().contains("UNLOCK_MAP_3"));
}

// Whatever the store holds, each getter gives a value in its range: no negative coins, no seventh
// star, no level beyond the last, nothing near the integer limits for the map and clocks to add to.
TEST_F(Progress, StoredValuesAreReadIntoTheirRanges) {
  pc::RefPtr<UserData> user(new UserData());
  user->release();
  struct Case {
    const char* key;
    const char* stored;
    long (*get)(UserData&);
    long expected;
  };
  const Case cases[] = {
      {"UNLOCK_LEVEL", "-7", [](UserData& u) -> long { return u.GetUnlockLevel(); }, 0},
      {"UNLOCK_LEVEL", "99999", [](UserData& u) -> long { return u.GetUnlockLevel(); }, 180},
      {"USER_GOLD", "-40", [](UserData& u) -> long { return u.GetUserGold(); }, 0},
      {"USER_GOLD", "2147483647", [](UserData& u) -> long { return u.GetUserGold(); }, 2000000000},
      {"USER_LIVES", "-2147483648", [](UserData& u) -> long { return u.GetUserLives(); }, 0},
      {"USER_LIVES", "9", [](UserData& u) -> long { return u.GetUserLives(); }, 5},
      {"LAST_USE_LIVES_TIME", "-9223372036854775808",
       [](UserData& u) -> long { return u.GetLastUseLifeTime(); }, 0},
      {"LAST_USE_LIVES_TIME", "9223372036854775807",
       [](UserData& u) -> long { return u.GetLastUseLifeTime(); }, UserData::kLatestLifeTime},
      {"COUNT_STAR", "2147483647", [](UserData& u) -> long { return u.GetCountStar(); }, 540},
      {"LEVEL_STAR_4", "7", [](UserData& u) -> long { return u.GetLevelStarNum(4); }, 3},
      {"LEVEL_STAR_4", "-1", [](UserData& u) -> long { return u.GetLevelStarNum(4); }, 0},
      {"LEVEL_SCORE_4", "-100", [](UserData& u) -> long { return u.GetLevelScore(4); }, 0},
      {"PROP_2", "2147483647", [](UserData& u) -> long { return u.GetPropNum(2); }, 9999},
      {"LEVEL_UNPROP_12", "5", [](UserData& u) -> long { return u.GetLevelUnProp(12); }, 1},
      {"UNLOCK_MAP_1", "-3", [](UserData& u) -> long { return u.GetUnlockMap(1); }, 0},
      {"MAX_LEVEL_ANNI_VALUE", "2147483647", [](UserData& u) -> long { return u.GetMaxLevelAnniValue(); },
       182},
      {"MUSIC_VALUE", "250", [](UserData& u) -> long { return u.GetMusicValue(); }, 100},
      {"SOUND_VALUE", "-1", [](UserData& u) -> long { return u.GetSoundValue(); }, 0},
      {"USER_GOLD", "120", [](UserData& u) -> long { return u.GetUserGold(); }, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    user->SetValueByKey(c.key, c.stored);
    EXPECT_EQ(c.get(*user), c.expected);
  }
}

TEST_F(Progress, LivesAndTimeWriteTheirPlainTwins) {
  pc::RefPtr<UserData> user(new UserData());
  user->release();
  user->SetUserLives(3);
  user->SetLastUseLifeTime(1700000123L);
  pc::Settings& store = pc::Settings::shared();
  EXPECT_EQ(store.getString("RAW_USER_LIVES"), "3");
  EXPECT_EQ(store.getString("RAW_LAST_USE_LIVES_TIME"), "1700000123");
  // The scrambled value stays under its own key next to the plain one, and the getters must return
  // the same number that the twin shows.
  EXPECT_NE(store.getString("USER_LIVES"), "3");
  EXPECT_EQ(user->GetUserLives(), 3);
  EXPECT_EQ(user->GetLastUseLifeTime(), 1700000123L);
}

TEST_F(Progress, UnlockLevelSendsItsAnalyticsEventAfterStoring) {
  pc::RefPtr<UserData> user(new UserData());
  user->release();
  // The handler reads the level back while the event is being sent. Had the event gone out before
  // the write, the second call would leave 21 here instead of 22.
  int storedWhenSent = -1;
  host_.registerMethod({"com/norvik/fizzlet/Fizzlet", "onEvent", "(Ljava/lang/String;Ljava/lang/String;I)V"},
                       [&](const pc::HostArgs&) { storedWhenSent = user->GetUnlockLevel(); });
  user->SetUnlockLevel(21);
  user->SetUnlockLevel(22);
  EXPECT_EQ(unlockEvents(), (std::vector<int>{21, 22}));
  EXPECT_EQ(storedWhenSent, 22);
  user->SetUserGold(5);  // other values send nothing
  EXPECT_EQ(unlockEvents().size(), 2u);
}

TEST(Scrambling, TwiceGivesBackAndRefusals) {
  const std::string plain = "-1234567890";
  std::string text = plain;
  // The end index is inclusive, hence size minus one: these 11 characters are the range 0 to 10,
  // longer than the five-letter key.
  ASSERT_EQ(EncrytionUtil::XORM(text, 0, static_cast<int>(text.size()) - 1, "qvtmk"), 0);
  EXPECT_NE(text, plain);
  EXPECT_EQ(text.size(), plain.size());
  ASSERT_EQ(EncrytionUtil::XORM(text, 0, static_cast<int>(text.size()) - 1, "qvtmk"), 0);
  EXPECT_EQ(text, plain);

  // A byte equal to the key's byte would become zero: it stays as it is.
  std::string same = "qa";
  // With q against q the XOR is 0, which would put a zero byte into the text, so that byte is
  // skipped. The second byte does change: 'a' with 'q' is 0x61 ^ 0x71 = 0x10. A skipped byte still
  // equals the key's byte on the next pass and is skipped again, so scrambling twice still gives
  // the text back.
  EncrytionUtil::XORM(same, 0, 1, "qq");
  EXPECT_EQ(same[0], 'q');
  EXPECT_EQ(same.size(), 2u);

  // A refused call returns -1 and leaves the text alone. For "123" the last valid end is 2, so 3
  // is refused; for an empty text the usual size minus one gives -1, which is refused too.
  struct Refusal {
    const char* name;
    std::string text;
    int begin, end;
    const char* key;
  } refusals[] = {
      {"empty key", "123", 0, 2, ""},
      {"null key", "123", 0, 2, nullptr},
      {"negative begin", "123", -1, 2, "abcde"},
      {"begin after end", "123", 2, 1, "abcde"},
      {"end at the length", "123", 0, 3, "abcde"},
      {"empty text", "", 0, -1, "abcde"},
  };
  for (Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // XORM works in place, so the text has to be copied before the call to be compared after it.
    const std::string before = r.text;
    EXPECT_EQ(EncrytionUtil::XORM(r.text, r.begin, r.end, r.key), -1);
    EXPECT_EQ(r.text, before);
  }
}

TEST_F(Progress, ScrambleKeyComesFromTheResourcesConfiguration) {
  // The key is held between uses, so it is reloaded here to come from the current search folders
  // and not from an earlier test.
  EncrytionUtil::reloadProgressKey();
  EXPECT_EQ(EncrytionUtil::progressKey(), "qvtmk");

  struct Broken {
    const char* name;
    const char* text;  // nullptr = no file
  } broken[] = {{"missing", nullptr},
                {"not JSON", "scrambleKey=qvtmk"},
                {"too short", R"({"scrambleKey": "abc"})"},
                {"not lowercase", R"({"scrambleKey": "AB1DE"})"},
                {"wrong type", R"({"scrambleKey": 12345})"}};
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.name);
    // Old log lines are dropped so that the check for config/progress.json can only be met by this
    // round's reload.
    lines_.clear();
    // Searching only the temporary folder keeps the authored configuration from being found, and
    // the removal below takes away the file of the previous round.
    pc::FileUtils::shared().setSearchFolders({folder_.path()});
    std::filesystem::remove(folder_.file(EncrytionUtil::kConfigFile));
    if (b.text) writeResource(EncrytionUtil::kConfigFile, b.text);
    EncrytionUtil::reloadProgressKey();
    EXPECT_EQ(EncrytionUtil::progressKey(), EncrytionUtil::kDefaultKey);
    EXPECT_TRUE(logged("config/progress.json"));
    // Without a usable setting the default key scrambles (it used to be none: plain text that the
    // next start with the setting back read as 0).
    pc::RefPtr<UserData> user(new UserData());
    user->release();
    user->SetUserGold(321);
    EXPECT_NE(pc::Settings::shared().getString("USER_GOLD"), "321");
    EXPECT_EQ(user->GetUserGold(), 321);
  }
  // The key is shared by the whole process, so the authored folder is searched again and the key
  // reloaded; this also shows that a fallback to the default key is not final.
  pc::FileUtils::shared().setSearchFolders({PETCHAIN_AUTHORED_DIR});
  EncrytionUtil::reloadProgressKey();
  EXPECT_EQ(EncrytionUtil::progressKey(), "qvtmk");
}

// The first run's values: all there or, when the run never finished, none.
void expectFirstRunWholeOrAbsent(const std::string& when) {
  SCOPED_TRACE(when);
  pc::Settings& store = pc::Settings::shared();
  const char* keys[] = {"UNLOCK_LEVEL", "USER_GOLD",   "USER_LIVES",     "RAW_USER_LIVES",
                        "MUSIC_VALUE",  "SOUND_VALUE", "SCRAMBLE_CHECK", "MAX_LEVEL_ANNI_VALUE"};
  // The flag decides which of the two outcomes must hold: without it not one of the values may
  // exist, with it all of them must.
  if (!store.contains("INIT_DATA")) {
    for (const char* key : keys) EXPECT_FALSE(store.contains(key)) << key << " without the first-run flag";
    return;
  }
  for (const char* key : keys) EXPECT_TRUE(store.contains(key)) << key << " missing after the first run";
  // This reader never calls InitData, which could fill in missing values and so hide a first run
  // that was only half written.
  pc::RefPtr<UserData> reader(new UserData());
  reader->release();
  EXPECT_EQ(reader->GetUserLives(), 5);
  EXPECT_EQ(reader->GetMusicValue(), 50);
  EXPECT_EQ(reader->GetSoundValue(), 50);
  EXPECT_EQ(reader->GetMaxLevelAnniValue(), 2);
}

// The first run killed at each of its syncs in turn, from the first until one gets through.
TEST_F(Progress, AFirstRunKilledAtAnyMomentIsWholeOrAbsent) {
  const std::string db = folder_.file("killed.db");
  bool completed = false;
  // Round n kills the child at its nth sync. Once n is greater than the number of syncs a first
  // run makes, the child exits by itself with 0 and the loop ends; the bound of 60 only keeps it
  // from running on if that never happens.
  for (int sync = 1; sync < 60 && !completed; ++sync) {
    // The parent closes its store before the fork because an open SQLite connection must not be
    // carried into a child process.
    pc::Settings::shared().close();
    // The -wal and -shm files belong to the database file and go with it, so that each round
    // starts with no store at all.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      pc::test::FaultyDisk disk;
      // Set before the store is opened, so that syncs made while opening count as well.
      disk.killAtSync = sync;
      pc::Settings::shared().open(db);
      (new UserData())->InitData();  // the process ends here
      // _exit leaves without running the destructors and exit handlers that the child copied from
      // the test process.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    completed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Any other end, such as a crash or a non-zero exit code, is a failure of its own and not one
    // of the kills being tested.
    ASSERT_TRUE(completed || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
    ASSERT_TRUE(pc::Settings::shared().open(db));
    expectFirstRunWholeOrAbsent("killed at sync " + std::to_string(sync));
  }
  EXPECT_TRUE(completed);
  EXPECT_TRUE(pc::Settings::shared().getBool("INIT_DATA"));
}

// A damaged or missing first-run flag runs the first run again, but it only fills in what is
// missing: coins, lives and the unlocked level stay. A store left with the flag and without
// its values (by an older build killed in between) gets them.
TEST_F(Progress, TheFirstRunWritesOnlyWhatIsMissing) {
  pc::Settings& store = pc::Settings::shared();
  struct Case {
    const char* name;
    // Each damage is done after a whole first run and some play. In the third case the flag is
    // still there while two values are gone, so InitData cannot go by the flag alone.
    void (*damage)(pc::Settings&);
  } cases[] = {
      {"flag of the wrong type", [](pc::Settings& s) { s.setString("INIT_DATA", "\x01garbled"); }},
      {"flag missing", [](pc::Settings& s) { s.remove("INIT_DATA"); }},
      {"values missing", [](pc::Settings& s) { s.remove("MUSIC_VALUE"), s.remove("SOUND_VALUE"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pc::RefPtr<UserData> first(new UserData());
    first->release();
    first->InitData();
    first->SetUserGold(1234);
    first->SetUserLives(3);
    first->SetUnlockLevel(7);
    c.damage(store);
    // The first start and SetUnlockLevel(7) have sent events; they are cleared so that the check
    // below sees only those of the next start.
    host_.clearCalls();

    pc::RefPtr<UserData> next(new UserData());
    next->release();
    next->InitData();
    EXPECT_EQ(next->GetUserGold(), 1234);
    EXPECT_EQ(next->GetUserLives(), 3);
    EXPECT_EQ(next->GetUnlockLevel(), 7);
    EXPECT_EQ(next->GetMusicValue(), 50);
    EXPECT_EQ(next->GetSoundValue(), 50);
    EXPECT_TRUE(store.getBool("INIT_DATA"));
    EXPECT_TRUE(unlockEvents().empty()) << "the unlocked level was not written again";
    // All cases share one store, so the keys are removed to let the next round begin with a real
    // first run.
    for (const char* key : {"INIT_DATA", "USER_GOLD", "USER_LIVES", "UNLOCK_LEVEL", "MUSIC_VALUE",
                            "SOUND_VALUE", "SCRAMBLE_CHECK", "MAX_LEVEL_ANNI_VALUE", "RAW_USER_LIVES"})
      store.remove(key);
  }
}

// A store written with one scrambling key and read with another is never written over: the
// game logs the mismatch and plays on values in memory; with its own key back it is whole.
TEST_F(Progress, AStoreWrittenWithAnotherKeyIsLeftAsItIs) {
  const std::string db = folder_.file("settings.db");
  pc::Settings& store = pc::Settings::shared();
  struct Case {
    const char* name;
    bool withCheckValue;  // stores from before check values have only their numbers to go by
  } cases[] = {{"with its check value", true}, {"from before check values", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.close();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
    ASSERT_TRUE(store.open(db));
    // The key is loaded before InitData because the values and the check value are written with
    // the key in force at that moment.
    EncrytionUtil::reloadProgressKey();
    pc::RefPtr<UserData> player(new UserData());
    player->release();
    player->InitData();
    player->SetUserGold(1234);
    player->SetUnlockLevel(7);
    // Without the check value a wrong key can only be noticed by a stored number that no longer
    // unscrambles to a number.
    if (!c.withCheckValue) store.remove("SCRAMBLE_CHECK");
    // Closed here so that the file is reopened below under the other key, as a later start of the
    // game would do.
    store.close();

    writeResource(EncrytionUtil::kConfigFile, R"({"scrambleKey": "zyxwv"})");
    EncrytionUtil::reloadProgressKey();
    lines_.clear();
    store.open(db);
    pc::RefPtr<UserData> other(new UserData());
    other->release();
    other->InitData();
    // The first message fits a check value that does not match, the second a number that cannot be
    // read; either is accepted in both cases.
    EXPECT_TRUE(logged("scrambled with another key") || logged("does not read as a number")) << lines_.size();
    // Memory-only mode is what protects the file: the 50 coins set below can be read back in this
    // session, yet the 1234 must still be there after the store is reopened.
    EXPECT_EQ(store.mode(), pc::Settings::Mode::MemoryOnly);
    EXPECT_EQ(other->GetUserLives(), 5);  // a fresh start, in memory
    other->SetUserGold(50);
    EXPECT_EQ(other->GetUserGold(), 50);
    // Memory-only mode ends with this close; opening the store again under its own key has to give
    // the Saved mode.
    store.close();

    std::filesystem::remove(folder_.file(EncrytionUtil::kConfigFile));
    EncrytionUtil::reloadProgressKey();
    ASSERT_TRUE(store.open(db));
    pc::RefPtr<UserData> back(new UserData());
    back->release();
    back->InitData();
    EXPECT_EQ(store.mode(), pc::Settings::Mode::Saved);
    EXPECT_EQ(back->GetUserGold(), 1234);
    EXPECT_EQ(back->GetUnlockLevel(), 7);
    // In the second case the check value was removed earlier and the start under the other key
    // wrote nothing to the file, so this last InitData must have added it.
    EXPECT_EQ(store.getString("SCRAMBLE_CHECK"), EncrytionUtil::keyCheck(EncrytionUtil::kDefaultKey));
  }
}

// A build that ran without a key stored plain numbers; they read as they are.
TEST_F(Progress, NumbersStoredInTheClearReadAsThemselves) {
  pc::Settings::shared().setString("USER_GOLD", "321");
  pc::Settings::shared().setString("USER_LIVES", "-4");
  pc::RefPtr<UserData> user(new UserData());
  user->release();
  user->InitData();
  EXPECT_EQ(pc::Settings::shared().mode(), pc::Settings::Mode::Saved);
  EXPECT_EQ(user->GetUserGold(), 321);
  EXPECT_EQ(user->GetValueByKey("USER_LIVES", "0"), -4);
}

// A store an earlier build wrote through the game's own setters (data/store/written-earlier.db
// among the fixtures): numbers longer than the five-letter key take it round again, and every
// one reads back exactly. A round trip through today's build alone would not notice a change
// to the scrambling.
TEST_F(Progress, NumbersAnEarlierBuildScrambledReadBackExactly) {
  const std::string db = folder_.file("earlier.db");
  std::filesystem::copy_file(data_test::kFixtures + "/store/written-earlier.db", db);
  pc::Settings& store = pc::Settings::shared();
  store.close();
  ASSERT_TRUE(store.open(db));
  pc::RefPtr<UserData> user(new UserData());
  user->release();
  user->InitData();
  EXPECT_EQ(store.mode(), pc::Settings::Mode::Saved);
  EXPECT_EQ(user->GetUnlockLevel(), 8);
  EXPECT_EQ(user->GetLevelScore(7), 98765);  // the key once
  EXPECT_EQ(user->GetUserGold(), 123456);    // once and one letter more
  EXPECT_EQ(user->GetLevelScore(8), 1234567);
  EXPECT_EQ(user->GetLastUseLifeTime(), 1700000123L);  // twice
}

TEST_F(Progress, PurchaseCreditsFixedCoinsAndNotifies) {
  // buySucc credits the shared user data, so this test uses that object and not one of its own.
  UserData* user = UserData::sharedUserData();
  user->SetUserGold(100);
  std::vector<std::string> posted;
  std::vector<int> goldWhenChanged;
  int credited = 0;
  pc::NotificationCenter& center = pc::NotificationCenter::shared();
  // The handlers hold references to locals of this test while the centre is shared, so they have
  // to be removed before the test returns.
  center.addObserver(this, "GoldValueChanged", [&](pc::Ref* object) {
    posted.push_back("GoldValueChanged");
    EXPECT_EQ(object, nullptr);
    // Read inside the handler to show that the coins are there before the notice goes out: 100 +
    // 1700 = 1800, then 1800 + 1700 = 3500.
    goldWhenChanged.push_back(user->GetUserGold());
  });
  center.addObserver(this, "PurchaseSucc", [&](pc::Ref* object) {
    posted.push_back("PurchaseSucc");
    auto* amount = dynamic_cast<PurchaseAmount*>(object);
    // ASSERT_NE returns from the handler only, which is enough to keep the next line from using a
    // null pointer; the test itself goes on.
    ASSERT_NE(amount, nullptr);
    credited += amount->coins();
  });
  BuyGoldData::SharedBuyGoldData()->buySucc("com.dovra.pet.coins3");
  // Buying the same product again credits it again. The unknown product after it neither adds
  // coins nor posts anything, so four notices remain in total.
  BuyGoldData::SharedBuyGoldData()->buySucc("com.dovra.pet.coins3");
  BuyGoldData::SharedBuyGoldData()->buySucc("com.dovra.pet.unknown");
  center.removeAllObservers(this);
  EXPECT_EQ(goldWhenChanged, (std::vector<int>{1800, 3500}));
  EXPECT_EQ(credited, 2 * 1700);
  EXPECT_EQ(posted, (std::vector<std::string>{"GoldValueChanged", "PurchaseSucc", "GoldValueChanged",
                                              "PurchaseSucc"}));
  EXPECT_TRUE(logged("puchase success!!!"));

  const std::pair<const char*, int> coins[] = {{"com.dovra.pet.coins1", 140},  {"com.dovra.pet.coins2", 800},
                                               {"com.dovra.pet.coins3", 1700}, {"com.dovra.pet.coins4", 4500},
                                               {"com.dovra.pet.coins5", 9500}, {"", 0}};
  for (const auto& [id, amount] : coins) EXPECT_EQ(BuyGoldData::coinsForProduct(id), amount) << id;
}

}  // namespace
