// Shock: the effect marker of one cell. Its sprite shows under the cell exactly while a power
// of the chain being drawn will hit it.
#pragma once

#include "BoardTypes.h"
#include "Property.h"
#include "engine/core/Node.h"

namespace pc {
class Sprite;
}

class Shock : public pc::Node {
 public:
  static Shock* create(int row, int col, AnimalAffect affect);
  bool init(int row, int col, AnimalAffect affect);

  GAME_PROPERTY(int, row, Row)
  GAME_PROPERTY(int, col, Col)
  GAME_PROPERTY(AnimalAffect, animalAffect, AnimalAffect)

 public:
  void InitShock();
  void changeAffect(AnimalAffect affect);  // sets the affect and shows the sprite unless NoAffect

 protected:
  Shock();

 private:
  pc::Sprite* sprite_ = nullptr;
};
