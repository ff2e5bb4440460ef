/*
 * Splits the list at commas and switches on one flag for each known name, skipping empty pieces;
 * flags set before an unknown name stay set.
 */
#include "Boosts.h"

#include <sstream>

namespace sim {

bool parseBoosts(const std::string& list, SkillData& boosts, std::string& bad) {
  std::istringstream words(list);
  for (std::string name; std::getline(words, name, ',');) {
    if (name == "life") {
      boosts.skillLife = 1;
    } else if (name == "super") {
      boosts.skillSuper = 1;
    } else if (name == "color") {
      boosts.skillColor = 1;
    } else if (!name.empty()) {
      bad = name;
      return false;
    }
  }
  return true;
}

}  // namespace sim
