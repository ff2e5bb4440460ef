// Shock: the effect marker of one cell. Its sprite shows under the cell exactly while a power
// of the chain being drawn will hit it.
//
//   Shock* marker = Shock::create(2, 3, NoAffect);  // hidden
//   board->addChild(marker, 100);
//   marker->changeAffect(AffectHit);                // "UI/GameUI/game_bomb_down.png" shows
#pragma once

#include "board/Property.h"
#include "data/BoardTypes.h"
#include "engine/core/Node.h"

namespace pc {
class Sprite;
}

class Shock : public pc::Node {
 public:
  Shock();  // for create(); nodes are made through create()
  static Shock* create(int row, int col, AnimalAffect affect);
  bool init(int row, int col, AnimalAffect affect);

  GAME_PROPERTY(int, row, Row)
  GAME_PROPERTY(int, col, Col)
  GAME_PROPERTY(AnimalAffect, animalAffect, AnimalAffect)

 public:
  void InitShock();
  void changeAffect(AnimalAffect affect);  // sets the affect and shows the sprite unless NoAffect

 private:
  pc::Sprite* sprite_ = nullptr;
};
