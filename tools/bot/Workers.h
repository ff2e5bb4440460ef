// Workers: many plays spread over worker processes (the engine is one per process), results
// streamed back to the parent as text lines.
//
//   std::vector<bot::PlayResult> results = bot::runPlays(requests, jobs, [](const bot::PlayResult&) {});
//
// With one job everything runs in this process. Results come back in no fixed order; a worker
// that dies loses only the plays it had not reported, which `runPlays` reports as missing.
#pragma once

#include <functional>
#include <vector>

#include "Play.h"

namespace bot {

struct RunOutcome {
  std::vector<PlayResult> results;
  int missing = 0;  // plays lost with a worker that failed
};

RunOutcome runPlays(const std::vector<PlayRequest>& requests, int jobs,
                    const std::function<void(const PlayResult&)>& onResult);

}  // namespace bot
