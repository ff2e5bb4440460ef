// BuyLivesLayer: the lives shop over the map. It shows the time to the next life and refills
// all five lives for 100 coins (or opens the coin shop when the player has fewer). It hides
// while the coin shop is open over it. Close or Back removes it at once. With all five lives it
// says they are full instead of counting down to a next life.
//
//   map->addChild(BuyLivesLayer::create(map), 199, LevelScene::kTagLivesShop);
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Layer.h"

namespace pc {
class Menu;
}
class LevelScene;

class BuyLivesLayer : public pc::Layer {
 public:
  static BuyLivesLayer* create(LevelScene* map);
  bool init(LevelScene* map);
  void onEnter() override;
  void onExit() override;

  static constexpr int kPrice = 100;
  static constexpr int kTagClose = 1, kTagBuy = 2, kTagCountdown = 10001, kTagNextLifeWord = 10002,
                       kTagFull = 10003;
  static constexpr const char* kFullText = "Your lives are full!";

  void touchDownAction(pc::Ref* sender);
  void buyTouchDownAction();
  void returnTouchDownAction();
  // The countdown (and the greyed buy button at full lives); the map's tick calls it.
  void updateTime();
  void show(pc::Ref*);
  void hide(pc::Ref*);

  pc::Menu* getMenuButton() const { return menuButton_; }
  LevelScene* getLevelScene() const { return levelScene_; }

  bool touchBegan(pc::Touch*) override { return true; }
  // Hidden under the coin shop, the press is the coin shop's: it closes, and this shop shows again.
  void keyBack() override {
    if (isVisible()) returnTouchDownAction();
  }

  // "%02d:%02d" of the time left to the next life (never below 00:00).
  static std::string countdownText(int64_t lastLifeTime, int64_t now);

 private:
  pc::Menu* menuButton_ = nullptr;
  LevelScene* levelScene_ = nullptr;
  pc::Node* buyButton_ = nullptr;
  bool closed_ = false;
  bool bought_ = false;
};
