#include "board/ChainValue.h"

#include <algorithm>
#include <cstring>

#include "board/GameLayer.h"
#include "data/LevelType.h"
#include "play/GameScene.h"

namespace board {

namespace {

constexpr int kOrthogonal[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

int recipeColourOf(const GameScene& play) {
  const char* found = std::strchr("GRYPB", play.recipeColor[0]);
  return play.recipeColor[0] && found ? static_cast<int>(found - "GRYPB") + 1 : 0;
}

}  // namespace

void ChainValues::prepare(const GameLayer& board, const GameScene& play, bool weighLeaves) {
  levelType_ = play.levelType;
  width_ = board.boardWidth;
  height_ = board.boardHeight;
  needed_ = std::max(1, play.recipeCount - play.collected);
  weighLeaves_ = weighLeaves;
  countsHits_ = levelType_ == DiggingLevel || weighLeaves;
  anyObstacle_ = false;
  const int colour = recipeColourOf(play);
  cells_.assign(board.animals.size(), CellFacts{});
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    CellFacts& facts = cells_[i];
    const AnimalObj* piece = board.animals[i];
    facts.worth = worthOf(piece, board.boxes[i], colour);
    if (!piece) continue;
    facts.power = piece->getAnimalFunction();
    if (!countsHits_) continue;
    const AnimalType type = piece->getAnimalType();
    if (type == Stone || type == Scarecrow || type == Slime) {
      facts.obstacle = type == Scarecrow ? Obstacle::Scarecrow : Obstacle::Other;
      anyObstacle_ = true;
    }
  }
  diamonds_.clear();
  if (levelType_ == ItemLevel) {
    for (int col = 0; col < width_; ++col)
      for (int row = 0; row < height_; ++row)
        if (const AnimalObj* piece = board.animalAt(row, col); piece && piece->getAnimalType() == Diamond)
          diamonds_.push_back({row, col, 1.0 + static_cast<double>(row) / height_});
  }
}

double ChainValues::of(std::span<const GridCell> chain) {
  reach(chain);
  const Hits hits = countsHits_ ? obstaclesHit(chain) : Hits{};
  double value = 100.0 * objectiveValue(hits) + reached_.cells;
  if (weighLeaves_) value += 10.0 * leavesValue(chain, hits);
  return value;
}

// Sludge layers on jelly levels, cages on skull levels (an unbroken one worth three), the
// recipe's colour on recipe levels.
int ChainValues::worthOf(const AnimalObj* piece, const AnimalBox* box, int recipeColour) const {
  switch (levelType_) {
    case JellyLevel:
      return box && box->getAnimalBoxType() == AnimalBoxType::Sludge ? std::max(1, box->getLevel()) : 0;
    case SkullLevel: {
      if (!piece) return 0;
      const AnimalStateType state = piece->getAnimalStateType();
      if (state != Cell && state != MovingCell) return 0;
      return piece->getLevel() <= 1 ? 3 : 1;
    }
    case RecipeLevel:
      return piece && piece->getAnimalType() == recipeColour ? 1 : 0;
    default:
      return 0;
  }
}

// What a chain reaches: its own cells and the lines its specials clear from the chain's end
// (one line for a single row or column piece, both for two or a cross piece, a band for more).
void ChainValues::reach(std::span<const GridCell> chain) {
  const unsigned stamp = ++stamp_;
  Reached reached;
  const auto mark = [&](int row, int col) {
    CellFacts& facts = cells_[row * width_ + col];
    if (facts.reachStamp == stamp) return;
    facts.reachStamp = stamp;
    ++reached.cells;
    reached.worth += facts.worth;
    if (facts.obstacle != Obstacle::No) {
      ++reached.obstacles.obstacles;
      if (facts.obstacle == Obstacle::Scarecrow) ++reached.obstacles.scarecrows;
    }
  };
  int specials = 0;
  AnimalFunction power = None;
  for (const GridCell& cell : chain) {
    mark(cell.row, cell.col);
    const AnimalFunction function = cells_[cell.row * width_ + cell.col].power;
    if (function != None && specials++ == 0) power = function;
  }
  if (specials > 0) {
    const GridCell end = chain.back();
    const bool rows = specials > 1 || power != Vertical;
    const bool cols = specials > 1 || power != Horizontal;
    const int band = specials <= 2 ? 0 : std::min(specials - 2, 3);
    for (int d = -band; d <= band; ++d) {
      if (const int row = end.row + d; rows && row >= 0 && row < height_)
        for (int col = 0; col < width_; ++col) mark(row, col);
      if (const int col = end.col + d; cols && col >= 0 && col < width_)
        for (int row = 0; row < height_; ++row) mark(row, col);
    }
  }
  reached_ = reached;
  specials_ = specials;
}

// The obstacles reached were counted as they were reached; those next to the chain are added
// once each.
ChainValues::Hits ChainValues::obstaclesHit(std::span<const GridCell> chain) {
  Hits hits = reached_.obstacles;
  if (!anyObstacle_) return hits;
  ++seen_;
  for (const GridCell& cell : chain) {
    for (const auto& step : kOrthogonal) {
      const int row = cell.row + step[0], col = cell.col + step[1];
      if (row < 0 || row >= height_ || col < 0 || col >= width_) continue;
      CellFacts& facts = cells_[row * width_ + col];
      if (facts.obstacle == Obstacle::No || facts.reachStamp == stamp_ || facts.seenStamp == seen_) continue;
      facts.seenStamp = seen_;
      ++hits.obstacles;
      if (facts.obstacle == Obstacle::Scarecrow) ++hits.scarecrows;
    }
  }
  return hits;
}

// Cells cleared under a diamond, weighted by how far the diamond has come: each lets it fall.
double ChainValues::diamondProgress() const {
  double value = 0;
  for (const DiamondFacts& diamond : diamonds_)
    for (int below = diamond.row + 1; below < height_; ++below)
      if (cells_[below * width_ + diamond.col].reachStamp == stamp_) value += diamond.share;
  return value;
}

double ChainValues::objectiveValue(const Hits& hits) const {
  switch (levelType_) {
    case JellyLevel:
    case SkullLevel:
      return reached_.worth;
    case ItemLevel:
      return diamondProgress();
    case DiggingLevel:
      return 3.0 * hits.scarecrows + hits.obstacles;
    case RecipeLevel: {
      const int matching = reached_.worth;
      return std::min(matching, needed_) + (matching >= needed_ ? 5.0 : 0.0);
    }
    default:
      return 0;
  }
}

// What the chain leaves: long chains release spirits (supergems), obstacles hit open the board,
// and a chain that takes the last pieces of a colour's only cluster leaves fewer moves.
double ChainValues::leavesValue(std::span<const GridCell> chain, const Hits& hits) const {
  double value = 0;
  const int length = static_cast<int>(chain.size());
  value += 2.0 * (length / 7);
  value += 0.5 * hits.obstacles;
  // Specials spent on a short chain are wasted: keep them for a long one.
  if (specials_ > 0 && length < 5) value -= 1.0 * specials_;
  return value;
}

}  // namespace board
