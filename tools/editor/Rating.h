// Rating: how hard a level is for the bot — K plays by one persona from a seed, spread over
// worker processes as petchain-bot spreads them, summed up as the bot's report does, with the
// band the difficulty curve sets for the level's place.
//
//   editor::RatingRequest request{.level = 6, .plays = 200, .persona = bot::Persona::Greedy};
//   Json::Value rating = editor::rateLevel(request, [](int done, int total) { ... });
#pragma once

#include <json/json.h>

#include <cstdint>

#include <functional>
#include <string>
#include <vector>

#include "Persona.h"

namespace editor {

struct RatingRequest {
  int level = 1;
  int plays = 100;
  bot::Persona persona = bot::Persona::Greedy;
  int64_t seed = 1;
  int jobs = 2;
  std::vector<std::string> resourceFolders;
};

// The band the difficulty curve sets for a level: {"low", "high", "why"}, rates from 0 to 1.
Json::Value bandFor(int level);

// {"plays", "wins", "winRate", "winLow", "winHigh", "starShares": [4], "meanMovesLeftOnWin",
//  "suggestedStars": [3], "band", "missing"}; `progress` is called after each play.
Json::Value rateLevel(const RatingRequest& request, const std::function<void(int done, int total)>& progress);

}  // namespace editor
