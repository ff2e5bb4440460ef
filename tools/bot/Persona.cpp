#include "Persona.h"

#include <cstring>

#include "GameLayer.h"
#include "GameScene.h"
#include "LevelType.h"

namespace bot {

namespace {

constexpr int kOrthogonal[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// What a chain reaches: its own cells and the lines its specials clear from the chain's end
// (one line for a single row or column piece, both for two or a cross piece, a band for more).
// One is reused for every chain of a move: a cell is reached when it carries the chain's stamp,
// so nothing is cleared or allocated per chain.
struct Reach {
  std::vector<unsigned> stamps;  // per board cell
  unsigned stamp = 0;
  std::vector<int> cells;  // the cells reached, in the order they were reached
  int specials = 0;
  std::vector<unsigned> seenStamps;  // per board cell, for counting obstacles once
  unsigned seen = 0;

  bool reached(int i) const { return stamps[i] == stamp; }
  int count() const { return static_cast<int>(cells.size()); }
};

void reachOf(const Chain& chain, const GameLayer& board, Reach& reach) {
  if (reach.stamps.size() != board.animals.size()) {
    reach.stamps.assign(board.animals.size(), 0);
    reach.seenStamps.assign(board.animals.size(), 0);
    reach.stamp = reach.seen = 0;
  }
  ++reach.stamp;
  reach.cells.clear();
  reach.specials = 0;
  const auto mark = [&](int row, int col) {
    if (!board.onBoard(row, col)) return;
    const int i = row * board.boardWidth + col;
    if (reach.reached(i)) return;
    reach.stamps[i] = reach.stamp;
    reach.cells.push_back(i);
  };
  AnimalFunction power = None;
  for (const sim::Cell& cell : chain) {
    mark(cell.row, cell.col);
    const AnimalObj* piece = board.animalAt(cell.row, cell.col);
    if (piece && piece->getAnimalFunction() != None && reach.specials++ == 0)
      power = piece->getAnimalFunction();
  }
  if (reach.specials == 0) return;
  const sim::Cell end = chain.back();
  const bool rows = reach.specials > 1 || power != Vertical;
  const bool cols = reach.specials > 1 || power != Horizontal;
  const int band = reach.specials <= 2 ? 0 : std::min(reach.specials - 2, 3);
  for (int d = -band; d <= band; ++d) {
    for (int i = 0; i < std::max(board.boardWidth, board.boardHeight); ++i) {
      if (rows) mark(end.row + d, i);
      if (cols) mark(i, end.col + d);
    }
  }
}

bool isObstacle(const AnimalObj* piece) {
  const AnimalType type = piece->getAnimalType();
  return type == Stone || type == Scarecrow || type == Slime;
}

// Obstacles next to the chain (each counted once) and obstacles on its beams: all of them, and
// the scarecrows among them.
struct Hits {
  int obstacles = 0;
  int scarecrows = 0;
};

Hits obstaclesHit(const Chain& chain, Reach& reach, const GameLayer& board) {
  ++reach.seen;
  Hits hits;
  const auto count = [&](int row, int col) {
    const AnimalObj* piece = board.animalAt(row, col);
    if (!piece || !isObstacle(piece)) return;
    const int i = row * board.boardWidth + col;
    if (reach.seenStamps[i] == reach.seen) return;
    reach.seenStamps[i] = reach.seen;
    ++hits.obstacles;
    if (piece->getAnimalType() == Scarecrow) ++hits.scarecrows;
  };
  for (const sim::Cell& cell : chain)
    for (const auto& step : kOrthogonal) count(cell.row + step[0], cell.col + step[1]);
  for (int i : reach.cells) count(i / board.boardWidth, i % board.boardWidth);
  return hits;
}

int jellyReached(const Reach& reach, const GameLayer& board) {
  int layers = 0;
  for (int i : reach.cells) {
    const AnimalBox* box = board.boxes[i];
    if (box && box->getAnimalBoxType() == AnimalBoxType::Sludge) layers += std::max(1, box->getLevel());
  }
  return layers;
}

int cagesReached(const Reach& reach, const GameLayer& board) {
  int cages = 0;
  for (int i : reach.cells) {
    const AnimalObj* piece = board.animals[i];
    if (!piece) continue;
    const AnimalStateType state = piece->getAnimalStateType();
    if (state == Cell || state == MovingCell) cages += piece->getLevel() <= 1 ? 3 : 1;
  }
  return cages;
}

// Cells cleared under a diamond, weighted by how far the diamond has come: each lets it fall.
double diamondProgress(const Reach& reach, const GameLayer& board) {
  double value = 0;
  for (int col = 0; col < board.boardWidth; ++col) {
    for (int row = 0; row < board.boardHeight; ++row) {
      const AnimalObj* piece = board.animalAt(row, col);
      if (!piece || piece->getAnimalType() != Diamond) continue;
      for (int below = row + 1; below < board.boardHeight; ++below)
        if (reach.reached(below * board.boardWidth + col))
          value += 1.0 + static_cast<double>(row) / board.boardHeight;
    }
  }
  return value;
}

int recipeColourOf(const GameScene& play) {
  const char* found = std::strchr("GRYPB", play.recipeColor[0]);
  return play.recipeColor[0] && found ? static_cast<int>(found - "GRYPB") + 1 : 0;
}

double recipeProgress(const Reach& reach, const GameLayer& board, const GameScene& play) {
  const int colour = recipeColourOf(play);
  int matching = 0;
  for (int i : reach.cells)
    if (board.animals[i] && board.animals[i]->getAnimalType() == colour) ++matching;
  const int needed = std::max(1, play.recipeCount - play.collected);
  return std::min(matching, needed) + (matching >= needed ? 5.0 : 0.0);
}

double objectiveValue(const Chain& chain, Reach& reach, const GameLayer& board, const GameScene& play) {
  switch (play.levelType) {
    case JellyLevel:
      return jellyReached(reach, board);
    case ItemLevel:
      return diamondProgress(reach, board);
    case SkullLevel:
      return cagesReached(reach, board);
    case DiggingLevel: {
      const Hits hits = obstaclesHit(chain, reach, board);
      return 3.0 * hits.scarecrows + hits.obstacles;
    }
    case RecipeLevel:
      return recipeProgress(reach, board, play);
    default:
      return 0;
  }
}

// What the chain leaves: long chains release spirits (supergems), obstacles hit open the board,
// and a chain that takes the last pieces of a colour's only cluster leaves fewer moves.
double leavesValue(const Chain& chain, Reach& reach, const GameLayer& board) {
  double value = 0;
  const int length = static_cast<int>(chain.size());
  value += 2.0 * (length / 7);
  value += 0.5 * obstaclesHit(chain, reach, board).obstacles;
  // Specials spent on a short chain are wasted: keep them for a long one.
  if (reach.specials > 0 && length < 5) value -= 1.0 * reach.specials;
  return value;
}

}  // namespace

std::optional<Persona> personaNamed(const std::string& name) {
  if (name == "random") return Persona::Random;
  if (name == "greedy") return Persona::Greedy;
  if (name == "careful") return Persona::Careful;
  return std::nullopt;
}

const char* personaName(Persona persona) {
  switch (persona) {
    case Persona::Random:
      return "random";
    case Persona::Greedy:
      return "greedy";
    case Persona::Careful:
      return "careful";
  }
  return "?";
}

namespace {

double valueWith(Reach& reach, Persona persona, const Chain& chain, const GameLayer& board, const GameScene& play) {
  reachOf(chain, board, reach);
  // The objective first; the pieces removed (the score) break ties.
  double value = 100.0 * objectiveValue(chain, reach, board, play) + reach.count();
  if (persona == Persona::Careful) value += 10.0 * leavesValue(chain, reach, board);
  return value;
}

}  // namespace

double chainValue(Persona persona, const Chain& chain, const GameLayer& board, const GameScene& play) {
  Reach reach;
  return valueWith(reach, persona, chain, board, play);
}

std::size_t chooseChain(Persona persona, const std::vector<Chain>& chains, const GameLayer& board,
                        const GameScene& play, std::mt19937& random) {
  if (persona == Persona::Random)
    return std::uniform_int_distribution<std::size_t>(0, chains.size() - 1)(random);
  std::size_t best = 0;
  double bestValue = -1e300;
  Reach reach;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    const double value = valueWith(reach, persona, chains[i], board, play);
    if (value > bestValue) {
      bestValue = value;
      best = i;
    }
  }
  return best;
}

}  // namespace bot
