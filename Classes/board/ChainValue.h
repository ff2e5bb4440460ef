// ChainValue: the estimate the greedy and careful bots rank a move's chains by. The level's
// objective counts first, the pieces the chain removes (the score) break ties; a careful bot
// adds a look at what the chain leaves behind.
//
//   board::ChainValues values;                          // kept from move to move: storage reused
//   values.prepare(*board, *play, /*weighLeaves=*/false);   // once a move
//   double v = values.of(chains[i]);                  // per chain, nothing allocated
//
// What is the same for every chain of a move (each cell's piece power, what reaching the cell is
// worth to the objective, the obstacles, the diamonds) is read from the board by prepare; a
// chain then costs a walk over the cells it reaches. The value is the bot's estimate, not the
// game's rules.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/BoardTypes.h"  // GridCell
#include "data/BoardTypes.h"

class AnimalBox;
class AnimalObj;
class GameLayer;
class GameScene;

namespace board {

class ChainValues {
 public:
  // The board and play screen must not change until the last `of` of this move.
  void prepare(const GameLayer& board, const GameScene& play, bool weighLeaves);
  double of(std::span<const GridCell> chain);

 private:
  // Obstacles next to the chain (each counted once) and obstacles on its beams: all of them,
  // and the scarecrows among them.
  struct Hits {
    int obstacles = 0;
    int scarecrows = 0;
  };
  enum class Obstacle : std::uint8_t { No, Other, Scarecrow };
  struct CellFacts {
    AnimalFunction power = None;
    int worth = 0;  // to the objective, when the chain reaches the cell
    Obstacle obstacle = Obstacle::No;
    unsigned reachStamp = 0;  // equal to stamp_: reached by the current chain
    unsigned seenStamp = 0;   // equal to seen_: counted among the current chain's hits
  };
  struct DiamondFacts {
    int row, col;
    double share;  // added per cell cleared under it: more the further it has come
  };

  int worthOf(const AnimalObj* piece, const AnimalBox* box, int recipeColour) const;
  void reach(std::span<const GridCell> chain);
  Hits obstaclesHit(std::span<const GridCell> chain);
  double diamondProgress() const;
  double objectiveValue(const Hits& hits) const;
  double leavesValue(std::span<const GridCell> chain, const Hits& hits) const;

  // The move's facts, set by prepare.
  int levelType_ = 0;
  int width_ = 0, height_ = 0;
  int needed_ = 1;  // pieces the recipe step still needs
  bool weighLeaves_ = false;
  bool countsHits_ = false;
  bool anyObstacle_ = false;
  std::vector<CellFacts> cells_;
  std::vector<DiamondFacts> diamonds_;  // column by column, top down: the order their shares add up

  // What the current chain reaches, summed by reach.
  struct Reached {
    int cells = 0;
    int worth = 0;
    Hits obstacles;
  };
  Reached reached_;
  int specials_ = 0;  // special pieces in the current chain
  unsigned stamp_ = 0, seen_ = 0;
};

}  // namespace board
