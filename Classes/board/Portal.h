// Portal: the entry or exit picture of a portal pair on one cell. An entry knows its exit cell.
//
//   Portal* entry = Portal::create(2, 3, PortalEntry);  // "UI/GameUI/game_transfer.png"
//   entry->setMoveRow(11); entry->setMoveCol(3);          // exit cell, whole-file row
//   board->addChild(entry, 600);
#pragma once

#include "board/Property.h"
#include "data/BoardTypes.h"
#include "engine/core/Node.h"

namespace pc {
class Sprite;
}

class Portal : public pc::Node {
 public:
  Portal();  // for create(); nodes are made through create()
  static Portal* create(int row, int col, PortalType type);
  bool init(int row, int col, PortalType type);

  GAME_PROPERTY(int, row, Row)
  GAME_PROPERTY(int, col, Col)
  GAME_PROPERTY(int, moveRow, MoveRow)  // exit cell of an entry (whole-file row), -1 for an exit
  GAME_PROPERTY(int, moveCol, MoveCol)
  GAME_PROPERTY(PortalType, portalType, PortalType)

 public:
  void changePortalType(PortalType type);  // shows the sprite of the new type in place of the old

 private:
  pc::Sprite* sprite_ = nullptr;
};
