/*
 * Reduces the plays of one level by one persona to a single LevelStats record. summarise gathers
 * sums and counts in one pass, divides them into shares and means, then sorts the scores to read
 * percentiles from them. The caller must group the plays first, because level and persona are
 * taken from the first play alone.
 */
#include "Stats.h"

#include <algorithm>
#include <cmath>

namespace bot {

void wilsonInterval(int wins, int plays, double& low, double& high) {
  // No plays say nothing about the rate, so the interval is the whole range, and the divisions by
  // n below cannot meet a zero.
  if (plays <= 0) {
    low = 0;
    high = 1;
    return;
  }
  constexpr double z = 1.959963984540054;
  const double n = plays, p = static_cast<double>(wins) / n;
  // With 0 wins in 10 plays, centre and half are both about 0.139, so the interval runs from 0 to
  // about 0.278 and does not shrink to nothing as a plain p ± error would.
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  low = std::max(0.0, centre - half);
  high = std::min(1.0, centre + half);
}

namespace {

// The nearest-rank percentile of sorted values.
int percentile(const std::vector<int>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  // For 10 values and 0.25 the rank is ceil(2.5) = 3, the third smallest. The clamp keeps the
  // index inside the vector.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

LevelStats summarise(const std::vector<PlayResult>& plays) {
  LevelStats stats;
  if (plays.empty()) return stats;
  stats.level = plays.front().level;
  stats.persona = plays.front().persona;
  stats.plays = static_cast<int>(plays.size());
  std::vector<int> scores, winningScores;
  scores.reserve(plays.size());
  double movesLeftOnWins = 0, movesUsed = 0, lostAt = 0;
  for (const PlayResult& play : plays) {
    scores.push_back(play.score);
    movesUsed += play.movesUsed;
    stats.starShare[std::clamp(play.stars, 0, 3)] += 1;
    if (play.stuck) ++stats.stuck;
    if (!play.won && play.lostForGoodAt >= 0) {
      ++stats.lostForGood;
      lostAt += play.lostForGoodAt;
    }
    if (!play.won) continue;
    ++stats.wins;
    winningScores.push_back(play.score);
    movesLeftOnWins += play.movesLeftAtGoal;
    // Plays may arrive in any order, so the lowest seed is searched for; a negative value means no
    // win so far.
    if (stats.winningSeed < 0 || play.seed < stats.winningSeed) stats.winningSeed = play.seed;
  }
  // Up to this point starShare holds counts, not shares.
  for (double& share : stats.starShare) share /= stats.plays;
  stats.winRate = static_cast<double>(stats.wins) / stats.plays;
  wilsonInterval(stats.wins, stats.plays, stats.winLow, stats.winHigh);
  stats.meanMovesLeftOnWin = stats.wins ? movesLeftOnWins / stats.wins : 0;
  stats.meanMovesUsed = movesUsed / stats.plays;
  stats.meanMoveLostForGood = stats.lostForGood ? lostAt / stats.lostForGood : 0;
  std::sort(scores.begin(), scores.end());
  stats.scoreQuartiles[0] = percentile(scores, 0.25);
  stats.scoreQuartiles[1] = percentile(scores, 0.5);
  stats.scoreQuartiles[2] = percentile(scores, 0.75);
  if (!winningScores.empty()) {
    std::sort(winningScores.begin(), winningScores.end());
    stats.suggestedStars[0] = winningScores.front();
    stats.suggestedStars[1] = percentile(winningScores, 0.5);
    stats.suggestedStars[2] = percentile(winningScores, 0.9);
  }
  return stats;
}

}  // namespace bot
