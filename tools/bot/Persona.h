// Persona: how a playing bot picks its move among the chains the board offers.
//
//   random   any chain, uniformly
//   greedy   the chain that does most for the level's objective now, score as tie-break
//   careful  greedy, plus a look at what the chain leaves: supergems and spirits made,
//            obstacles hit, colours that keep a chain on the board
//   human    greedy's sense with a person's limits (HumanTraits): a few starting cells looked
//            at, no chain longer than about twelve, a noisy judgement of what each is worth,
//            and now and then a short chain played without much thought
//
// The value of a chain (ChainValue.h) is the bot's estimate, not the game's rules: the game plays
// the chosen chain through its real touch handling and decides what really happens.
#pragma once

#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "board/ChainFinder.h"
#include "board/ChainValue.h"

class GameLayer;
class GameScene;

namespace bot {

enum class Persona { Random, Greedy, Careful, Human };

// A person's limits, as the human persona plays with them. With every limit off (0) the human
// persona chooses exactly as greedy does.
struct HumanTraits {
  int startsLooked = 6;           // starting cells looked at a move, drawn at random (0: all)
  int longestChain = 12;          // chains longer than this go unseen (0: no limit)
  double noise = 0.3;             // each chain's value is scaled by 1 + noise x a standard normal draw
  double shortChainChance = 0.1;  // chance a move is the shortest chain from a looked-at start
};

std::optional<Persona> personaNamed(const std::string& name);
const char* personaName(Persona persona);

// The choices of one persona through a game, kept from move to move so that choosing
// allocates nothing once its storage has grown.
class ChainChooser {
 public:
  explicit ChainChooser(Persona persona, const HumanTraits& traits = {})
      : persona_(persona), traits_(traits) {}

  // Index into `chains` of the chain the persona plays; `chains` is not empty. Of equal values
  // the first found wins.
  std::size_t choose(const board::ChainList& chains, const GameLayer& board, const GameScene& play,
                     std::mt19937& random);

 private:
  std::size_t chooseAsPerson(const board::ChainList& chains, std::mt19937& random);

  Persona persona_;
  HumanTraits traits_;
  board::ChainValues values_;
  std::vector<std::size_t> startGroups_;  // index of the first chain from each start cell, and the end
  std::vector<std::size_t> looked_;       // the groups a person looks at this move
};

// The estimate greedy and careful rank by (exposed for tests of the bot's own sense).
double chainValue(Persona persona, std::span<const GridCell> chain, const GameLayer& board,
                  const GameScene& play);

}  // namespace bot
