// The desktop host: the store's three modes, analytics lines, Back on the title, and URLs.
#include "DesktopHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "BuyGoldData.h"
#include "Harness.h"
#include "OpJni.h"
#include "UserData.h"
#include "engine/core/Director.h"

namespace {

class DesktopHostTest : public ::testing::Test {
 protected:
  DesktopHostOptions options(StoreMode store) {
    DesktopHostOptions o;
    o.store = store;
    o.openUrl = [this](const std::string& url) { opened_.push_back(url); };
    return o;
  }
  int gold() { return UserData::sharedUserData()->GetUserGold(); }
  // Steps frames until no question is open (the answer comes on its own thread).
  void awaitAnswer(const DesktopHost& host) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (host.questionOpen() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    h_.stepFrames(1);
  }
  pc::test::Harness h_;
  std::vector<std::string> opened_;
};

TEST_F(DesktopHostTest, ApprovedPurchaseIsCreditedThroughPaySucc) {
  DesktopHost host(h_.hostCalls(), options(StoreMode::Approve));
  const int before = gold();
  OpJni::callLaunchPurchaseFlow(skuIdArr[1]);
  EXPECT_EQ(gold(), before);  // the credit comes on the next frame, as from the phone's store
  h_.stepFrames(1);
  EXPECT_EQ(gold(), before + BuyGoldData::coinsForProduct(skuIdArr[1]));
}

TEST_F(DesktopHostTest, DeclinedPurchaseIsNeverReported) {
  DesktopHost host(h_.hostCalls(), options(StoreMode::Decline));
  const int before = gold();
  OpJni::callLaunchPurchaseFlow(skuIdArr[1]);
  h_.stepFrames(3);
  EXPECT_EQ(gold(), before);
}

TEST_F(DesktopHostTest, AskedPurchaseFollowsTheAnswer) {
  for (const bool yes : {true, false}) {
    DesktopHostOptions o = options(StoreMode::Ask);
    std::thread::id askedOn;
    o.ask = [&](const std::string& productId) {
      askedOn = std::this_thread::get_id();
      return yes && productId == skuIdArr[4];
    };
    DesktopHost host(h_.hostCalls(), o);
    const int before = gold();
    OpJni::callLaunchPurchaseFlow(skuIdArr[4]);
    awaitAnswer(host);
    EXPECT_NE(askedOn, std::this_thread::get_id());  // the game kept running meanwhile
    EXPECT_EQ(gold(), before + (yes ? BuyGoldData::coinsForProduct(skuIdArr[4]) : 0));
  }
}

TEST_F(DesktopHostTest, AskWithoutAQuestionerPromptsOnStandardInput) {
  for (const char* answer : {"y\n", "n\n", ""}) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int savedStdin = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);
    ASSERT_EQ(write(pipeEnds[1], answer, std::strlen(answer)), static_cast<ssize_t>(std::strlen(answer)));
    close(pipeEnds[1]);  // then the end of input
    {
      DesktopHost host(h_.hostCalls(), options(StoreMode::Ask));
      const int before = gold();
      OpJni::callLaunchPurchaseFlow(skuIdArr[2]);
      awaitAnswer(host);
      const bool yes = answer[0] == 'y';
      EXPECT_EQ(gold(), before + (yes ? BuyGoldData::coinsForProduct(skuIdArr[2]) : 0))
          << "answer " << answer;
    }
    dup2(savedStdin, STDIN_FILENO);
    close(savedStdin);
    close(pipeEnds[0]);
  }
}

TEST_F(DesktopHostTest, SecondPurchaseWhileAskingIsNotStarted) {
  DesktopHostOptions o = options(StoreMode::Ask);
  std::atomic<bool> answer{false};
  std::atomic<int> questions{0};
  o.ask = [&](const std::string&) {
    ++questions;
    while (!answer) std::this_thread::yield();
    return true;
  };
  DesktopHost host(h_.hostCalls(), o);
  const int before = gold();
  OpJni::callLaunchPurchaseFlow(skuIdArr[0]);
  OpJni::callLaunchPurchaseFlow(skuIdArr[0]);
  answer = true;
  awaitAnswer(host);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(gold(), before + BuyGoldData::coinsForProduct(skuIdArr[0]));
  EXPECT_TRUE(h_.logContains("still waiting for an answer"));
}

TEST_F(DesktopHostTest, AnalyticsEventsAreJsonLinesInTheDataFolder) {
  DesktopHost host(h_.hostCalls(), options(StoreMode::Approve));
  EXPECT_EQ(host.analyticsPath(), h_.dataFolder() + "/analytics.jsonl");
  OpJni::onEvent("into_level", "level_id", 7);
  OpJni::onEvent("odd \"name\"\\\n", "level_id", -1);
  std::ifstream in(host.analyticsPath());
  std::string first, second, extra;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  EXPECT_FALSE(std::getline(in, extra));
  EXPECT_EQ(first, "{\"time\":1700000000,\"event\":\"into_level\",\"param\":\"level_id\",\"value\":7}");
  EXPECT_EQ(
      second,
      "{\"time\":1700000000,\"event\":\"odd \\\"name\\\"\\\\\\n\",\"param\":\"level_id\",\"value\":-1}");
}

TEST_F(DesktopHostTest, UnwritableAnalyticsFileIsReportedOnce) {
  DesktopHostOptions o = options(StoreMode::Approve);
  o.analyticsPath = h_.dataFolder() + "/no-such-folder/analytics.jsonl";
  DesktopHost host(h_.hostCalls(), o);
  OpJni::onEvent("win_level", "level_id", 3);
  OpJni::onEvent("win_level", "level_id", 4);
  int reports = 0;
  for (const std::string& line : h_.logLines())
    reports += line.find("analytics: cannot write") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(DesktopHostTest, BackOnTheTitleClosesTheGame) {
  DesktopHost host(h_.hostCalls(), options(StoreMode::Approve));
  OpJni::callOnBackPressed();
  h_.stepFrames(1);
  EXPECT_TRUE(h_.director().hasEnded());
}

TEST_F(DesktopHostTest, PagesOpenOnlyWebAddresses) {
  DesktopHostOptions o = options(StoreMode::Approve);
  o.moreGamesUrl = "https://petchain.example/more";
  o.marketUrl = "file:///etc/passwd";
  DesktopHost host(h_.hostCalls(), o);
  OpJni::callToMore();
  OpJni::callToMarket();
  OpJni::callToRate();
  EXPECT_EQ(opened_, std::vector<std::string>{"https://petchain.example/more"});
  EXPECT_TRUE(h_.logContains("not opening \"file:///etc/passwd\""));
}

TEST_F(DesktopHostTest, SignInSucceedsAtOnce) {
  DesktopHost host(h_.hostCalls(), options(StoreMode::Approve));
  OpJni::_isConnSucc = false;
  OpJni::callSignIn();
  h_.stepFrames(1);
  EXPECT_TRUE(OpJni::_isConnSucc);
  OpJni::_isConnSucc = false;
}

TEST(StoreModeNames, ParseTheThreeModes) {
  StoreMode mode = StoreMode::Decline;
  EXPECT_TRUE(parseStoreMode("ask", mode));
  EXPECT_EQ(mode, StoreMode::Ask);
  EXPECT_TRUE(parseStoreMode("approve", mode));
  EXPECT_EQ(mode, StoreMode::Approve);
  EXPECT_FALSE(parseStoreMode("yes", mode));
  EXPECT_EQ(mode, StoreMode::Approve);
}

}  // namespace
