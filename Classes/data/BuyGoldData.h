// The coin shop's data: the five packs of "CSV/gold.csv" (price text, coins shown, bonus badge),
// the store product id of each row, and the crediting of a finished purchase.
//
//   BuyGold pack = BuyGoldData::SharedBuyGoldData()->GetBuyGoldByID(3);
//   OpJni::callLaunchPurchaseFlow(skuIdArr[2]);
//   ...
//   BuyGoldData::SharedBuyGoldData()->buySucc("com.dovra.pet.coins3");  // +1700 coins
//
// buySucc posts "GoldValueChanged" (no object) and "PurchaseSucc" with a PurchaseAmount.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/HCSVFile.h"
#include "engine/core/Ref.h"

struct BuyGold {
  int id = 0;             // pack 1..5, the shop's row order
  std::string priceText;  // shown after "$ "
  int coins = 0;          // coins shown on the pack
  int bonus = 0;          // discount badge; 0 or less shows none
};

// The object of "PurchaseSucc": the coins just credited.
class PurchaseAmount : public pc::Ref {
 public:
  explicit PurchaseAmount(int coins) : coins_(coins) {}
  int coins() const { return coins_; }

 private:
  int coins_;
};

// Store product ids of the shop's rows 0..4.
extern const std::array<std::string, 5> skuIdArr;

class BuyGoldData {
 public:
  static BuyGoldData* SharedBuyGoldData();
  // The row of a pack; the last row for an unknown id, zeros when the table is empty.
  BuyGold GetBuyGoldByID(int pack) const { return lookupById(packs_, pack); }

  // Credits the coins of a finished purchase. The amounts are fixed per product id, whatever the
  // table shows; an unknown id is ignored.
  void buySucc(const std::string& productId);
  // Coins a product id credits, 0 for an unknown id.
  static int coinsForProduct(const std::string& productId);

  // The game uses the shared instance; a separate one reads the table afresh (tests).
  BuyGoldData();

 private:
  HCSVFile reader_;
  std::vector<BuyGold> packs_;
};
