// ChainFinder: the chains a player could draw on the board as it stands, found with the board's
// own linking rules (GameLayer::canStartChainWith, GameLayer::canLink) over the eight neighbours.
//
//   board::ChainFinder finder({.maxChains = 4000});   // kept from move to move: its storage is reused
//   const board::ChainList& chains = finder.find(*board);
//   std::span<const GridCell> first = chains[0];
//
//   std::vector<board::Chain> copies = board::findChains(*board);   // the same chains, one vector each
//
// A board of one colour holds astronomically many simple paths, so the search is bounded: every
// start explores at most `nodesPerStart` path steps and the whole search keeps at most
// `maxChains` chains. Every prefix of three or more cells is a chain of its own.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/BoardTypes.h"  // GridCell

class GameLayer;

namespace board {

using Chain = std::vector<GridCell>;

// Chains stored one after another in one array, so finding thousands of them a move allocates
// nothing once the arrays have grown: chain i is the cells from bounds_[i] to bounds_[i + 1].
class ChainList {
 public:
  std::size_t size() const { return bounds_.size() - 1; }
  bool empty() const { return size() == 0; }
  std::span<const GridCell> operator[](std::size_t i) const {
    return {cells_.data() + bounds_[i], cells_.data() + bounds_[i + 1]};
  }
  void clear() {
    cells_.clear();
    bounds_.resize(1);
  }
  void add(std::span<const GridCell> chain) {
    cells_.insert(cells_.end(), chain.begin(), chain.end());
    bounds_.push_back(static_cast<std::uint32_t>(cells_.size()));
  }

 private:
  std::vector<GridCell> cells_;
  std::vector<std::uint32_t> bounds_ = {0};  // bounds_[0] is where the first chain starts
};

struct FinderLimits {
  int maxChains = 4000;
  int nodesPerStart = 400;
  int maxLength = 16;
};

class ChainFinder {
 public:
  explicit ChainFinder(const FinderLimits& limits = {}) : limits_(limits) {}

  // The board's chains, in the order of their start cells (row by row) and of the search from
  // each; valid until the next call.
  const ChainList& find(const GameLayer& board);

 private:
  bool full() const { return static_cast<int>(chains_.size()) >= limits_.maxChains; }
  void extend(int last, int length);

  FinderLimits limits_;
  ChainList chains_;
  std::vector<std::uint8_t> links_;  // per cell: bit k set when its piece links to neighbour k
  std::vector<std::uint8_t> used_;   // per cell: on the path being extended
  int steps_[8] = {};                // cell index from a cell to its neighbour k
  Chain path_;                       // the path being extended, in its first `length` cells
  int width_ = 0, minimumLength_ = 3, budget_ = 0;
};

std::vector<Chain> findChains(const GameLayer& board, const FinderLimits& limits = {});

}  // namespace board
