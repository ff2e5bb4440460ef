/*
 * Builds a cell marker with one child sprite, whose visibility follows the affect last passed to
 * changeAffect().
 */
#include "board/Shock.h"

#include "engine/render/Sprite.h"

Shock::Shock() : row(0), col(0), animalAffect(NoAffect) {}

Shock* Shock::create(int row, int col, AnimalAffect affect) {
  return pc::makeAutoreleased<Shock>(row, col, affect);
}

bool Shock::init(int r, int c, AnimalAffect affect) {
  row = r;
  col = c;
  animalAffect = affect;
  InitShock();
  return true;
}

void Shock::InitShock() {
  sprite_ = pc::Sprite::create("UI/GameUI/game_bomb_down.png");
  addChild(sprite_);
  setContentSize(sprite_->contentSize());
  // Comes last because changeAffect() dereferences sprite_; it applies the affect that init()
  // stored beforehand.
  changeAffect(animalAffect);
}

void Shock::changeAffect(AnimalAffect affect) {
  animalAffect = affect;
  sprite_->setVisible(affect != NoAffect);
}
