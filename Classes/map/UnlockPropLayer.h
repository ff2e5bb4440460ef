// UnlockPropLayer: the popup that announces a new boost the first time the player opens the
// level that introduces it (the super pet at 12, extra moves at 19, the colour splash at 24).
// Continue, or Back half a second after the press, goes on to the boost dialog, which brings
// the boost guide with it. The popup stores nothing.
//
//   map->addChild(UnlockPropLayer::create(map), 1000, 1005);
//
// Touches at -1001 (its button -1003).
#pragma once

#include "map/MapDialog.h"

namespace pc {
class Ref;
}

class UnlockPropLayer : public MapDialog {
 public:
  static UnlockPropLayer* create(LevelScene* map);
  bool init(LevelScene* map);

  static constexpr int kTouchPriority = -1001;
  static constexpr int kContinueTag = 1;
  static constexpr int kBoostDialogZ = 99;

  // The boost a level introduces (1, 2, 3), 0 for other levels.
  static int boostIntroducedAt(int level);

  void touchDownAction(pc::Ref* sender);
  // Removes the popup and opens the boost dialog (without a map tag).
  void returnTouchDownAction();

 protected:
  void backAction() override { returnTouchDownAction(); }
};
