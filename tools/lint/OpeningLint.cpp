// A board lost at once: the game ends a level when no pet stands beside two pets of its colour and
// no pet stands beside two pets at all (nothing to repair). Random pets and cells that refill may
// become pets; if even counting them no pet has two pet neighbours, the level is lost before the
// player's first move.
#include <string>
#include <vector>

#include "BoardRules.h"
#include "data/LevelManager.h"

namespace lint {

namespace {

// The cell may hold a pet once the board has filled: a pet or random pet, or an empty cell that
// can take a piece (not an "E" or "w" cell, which nothing enters).
bool mayHoldPet(const LevelBoard& board, int row, int col) {
  const TileCode tile = LevelManager::decodeTile(board.tile(row, col));
  if (tile.kind == TileKind::Empty) return tile.letters == "e";
  if (!LevelManager::startsWithPiece(tile.kind)) return false;
  const PieceKind kind = LevelManager::decodePiece(board.piece(row, col), tile.letters).kind;
  return kind == PieceKind::None || kind == PieceKind::RandomColour ||
         (kind >= PieceKind::G && kind <= PieceKind::B);
}

}  // namespace

void checkOpening(const LevelBoard& board, const Report& report) {
  std::vector<bool> pet(static_cast<size_t>(board.width) * board.height);
  for (int r = 0; r < board.height && r < board.rows; ++r)
    for (int c = 0; c < board.width; ++c)
      pet[static_cast<size_t>(r) * board.width + c] = mayHoldPet(board, r, c);
  auto isPet = [&](int r, int c) {
    return r >= 0 && r < board.height && c >= 0 && c < board.width &&
           pet[static_cast<size_t>(r) * board.width + c];
  };
  for (int r = 0; r < board.height; ++r) {
    for (int c = 0; c < board.width; ++c) {
      if (!isPet(r, c)) continue;
      int around = 0;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) around += (dr != 0 || dc != 0) && isPet(r + dr, c + dc);
      if (around >= 2) return;
    }
  }
  report("board",
         "no pet can stand beside two others at the start: no chain and no repair, so the level is lost "
         "at once");
}

}  // namespace lint
