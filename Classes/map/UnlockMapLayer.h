// UnlockMapLayer: the new-area popup, shown 0.7 s after a gate opens. "Go" closes it and sends
// the map's marker from the gate to the first level of the new area.
//
//   map->addChild(UnlockMapLayer::create(map), 100);
#pragma once

#include "engine/core/Layer.h"

namespace pc {
class Menu;
}
class LevelScene;

class UnlockMapLayer : public pc::Layer {
 public:
  static UnlockMapLayer* create(LevelScene* map);
  bool init(LevelScene* map);

  static constexpr int kTagGo = 1;

  void touchDownAction(pc::Ref* sender);
  void returnTouchDownAction();

  pc::Menu* getMenuButton() const { return menuButton_; }
  void setMenuButton(pc::Menu* menu) { menuButton_ = menu; }
  LevelScene* getLevelScene() const { return levelScene_; }
  void setLevelScene(LevelScene* map) { levelScene_ = map; }

  bool touchBegan(pc::Touch*) override { return true; }
  // Closes 0.5 s after the press, without the marker flight.
  void keyBack() override;

 private:
  pc::Menu* menuButton_ = nullptr;
  LevelScene* levelScene_ = nullptr;
  bool closing_ = false;
};
