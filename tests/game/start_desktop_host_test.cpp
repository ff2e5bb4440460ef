// The desktop host: the store's three modes (ask: the question in the window), analytics lines,
// Back on the title, and URLs.
#include "DesktopHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "Harness.h"
#include "StorePrompt.h"
#include "app/OpJni.h"
#include "data/BuyGoldData.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/LabelTrueType.h"

namespace {

// Drives a DesktopHost through the OpJni calls and checks what comes of them: gold, the store
// question, analytics lines, opened addresses and log lines. The tests build the host as a local
// on the harness's host calls, so it goes before the fixture does. A purchase runs from the launch
// call, through the question when the mode is Ask, to an analytics line and, if approved, a credit
// one stepped frame later. Gold is shared state that carries over between purchases, so the checks
// compare it with the value read just before the launch.
class DesktopHostTest : public ::testing::Test {
 protected:
  DesktopHostOptions options(StoreMode store) {
    DesktopHostOptions o;
    o.store = store;
    // The callback writes into the fixture, so the fixture must outlive the host; hosts are locals
    // of the test bodies, which ensures it.
    o.openUrl = [this](const std::string& url) { opened_.push_back(url); };
    return o;
  }
  int gold() { return UserData::sharedUserData()->GetUserGold(); }
  // Taps a button of the open store question.
  void answer(const DesktopHost& host, int tag) {
    // A failed ASSERT returns from this helper alone. The test body goes on after it, so later
    // checks there may fail as well.
    ASSERT_NE(host.question(), nullptr);
    pc::Node* button = pc::test::Harness::findByTag(host.question(), tag);
    ASSERT_NE(button, nullptr);
    // A node's position is in its parent's coordinates, so the parent converts it to the world
    // point that the tap needs.
    h_.tap(button->parent()->convertToWorldSpace(button->position()));
  }
  // The purchase lines of the analytics file.
  std::vector<std::string> purchaseLines(const DesktopHost& host) {
    // The file is opened afresh on each call, so the result holds what has been written so far. A
    // file that does not exist gives an empty list.
    std::ifstream in(host.analyticsPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (line.find("\"purchase\"") != std::string::npos) lines.push_back(line);
    return lines;
  }
  pc::test::Harness h_;
  std::vector<std::string> opened_;
};

// Every mode of the store, and each answer of the question in the window: the coins arrive
// through paySucc on the next frame only when the purchase was approved, and the purchase is
// written to the analytics file.
TEST_F(DesktopHostTest, EachStoreModeCreditsOnlyApprovedPurchases) {
  // The tag is read for the two Ask rows alone; the 0 in the others is a filler.
  const struct {
    const char* name;
    StoreMode mode;
    int answerTag;  // for Ask: the button the player taps
    bool credited;
  } cases[] = {{"approve", StoreMode::Approve, 0, true},
               {"decline", StoreMode::Decline, 0, false},
               {"ask, Buy", StoreMode::Ask, StorePrompt::kTagBuy, true},
               {"ask, Cancel", StoreMode::Ask, StorePrompt::kTagCancel, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h_.runScene(pc::Scene::create());
    // The data folder lasts through all four cases, so the old file goes first and the single line
    // expected below belongs to this case.
    std::remove((h_.dataFolder() + "/analytics.jsonl").c_str());
    DesktopHost host(h_.hostCalls(), options(c.mode));
    // Read anew in each case, because the coins of an approved case stay in the shared user data.
    const int before = gold();
    // The array counts from 0 and the shop's ids from 1, so skuIdArr[1] is the product with id 2,
    // the one whose price is looked up below.
    OpJni::callLaunchPurchaseFlow(skuIdArr[1]);
    if (c.mode == StoreMode::Ask) {
      EXPECT_EQ(gold(), before);
      auto* product = dynamic_cast<pc::LabelTrueType*>(
          pc::test::Harness::findByTag(host.question(), StorePrompt::kTagProduct));
      auto* price = dynamic_cast<pc::LabelTrueType*>(
          pc::test::Harness::findByTag(host.question(), StorePrompt::kTagPrice));
      // The casts give null both for a missing node and for a node of another type, so this one
      // check covers both before the labels are read.
      ASSERT_TRUE(product && price);
      EXPECT_EQ(product->string(), "Buy 800 coins?");
      EXPECT_EQ(price->string(), "$ " + BuyGoldData::SharedBuyGoldData()->GetBuyGoldByID(2).priceText);
      h_.stepFrames(30);  // the question waits for the player
      EXPECT_TRUE(host.questionOpen());
      answer(host, c.answerTag);
      EXPECT_FALSE(host.questionOpen());
    }
    EXPECT_EQ(gold(), before);  // the credit comes on the next frame, as from the phone's store
    h_.stepFrames(1);
    EXPECT_EQ(gold(), before + (c.credited ? BuyGoldData::coinsForProduct(skuIdArr[1]) : 0));
    const std::vector<std::string> lines = purchaseLines(host);
    ASSERT_EQ(lines.size(), 1u);
    const std::string price = BuyGoldData::SharedBuyGoldData()->GetBuyGoldByID(2).priceText;
    // The line is compared in two parts, its first eight characters and everything from the
    // purchase field on, so the time value between them may be anything.
    const std::size_t fields = lines[0].find(",\"purchase\"");
    ASSERT_NE(fields, std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].substr(0, 8), "{\"time\":");
    EXPECT_EQ(lines[0].substr(fields), std::string(",\"purchase\":\"com.dovra.pet.coins2\",\"price\":\"$ ") +
                                           price + "\",\"result\":\"" +
                                           (c.credited ? "approved" : "declined") + "\"}");
  }
}

TEST_F(DesktopHostTest, TheQuestionIsAskedAheadOfEveryDialog) {
  pc::Scene* scene = pc::Scene::create();
  auto* dialog = pc::Layer::create();
  int dialogTouches = 0;
  struct Claimer : pc::Layer {
    // Null until the test sets it below. That must happen before the first tap, because touchBegan
    // writes through it.
    int* count = nullptr;
    // The comma expression counts the touch and then returns true, which claims it.
    bool touchBegan(pc::Touch*) override { return ++*count, true; }
  };
  auto* claimer = pc::makeAutoreleased<Claimer>();
  claimer->count = &dialogTouches;
  claimer->setTouchEnabled(true, -3001, true);  // the coin shop over the lose dialog
  scene->addChild(dialog);
  scene->addChild(claimer, 3000);
  h_.runScene(scene);
  DesktopHost host(h_.hostCalls(), options(StoreMode::Ask));
  OpJni::callLaunchPurchaseFlow(skuIdArr[0]);
  h_.tap({20, 20});  // outside the question's buttons: taken by the question, nothing happens
  EXPECT_TRUE(host.questionOpen());
  answer(host, StorePrompt::kTagBuy);
  EXPECT_EQ(dialogTouches, 0);
  // The same point now reaches the claimer. This shows that the zero above was the question's
  // doing and not a claimer that gets no touches.
  h_.tap({20, 20});
  EXPECT_EQ(dialogTouches, 1);
}

TEST_F(DesktopHostTest, SecondPurchaseWhileAskingIsNotStarted) {
  h_.runScene(pc::Scene::create());
  DesktopHost host(h_.hostCalls(), options(StoreMode::Ask));
  const int before = gold();
  // Two launches with no answer between them: the first opens the question, the second must leave
  // just a log line. One answer then gives one credit and one purchase line.
  OpJni::callLaunchPurchaseFlow(skuIdArr[0]);
  OpJni::callLaunchPurchaseFlow(skuIdArr[0]);
  EXPECT_TRUE(h_.logContains("still waiting for an answer"));
  answer(host, StorePrompt::kTagBuy);
  h_.stepFrames(1);
  EXPECT_EQ(gold(), before + BuyGoldData::coinsForProduct(skuIdArr[0]));
  EXPECT_EQ(purchaseLines(host).size(), 1u);
}

TEST_F(DesktopHostTest, AQuestionLeftUnansweredByASceneChangeIsDeclined) {
  h_.runScene(pc::Scene::create());
  DesktopHost host(h_.hostCalls(), options(StoreMode::Ask));
  const int before = gold();
  OpJni::callLaunchPurchaseFlow(skuIdArr[3]);
  // Replacing the scene while the question is open means that no button is ever tapped, so the
  // host itself has to notice that the question is gone.
  h_.runScene(pc::Scene::create());
  h_.stepFrames(2);
  EXPECT_FALSE(host.questionOpen());
  EXPECT_EQ(gold(), before);
  // If the host still counted the old purchase as waiting, this launch would be turned away as in
  // the test before.
  OpJni::callLaunchPurchaseFlow(skuIdArr[3]);  // a new question can be asked
  EXPECT_TRUE(host.questionOpen());
}

TEST_F(DesktopHostTest, AnalyticsEventsAreJsonLinesInTheDataFolder) {
  DesktopHost host(h_.hostCalls(), options(StoreMode::Approve));
  // options() sets no analytics path, so this is the default one.
  EXPECT_EQ(host.analyticsPath(), h_.dataFolder() + "/analytics.jsonl");
  OpJni::onEvent("into_level", "level_id", 7);
  // The name holds quotes, a backslash and a line break, which must all be escaped. A raw line
  // break would split the record and make the third getline below succeed.
  OpJni::onEvent("odd \"name\"\\\n", "level_id", -1);
  std::ifstream in(host.analyticsPath());
  std::string first, second, extra;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  EXPECT_FALSE(std::getline(in, extra));
  // The exact time can be expected because it comes from the harness's clock and not from the
  // machine's.
  EXPECT_EQ(first, "{\"time\":1700000000,\"event\":\"into_level\",\"param\":\"level_id\",\"value\":7}");
  EXPECT_EQ(
      second,
      "{\"time\":1700000000,\"event\":\"odd \\\"name\\\"\\\\\\n\",\"param\":\"level_id\",\"value\":-1}");
}

TEST_F(DesktopHostTest, UnwritableAnalyticsFileIsReportedOnce) {
  DesktopHostOptions o = options(StoreMode::Approve);
  // The parent folder does not exist, so opening the file fails for both events.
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
  // This call must add no address either; the whole list is compared below, so one extra entry
  // would fail the test.
  OpJni::callToRate();
  EXPECT_EQ(opened_, std::vector<std::string>{"https://petchain.example/more"});
  EXPECT_TRUE(h_.logContains("not opening \"file:///etc/passwd\""));
}

TEST_F(DesktopHostTest, SignInSucceedsAtOnce) {
  DesktopHost host(h_.hostCalls(), options(StoreMode::Approve));
  // The flag is static and outlives the host. It is cleared here so that a true value can come
  // from this sign-in alone, and again at the end for the tests that follow.
  OpJni::_isConnSucc = false;
  OpJni::callSignIn();
  h_.stepFrames(1);
  EXPECT_TRUE(OpJni::_isConnSucc);
  OpJni::_isConnSucc = false;
}

TEST(StoreModeNames, ParseTheThreeModes) {
  // Starts at a mode that neither successful parse below gives, so a parser that returned true
  // without writing the mode would be caught.
  StoreMode mode = StoreMode::Decline;
  EXPECT_TRUE(parseStoreMode("ask", mode));
  EXPECT_EQ(mode, StoreMode::Ask);
  EXPECT_TRUE(parseStoreMode("approve", mode));
  EXPECT_EQ(mode, StoreMode::Approve);
  EXPECT_FALSE(parseStoreMode("yes", mode));
  // A name that is not known leaves the caller's mode as it was.
  EXPECT_EQ(mode, StoreMode::Approve);
}

}  // namespace
