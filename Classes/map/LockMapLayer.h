// LockMapLayer: the dialog of a shut map area, opened from the gate's unlock button. It shows
// the stars held against the stars the next area needs, and opens the gate for 70 coins (or
// opens the coin shop when the player has fewer). A paid skip charges once: the dialog takes no
// more taps until it closes 0.8 s later and the map plays the gate's unlock animation.
//
//   map->addChild(LockMapLayer::create(map), 99);
#pragma once

#include "map/MapDialog.h"

class LockMapLayer : public MapDialog {
 public:
  static LockMapLayer* create(LevelScene* map);
  bool init(LevelScene* map);

  static constexpr int kPrice = 70;
  static constexpr int kTagClose = 1, kTagSkip = 2;

  void touchDownAction(pc::Ref* sender);
  void returnTouchDownAction();
  void skipTouchDownAction();
  void skip2TouchDownAction();

  // The area whose gate is shut: the one of the frontier level's page.
  static int lockedArea();

 protected:
  // Back closes it 0.5 s after the press (the map itself leaves for the title on the same press).
  void backAction() override { removeFromParent(); }

 private:
  pc::Node* skipButton_ = nullptr;
};
