// AnimalBox: the tile of one board cell — its background, the frame pieces of empty and wall
// cells, the band along board edges and round holes (cells with no tile), inner corners, and the sludge
// layers with their borders.
//
//   AnimalBox* tile = AnimalBox::create(2, 3, AnimalBoxType::Sludge, 2, board);
//   tile->setPosition(board->positionOfItem(2, 3));
//   board->addChild(tile, 0);
//   tile->changeBoxType(AnimalBoxType::Sludge);  // one layer off, with the splash
//   tile->upSludge();                            // redraw the jelly once the piece has gone
//
// A tile reads its neighbours through the board (tile letters, the other tiles), so frames and
// jelly borders drawn while the board is still being built are redrawn once it is complete.
// Its looks are centred on its position: frame pieces in framePieces(), and the jelly as four
// quarter nodes tagged 101 (upper-left), 102 (lower-left), 103 (upper-right), 104 (lower-right)
// in sludgePieces().
#pragma once

#include <array>
#include <memory>
#include <string>

#include "board/Property.h"
#include "board/SharedLooks.h"
#include "data/BoardTypes.h"
#include "engine/core/Node.h"

namespace pc {
class Sprite;
}
class GameLayer;

class AnimalBox : public pc::Node {
 public:
  AnimalBox();  // for create(); nodes are made through create()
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
  void upbox();     // redraws the frame pieces of an Empty or Wall cell, its corners and board edge
  void upSludge();  // clears and redraws the sludge pieces
  // What the sludge pieces are drawn from: the layers of this cell and of each neighbour, -1 for
  // none; `levelAt(dRow, dCol)` gives them relative to this cell.
  using SludgeLook = std::array<int, 9>;
  template <class LevelAt>
  static SludgeLook sludgeLookFrom(LevelAt levelAt) {
    SludgeLook look{};
    look[0] = levelAt(0, 0);
    std::size_t i = 1;
    for (int dRow = -1; dRow <= 1; ++dRow)
      for (int dCol = -1; dCol <= 1; ++dCol)
        if (dRow || dCol) look[i++] = levelAt(dRow, dCol);
    return look;
  }
  // The same redraw from a look read by the caller (the nine cells around a removed piece share
  // their reads); it must be what sludgeLevelAt gives for each cell.
  void upSludge(const SludgeLook& look);
  int sludgeLevelAt(int row, int col) const { return isSludge(row, col) ? GetBoxLevel(row, col) : -1; }

  // Tile-letter tests on a cell of the view or of the file rows below it (the layer's tile codes).
  bool isNormal(int row, int col) const;    // letters exactly X, J, A or j
  bool isBarrier(int row, int col) const;   // letters exactly E, W or w
  bool isSludge(int row, int col) const;    // a visible Sludge cell; below the board: letters J or j
  int GetBoxLevel(int row, int col) const;  // its Level, 1 when there is no cell

  pc::Sprite* background() const { return background_; }
  pc::Node* framePieces() const { return framePieces_; }
  pc::Node* sludgePieces() const { return sludgeHolder_; }

 private:
  const std::string& lettersAt(int row, int col) const;  // "" outside the file grid
  bool opensOnto(int row, int col) const;
  bool facesNoCell(int row, int col) const;
  const AnimalBox* boxAt(int row, int col) const;
  void addFramePiece(const char* name, pc::Vec2 offset);
  void addHoleFrame();
  void addInnerCorners();
  void addBoardEdge();
  void createSludge();
  SludgeLook sludgeLook() const {
    return sludgeLookFrom([this](int dRow, int dCol) { return sludgeLevelAt(row + dRow, col + dCol); });
  }

  SharedLooks& looks() { return looks_.of(layer_); }

  GameLayer* layer_ = nullptr;
  BoardLooks looks_;
  pc::Sprite* background_ = nullptr;
  pc::Node* framePieces_ = nullptr;
  pc::Node* sludgeHolder_ = nullptr;
  SludgeLook drawnLook_{};
  bool sludgeDrawn_ = false;
};
