/*
 * Builds a node around one child sprite and gives the node the picture's own content size.
 */
#include "board/ShockObj.h"

#include "engine/render/Sprite.h"

ShockObj::ShockObj() : row(0), col(0) {}

ShockObj* ShockObj::create() { return pc::makeAutoreleased<ShockObj>(); }

bool ShockObj::init() {
  InitShockObj();
  return true;
}

void ShockObj::InitShockObj() {
  sprite_ = pc::Sprite::create("eff/shock.png");
  addChild(sprite_);
  setContentSize(sprite_->contentSize());
}
