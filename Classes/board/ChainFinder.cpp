#include "board/ChainFinder.h"

#include <algorithm>
#include <bit>

#include "board/GameLayer.h"

namespace board {

namespace {

constexpr int kNeighbours[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

}  // namespace

const ChainList& ChainFinder::find(const GameLayer& board) {
  chains_.clear();
  width_ = board.boardWidth;
  // A tutorial step may ask for a longer chain than three.
  minimumLength_ = board.minimumChainLength();
  // The pieces do not change while the board is searched: which neighbours each piece links to
  // is asked of the board once, not on every path through it.
  links_.assign(board.animals.size(), 0);
  used_.assign(board.animals.size(), 0);
  for (int k = 0; k < 8; ++k) steps_[k] = kNeighbours[k][0] * width_ + kNeighbours[k][1];
  path_.resize(static_cast<std::size_t>(std::max(1, limits_.maxLength)));
  for (int row = 0; row < board.boardHeight; ++row) {
    for (int col = 0; col < board.boardWidth; ++col) {
      const AnimalObj* from = board.animalAt(row, col);
      if (!from) continue;
      for (int k = 0; k < 8; ++k) {
        const AnimalObj* to = board.animalAt(row + kNeighbours[k][0], col + kNeighbours[k][1]);
        if (to && GameLayer::canLink(from, to)) links_[row * width_ + col] |= 1u << k;
      }
    }
  }
  for (int row = 0; row < board.boardHeight && !full(); ++row) {
    for (int col = 0; col < board.boardWidth && !full(); ++col) {
      const AnimalObj* piece = board.animalAt(row, col);
      if (!piece || !GameLayer::canStartChainWith(piece)) continue;
      const int start = row * width_ + col;
      budget_ = limits_.nodesPerStart;
      path_[0] = {row, col};
      used_[start] = 1;
      extend(start, 1);
      used_[start] = 0;
    }
  }
  return chains_;
}

// Every path from the start is explored depth first, neighbours in the order of kNeighbours,
// until the start's budget of steps or the list is spent.
void ChainFinder::extend(int last, int length) {
  if (length >= minimumLength_) chains_.add({path_.data(), static_cast<std::size_t>(length)});
  if (full() || budget_ <= 0 || length >= limits_.maxLength) return;
  const GridCell end = path_[length - 1];
  for (unsigned links = links_[last]; links != 0; links &= links - 1) {
    const int k = std::countr_zero(links);
    const int next = last + steps_[k];
    if (used_[next]) continue;
    if (--budget_ < 0) return;
    used_[next] = 1;
    path_[length] = {end.row + kNeighbours[k][0], end.col + kNeighbours[k][1]};
    extend(next, length + 1);
    used_[next] = 0;
    if (full()) return;
  }
}

std::vector<Chain> findChains(const GameLayer& board, const FinderLimits& limits) {
  ChainFinder finder(limits);
  const ChainList& found = finder.find(board);
  std::vector<Chain> chains;
  chains.reserve(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) chains.emplace_back(found[i].begin(), found[i].end());
  return chains;
}

}  // namespace board
