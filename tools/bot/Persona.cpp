#include "Persona.h"

namespace bot {

std::optional<Persona> personaNamed(const std::string& name) {
  if (name == "random") return Persona::Random;
  if (name == "greedy") return Persona::Greedy;
  if (name == "careful") return Persona::Careful;
  return std::nullopt;
}

const char* personaName(Persona persona) {
  switch (persona) {
    case Persona::Random:
      return "random";
    case Persona::Greedy:
      return "greedy";
    case Persona::Careful:
      return "careful";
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
  if (persona_ == Persona::Random)
    return std::uniform_int_distribution<std::size_t>(0, chains.size() - 1)(random);
  values_.prepare(board, play, persona_ == Persona::Careful);
  std::size_t best = 0;
  double bestValue = -1e300;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    const double value = values_.of(chains[i]);
    if (value > bestValue) {
      bestValue = value;
      best = i;
    }
  }
  return best;
}

}  // namespace bot
