// Play: one game of a level by a persona, headless, through the real play screen.
//
//   bot::PlayResult result = bot::playLevel({.level = 7, .persona = bot::Persona::Greedy, .seed = 42});
//
// The seed seeds the game's random sequence exactly as a player's session would be seeded, and
// the persona's own choices come from a separate generator seeded from it, so a (level, persona,
// seed, boosts) play is the same game every time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Persona.h"
#include "data/BoardTypes.h"

namespace bot {

struct PlayRequest {
  int level = 1;
  Persona persona = Persona::Greedy;
  int64_t seed = 1;
  SkillData boosts;
  std::vector<std::string> resourceFolders;
  std::string recordPath;  // "" = none; else the play's input is recorded there, for petchain-sim --replay
};

struct PlayResult {
  int level = 0;
  Persona persona = Persona::Greedy;
  int64_t seed = 0;
  bool won = false;
  bool stuck = false;  // the game stopped taking input before the level ended
  int stars = 0;
  int score = 0;
  int movesLeft = 0;        // at the end, after the end-of-level bonus has spent them
  int movesLeftAtGoal = 0;  // when the objective was met, before the bonus; 0 when not won
  int movesUsed = 0;
  int lostForGoodAt = -1;  // the move after which a diamond sat trapped for good, -1 when none did
};

PlayResult playLevel(const PlayRequest& request);

// One result as one text line and back (the workers' messages to the parent).
std::string toLine(const PlayResult& result);
bool fromLine(const std::string& line, PlayResult& result);

}  // namespace bot
