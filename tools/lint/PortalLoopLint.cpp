// Portals that lead round: a portal whose exit is its own entry, and portals whose exits drop
// pieces straight down onto their own entries (one portal with its exit above its entry in one
// column, or several in turn). The game stops such a loop after one round a move; the designer
// should not make one.
#include <string>
#include <vector>

#include "BoardRules.h"
#include "data/LevelManager.h"

namespace lint {

namespace {

struct Pair {
  int row, col;          // the entry, in the file grid
  int exitRow, exitCol;  // the exit, in the file grid
};

// A piece at the exit falls onto the entry: same column, the entry below (or on) the exit, and
// nothing that always stops a fall in between (a position without a cell, an "E" or "w" tile).
bool dropsOnto(const LevelBoard& board, const Pair& from, const Pair& to) {
  if (from.exitCol != to.col || to.row < from.exitRow) return false;
  for (int r = from.exitRow + 1; r <= to.row; ++r) {
    const TileCode tile = LevelManager::decodeTile(board.tile(r, to.col));
    if (tile.kind == TileKind::None || tile.letters == "E" || tile.letters == "w") return false;
  }
  return true;
}

}  // namespace

void checkPortalLoops(const LevelBoard& board, const Report& report) {
  std::vector<Pair> pairs;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.width; ++c) {
      const TileCode tile = LevelManager::decodeTile(board.tile(r, c));
      const int exitRow = board.rows - tile.exitRowFromBottom - 1;
      if (!tile.portal || tile.exitCol >= board.width || exitRow < 0) continue;  // reported already
      pairs.push_back({r, c, exitRow, tile.exitCol});
    }
  }
  const size_t n = pairs.size();
  // leadsTo[i][j]: a piece leaving portal i's exit can reach portal j's entry by falls and portals.
  std::vector<std::vector<bool>> leadsTo(n, std::vector<bool>(n));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) leadsTo[i][j] = dropsOnto(board, pairs[i], pairs[j]);
  for (size_t k = 0; k < n; ++k)
    for (size_t i = 0; i < n; ++i)
      for (size_t j = 0; j < n; ++j)
        if (leadsTo[i][k] && leadsTo[k][j]) leadsTo[i][j] = true;
  for (size_t i = 0; i < n; ++i) {
    const Pair& p = pairs[i];
    if (p.exitRow == p.row && p.exitCol == p.col)
      report(tilePlace(p.row, p.col), "portal exit is its own entry");
    else if (leadsTo[i][i])
      report(tilePlace(p.row, p.col),
             "pieces from this portal's exit fall back onto its entry: the portals lead round a loop");
  }
}

}  // namespace lint
