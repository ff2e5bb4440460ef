#include "Traps.h"

#include <deque>

#include "data/LevelManager.h"

namespace traps {

namespace {

// What a visible cell does for a moving piece.
enum class CellRole {
  None,      // no cell, or a cell that never takes a piece ("E", "w"): nothing rests or passes
  Holds,     // a piece can rest here
  PassOver,  // a "W" cell: falls pass over it, nothing rests on it
};

CellRole roleOf(const std::string& code) {
  const TileCode tile = LevelManager::decodeTile(code);
  if (tile.kind == TileKind::None || tile.letters == "E" || tile.letters == "w") return CellRole::None;
  return tile.letters == "W" ? CellRole::PassOver : CellRole::Holds;
}

// The moves a piece can make between visible cells, as refill makes them.
class Flow {
 public:
  explicit Flow(const BoardCodes& codes)
      : width_(codes.width), height_(std::min(codes.height, codes.rowCount)) {
    const int cells = width_ * height_;
    roles_.resize(static_cast<size_t>(cells));
    exit_.assign(static_cast<size_t>(cells), false);
    portalTo_.assign(static_cast<size_t>(cells), -1);
    for (int r = 0; r < height_; ++r)
      for (int c = 0; c < width_; ++c) roles_[index(r, c)] = roleOf(codes.tileAt(r, c));
    for (const TransferData& t : codes.transfers) {
      const int exitRow = codes.exitRow(t);
      if (!inside(t.row, t.col)) continue;
      if (!inside(exitRow, t.exitCol)) {
        portalTo_[index(t.row, t.col)] = kNowhere;  // an exit out of view keeps the piece waiting
        continue;
      }
      exit_[index(exitRow, t.exitCol)] = true;
      portalTo_[index(t.row, t.col)] = holds(exitRow, t.exitCol) ? index(exitRow, t.exitCol) : kNowhere;
    }
    next_.resize(static_cast<size_t>(cells));
    previous_.resize(static_cast<size_t>(cells));
    for (int r = 0; r < height_; ++r)
      for (int c = 0; c < width_; ++c)
        if (holds(r, c)) addMovesFrom(r, c);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int index(int row, int col) const { return row * width_ + col; }
  bool inside(int row, int col) const { return row >= 0 && row < height_ && col >= 0 && col < width_; }
  bool holds(int row, int col) const {
    return inside(row, col) && roles_[index(row, col)] == CellRole::Holds;
  }

  // The cells new pieces drop into: the open run from the top of each column ("W" cells passed
  // over) down to the first cell that is missing, never takes a piece, or is a portal exit.
  std::vector<int> topCells() const {
    std::vector<int> cells;
    for (int c = 0; c < width_; ++c) {
      for (int r = 0; r < height_; ++r) {
        const CellRole role = roles_[index(r, c)];
        if (role == CellRole::PassOver) continue;
        if (role == CellRole::None || exit_[index(r, c)]) break;
        cells.push_back(index(r, c));
      }
    }
    return cells;
  }

  // Every cell a piece starting in `starts` can come to (forwards), or can come from (backwards).
  std::vector<bool> reach(const std::vector<int>& starts, bool forwards) const {
    const auto& moves = forwards ? next_ : previous_;
    std::vector<bool> seen(roles_.size(), false);
    std::deque<int> queue;
    for (int start : starts)
      if (!seen[static_cast<size_t>(start)]) {
        seen[static_cast<size_t>(start)] = true;
        queue.push_back(start);
      }
    while (!queue.empty()) {
      const int cell = queue.front();
      queue.pop_front();
      for (int to : moves[static_cast<size_t>(cell)])
        if (!seen[static_cast<size_t>(to)]) {
          seen[static_cast<size_t>(to)] = true;
          queue.push_back(to);
        }
    }
    return seen;
  }

 private:
  static constexpr int kNowhere = -2;

  bool isExit(int row, int col) const { return inside(row, col) && exit_[index(row, col)]; }

  void addMove(int from, int to) {
    next_[static_cast<size_t>(from)].push_back(to);
    previous_[static_cast<size_t>(to)].push_back(from);
  }

  void addMovesFrom(int r, int c) {
    const int from = index(r, c);
    const int portal = portalTo_[static_cast<size_t>(from)];
    if (portal >= 0) addMove(from, portal);
    // A piece on a portal entry goes through it (or waits for its exit); it never falls.
    if (portal == -1) {
      int k = r + 1;
      while (inside(k, c) && roles_[index(k, c)] == CellRole::PassOver) ++k;
      // Nothing falls onto an exit, nor into the cell just above one.
      if (holds(k, c) && !isExit(k, c) && !isExit(k + 1, c)) addMove(from, index(k, c));
    }
    // Slides into the cells diagonally below.
    for (int side : {-1, 1})
      if (holds(r + 1, c + side) && !isExit(r + 1, c + side)) addMove(from, index(r + 1, c + side));
  }

  int width_, height_;
  std::vector<CellRole> roles_;
  std::vector<bool> exit_;
  std::vector<int> portalTo_;  // per cell: the exit of its portal entry, -1 none, kNowhere unusable
  std::vector<std::vector<int>> next_, previous_;
};

bool isAnimalOrColours(PieceKind kind) {
  return (kind >= PieceKind::G && kind <= PieceKind::B) || kind == PieceKind::RandomColour ||
         kind == PieceKind::Colours;
}

// A caged pet (or colours piece), moving or not; a bomb's number is its countdown.
bool isCage(const PieceCode& piece) {
  return isAnimalOrColours(piece.kind) && piece.state != PieceState::Bomb &&
         (piece.level > 1 || piece.state == PieceState::MovingCell);
}

std::string cellText(int row, int col) {
  return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

}  // namespace

std::string Trap::text() const {
  switch (kind) {
    case TrapKind::StuckDiamond:
      return "a diamond can come to rest at " + cellText(row, col) + " and never reach the bottom row";
    case TrapKind::NoDiamondSource:
      return "no diamond can appear: no column is open to the top and the board places none";
    case TrapKind::UnfedJelly:
      return "the jelly at " + cellText(row, col) + " gets no new piece once its first one is gone";
    case TrapKind::UnreachedCage:
      return "the cage at " + cellText(row, col) + " never has a piece beside it to chain with";
    case TrapKind::ColourNeverSpawns:
      return "the recipe asks for " + detail + ", a colour that never spawns";
    case TrapKind::TooFewCages:
      return "the objective asks for more cages than the board holds (" + detail + ")";
  }
  return detail;
}

LevelFacts loadedLevelFacts() {
  const LevelManager& manager = *LevelManager::getInstance();
  return {manager.GetBoardCodes(), manager.GetLevelType(), manager.GetTargetNumber(),
          manager.GetSpawnChance(), manager.GetRecipeType()};
}

namespace {

// Where diamonds enter: the top of the open columns, and the cells the board places them on.
std::vector<int> diamondSources(const Flow& flow, const BoardCodes& codes) {
  std::vector<int> starts = flow.topCells();
  for (int r = 0; r < flow.height(); ++r)
    for (int c = 0; c < flow.width(); ++c)
      if (flow.holds(r, c) &&
          LevelManager::startingPiece(codes.pieceAt(r, c), codes.tileAt(r, c)).kind == PieceKind::Diamond)
        starts.push_back(flow.index(r, c));
  return starts;
}

}  // namespace

std::vector<bool> diamondTrapCells(const BoardCodes& codes) {
  const Flow flow(codes);
  const std::vector<int> starts = diamondSources(flow, codes);
  std::vector<int> bottom;
  for (int c = 0; c < flow.width(); ++c)
    if (flow.holds(flow.height() - 1, c)) bottom.push_back(flow.index(flow.height() - 1, c));
  const std::vector<bool> reached = flow.reach(starts, true);
  const std::vector<bool> leadsDown = flow.reach(bottom, false);
  std::vector<bool> trapped(reached.size());
  for (size_t i = 0; i < reached.size(); ++i) trapped[i] = reached[i] && !leadsDown[i];
  return trapped;
}

std::vector<Trap> findTraps(const LevelFacts& level) {
  const BoardCodes& codes = level.codes;
  const Flow flow(codes);
  std::vector<Trap> found;
  if (level.type == ItemLevel) {
    if (diamondSources(flow, codes).empty()) found.push_back({TrapKind::NoDiamondSource, -1, -1, ""});
    const std::vector<bool> trapped = diamondTrapCells(codes);
    for (size_t i = 0; i < trapped.size(); ++i)
      if (trapped[i])
        found.push_back({TrapKind::StuckDiamond, static_cast<int>(i) / flow.width(),
                         static_cast<int>(i) % flow.width(), ""});
  }
  const std::vector<bool> fed = flow.reach(flow.topCells(), true);
  int cages = 0;
  for (int r = 0; r < codes.rowCount; ++r) {
    for (int c = 0; c < codes.width; ++c) {
      const PieceCode piece = LevelManager::startingPiece(codes.pieceAt(r, c), codes.tileAt(r, c));
      if (isCage(piece)) ++cages;
      if (!flow.holds(r, c)) continue;
      const bool jelly = LevelManager::decodeTile(codes.tileAt(r, c)).kind == TileKind::Sludge;
      if (level.type == JellyLevel && jelly && !fed[static_cast<size_t>(flow.index(r, c))])
        found.push_back({TrapKind::UnfedJelly, r, c, ""});
      if (level.type != SkullLevel || !isCage(piece)) continue;
      bool neighbourFed = false;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
          if ((dr || dc) && flow.holds(r + dr, c + dc) &&
              fed[static_cast<size_t>(flow.index(r + dr, c + dc))])
            neighbourFed = true;
      if (!neighbourFed) found.push_back({TrapKind::UnreachedCage, r, c, ""});
    }
  }
  if (level.type == SkullLevel && level.target > cages)
    found.push_back({TrapKind::TooFewCages, -1, -1,
                     std::to_string(level.target) + " asked, " + std::to_string(cages) + " on the board"});
  if (level.type == RecipeLevel) {
    static const char kColours[] = "GRYPB";
    for (const RecipeType& step : level.recipes)
      for (int k = 0; k < 5; ++k)
        if (step.color == std::string(1, kColours[k]) && level.spawnChance[static_cast<size_t>(k)] <= 0)
          found.push_back({TrapKind::ColourNeverSpawns, -1, -1, "\"" + step.color + "\""});
  }
  return found;
}

}  // namespace traps
