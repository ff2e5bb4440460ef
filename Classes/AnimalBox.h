// AnimalBox: the tile of one board cell — its background, the frame pieces of empty and wall
// cells, board edges and inner corners, and the sludge layers with their borders.
#pragma once

#include "BoardTypes.h"
#include "Property.h"
#include "engine/core/Node.h"

namespace pc {
class Sprite;
}
class GameLayer;

class AnimalBox : public pc::Node {
 public:
  static AnimalBox* create(int row, int col, AnimalBoxType type, int level, GameLayer* layer);
  bool init(int row, int col, AnimalBoxType type, int level, GameLayer* layer);

  GAME_PROPERTY(int, row, Row)
  GAME_PROPERTY(int, col, Col)
  GAME_PROPERTY(int, level, Level)  // sludge layers
  GAME_PROPERTY(AnimalBoxType, animalBoxType, AnimalBoxType)

 public:
  void InitBox();
  // Only Sludge does anything: one layer goes, the last turns the cell Normal, a splash plays.
  void changeBoxType(AnimalBoxType type);
  void upbox();     // redraws the frame pieces of an Empty or Wall cell
  void upSludge();  // clears and redraws the sludge pieces

  // Tile-letter tests on any cell of the visible board (through the layer's tile codes).
  bool isNormal(int row, int col) const;   // letters exactly X, J, A or j
  bool isBarrier(int row, int col) const;  // letters exactly E, W or w
  bool isSludge(int row, int col) const;   // a visible Sludge cell; below the board: letters J or j
  int GetBoxLevel(int row, int col) const; // its Level, 1 when there is no cell

 protected:
  AnimalBox();

 private:
  GameLayer* layer_ = nullptr;
  pc::Sprite* background_ = nullptr;
  pc::Node* framePieces_ = nullptr;
  pc::Node* sludgeHolder_ = nullptr;
};
