/*
 * Searches depth first for chains, starting in row order from cells that may begin one and
 * stepping to linkable neighbours. findChains makes one Search, which appends the paths that are
 * long enough to the caller's list. The used marks are shared by all starts, so each step undoes
 * its own changes before returning.
 */
#include "ChainFinder.h"

#include "GameLayer.h"

namespace bot {

namespace {

constexpr int kNeighbours[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

class Search {
 public:
  Search(const GameLayer& board, const FinderLimits& limits, std::vector<Chain>& out)
      : board_(board), limits_(limits), out_(out), used_(board.animals.size(), false) {}

  void from(int row, int col) {
    // Refilled for each start, so a start with many paths cannot use up the steps of later ones.
    budget_ = limits_.nodesPerStart;
    path_.assign(1, {row, col});
    used_[index(row, col)] = true;
    extend();
    used_[index(row, col)] = false;
  }

  bool full() const { return static_cast<int>(out_.size()) >= limits_.maxChains; }

 private:
  int index(int row, int col) const { return row * board_.boardWidth + col; }

  void extend() {
    // A tutorial step may ask for a longer chain than three.
    if (static_cast<int>(path_.size()) >= board_.minimumChainLength()) out_.push_back(path_);
    // The path was stored before this check, so with a minimum of 3 the path A B C D yields both A
    // B C and A B C D.
    if (full() || budget_ <= 0 || static_cast<int>(path_.size()) >= limits_.maxLength) return;
    const sim::Cell last = path_.back();
    const AnimalObj* from = board_.animalAt(last.row, last.col);
    for (const auto& step : kNeighbours) {
      const int r = last.row + step[0], c = last.col + step[1];
      const AnimalObj* to = board_.animalAt(r, c);
      if (!to || used_[index(r, c)] || !GameLayer::canLink(from, to)) continue;
      // Counts links followed, not chains kept. Nothing is marked yet, so returning here needs no
      // undo.
      if (--budget_ < 0) return;
      used_[index(r, c)] = true;
      path_.push_back({r, c});
      extend();
      path_.pop_back();
      used_[index(r, c)] = false;
      if (full()) return;
    }
  }

  const GameLayer& board_;
  const FinderLimits& limits_;
  std::vector<Chain>& out_;
  std::vector<bool> used_;
  Chain path_;
  int budget_ = 0;
};

}  // namespace

std::vector<Chain> findChains(const GameLayer& board, const FinderLimits& limits) {
  std::vector<Chain> chains;
  Search search(board, limits, chains);
  for (int row = 0; row < board.boardHeight && !search.full(); ++row)
    for (int col = 0; col < board.boardWidth && !search.full(); ++col)
      if (const AnimalObj* piece = board.animalAt(row, col); piece && GameLayer::canStartChainWith(piece))
        search.from(row, col);
  return chains;
}

}  // namespace bot
