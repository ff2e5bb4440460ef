// The host bridge: each operation names its host method, and the host's answers — from any
// thread — reach the game on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <functional>
#include <thread>
#include <vector>

#include "Harness.h"
#include "app/OpJni.h"
#include "data/BuyGoldData.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"

namespace {

// Checks the bridge between game and host in both directions. Outgoing OpJni calls end in the
// harness's recording backend, where the method and its arguments are compared with a table.
// Incoming answers such as paySucc, signSucc and exitApp may come from any thread, but take effect
// when the main thread steps a frame. The tests therefore join the calling threads, look at the
// state before and after a frame, and use notification observers to see which thread the credit
// ran on.
constexpr const char* kActivity = "com/quarn/op/OpMain";

struct Operation {
  // Holds a plain OpJni function as it is, or a lambda that supplies the arguments for those that
  // take some.
  std::function<void()> call;
  pc::HostMethod method;
  pc::HostArgs args;
};

TEST(HostBridge, EveryOperationCallsItsHostMethod) {
  pc::test::Harness h;
  // A method is given as class, name and JNI signature. In the signature the brackets hold the
  // parameters and the last letter is the result: (Ljava/lang/String;I)V takes a string and an int
  // and returns nothing, while ()Z returns a boolean.
  const Operation cases[] = {
      {OpJni::callOnBackPressed, {kActivity, "callOnBackPressed", "()Z"}, {}},
      {OpJni::callToMore, {kActivity, "callToMore", "()V"}, {}},
      {OpJni::callToMarket, {kActivity, "callViewInMarket", "()V"}, {}},
      {OpJni::callShare, {kActivity, "callShare", "()V"}, {}},
      {OpJni::callRank, {kActivity, "callRank", "()V"}, {}},
      {OpJni::callSignIn, {kActivity, "callSignin", "()V"}, {}},
      {OpJni::callSignOut, {kActivity, "callSignOut", "()V"}, {}},
      {OpJni::callToRate, {kActivity, "callToRate", "()V"}, {}},
      {[] { OpJni::callSubmitRankInfo("weekly", 4321); },
       {kActivity, "callSubmitRankInfo", "(Ljava/lang/String;I)V"},
       {std::string("weekly"), 4321}},
      {[] { OpJni::callLaunchPurchaseFlow("com.dovra.pet.coins2"); },
       {kActivity, "callLaunchPurchaseFlow", "(Ljava/lang/String;)V"},
       {std::string("com.dovra.pet.coins2")}},
      {[] { OpJni::onEvent("fail_level", "level_id", 17); },
       {"com/norvik/fizzlet/Fizzlet", "onEvent", "(Ljava/lang/String;Ljava/lang/String;I)V"},
       {std::string("fail_level"), std::string("level_id"), 17}},
  };
  for (const Operation& op : cases) {
    // Without this the calls of earlier rows would still be counted and the size check of one
    // would fail from the second row on.
    h.hostCalls().clearCalls();
    op.call();
    ASSERT_EQ(h.hostCalls().calls().size(), 1u) << op.method.name;
    EXPECT_EQ(h.hostCalls().calls()[0].method, op.method);
    EXPECT_EQ(h.hostCalls().calls()[0].args, op.args) << op.method.name;
  }
  EXPECT_TRUE(h.logContains("send purchase com.dovra.pet.coins2"));
}

TEST(HostBridge, NoHostSkipsTheCall) {
  pc::test::Harness h;
  pc::HostCalls::shared().setBackend(nullptr);
  OpJni::callShare();  // nothing to reach: skipped without a fault
  OpJni::onEvent("into_level", "level_id", 1);
  // The harness's own recorder was detached above, so an empty list shows that neither call went
  // to it by another way.
  EXPECT_TRUE(h.hostCalls().calls().empty());
}

TEST(HostBridge, PurchaseFromAnotherThreadIsCreditedOnTheMainThread) {
  pc::test::Harness h;
  UserData* user = UserData::sharedUserData();
  user->SetUserGold(30);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> goldChangedOn;
  int creditedCoins = 0;
  pc::NotificationCenter& center = pc::NotificationCenter::shared();
  // The harness's address serves as the observer's key. The lambdas refer to locals of this test
  // while the centre is shared, so they must be removed under that key before the test returns.
  center.addObserver(&h, "GoldValueChanged",
                     [&](pc::Ref*) { goldChangedOn.push_back(std::this_thread::get_id()); });
  center.addObserver(&h, "PurchaseSucc",
                     [&](pc::Ref* amount) { creditedCoins = static_cast<PurchaseAmount*>(amount)->coins(); });

  std::thread store([] { OpJni::paySucc(skuIdArr[3]); });
  // After the join paySucc has surely returned, so the unchanged gold below means that the
  // purchase is queued and not just late.
  store.join();
  EXPECT_EQ(user->GetUserGold(), 30);  // waits for the next frame of the main thread
  h.stepFrames(1);

  const int coins = BuyGoldData::coinsForProduct(skuIdArr[3]);
  EXPECT_EQ(user->GetUserGold(), 30 + coins);
  EXPECT_EQ(creditedCoins, coins);
  // Comparing the whole list checks two things at once: the notification came exactly once, and it
  // came on the main thread.
  EXPECT_EQ(goldChangedOn, std::vector<std::thread::id>{mainThread});
  EXPECT_TRUE(h.logContains("Java_com_quarn_op_OpMain_paySucc.."));
  h.stepFrames(1);
  EXPECT_EQ(user->GetUserGold(), 30 + coins);  // credited once
  center.removeAllObservers(&h);
}

TEST(HostBridge, ManyThreadsPayingTogetherAreEachCreditedOnce) {
  pc::test::Harness h;
  UserData* user = UserData::sharedUserData();
  user->SetUserGold(0);
  std::vector<std::thread> stores;
  for (int i = 0; i < 8; ++i) stores.emplace_back([] { OpJni::paySucc(skuIdArr[0]); });
  for (std::thread& t : stores) t.join();
  // A single frame must deliver all eight waiting purchases, not one per frame.
  h.stepFrames(1);
  EXPECT_EQ(user->GetUserGold(), 8 * BuyGoldData::coinsForProduct(skuIdArr[0]));
}

// The store's threads call back while the game runs its frames: every purchase is credited
// exactly once, on the main thread, whatever the interleaving (run it under ThreadSanitizer:
// the tsan preset).
TEST(HostBridge, EightThreadsOfAThousandPurchasesEachAddUpExactly) {
  pc::test::Harness h;
  UserData* user = UserData::sharedUserData();
  user->SetUserGold(0);
  OpJni::_isConnSucc = false;
  constexpr int kThreads = 8, kEach = 1000;
  long expected = 0;
  // Uses the same index formula as the threads below. Each thread buys every one of the five
  // products 200 times, which makes 1600 of each and 8000 purchases in all.
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kEach; ++i) expected += BuyGoldData::coinsForProduct(skuIdArr[(t + i) % 5]);
  // The gold is read as an int, so the sum must fit one for the final comparison to mean anything.
  ASSERT_LE(expected, INT_MAX);
  const std::thread::id mainThread = std::this_thread::get_id();
  // Plain ints are enough as long as the observer runs on the main thread, which is what offMain
  // checks.
  int credits = 0, offMain = 0;
  pc::NotificationCenter::shared().addObserver(&h, "PurchaseSucc", [&](pc::Ref*) {
    ++credits;
    if (std::this_thread::get_id() != mainThread) ++offMain;
  });

  // Starts at the full count before any thread exists, so the frame loop cannot end before the
  // threads have begun.
  std::atomic<int> running{kThreads};
  std::vector<std::thread> stores;
  for (int t = 0; t < kThreads; ++t)
    stores.emplace_back([t, &running] {
      for (int i = 0; i < kEach; ++i) {
        OpJni::paySucc(skuIdArr[(t + i) % 5]);
        // True for i = 0, 100, up to 900, so each thread mixes ten sign-ins into its purchases.
        if (i % 100 == 0) OpJni::signSucc();
      }
      --running;
    });
  while (running > 0) h.stepFrames(1);  // frames run while the callbacks arrive
  for (std::thread& t : stores) t.join();
  // The last purchases may have arrived after the loop's final frame had taken its share, so one
  // more frame is needed once all threads are done.
  h.stepFrames(1);
  pc::NotificationCenter::shared().removeAllObservers(&h);
  EXPECT_EQ(credits, kThreads * kEach);
  EXPECT_EQ(offMain, 0);
  EXPECT_EQ(user->GetUserGold(), expected);
  EXPECT_TRUE(OpJni::_isConnSucc);
}

TEST(HostBridge, SignInAndExitArriveOnTheMainThread) {
  pc::test::Harness h;
  OpJni::_isConnSucc = false;
  std::thread host([] {
    OpJni::signSucc();
    OpJni::exitApp();
  });
  host.join();
  // Both calls have returned by now, yet nothing may have changed before a frame is stepped.
  EXPECT_FALSE(OpJni::_isConnSucc);
  EXPECT_FALSE(h.director().hasEnded());
  h.stepFrames(1);
  EXPECT_TRUE(OpJni::_isConnSucc);
  EXPECT_TRUE(h.director().hasEnded());
  EXPECT_TRUE(h.logContains("Java_com_quarn_op_OpMain_signSucc.."));
  OpJni::_isConnSucc = false;
}

}  // namespace
