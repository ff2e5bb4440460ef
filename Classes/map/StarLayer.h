// StarLayer: the star overview opened from the map's star button. Any tap, or Back, closes it
// on the next frame.
//
//   map->addChild(StarLayer::create(), 99, LevelScene::kTagStarPanel);
#pragma once

#include "engine/core/Layer.h"

namespace pc {
class Menu;
}

class StarLayer : public pc::Layer {
 public:
  static StarLayer* create();
  bool init() override;

  void touchDownAction(pc::Ref* sender);
  void playTouchDownAction();

  pc::Menu* getMenuButton() const { return menuButton_; }

  bool touchBegan(pc::Touch*) override { return true; }
  void keyBack() override { playTouchDownAction(); }

 private:
  pc::Menu* menuButton_ = nullptr;
  bool closing_ = false;
};
