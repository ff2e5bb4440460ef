// ShockObj: a supergem spirit — the small glowing sprite that rises from a long chain (or is
// sent by a boost or the end-of-level bonus) and flies to an animal to turn it into a supergem.
// The board moves it; the spirit itself only carries its picture.
//
//   ShockObj* spirit = ShockObj::create();
//   spirit->setPosition(piece->position());
//   board->addChild(spirit, 600);
//   spirit->runAction(pc::act::moveTo(0.2f, target->position()));
//
// Its content size is the picture's ("eff/shock.png"), centred on the node's position.
#pragma once

#include "board/Property.h"
#include "engine/core/Node.h"

namespace pc {
class Sprite;
}

class ShockObj : public pc::Node {
 public:
  ShockObj();  // for create(); nodes are made through create()
  static ShockObj* create();
  bool init() override;

  GAME_PROPERTY(int, row, Row)  // where it came from; informative only
  GAME_PROPERTY(int, col, Col)

 public:
  void InitShockObj();

 private:
  pc::Sprite* sprite_ = nullptr;
};
