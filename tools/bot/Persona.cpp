/*
 * Translates persona names and picks the chain a persona plays. Random needs only the generator;
 * the other personas first prepare the shared chain values for the current board and then take the
 * chain that scores highest. The human persona does so in chooseAsPerson, which relies on choose()
 * having prepared those values.
 */
#include "Persona.h"

#include <algorithm>

namespace bot {

std::optional<Persona> personaNamed(const std::string& name) {
  if (name == "random") return Persona::Random;
  if (name == "greedy") return Persona::Greedy;
  if (name == "careful") return Persona::Careful;
  if (name == "human") return Persona::Human;
  return std::nullopt;
}

// Play.cpp writes these names into result lines and reads them back through personaNamed, so the
// two functions must agree. A name must have no spaces and at most 15 characters to survive that
// reading.
const char* personaName(Persona persona) {
  switch (persona) {
    case Persona::Random:
      return "random";
    case Persona::Greedy:
      return "greedy";
    case Persona::Careful:
      return "careful";
    case Persona::Human:
      return "human";
  }
  return "?";
}

double chainValue(Persona persona, std::span<const GridCell> chain, const GameLayer& board,
                  const GameScene& play) {
  board::ChainValues values;
  values.prepare(board, play, persona == Persona::Careful);
  return values.of(chain);
}

std::size_t ChainChooser::choose(const board::ChainList& chains, const GameLayer& board, const GameScene& play,
                                 std::mt19937& random) {
  // An empty list would make size() - 1 wrap round to a huge index, hence the caller's duty to
  // pass at least one chain.
  if (persona_ == Persona::Random)
    return std::uniform_int_distribution<std::size_t>(0, chains.size() - 1)(random);
  values_.prepare(board, play, persona_ == Persona::Careful);
  if (persona_ == Persona::Human) return chooseAsPerson(chains, random);
  std::size_t best = 0;
  double bestValue = -1e300;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    const double value = values_.of(chains[i]);
    // Strictly greater, so a later chain of equal value does not replace the first.
    if (value > bestValue) {
      bestValue = value;
      best = i;
    }
  }
  return best;
}

// Chains come grouped by their start cell. A person looks at a few of the groups, sees chains up
// to a length, and judges each with noise; the first of equal values wins, as for greedy.
std::size_t ChainChooser::chooseAsPerson(const board::ChainList& chains, std::mt19937& random) {
  startGroups_.clear();
  for (std::size_t i = 0; i < chains.size(); ++i)
    if (i == 0 || chains[i][0].row != chains[i - 1][0].row || chains[i][0].col != chains[i - 1][0].col)
      startGroups_.push_back(i);
  const std::size_t groups = startGroups_.size();
  // The end marker lets group g always run from entry g to entry g + 1. Start cells A A B B B give
  // 0, 2, 5, so the second group is chains 2 to 4. It is added after counting, so it is no group
  // itself.
  startGroups_.push_back(chains.size());
  looked_.resize(groups);
  for (std::size_t g = 0; g < groups; ++g) looked_[g] = g;
  if (traits_.startsLooked > 0 && static_cast<std::size_t>(traits_.startsLooked) < groups) {
    // A partial shuffle: each slot swaps with a random one at or after it, so the first
    // startsLooked entries are distinct groups.
    for (std::size_t g = 0; g < static_cast<std::size_t>(traits_.startsLooked); ++g)
      std::swap(looked_[g], looked_[std::uniform_int_distribution<std::size_t>(g, groups - 1)(random)]);
    looked_.resize(static_cast<std::size_t>(traits_.startsLooked));
    std::sort(looked_.begin(), looked_.end());  // looked at in board order, as greedy does
  }
  const auto seen = [&](std::size_t i) {
    return traits_.longestChain <= 0 || chains[i].size() <= static_cast<std::size_t>(traits_.longestChain);
  };
  // At chance 0 the generator is not touched at all.
  if (traits_.shortChainChance > 0 && std::bernoulli_distribution(traits_.shortChainChance)(random)) {
    // A short chain without much thought: the first (shortest) chain of one of the starts.
    const std::size_t g = looked_[std::uniform_int_distribution<std::size_t>(0, looked_.size() - 1)(random)];
    return startGroups_[g];
  }
  std::normal_distribution<double> judgement(0.0, 1.0);
  // Stands as the answer if every chain looked at is too long to be seen.
  std::size_t best = startGroups_[looked_[0]];
  double bestValue = -1e300;
  for (std::size_t g : looked_) {
    for (std::size_t i = startGroups_[g]; i < startGroups_[g + 1]; ++i) {
      if (!seen(i)) continue;
      double value = values_.of(chains[i]);
      // The noise scales the value: at 0.3 a draw of -1 turns 100 into 70 and a draw of 2 turns it
      // into 160, while a value of 0 stays 0.
      if (traits_.noise > 0) value *= 1 + traits_.noise * judgement(random);
      if (value > bestValue) {
        bestValue = value;
        best = i;
      }
    }
  }
  return best;
}

}  // namespace bot
