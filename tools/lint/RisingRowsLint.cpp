// Rows below the visible board rise in read by upper-case letters only (board/RisingRows.h): a
// tile or piece written there that the set-up would read but the rising row does not never comes
// into view, and a bomb or changing piece there rises in as a plain pet.
#include <string>

#include "BoardRules.h"
#include "JsonPlace.h"
#include "board/RisingRows.h"
#include "data/LevelManager.h"

namespace lint {

void checkRisingRows(const LevelBoard& board, const Report& report) {
  for (int r = board.height; r < board.rows; ++r) {
    for (int c = 0; c < board.width; ++c) {
      const std::string& tileCode = board.tile(r, c);
      const std::string& pieceCode = board.piece(r, c);
      const TileCode tile = LevelManager::decodeTile(tileCode);
      if (tile.kind != TileKind::None && rising::tileKind(tile.letters) == TileKind::None) {
        report(tilePlace(r, c),
               "tile " + quoted(tile.letters) +
                   " below the visible rows never rises into view (rising rows know W, X, E, "
                   "J and A)");
        continue;
      }
      const PieceCode atSetUp = LevelManager::startingPiece(pieceCode, tileCode);
      const PieceCode risen = rising::startingPiece(pieceCode, tileCode);
      if (atSetUp.kind == PieceKind::None) continue;
      if (risen.kind == PieceKind::None)
        report(piecePlace(r, c),
               "piece " + quoted(pieceCode) + " below the visible rows never rises into view");
      else if (risen.state != atSetUp.state)
        report(piecePlace(r, c), "piece " + quoted(pieceCode) +
                                     " below the visible rows rises in without its " + "state letter");
    }
  }
}

}  // namespace lint
