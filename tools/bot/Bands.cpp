/*
 * Checks one persona's win rates against the difficulty bands and gathers the misses per level as
 * text. Rates are first indexed by level, so that the second pass can look up neighbouring levels;
 * a level without stats is skipped in those comparisons.
 */
#include "Bands.h"

namespace bot {

namespace {

void add(std::string& misses, const char* what) {
  if (!misses.empty()) misses += "; ";
  misses += what;
}

}  // namespace

std::map<int, std::string> bandMisses(const std::vector<LevelStats>& stats, Persona persona,
                                      int levelsPerArea) {
  std::map<int, double> rate;
  for (const LevelStats& s : stats)
    if (s.persona == persona) rate[s.level] = s.winRate;
  std::map<int, std::string> misses;
  for (const auto& [level, r] : rate) {
    std::string& m = misses[level];
    if (r < kFloor) add(m, "below 5 %");
    if (level <= kFirstLevels && r < kFirstLevelsRate) add(m, "first levels below 90 %");
    const auto previous = rate.find(level - 1);
    if (r < kHardRate && previous != rate.end() && previous->second < kHardRate)
      add(m, "second in a row below 35 %");
    if (level % levelsPerArea != 0) continue;
    if (r < kFinaleLow || r > kFinaleHigh) add(m, "area's last level outside 25-50 %");
    // Checks the area's earlier levels: with 15 per area, level 30 is compared with 16 to 29. An
    // equal rate is no miss.
    for (int other = level - levelsPerArea + 1; other < level; ++other) {
      const auto found = rate.find(other);
      if (found != rate.end() && found->second < r) {
        add(m, "area's last level not its hardest");
        break;
      }
    }
  }
  return misses;
}

}  // namespace bot
