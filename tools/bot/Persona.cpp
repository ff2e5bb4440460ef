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
struct Reach {
  std::vector<bool> cells;
  int count = 0;
  int specials = 0;
};

Reach reachOf(const Chain& chain, const GameLayer& board) {
  Reach reach;
  reach.cells.assign(board.animals.size(), false);
  const auto mark = [&](int row, int col) {
    if (!board.onBoard(row, col) || reach.cells[row * board.boardWidth + col]) return;
    reach.cells[row * board.boardWidth + col] = true;
    ++reach.count;
  };
  AnimalFunction power = None;
  for (const sim::Cell& cell : chain) {
    mark(cell.row, cell.col);
    const AnimalObj* piece = board.animalAt(cell.row, cell.col);
    if (piece && piece->getAnimalFunction() != None && reach.specials++ == 0)
      power = piece->getAnimalFunction();
  }
  if (reach.specials == 0) return reach;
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
  return reach;
}

bool isObstacle(const AnimalObj* piece) {
  const AnimalType type = piece->getAnimalType();
  return type == Stone || type == Scarecrow || type == Slime;
}

// Obstacles next to the chain (each counted once) and obstacles on its beams.
int obstaclesHit(const Chain& chain, const Reach& reach, const GameLayer& board,
                 AnimalType only = AnimalType(0)) {
  std::vector<bool> seen(board.animals.size(), false);
  int hits = 0;
  const auto count = [&](int row, int col) {
    const AnimalObj* piece = board.animalAt(row, col);
    if (!piece || !isObstacle(piece) || seen[row * board.boardWidth + col]) return;
    if (only != AnimalType(0) && piece->getAnimalType() != only) return;
    seen[row * board.boardWidth + col] = true;
    ++hits;
  };
  for (const sim::Cell& cell : chain)
    for (const auto& step : kOrthogonal) count(cell.row + step[0], cell.col + step[1]);
  for (int i = 0; i < static_cast<int>(reach.cells.size()); ++i)
    if (reach.cells[i]) count(i / board.boardWidth, i % board.boardWidth);
  return hits;
}

int jellyReached(const Reach& reach, const GameLayer& board) {
  int layers = 0;
  for (int i = 0; i < static_cast<int>(reach.cells.size()); ++i) {
    const AnimalBox* box = reach.cells[i] ? board.boxes[i] : nullptr;
    if (box && box->getAnimalBoxType() == AnimalBoxType::Sludge) layers += std::max(1, box->getLevel());
  }
  return layers;
}

int cagesReached(const Reach& reach, const GameLayer& board) {
  int cages = 0;
  for (int i = 0; i < static_cast<int>(reach.cells.size()); ++i) {
    const AnimalObj* piece = reach.cells[i] ? board.animals[i] : nullptr;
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
        if (reach.cells[below * board.boardWidth + col])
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
  for (int i = 0; i < static_cast<int>(reach.cells.size()); ++i)
    if (reach.cells[i] && board.animals[i] && board.animals[i]->getAnimalType() == colour) ++matching;
  const int needed = std::max(1, play.recipeCount - play.collected);
  return std::min(matching, needed) + (matching >= needed ? 5.0 : 0.0);
}

double objectiveValue(const Chain& chain, const Reach& reach, const GameLayer& board, const GameScene& play) {
  switch (play.levelType) {
    case JellyLevel:
      return jellyReached(reach, board);
    case ItemLevel:
      return diamondProgress(reach, board);
    case SkullLevel:
      return cagesReached(reach, board);
    case DiggingLevel:
      return 3.0 * obstaclesHit(chain, reach, board, Scarecrow) + obstaclesHit(chain, reach, board);
    case RecipeLevel:
      return recipeProgress(reach, board, play);
    default:
      return 0;
  }
}

// What the chain leaves: long chains release spirits (supergems), obstacles hit open the board,
// and a chain that takes the last pieces of a colour's only cluster leaves fewer moves.
double leavesValue(const Chain& chain, const Reach& reach, const GameLayer& board) {
  double value = 0;
  const int length = static_cast<int>(chain.size());
  value += 2.0 * (length / 7);
  value += 0.5 * obstaclesHit(chain, reach, board);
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

double chainValue(Persona persona, const Chain& chain, const GameLayer& board, const GameScene& play) {
  const Reach reach = reachOf(chain, board);
  // The objective first; the pieces removed (the score) break ties.
  double value = 100.0 * objectiveValue(chain, reach, board, play) + reach.count;
  if (persona == Persona::Careful) value += 10.0 * leavesValue(chain, reach, board);
  return value;
}

std::size_t chooseChain(Persona persona, const std::vector<Chain>& chains, const GameLayer& board,
                        const GameScene& play, std::mt19937& random) {
  if (persona == Persona::Random)
    return std::uniform_int_distribution<std::size_t>(0, chains.size() - 1)(random);
  std::size_t best = 0;
  double bestValue = -1e300;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    const double value = chainValue(persona, chains[i], board, play);
    if (value > bestValue) {
      bestValue = value;
      best = i;
    }
  }
  return best;
}

}  // namespace bot
