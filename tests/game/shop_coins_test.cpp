// The coin shop: its five rows from the coin table, a purchase through the desktop store
// credited once when approved and never when declined, one purchase per double tap, the
// celebration when coins arrive while it is open (and none when it is not), Back, and hiding
// under the lives shop.
#include <functional>
#include <string>

#include "DesktopHost.h"
#include "app/OpJni.h"
#include "data/BuyGoldData.h"
#include "dialog_support.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelBitmapFont.h"
#include "engine/render/ParticleSystem.h"
#include "map/BuyGoldLayer.h"

namespace dialog_test {
namespace {

// Drives the coin shop dialog through button taps, Back, notifications and direct payment reports,
// then checks the user's coins, the recorded host calls and the dialog's children. A purchase
// starts as a host call; coins arrive when a payment is reported, either by a desktop store
// attached to the same host calls or by the test calling OpJni::paySucc itself. The helpers
// inspect cumulative call records and direct children, so tests must allow for earlier calls and
// for nodes nested deeper.
class CoinShop : public DialogTest {
 protected:
  BuyGoldLayer* shop() { return show(BuyGoldLayer::create(nullptr), 302); }
  int purchaseFlows() {
    // The total runs from the start of the test and is never reset here, so a second purchase is
    // expected to raise it from 1 to 2.
    int count = 0;
    for (const auto& call : harness.hostCalls().calls())
      count += call.method.name == "callLaunchPurchaseFlow";
    return count;
  }
  template <class T>
  int count(
      pc::Node* root, const std::function<bool(T*)>& wanted = [](T*) { return true; }) {
    // Looks at direct children only. The label inside the shop's own coin button is therefore not
    // counted, and cannot be mistaken for a pack's amount.
    int n = 0;
    for (pc::Node* node : root->children())
      if (auto* t = dynamic_cast<T*>(node); t && wanted(t)) ++n;
    return n;
  }
};

TEST_F(CoinShop, FiveRowsFromTheCoinTable) {
  BuyGoldLayer* dialog = shop();
  BuyGoldData* table = BuyGoldData::SharedBuyGoldData();
  int badges = 0;
  for (int row = 0; row < 5; ++row) {
    const BuyGold pack = table->GetBuyGoldByID(row + 1);
    pc::Node* buy = button(dialog, BuyGoldLayer::kTagFirstBuy + row);
    ASSERT_NE(buy, nullptr) << row;
    // The price must stand within one point of its buy button's height, which ties the label to
    // the row and not merely to the dialog.
    EXPECT_EQ(count<pc::LabelBitmapFont>(dialog,
                                         [&](pc::LabelBitmapFont* l) {
                                           return l->string() == "$ " + pack.priceText &&
                                                  std::abs(l->position().y - buy->position().y) < 1;
                                         }),
              1)
        << row;
    // Searched across the whole dialog, not by height: exactly one match also requires that no two
    // packs show the same number of coins.
    EXPECT_EQ(count<pc::LabelAtlas>(
                  dialog, [&](pc::LabelAtlas* l) { return l->string() == std::to_string(pack.coins); }),
              1)
        << row;
    badges += pack.bonus > 0;
    if (row > 0) {
      EXPECT_LT(buy->position().y, button(dialog, BuyGoldLayer::kTagFirstBuy + row - 1)->position().y);
    }
  }
  int shownBadges = 0;
  // A badge is recognised by its structure, a sprite directly on the dialog that has children of
  // its own. Giving another direct sprite a child would raise this count.
  for (pc::Node* node : dialog->children())
    if (auto* sprite = dynamic_cast<pc::Sprite*>(node); sprite && !sprite->children().empty()) ++shownBadges;
  EXPECT_EQ(shownBadges, badges);
  EXPECT_NE(dialog->childByTag(BuyGoldLayer::kTagPanel), nullptr);
  EXPECT_EQ(dialog->getMenuButton()->touchPriority(), -503);
}

// Each pack bought through the desktop store: approved purchases credit exactly the pack's
// coins once, declined ones nothing.
TEST_F(CoinShop, EachPackIsCreditedOnceWhenApprovedAndNeverWhenDeclined) {
  // Written out rather than read from the table, so that a change to a pack's coins is noticed
  // here. The order is that of the rows.
  const int expected[] = {140, 800, 1700, 4500, 9500};
  for (StoreMode mode : {StoreMode::Approve, StoreMode::Decline}) {
    DesktopHostOptions options;
    options.store = mode;
    options.analyticsPath = harness.dataFolder() + "/analytics.jsonl";
    // Lives for one pass of the loop, so the approving store is gone before the declining one is
    // attached to the same host calls.
    DesktopHost host(harness.hostCalls(), options);
    BuyGoldLayer* dialog = shop();
    for (int row = 0; row < 5; ++row) {
      // Taken afresh for each row because approved coins add up: after the first two packs the
      // balance has grown by 940, yet the third must add just 1700.
      const int before = user->GetUserGold();
      tapButton(dialog, BuyGoldLayer::kTagFirstBuy + row);
      harness.stepSeconds(2);
      EXPECT_EQ(user->GetUserGold() - before, mode == StoreMode::Approve ? expected[row] : 0)
          << "row " << row;
    }
  }
}

TEST_F(CoinShop, ADoubleTapStartsOnePurchase) {
  BuyGoldLayer* dialog = shop();
  const pc::Vec2 at = worldCentre(button(dialog, 103));
  harness.tap(at);
  harness.tap(at);
  // The product id checked below shows that the pack tapped first is the one bought, and that this
  // tap does not replace it.
  harness.tap(worldCentre(button(dialog, 104)));  // another pack while the first is pending
  EXPECT_TRUE(dialog->isBusy());
  harness.stepSeconds(0.2);
  EXPECT_EQ(purchaseFlows(), 1);
  EXPECT_EQ(std::get<std::string>(harness.hostCalls().calls().back().args.at(0)), "com.dovra.pet.coins3");
  // The shop frees itself within 0.2 seconds without a store's answer, as this test attaches none;
  // the next tap can then start a new purchase.
  EXPECT_FALSE(dialog->isBusy());
  harness.tap(at);
  harness.stepSeconds(0.2);
  EXPECT_EQ(purchaseFlows(), 2);
}

TEST_F(CoinShop, ArrivingCoinsAreCelebratedWhileTheShopIsOpen) {
  BuyGoldLayer* dialog = shop();
  harness.clearSounds();
  // Reports the payment directly, with no tap or purchase flow before it, so the celebration
  // depends on the coins arriving and not on who asked for them.
  OpJni::paySucc("com.dovra.pet.coins4");
  harness.stepFrames(1);
  EXPECT_EQ(user->GetUserGold(), 4500);
  EXPECT_TRUE(harness.logContains("amount = 4500"));
  EXPECT_EQ(harness.effectCount("music/coins.ogg"), 1);
  EXPECT_EQ(count<pc::LabelAtlas>(
                dialog, [](pc::LabelAtlas* l) { return l->string() == "4500" && l->zOrder() == 100; }),
            1);
  EXPECT_EQ(count<pc::ParticleSystem>(dialog, [](pc::ParticleSystem* p) { return p->zOrder() == 900; }), 1);
  // Finds the rising amount by its z-order of 100, which sets it apart from the pack amounts, one
  // of which also reads 4500.
  auto* amount = dynamic_cast<pc::LabelAtlas*>([&]() -> pc::Node* {
    for (pc::Node* n : dialog->children())
      if (n->zOrder() == 100 && dynamic_cast<pc::LabelAtlas*>(n)) return n;
    return nullptr;
  }());
  ASSERT_NE(amount, nullptr);
  const float startY = amount->position().y;
  harness.stepSeconds(1.25);  // faded in, waited, risen
  EXPECT_NEAR(amount->position().y - startY, 50, 1);
  harness.stepSeconds(0.4);
  // The label has left the dialog by now, so the plain pointer in amount must not be used from
  // here on.
  EXPECT_EQ(count<pc::LabelAtlas>(dialog, [](pc::LabelAtlas* l) { return l->zOrder() == 100; }), 0);
  // The shop's own coin button shows the new total.
  auto* ownCoins = child<pc::LabelAtlas>(button(dialog, BuyGoldLayer::kTagOwnCoinButton));
  ASSERT_NE(ownCoins, nullptr);
  EXPECT_EQ(ownCoins->string(), "4500");
}

TEST_F(CoinShop, CoinsArrivingWithNoShopOpenAreOnlyCredited) {
  int goldChanged = 0;
  pc::NotificationCenter::shared().addObserver(this, "GoldValueChanged", [&](pc::Ref*) { ++goldChanged; });
  show(pc::Layer::create());
  harness.clearSounds();
  OpJni::paySucc("com.dovra.pet.coins1");
  // The same product twice is two purchases: 140 + 140 = 280 coins and one notification for each.
  OpJni::paySucc("com.dovra.pet.coins1");
  harness.stepFrames(1);
  EXPECT_EQ(user->GetUserGold(), 280);
  EXPECT_EQ(goldChanged, 2);
  EXPECT_EQ(harness.effectCount("music/coins.ogg"), 0);
  pc::NotificationCenter::shared().removeAllObservers(this);
}

TEST_F(CoinShop, BackClosesHalfASecondLaterAndTellsTheLivesShop) {
  int closed = 0;
  pc::NotificationCenter::shared().addObserver(this, "notify_close_goldLayer", [&](pc::Ref*) { ++closed; });
  BuyGoldLayer* dialog = showOnMap([](LevelScene* map) { return BuyGoldLayer::create(map); }, 302);
  dialog->setTag(LevelScene::kTagGoldShop);  // as the map opens it: the map then stays on Back
  // Holds a reference so that parent() can still be asked after the dialog has been removed.
  pc::RefPtr<BuyGoldLayer> keep(dialog);
  harness.pressBack();
  EXPECT_TRUE(harness.logContains("Android- KeyBackClicked!"));
  harness.stepSeconds(0.4);
  EXPECT_NE(dialog->parent(), nullptr);
  // Comes 0.4 seconds after the first press. The dialog is gone 0.2 seconds later, so this press
  // neither restarts the half second nor sends a second closing notification.
  harness.pressBack();  // a second press changes nothing
  harness.stepSeconds(0.2);
  EXPECT_EQ(dialog->parent(), nullptr);
  EXPECT_EQ(closed, 1);
  pc::NotificationCenter::shared().removeAllObservers(this);
}

TEST_F(CoinShop, TheCloseButtonClosesAfterATenthOfASecond) {
  BuyGoldLayer* dialog = shop();
  pc::RefPtr<BuyGoldLayer> keep(dialog);
  tapButton(dialog, BuyGoldLayer::kTagClose);
  EXPECT_NE(dialog->parent(), nullptr);
  harness.stepSeconds(0.15);
  EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(CoinShop, TheLivesShopHidesAndShowsIt) {
  BuyGoldLayer* dialog = shop();
  // No frame is stepped after either post: the visibility must change while the notification is
  // being delivered.
  pc::NotificationCenter::shared().post("notify_open_livesLayer");
  EXPECT_FALSE(dialog->isVisible());
  pc::NotificationCenter::shared().post("notify_close_livesLayer");
  EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace dialog_test
