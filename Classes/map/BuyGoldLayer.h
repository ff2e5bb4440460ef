// BuyGoldLayer: the coin shop. Five coin packs from "CSV/gold.csv", each bought through the
// host's store (OpJni::callLaunchPurchaseFlow with the row's product id); the coins arrive
// later through BuyGoldData::buySucc, and an open shop celebrates them ("PurchaseSucc").
//
//   addChild(BuyGoldLayer::create(this), 302, 1001);      // the map's coin button
//   BuyGoldLayer* shop = BuyGoldLayer::create(nullptr);   // over the lose dialog:
//   shop->setPriorityVal(-3001);                          //   menu -3001, shop -3000
//   gameScene->addChild(shop, 3000);                      //   with a coin button of its own
//
// Buttons: 1 close, 101 to 105 buy row 0 to 4 (top to bottom), 10010 the shop's own coin button
// (closes at once). A press starts its action 0.1 s later and presses meanwhile do nothing.
// The shop hides while the lives shop is open over it ("notify_open_livesLayer" /
// "notify_close_livesLayer") and posts "notify_close_goldLayer" when it closes.
#pragma once

#include "app/PopupLayer.h"

class LevelScene;
namespace pc {
class LabelAtlas;
}

class BuyGoldLayer : public PopupLayer {
 public:
  static BuyGoldLayer* create(LevelScene* scene) { return pc::makeAutoreleased<BuyGoldLayer>(scene); }
  bool init(LevelScene* scene);

  LevelScene* getLevelScene() const { return levelScene; }
  // The menu to priority p and the shop to p + 1.
  void setPriorityVal(int p);
  bool isBusy() const { return busy; }

  void touchDownAction(pc::Ref* sender) override;
  void returnTouchDownAction();
  void buyTouchDownAction(int row);
  // Coins arrived: the amount and a coin rise at the centre, a shower of coins, the coin sound.
  void purchaseSucc(int amount);
  void hide(pc::Ref*) { setVisible(false); }
  void show(pc::Ref*) { setVisible(true); }

  void onExit() override;

  static constexpr int kTagClose = 1;
  static constexpr int kTagFirstBuy = 101;
  static constexpr int kTagOwnCoinButton = 10010;
  // Where the coin count sits on a coin button "UI/TopUI/level_btn_buy_gold.png" (the map's and
  // the shop's own): in the middle of the button's pill, which lies in the upper part of the
  // picture (its shadow below).
  static pc::Vec2 coinLabelPosition(pc::Size button) { return {button.width / 2, button.height * 0.58f}; }
  static constexpr int kTagPanel = 998;

 protected:
  void build() override;
  void backPressed() override;

 private:
  using PopupLayer::init;
  void initTopGold();
  void addPackRow(int row);
  void observe();
  void close();

  LevelScene* levelScene = nullptr;     // the map that opened the shop; none over the lose dialog
  bool busy = false;                    // a pressed button's action is pending
  bool closing_ = false;                // closed, or a Back close is under way
  pc::LabelAtlas* ownCoins_ = nullptr;  // the count on the shop's own coin button
};
