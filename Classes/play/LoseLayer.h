// LoseLayer: the dialog over a level whose moves ran out. It offers three more moves for 70
// coins (the coin shop opens over it when the player has fewer) or giving up, which goes back to
// the map with the level's start dialog open. The life spent on the level is not given back.
// A level lost on a board that no moves would make playable (no chain and no repair) is offered
// giving up only.
//
//   addChild(LoseLayer::create(this), 2000);   // GameScene, when the level is lost
//
// Under the buy button the player's coins (kept up to date while the coin shop sells), under
// give up a word that the life is gone. Buttons: 1 buy three moves, 2 give up. The Back key
// does nothing here.
#pragma once

#include "app/PopupLayer.h"

#include <string>

namespace pc {
class LabelTrueType;
}
class GameScene;

class LoseLayer : public PopupLayer {
 public:
  static LoseLayer* create(GameScene* scene) { return pc::makeAutoreleased<LoseLayer>(scene); }
  bool init(GameScene* scene);

  void onEnter() override;
  void onExit() override;
  void touchDownAction(pc::Ref* sender) override;
  void buyMovesTouchDownAction(pc::Node* button);
  void restartTouchDownAction();

  static constexpr int kMovesPrice = 70;
  // The coin shop opened over the dialog: above it on screen and ahead of it for touches.
  static constexpr int kShopZOrder = 3000;
  static constexpr int kShopMenuPriority = -3001;
  static constexpr int kTagCoins = 10;
  static constexpr const char* kCoinsText = "You have %d coins";
  static constexpr const char* kGiveUpText = "Giving up loses this level's life.";

 protected:
  void build() override;

 private:
  using PopupLayer::init;
  pc::LabelTrueType* addLine(const std::string& text, float dy);
  void showCoins();
  GameScene* gameScene = nullptr;  // the scene below, which owns this dialog
};
