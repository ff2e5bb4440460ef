// Rows that scroll into view: what a file row below the visible board brings when the digging
// scroll reads it. Only the upper-case tile letters W, X, E, J and A make a cell, and only the
// upper-case piece kinds (G, R, Y, P, B, "@", D, "*", "#") a piece: a moving cell is kept ("M" as
// the code's last letter); no bomb, changing piece or diamond rises in. The board's scroll, its
// objective counts and the linter read rows below the board through these, so what is counted is
// what arrives.
//
//   PieceCode p = rising::startingPiece(pieceCode, tileCode);   // PieceKind::None: nothing arrives
#pragma once

#include <string>

#include "data/LevelCodes.h"

namespace rising {

// The cell the tile letters make; TileKind::None for letters that make none.
TileKind tileKind(const std::string& letters);
// The piece a code makes on a cell with these tile letters (a random colour is RandomColour, for
// the board to draw); PieceKind::None for a code that makes none.
PieceCode piece(const std::string& code, const std::string& tileLetters);
// The piece a file cell brings into view: none where its tile makes no cell or starts without one.
PieceCode startingPiece(const std::string& pieceCode, const std::string& tileCode);

}  // namespace rising
