// LevelStartLayer: the plain start dialog of a level, opened by the map while the player has
// passed at most ten levels (and for levels before the boosts exist): level number, best stars
// and score, the objective and move limit, a start button and a close button.
//
//   map->addChild(LevelStartLayer::create(map), 99, 1005);
//
// Start takes the player to the start banner (LevelStart2Layer, no boosts) when a life is left,
// and opens the lives shop otherwise. Touches at -400 (buttons -401); Back closes it 0.5 s later.
#pragma once

#include "map/MapDialog.h"

namespace pc {
class Ref;
}

class LevelStartLayer : public MapDialog {
 public:
  static LevelStartLayer* create(LevelScene* map);
  bool init(LevelScene* map);

  static constexpr int kTouchPriority = -400;
  enum Tag { kCloseTag = 1, kStartTag = 2, kLevelNumberTag = 10001 };

  // Every button: sound 47, then close (tag 1) or start (tag 2) on the next frame.
  void touchDownAction(pc::Ref* sender);
  void intoTouchDownAction();
  void returnTouchDownAction();

 protected:
  void backAction() override { returnTouchDownAction(); }

 private:
  void addObjective(int level);
};
