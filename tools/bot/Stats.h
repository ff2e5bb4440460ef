// Stats: what many plays of one level by one persona say about its difficulty.
#pragma once

#include <cstdint>
#include <vector>

#include "Play.h"

namespace bot {

struct LevelStats {
  int level = 0;
  Persona persona = Persona::Greedy;
  int plays = 0;
  int wins = 0;
  int stuck = 0;
  double winRate = 0;
  double winLow = 0, winHigh = 0;      // 95 % Wilson score interval of the win rate
  double starShare[4] = {0, 0, 0, 0};  // share of plays ending with 0..3 stars
  double meanMovesLeftOnWin = 0;       // when the objective was met, before the bonus
  int lostForGood = 0;                 // lost plays in which a diamond was trapped for good
  double meanMoveLostForGood = 0;      // the move after which it was, on average
  double meanMovesUsed = 0;
  int scoreQuartiles[3] = {0, 0, 0};  // 25th, 50th and 75th percentile of the final score
  int64_t winningSeed = -1;           // the lowest seed that won, -1 when none did
  // Star thresholds the winning plays suggest: one star for any win (their lowest score), two
  // for the median win, three for the top tenth of wins. 0 when nothing was won.
  int suggestedStars[3] = {0, 0, 0};
};

// The 95 % Wilson score interval of `wins` successes in `plays` trials.
void wilsonInterval(int wins, int plays, double& low, double& high);

LevelStats summarise(const std::vector<PlayResult>& plays);

}  // namespace bot
