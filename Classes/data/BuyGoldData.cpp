/*
 * Loads the coin packs and credits finished purchases. A product id is looked up in skuIdArr, and
 * its position there selects the amount from kProductCoins. buySucc() stores the new balance
 * before it posts, so observers that read the gold see the credited value.
 */
#include "data/BuyGoldData.h"

#include <climits>

#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/input/NotificationCenter.h"

const std::array<std::string, 5> skuIdArr = {"com.dovra.pet.coins1", "com.dovra.pet.coins2",
                                             "com.dovra.pet.coins3", "com.dovra.pet.coins4",
                                             "com.dovra.pet.coins5"};

namespace {
// Parallel to skuIdArr: entry i is what product i credits. Entries must not be 0, because
// buySucc() takes 0 as an unknown product.
constexpr std::array<int, 5> kProductCoins = {140, 800, 1700, 4500, 9500};
}  // namespace

BuyGoldData* BuyGoldData::SharedBuyGoldData() {
  static BuyGoldData* instance = new BuyGoldData();
  return instance;
}

BuyGoldData::BuyGoldData() {
  reader_.openFile("CSV/gold.csv");
  packs_ = readRows<BuyGold>(reader_, 1, [](const HCSVFile& csv, int r) {
    return BuyGold{csvInt(csv.getData(r, 0)), csv.getData(r, 1), csvInt(csv.getData(r, 2)),
                   csvInt(csv.getData(r, 3))};
  });
}

int BuyGoldData::coinsForProduct(const std::string& productId) {
  for (size_t i = 0; i < skuIdArr.size(); ++i)
    if (skuIdArr[i] == productId) return kProductCoins[i];
  return 0;
}

void BuyGoldData::buySucc(const std::string& productId) {
  pc::log("puchase success!!!");
  const int coins = coinsForProduct(productId);
  if (coins == 0) {
    pc::log("unknown product id \"%s\": nothing credited", productId.c_str());
    return;
  }
  UserData* user = UserData::sharedUserData();
  const int gold = user->GetUserGold();
  // Compares before adding, since a signed sum could overflow. With 9500 coins, any balance above
  // 2147474147 becomes INT_MAX.
  user->SetUserGold(gold > INT_MAX - coins ? INT_MAX : gold + coins);
  pc::NotificationCenter& center = pc::NotificationCenter::shared();
  center.post("GoldValueChanged");
  pc::RefPtr<PurchaseAmount> amount(new PurchaseAmount(coins));
  amount->release();  // the RefPtr holds the only reference now
  center.post("PurchaseSucc", amount.get());
}
