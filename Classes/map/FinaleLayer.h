// FinaleLayer: the map's word after the last level is won. There is no level beyond it, so
// instead of the next level's unlock the player is congratulated, and the map stays.
//
//   map->addChild(FinaleLayer::create(map), 99, LevelScene::kTagStartDialog);
//
// Touches at -400 (button -401); the OK button closes it on the next frame, Back 0.5 s later.
#pragma once

#include "map/MapDialog.h"

namespace pc {
class Ref;
}

class FinaleLayer : public MapDialog {
 public:
  static FinaleLayer* create(LevelScene* map);
  bool init(LevelScene* map);

  static constexpr int kTouchPriority = -400;
  static constexpr int kCloseTag = 1;
  static constexpr const char* kTitle = "You did it!";
  static constexpr const char* kText = "Every level is won! Come back soon: new pets are on their way.";

  void touchDownAction(pc::Ref* sender);
  void returnTouchDownAction();

 protected:
  void backAction() override { returnTouchDownAction(); }
};
