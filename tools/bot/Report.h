// Report: the bot's findings written for designers — report.json and report.csv (one record per
// level and persona) and the difficulty curve as difficulty.svg and difficulty.png.
//
//   bot::writeReport("build/bot-report", stats, bot::LevelLabels::fromResources(180));
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Stats.h"

namespace bot {

// What the plot marks on the level axis.
constexpr int kLevelsPerArea = 20;

struct LevelLabels {
  std::set<int> tutorials;        // levels that play a tutorial
  std::set<int> boosts;           // levels that introduce a boost
  std::map<int, double> targets;  // the win rate each level is tuned to, drawn as the target curve
  // Tutorial levels are those with a tutorial file; boost levels those of the start dialogs'
  // boost table.
  static LevelLabels fromResources(const std::vector<int>& levels);
  // The "target" of every level in the tuning record (tools/levels/tuning.json); false when the
  // file cannot be read.
  bool readTargets(const std::string& tuningPath);
};

// Writes the four files into `folder` (created when missing); false with a message on error.
bool writeReport(const std::string& folder, const std::vector<LevelStats>& stats, const LevelLabels& labels,
                 std::string& error);

std::string reportCsv(const std::vector<LevelStats>& stats);
std::string reportJson(const std::vector<LevelStats>& stats);

}  // namespace bot
