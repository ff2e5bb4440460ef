// The preview of a level taller than the board pans over the rows below it at 500 points a
// second (100 a row) before the player may touch the board: it should be over in a few seconds.
#include <cstdio>
#include <string>

#include "BoardRules.h"

namespace lint {

namespace {

constexpr int kMostPreviewRows = 20;  // a pan of 1990 points: just under 4 s

}  // namespace

void checkPreview(const LevelBoard& board, const Report& report) {
  const int below = board.rows - board.height;
  if (below <= kMostPreviewRows) return;
  char reason[160];
  std::snprintf(
      reason, sizeof reason,
      "%d rows below the board make a preview of %.1f s; keep it within 4 s (at most %d rows below)", below,
      (100.0 * below - 10) / 500, kMostPreviewRows);
  report("board.tiles", reason);
}

}  // namespace lint
