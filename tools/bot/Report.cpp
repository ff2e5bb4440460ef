/*
 * Turns the statistics of many plays into the four files designers read. The JSON and CSV writers
 * take the same LevelStats rows in the order given, and each looks up a row's band misses in a
 * table that missesByPersona builds once per call. writeReport makes the folder, then writes JSON,
 * CSV and the plots one after another. LevelLabels serves the plot alone: its sets come from the
 * tutorial manager and a fixed boost table, its targets from a tuning file when the caller asks
 * for one.
 */
#include "Report.h"

#include <json/json.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Bands.h"
#include "DifficultyPlot.h"
#include "data/TutorialManager.h"

namespace fs = std::filesystem;

namespace bot {

LevelLabels LevelLabels::fromResources(const std::vector<int>& levels) {
  // The levels whose start dialog brings in a boost (the super pet, extra moves, the colour
  // splash), as the boost popups and guides know them.
  static const std::set<int> kBoostLevels = {12, 19, 24};
  LevelLabels labels;
  for (int level : levels) {
    // The manager is one shared instance, so a level is loaded first and its answer read straight
    // after, before the next turn loads another.
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->InitTutorialData(level);
    if (tutorial->getIsTutorial()) labels.tutorials.insert(level);
    if (kBoostLevels.count(level)) labels.boosts.insert(level);
  }
  return labels;
}

bool LevelLabels::readTargets(const std::string& tuningPath) {
  std::ifstream in(tuningPath, std::ios::binary);
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errors;
  // A file that does not open, broken JSON and a root that is no object all end here, with
  // `targets` still untouched.
  if (!in || !Json::parseFromStream(builder, in, &root, &errors) || !root.isObject()) return false;
  for (const std::string& key : root.getMemberNames()) {
    const Json::Value& target = root[key]["target"];
    // The key "12" fills targets[12]. A target that is not a number is passed over, so the result
    // can be true while some levels have no target.
    if (target.isNumeric()) targets[std::atoi(key.c_str())] = target.asDouble();
  }
  return true;
}

namespace {

// The bands each persona's levels miss, by persona and level.
std::map<Persona, std::map<int, std::string>> missesByPersona(const std::vector<LevelStats>& stats) {
  std::map<Persona, std::map<int, std::string>> misses;
  // bandMisses judges a persona over the whole set of levels, so it runs once, at that persona's
  // first row.
  for (const LevelStats& s : stats)
    if (!misses.count(s.persona)) misses[s.persona] = bandMisses(stats, s.persona, kLevelsPerArea);
  return misses;
}

}  // namespace

std::string reportCsv(const std::vector<LevelStats>& stats) {
  std::ostringstream out;
  out << "level,persona,plays,wins,win_rate,win_low95,win_high95,stars0,stars1,stars2,stars3,"
         "mean_moves_left_on_win,mean_moves_used,score_q1,score_median,score_q3,winning_seed,stuck,"
         "suggested_star1,suggested_star2,suggested_star3,lost_for_good,mean_move_lost_for_good,band_"
         "misses\n";
  auto misses = missesByPersona(stats);
  char line[768];
  for (const LevelStats& s : stats) {
    // The format, the arguments and the header above must list the same columns in the same order.
    // The last column is quoted so that a comma in its text does not split it, and at() throws if
    // bandMisses gave no entry for the level.
    std::snprintf(line, sizeof line,
                  "%d,%s,%d,%d,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.2f,%.2f,%d,%d,%d,%" PRId64
                  ",%d,%d,%d,%d,%d,%.2f,\"%s\"\n",
                  s.level, personaName(s.persona), s.plays, s.wins, s.winRate, s.winLow, s.winHigh,
                  s.starShare[0], s.starShare[1], s.starShare[2], s.starShare[3], s.meanMovesLeftOnWin,
                  s.meanMovesUsed, s.scoreQuartiles[0], s.scoreQuartiles[1], s.scoreQuartiles[2],
                  s.winningSeed, s.stuck, s.suggestedStars[0], s.suggestedStars[1], s.suggestedStars[2],
                  s.lostForGood, s.meanMoveLostForGood, misses[s.persona].at(s.level).c_str());
    out << line;
  }
  return out.str();
}

std::string reportJson(const std::vector<LevelStats>& stats) {
  auto misses = missesByPersona(stats);
  Json::Value levels(Json::arrayValue);
  for (const LevelStats& s : stats) {
    Json::Value entry;
    entry["level"] = s.level;
    entry["persona"] = personaName(s.persona);
    entry["plays"] = s.plays;
    entry["wins"] = s.wins;
    entry["winRate"] = s.winRate;
    // Appending to a member that does not exist yet makes it an array, here the pair of low and
    // high.
    entry["winRate95"].append(s.winLow);
    entry["winRate95"].append(s.winHigh);
    for (double share : s.starShare) entry["starShares"].append(share);
    entry["meanMovesLeftOnWin"] = s.meanMovesLeftOnWin;
    entry["meanMovesUsed"] = s.meanMovesUsed;
    for (int q : s.scoreQuartiles) entry["scoreQuartiles"].append(q);
    entry["winningSeed"] = Json::Int64(s.winningSeed);
    entry["stuck"] = s.stuck;
    for (int t : s.suggestedStars) entry["suggestedStarScores"].append(t);
    entry["lostForGood"] = s.lostForGood;
    entry["meanMoveLostForGood"] = s.meanMoveLostForGood;
    entry["bandMisses"] = misses[s.persona].at(s.level);
    levels.append(entry);
  }
  Json::Value root;
  root["levels"] = levels;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  // Six significant digits: 0.123456789 is written as 0.123457.
  builder["precision"] = 6;
  return Json::writeString(builder, root) + "\n";
}

namespace {

bool writeText(const fs::path& path, const std::string& text, std::string& error) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // A failed open also leaves the stream in a failed state, so this one test covers it.
  if (out) return true;
  error = "cannot write " + path.string();
  return false;
}

}  // namespace

bool writeReport(const std::string& folder, const std::vector<LevelStats>& stats, const LevelLabels& labels,
                 std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A folder that already exists is no error, so a second run replaces the reports in it.
  if (ec) {
    error = "cannot create " + folder + ": " + ec.message();
    return false;
  }
  const fs::path base(folder);
  // The first failure ends the chain with its message in `error`; files written before it stay in
  // the folder.
  return writeText(base / "report.json", reportJson(stats), error) &&
         writeText(base / "report.csv", reportCsv(stats), error) &&
         drawDifficulty(stats, labels, (base / "difficulty.svg").string(), (base / "difficulty.png").string(),
                        error);
}

}  // namespace bot
