/*
 * Turns a level's JSON board into flat rectangles of codes and runs a fixed table of checks over
 * them. LevelBoard::read comes first; a shape it refuses leaves the sizes at zero, and
 * runBoardRules then runs nothing. The rules share no state beyond the board and the caller's
 * report function.
 */
#include "BoardRules.h"

#include "JsonPlace.h"
#include "data/JsonRead.h"
#include "data/LevelManager.h"

namespace lint {

namespace {

using BoardRule = void (*)(const LevelBoard& board, const Report& report);

// In the order their problems are listed.
constexpr BoardRule kRules[] = {
    checkOpening, checkPortalLoops, checkPreview, checkRisingRows, checkStrengths,
};

// Stored row by row, so cell (r, c) is at r * width + c, as tile and piece compute it: on a board
// 7 wide, row 2, column 3 is code 17. A value that is not a string becomes an empty code, which
// keeps later cells in place.
std::vector<std::string> rectangle(const Json::Value& grid, int rows, int width) {
  std::vector<std::string> codes;
  codes.reserve(static_cast<size_t>(rows) * width);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < width; ++c) {
      const Json::Value& code = jsonElement(jsonElement(grid, r), c);
      codes.push_back(code.isString() ? code.asString() : std::string());
    }
  }
  return codes;
}

}  // namespace

LevelBoard LevelBoard::read(const Json::Value& board, int width, int height) {
  LevelBoard out;
  const Json::Value& tiles = jsonMember(board, "tiles");
  // A shape the game would not load (reported by the level check) gives an empty board.
  const int rows = jsonSize(tiles);
  if (width < 1 || height < 1 || width > LevelManager::kMaxBoardSide ||
      height > LevelManager::kMaxBoardSide || rows < height || rows > LevelManager::kMaxFileRows)
    return out;
  out.width = width;
  out.height = height;
  out.rows = rows;
  out.tiles = rectangle(tiles, out.rows, out.width);
  // Sized by the tile rows, so an index valid for one list is valid for the other.
  out.pieces = rectangle(jsonMember(board, "pieces"), out.rows, out.width);
  return out;
}

void runBoardRules(const LevelBoard& board, const Report& report) {
  if (board.width == 0 || board.height == 0) return;
  for (BoardRule rule : kRules) rule(board, report);
}

std::string tilePlace(int row, int col) { return element(element("board.tiles", row), col); }
std::string piecePlace(int row, int col) { return element(element("board.pieces", row), col); }

}  // namespace lint
