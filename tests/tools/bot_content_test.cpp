// The content guard: every level's recorded winning play (tools/levels/tuning.json, written by
// the tuning: a seed and the persona it was tuned for) still wins, so a rule change that makes a
// level unwinnable fails the build.
#include <gtest/gtest.h>
#include <json/json.h>

#include <sstream>
#include <string>
#include <vector>

#include "Files.h"
#include "Play.h"

namespace {

struct RecordedWin {
  int level;
  long seed;
  bot::Persona persona;
};

std::vector<RecordedWin> recordedWins() {
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errors;
  const std::string text = pc::test::readFile(std::string(PETCHAIN_SOURCE_DIR) + "/tools/levels/tuning.json");
  std::istringstream in(text);
  std::vector<RecordedWin> wins;
  if (!Json::parseFromStream(builder, in, &root, &errors)) return wins;
  for (const std::string& key : root.getMemberNames()) {
    const auto persona = bot::personaNamed(root[key].get("persona", "greedy").asString());
    wins.push_back({std::stoi(key), root[key]["winningSeed"].asInt64(), persona.value_or(bot::Persona::Greedy)});
  }
  return wins;
}

void PrintTo(const RecordedWin& win, std::ostream* out) {
  *out << "level " << win.level << ", seed " << win.seed << ", " << bot::personaName(win.persona);
}

class ContentGuard : public ::testing::TestWithParam<RecordedWin> {};

TEST(ContentGuardTable, EveryLevelHasARecordedWin) {
  const std::vector<RecordedWin> wins = recordedWins();
  EXPECT_EQ(wins.size(), 180u);
  for (const RecordedWin& win : wins) EXPECT_GE(win.seed, 0) << "level " << win.level << " was never won";
}

// Level 135, seed 202: the stalemate repair recoloured an uncaged pet beside a caged one, and the
// fresh pet fell away from the other two; the board then waited with no chain and moves left.
TEST(ContentStalemate, ARepairWhosePetFallsAwayIsRepairedAgain) {
  const bot::PlayResult result = bot::playLevel({135, bot::Persona::Greedy, 202, {}, {}, {}});
  EXPECT_FALSE(result.stuck);
}

TEST_P(ContentGuard, TheRecordedWinStillWins) {
  const RecordedWin win = GetParam();
  if (win.seed < 0) GTEST_SKIP() << "no winning play recorded";
  const bot::PlayResult result = bot::playLevel({win.level, win.persona, win.seed, {}, {}, {}});
  EXPECT_TRUE(result.won) << "level " << win.level << " seed " << win.seed << ": score " << result.score
                          << ", " << result.movesUsed << " moves";
}

INSTANTIATE_TEST_SUITE_P(Levels, ContentGuard, ::testing::ValuesIn(recordedWins()),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
