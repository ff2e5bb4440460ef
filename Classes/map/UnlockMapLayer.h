// UnlockMapLayer: the new-area popup, shown 0.7 s after a gate opens. "Go" closes it and sends
// the map's marker from the gate to the first level of the new area.
//
//   map->addChild(UnlockMapLayer::create(map), 100);
#pragma once

#include "map/MapDialog.h"

class UnlockMapLayer : public MapDialog {
 public:
  static UnlockMapLayer* create(LevelScene* map);
  bool init(LevelScene* map);

  static constexpr int kTagGo = 1;

  void touchDownAction(pc::Ref* sender);
  void returnTouchDownAction();

 protected:
  // Back closes it 0.5 s after the press, without the marker flight.
  void backAction() override { removeFromParent(); }
};
