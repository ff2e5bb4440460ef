// The progress store: first run and later starts, the scrambled keys, the plain twins of lives
// and time, the analytics event of a new highest level, the scrambling routine and coin credits.
#include <gtest/gtest.h>

#include <cctype>

#include "BuyGoldData.h"
#include "EncrytionUtil.h"
#include "UserData.h"
#include "data_files.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/HostCall.h"

namespace {

using data_test::DataTest;

class Progress : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    pc::HostCalls::shared().setBackend(&host_);
  }
  void TearDown() override {
    pc::HostCalls::shared().setBackend(nullptr);
    DataTest::TearDown();
  }
  // The values of every "max_unlock_level" event sent so far.
  std::vector<int> unlockEvents() const {
    std::vector<int> values;
    const pc::HostMethod onEvent{"com/norvik/fizzlet/Fizzlet", "onEvent",
                                 "(Ljava/lang/String;Ljava/lang/String;I)V"};
    for (const auto& call : host_.calls()) {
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
  first->release();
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
  EXPECT_EQ(unlockEvents(), std::vector<int>{0});

  first->SetUserGold(250);
  first->SetUnlockLevel(9);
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
    EXPECT_EQ(user->GetUserGold(), value);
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

TEST_F(Progress, LivesAndTimeWriteTheirPlainTwins) {
  pc::RefPtr<UserData> user(new UserData());
  user->release();
  user->SetUserLives(3);
  user->SetLastUseLifeTime(1700000123L);
  pc::Settings& store = pc::Settings::shared();
  EXPECT_EQ(store.getString("RAW_USER_LIVES"), "3");
  EXPECT_EQ(store.getString("RAW_LAST_USE_LIVES_TIME"), "1700000123");
  EXPECT_NE(store.getString("USER_LIVES"), "3");
  EXPECT_EQ(user->GetUserLives(), 3);
  EXPECT_EQ(user->GetLastUseLifeTime(), 1700000123L);
}

TEST_F(Progress, UnlockLevelSendsItsAnalyticsEventAfterStoring) {
  pc::RefPtr<UserData> user(new UserData());
  user->release();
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
  ASSERT_EQ(EncrytionUtil::XORM(text, 0, static_cast<int>(text.size()) - 1, "qvtmk"), 0);
  EXPECT_NE(text, plain);
  EXPECT_EQ(text.size(), plain.size());
  ASSERT_EQ(EncrytionUtil::XORM(text, 0, static_cast<int>(text.size()) - 1, "qvtmk"), 0);
  EXPECT_EQ(text, plain);

  // A byte equal to the key's byte would become zero: it stays as it is.
  std::string same = "qa";
  EncrytionUtil::XORM(same, 0, 1, "qq");
  EXPECT_EQ(same[0], 'q');
  EXPECT_EQ(same.size(), 2u);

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
    const std::string before = r.text;
    EXPECT_EQ(EncrytionUtil::XORM(r.text, r.begin, r.end, r.key), -1);
    EXPECT_EQ(r.text, before);
  }
}

TEST_F(Progress, ScrambleKeyComesFromTheResourcesConfiguration) {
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
    lines_.clear();
    pc::FileUtils::shared().setSearchFolders({folder_.path()});
    std::filesystem::remove(folder_.file(EncrytionUtil::kConfigFile));
    if (b.text) writeResource(EncrytionUtil::kConfigFile, b.text);
    EncrytionUtil::reloadProgressKey();
    EXPECT_EQ(EncrytionUtil::progressKey(), "");
    EXPECT_TRUE(logged("config/progress.json"));
    // Without a key the numbers are kept in plain text and still read back.
    pc::RefPtr<UserData> user(new UserData());
    user->release();
    user->SetUserGold(321);
    EXPECT_EQ(pc::Settings::shared().getString("USER_GOLD"), "321");
    EXPECT_EQ(user->GetUserGold(), 321);
  }
  pc::FileUtils::shared().setSearchFolders({PETCHAIN_AUTHORED_DIR});
  EncrytionUtil::reloadProgressKey();
  EXPECT_EQ(EncrytionUtil::progressKey(), "qvtmk");
}

TEST_F(Progress, PurchaseCreditsFixedCoinsAndNotifies) {
  UserData* user = UserData::sharedUserData();
  user->SetUserGold(100);
  std::vector<std::string> posted;
  std::vector<int> goldWhenChanged;
  int credited = 0;
  pc::NotificationCenter& center = pc::NotificationCenter::shared();
  center.addObserver(this, "GoldValueChanged", [&](pc::Ref* object) {
    posted.push_back("GoldValueChanged");
    EXPECT_EQ(object, nullptr);
    goldWhenChanged.push_back(user->GetUserGold());
  });
  center.addObserver(this, "PurchaseSucc", [&](pc::Ref* object) {
    posted.push_back("PurchaseSucc");
    auto* amount = dynamic_cast<PurchaseAmount*>(object);
    ASSERT_NE(amount, nullptr);
    credited += amount->coins();
  });
  BuyGoldData::SharedBuyGoldData()->buySucc("com.dovra.pet.coins3");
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
