// The chains the play benchmarks draw: a mix like a player's, not the cheapest move. In turn a
// chain of 3, of 6 and of 10 pieces (the longest the board holds when it has none that long);
// the 6 and the 10 carry a row or a column power on their middle piece, as a long chain's
// supergem would, so the moves also clear rows and columns.
//
//   bench::ChainMix mix;
//   std::vector<sim::Cell> cells = mix.next(*session.board());   // empty: the board has none
//   session.chain(cells);
#pragma once

#include <vector>

#include "board/ChainFinder.h"
#include "Script.h"
#include "board/GameLayer.h"

namespace bench {

class ChainMix {
 public:
  std::vector<sim::Cell> next(GameLayer& board) {
    static constexpr int kLengths[] = {3, 6, 10};
    const int wanted = kLengths[turn_ % 3];
    const std::vector<board::Chain> chains = board::findChains(board, {.maxChains = 3000, .maxLength = 10});
    const board::Chain* best = nullptr;
    for (const board::Chain& chain : chains) {
      const int length = static_cast<int>(chain.size());
      if (length == wanted) {
        best = &chain;
        break;
      }
      if (!best || (length < wanted && length > static_cast<int>(best->size()))) best = &chain;
    }
    if (!best) return {};
    ++turn_;
    if (best->size() >= 6) {
      const sim::Cell middle = (*best)[best->size() / 2];
      if (AnimalObj* piece = board.animalAt(middle.row, middle.col);
          piece && piece->getAnimalFunction() == None)
        piece->changeFunctionType(turn_ % 2 ? Horizontal : Vertical);
    }
    lengths_ += static_cast<long>(best->size());
    return *best;
  }

  long piecesDrawn() const { return lengths_; }
  int chainsDrawn() const { return turn_; }

 private:
  int turn_ = 0;
  long lengths_ = 0;
};

}  // namespace bench
