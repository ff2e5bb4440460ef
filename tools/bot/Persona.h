// Persona: how a playing bot picks its move among the chains the board offers.
//
//   random   any chain, uniformly
//   greedy   the chain that does most for the level's objective now, score as tie-break
//   careful  greedy, plus a look at what the chain leaves: supergems and spirits made,
//            obstacles hit, colours that keep a chain on the board
//
// The value of a chain (ChainValue.h) is the bot's estimate, not the game's rules: the game plays
// the chosen chain through its real touch handling and decides what really happens.
#pragma once

#include <optional>
#include <random>
#include <span>
#include <string>

#include "board/ChainFinder.h"
#include "board/ChainValue.h"

class GameLayer;
class GameScene;

namespace bot {

enum class Persona { Random, Greedy, Careful };

std::optional<Persona> personaNamed(const std::string& name);
const char* personaName(Persona persona);

// The choices of one persona through a game, kept from move to move so that choosing
// allocates nothing once its storage has grown.
class ChainChooser {
 public:
  explicit ChainChooser(Persona persona) : persona_(persona) {}

  // Index into `chains` of the chain the persona plays; `chains` is not empty. Of equal values
  // the first found wins.
  std::size_t choose(const board::ChainList& chains, const GameLayer& board, const GameScene& play,
                     std::mt19937& random);

 private:
  Persona persona_;
  board::ChainValues values_;
};

// The estimate greedy and careful rank by (exposed for tests of the bot's own sense).
double chainValue(Persona persona, std::span<const GridCell> chain, const GameLayer& board,
                  const GameScene& play);

}  // namespace bot
