// The decoded form of a level file's board: tile codes ("X", "J3", "A>2,0"), piece codes ("G",
// "GM2", "@C", "D2") and the portal pairs, as LevelManager decodes them for the board.
//
//   BoardCodes codes = LevelManager::getInstance()->GetBoardCodes();
//   TileCode tile = LevelManager::decodeTile(codes.tileAt(row, col));
//   PieceCode piece = LevelManager::decodePiece(codes.pieceAt(row, col), tile.letters);
//
// The kind numbers are the board's (BoardTypes.h): TileKind matches AnimalBoxType, PieceKind matches
// AnimalType and PieceState matches AnimalStateType.
#pragma once

#include <string>
#include <vector>

#include "data/BoardTypes.h"  // TransferData

enum class TileKind { None = 0, Normal = 1, Empty = 2, Sludge = 3, Wall = 4 };

struct TileCode {
  std::string letters;  // the code's letters before ">", exactly as written ("X", "j", "E")
  TileKind kind = TileKind::None;
  int number = 0;       // digits before ">", 0 when there are none
  int layers = 1;       // sludge layers: the number, 0 meaning 1
  bool portal = false;  // the code carries ">c,r"
  int exitCol = 0;
  int exitRowFromBottom = 0;
};

enum class PieceKind {
  None = 0,  // no piece
  G = 1,
  R = 2,
  Y = 3,
  P = 4,
  B = 5,
  Stone = 6,
  Scarecrow = 7,
  Colours = 8,
  Slime = 9,
  Diamond = 10,
  RandomColour = -1,  // "@": a colour drawn when the board is set up
};

enum class PieceState { Normal = 1, MovingCell = 2, Bomb = 4, Changing = 5 };

struct PieceCode {
  PieceKind kind = PieceKind::None;
  PieceState state = PieceState::Normal;
  int level = 1;  // cage, countdown or strength; a missing or 0 number means 1
};

// The board part of a level file with every row made exactly `width` codes long (short rows are
// padded with "" = no cell, long rows cut), so row * width + col is always a valid index.
struct BoardCodes {
  int width = 0;                    // columns ("visibleSize"."width")
  int height = 0;                   // visible rows ("visibleSize"."height")
  int rowCount = 0;                 // tile rows in the file; may exceed height on digging levels
  std::vector<std::string> tiles;   // rowCount * width codes, row-major
  std::vector<std::string> pieces;  // the same shape as tiles
  std::vector<TransferData> transfers;

  // "" for positions outside the file grid.
  const std::string& tileAt(int row, int col) const;
  const std::string& pieceAt(int row, int col) const;
  // File row of a portal's exit.
  int exitRow(const TransferData& t) const { return rowCount - t.exitRowFromBottom - 1; }
};
