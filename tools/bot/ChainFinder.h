// ChainFinder: the chains a player could draw on the board as it stands, found with the board's
// own linking rules (GameLayer::canStartChainWith, GameLayer::canLink) over the eight neighbours.
//
//   std::vector<bot::Chain> chains = bot::findChains(*board, {.maxChains = 4000});
//
// A board of one colour holds astronomically many simple paths, so the search is bounded: every
// start explores at most `nodesPerStart` path steps and the whole search keeps at most
// `maxChains` chains. Every prefix of three or more cells is a chain of its own.
#pragma once

#include <vector>

#include "Script.h"  // sim::Cell

class GameLayer;

namespace bot {

using Chain = std::vector<sim::Cell>;

struct FinderLimits {
  int maxChains = 4000;
  int nodesPerStart = 400;
  int maxLength = 16;
};

std::vector<Chain> findChains(const GameLayer& board, const FinderLimits& limits = {});

}  // namespace bot
