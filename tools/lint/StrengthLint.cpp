// Strengths the game does not draw: a bomb's countdown and a cage's strength are shown as ":N" on
// a plate that holds two digits, and a slime has one look only (the game never removes a slime
// above 1). Stones and scarecrows (pictures for 1 to 3) are checked with the piece codes.
#include <string>

#include "BoardRules.h"
#include "JsonPlace.h"
#include "data/LevelManager.h"

namespace lint {

namespace {

constexpr int kMostOnAPlate = 99;

}  // namespace

void checkStrengths(const LevelBoard& board, const Report& report) {
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.width; ++c) {
      const std::string& code = board.piece(r, c);
      const PieceCode piece =
          LevelManager::decodePiece(code, LevelManager::decodeTile(board.tile(r, c)).letters);
      const bool pet = piece.kind >= PieceKind::G && piece.kind <= PieceKind::B;
      const bool cageable = pet || piece.kind == PieceKind::RandomColour || piece.kind == PieceKind::Colours;
      const std::string strength = std::to_string(piece.level) + " of " + quoted(code);
      if (piece.kind == PieceKind::Slime && piece.level > 1)
        report(piecePlace(r, c), "slime strength " + strength + " is above 1: such a slime is never removed");
      else if (piece.state == PieceState::Bomb && piece.level > kMostOnAPlate)
        report(piecePlace(r, c), "countdown " + strength + " is above " + std::to_string(kMostOnAPlate) +
                                     ", more than the bomb's plate shows");
      else if (cageable && piece.state != PieceState::Bomb && piece.level > kMostOnAPlate)
        report(piecePlace(r, c), "cage strength " + strength + " is above " + std::to_string(kMostOnAPlate) +
                                     ", more than the cage's plate shows");
    }
  }
}

}  // namespace lint
