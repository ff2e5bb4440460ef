/*
 * Keeps a portal's cell and type, and shows the picture for that type as a single child sprite.
 */
#include "board/Portal.h"

#include "engine/render/Sprite.h"

Portal::Portal() : row(0), col(0), moveRow(-1), moveCol(-1), portalType(NoPortal) {}

Portal* Portal::create(int row, int col, PortalType type) {
  return pc::makeAutoreleased<Portal>(row, col, type);
}

bool Portal::init(int r, int c, PortalType type) {
  row = r;
  col = c;
  changePortalType(type);
  return true;
}

// Unlike setPortalType, which stores only the field, this also swaps the picture. NoPortal leaves
// no sprite and keeps the previous content size.
void Portal::changePortalType(PortalType type) {
  portalType = type;
  if (sprite_) {
    sprite_->removeFromParent();
    sprite_ = nullptr;
  }
  if (type == PortalEntry)
    sprite_ = pc::Sprite::create("UI/GameUI/game_transfer.png");
  else if (type == PortalExit)
    sprite_ = pc::Sprite::create("UI/GameUI/game_by_transfer.png");
  if (sprite_) {
    addChild(sprite_);
    setContentSize(sprite_->contentSize());
  }
}
