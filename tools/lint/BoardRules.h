// The linter's checks of a level's board as the game will play it (portal loops, strengths the
// game does not draw, rows that never rise into view, an opening without any chain, a preview
// that lasts too long). Each check is a function in a file of its own, listed once in
// BoardRules.cpp; the level check runs them all once the board's shape has been checked.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

namespace lint {

// The codes of a level's board padded to a rectangle: `rows` file rows of `width` codes, the
// first `height` of them in view.
struct LevelBoard {
  int width = 0, height = 0, rows = 0;
  std::vector<std::string> tiles, pieces;

  static LevelBoard read(const Json::Value& board, int width, int height);
  const std::string& tile(int row, int col) const { return tiles[static_cast<size_t>(row) * width + col]; }
  const std::string& piece(int row, int col) const { return pieces[static_cast<size_t>(row) * width + col]; }
};

// Reports one problem: its place ("board.tiles[3][2]") and the reason.
using Report = std::function<void(const std::string& place, const std::string& reason)>;
void runBoardRules(const LevelBoard& board, const Report& report);

// The checks, one file each.
void checkOpening(const LevelBoard& board, const Report& report);
void checkPortalLoops(const LevelBoard& board, const Report& report);
void checkPreview(const LevelBoard& board, const Report& report);
void checkRisingRows(const LevelBoard& board, const Report& report);
void checkStrengths(const LevelBoard& board, const Report& report);

// "board.tiles[r][c]" and "board.pieces[r][c]".
std::string tilePlace(int row, int col);
std::string piecePlace(int row, int col);

}  // namespace lint
