// The boosts named on a tool's command line: a comma-separated list of life, super and color.
#pragma once

#include <string>

#include "data/BoardTypes.h"

namespace sim {

// Sets the named boosts in `boosts`; false with `bad` set to the first unknown name.
bool parseBoosts(const std::string& list, SkillData& boosts, std::string& bad);

}  // namespace sim
