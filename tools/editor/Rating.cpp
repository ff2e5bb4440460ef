/*
 * Runs a level many times through the bot's worker code and turns the summarised plays into JSON,
 * together with the target band for the level's number. The band depends on the number alone, not
 * on the plays, so the comparison is left to the caller.
 */
#include "Rating.h"

#include "Bands.h"
#include "Report.h"
#include "Stats.h"
#include "Workers.h"

namespace editor {

Json::Value bandFor(int level) {
  Json::Value band;
  const bool finale = level % bot::kLevelsPerArea == 0;
  // Tested before the finale case, so an early level that also closes an area keeps the first
  // levels' band.
  if (level <= bot::kFirstLevels) {
    band["low"] = bot::kFirstLevelsRate, band["high"] = 1.0;
    band["why"] = "one of the first levels: won nearly always";
  } else if (finale) {
    band["low"] = bot::kFinaleLow, band["high"] = bot::kFinaleHigh;
    band["why"] = "the last level of its area: the area's hardest";
  } else {
    band["low"] = bot::kFloor, band["high"] = 1.0;
    band["why"] = "won at least now and then, easier than its area's last level, never two in a row below " +
                  std::to_string(static_cast<int>(bot::kHardRate * 100)) + " %";
  }
  // Levels count from 1, hence the shift by one: were an area 10 levels long, level 10 would be
  // area 1, place 10, and level 11 area 2, place 1.
  band["area"] = (level - 1) / bot::kLevelsPerArea + 1;
  band["placeInArea"] = (level - 1) % bot::kLevelsPerArea + 1;
  return band;
}

Json::Value rateLevel(const RatingRequest& request, const std::function<void(int, int)>& progress) {
  std::vector<bot::PlayRequest> plays;
  // Seeds run upwards from the request's: seed 5 with 3 plays uses 5, 6 and 7.
  for (int i = 0; i < request.plays; ++i)
    plays.push_back({request.level, request.persona, request.seed + i, {}, request.resourceFolders, {}});
  int done = 0;
  const bot::RunOutcome outcome =
      bot::runPlays(plays, request.jobs, [&](const bot::PlayResult&) { progress(++done, request.plays); });
  const bot::LevelStats stats = bot::summarise(outcome.results);

  Json::Value rating;
  rating["plays"] = stats.plays;
  rating["wins"] = stats.wins;
  rating["winRate"] = stats.winRate;
  rating["winLow"] = stats.winLow;
  rating["winHigh"] = stats.winHigh;
  for (double share : stats.starShare) rating["starShares"].append(share);
  rating["meanMovesLeftOnWin"] = stats.meanMovesLeftOnWin;
  for (int stars : stats.suggestedStars) rating["suggestedStars"].append(stars);
  rating["band"] = bandFor(request.level);
  rating["missing"] = outcome.missing;
  return rating;
}

}  // namespace editor
