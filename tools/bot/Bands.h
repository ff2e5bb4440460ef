// Bands: the difficulty curve the levels are tuned to, checked on one persona's win rates (the
// report checks every persona it played; the levels are tuned for the human persona's).
//
//   every level           won at least 5 % of the time
//   levels 1 to 10        at least 90 %
//   an area's last level  the area's hardest, between 25 % and 50 %
//   never two levels in a row below 35 %
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Stats.h"

namespace bot {

constexpr double kFloor = 0.05;
constexpr double kFirstLevelsRate = 0.90;
constexpr int kFirstLevels = 10;
constexpr double kFinaleLow = 0.25, kFinaleHigh = 0.50;
constexpr double kHardRate = 0.35;

// For every level of `stats` played by `persona`: the bands it misses ("" when it meets them all).
std::map<int, std::string> bandMisses(const std::vector<LevelStats>& stats, Persona persona,
                                      int levelsPerArea);

}  // namespace bot
