// Persona: how a playing bot picks its move among the chains the board offers.
//
//   random   any chain, uniformly
//   greedy   the chain that does most for the level's objective now, score as tie-break
//   careful  greedy, plus a look at what the chain leaves: supergems and spirits made,
//            obstacles hit, colours that keep a chain on the board
//
// The value of a chain is the bot's estimate, not the game's rules: the game plays the chosen
// chain through its real touch handling and decides what really happens.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ChainFinder.h"

class GameLayer;
class GameScene;

namespace bot {

enum class Persona { Random, Greedy, Careful };

std::optional<Persona> personaNamed(const std::string& name);
const char* personaName(Persona persona);

// Index into `chains` of the chain `persona` plays; `chains` is not empty.
std::size_t chooseChain(Persona persona, const std::vector<Chain>& chains, const GameLayer& board,
                        const GameScene& play, std::mt19937& random);

// The estimate greedy and careful rank by (exposed for tests of the bot's own sense).
double chainValue(Persona persona, const Chain& chain, const GameLayer& board, const GameScene& play);

}  // namespace bot
