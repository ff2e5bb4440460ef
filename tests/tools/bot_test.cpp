// petchain-bot: the chains it finds, its statistics and bands, that a play is the same game for
// the same seed however many workers share the plays, and the report files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "Bands.h"
#include "board/ChainFinder.h"
#include "Persona.h"
#include "Play.h"
#include "Report.h"
#include "SimSession.h"
#include "Stats.h"
#include "TempFolder.h"
#include "Workers.h"
#include "board/GameLayer.h"
#include "engine/platform/InputRecording.h"
#include "play/GameScene.h"

namespace fs = std::filesystem;

namespace {

const std::string kBotLevels =
    std::string(PETCHAIN_FIXTURES_DIR) +
    "/levels/bot";  // 1: chains; 6: won at once; 8: none at first; 9: a trapped diamond
const std::string kSceneLevels = std::string(PETCHAIN_FIXTURES_DIR) + "/levels/scene";

std::set<std::vector<std::pair<int, int>>> asSet(const std::vector<board::Chain>& chains) {
  std::set<std::vector<std::pair<int, int>>> out;
  for (const board::Chain& chain : chains) {
    std::vector<std::pair<int, int>> cells;
    for (const sim::Cell& cell : chain) cells.emplace_back(cell.row, cell.col);
    out.insert(cells);
  }
  return out;
}

// Level 1 of `folder`, started; the caller waits for its first chain.
std::unique_ptr<sim::Session> startLevelOne(const std::string& folder) {
  sim::SessionOptions options;
  options.level = 1;
  options.resourceFolders = {folder};
  auto session = std::make_unique<sim::Session>(options);
  session->start();
  return session;
}

TEST(BotChains, FindsExactlyTheChainsTheBoardAllows) {
  // G G G / R R Y / B P Y: only the green row links three, in either direction.
  const auto session = startLevelOne(kBotLevels);
  ASSERT_TRUE(session->runUntilInputReady());
  const auto found = asSet(board::findChains(*session->board()));
  const std::set<std::vector<std::pair<int, int>>> expected = {{{0, 0}, {0, 1}, {0, 2}},
                                                               {{0, 2}, {0, 1}, {0, 0}}};
  EXPECT_EQ(found, expected);
}

TEST(BotChains, EveryChainFoundIsDrawableAndTheSearchStaysBounded) {
  const auto session = startLevelOne(kSceneLevels);
  ASSERT_TRUE(session->runUntilInputReady());
  const GameLayer& board = *session->board();
  const board::FinderLimits limits{.maxChains = 500, .nodesPerStart = 50, .maxLength = 8};
  const std::vector<board::Chain> chains = board::findChains(board, limits);
  ASSERT_FALSE(chains.empty());
  EXPECT_LE(chains.size(), 500u);
  for (const board::Chain& chain : chains) {
    ASSERT_GE(chain.size(), 3u);
    ASSERT_LE(chain.size(), 8u);
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      ASSERT_TRUE(seen.insert({chain[i].row, chain[i].col}).second) << "a cell twice";
      if (i == 0) continue;
      EXPECT_LE(std::abs(chain[i].row - chain[i - 1].row), 1);
      EXPECT_LE(std::abs(chain[i].col - chain[i - 1].col), 1);
      EXPECT_TRUE(GameLayer::canLink(board.animalAt(chain[i - 1].row, chain[i - 1].col),
                                     board.animalAt(chain[i].row, chain[i].col)));
    }
  }
}

// A finder and a chooser are kept from move to move so that their storage is reused: each
// board must still be seen as a fresh search and valuation see it, even after a larger board.
TEST(BotChains, AFinderAndChooserKeptFromBoardToBoardSeeEachBoardAfresh) {
  board::ChainFinder finder;
  bot::ChainChooser chooser(bot::Persona::Careful);
  std::mt19937 random(1);
  for (const std::string& folder : {kSceneLevels, kBotLevels, kSceneLevels}) {
    const auto session = startLevelOne(folder);
    ASSERT_TRUE(session->runUntilInputReady());
    const GameLayer& board = *session->board();
    const GameScene& play = *session->scene();
    const std::vector<board::Chain> fresh = board::findChains(board);
    const board::ChainList& kept = finder.find(board);
    ASSERT_EQ(kept.size(), fresh.size()) << folder;
    std::size_t best = 0;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      ASSERT_EQ(kept[i].size(), fresh[i].size());
      for (std::size_t j = 0; j < fresh[i].size(); ++j) {
        EXPECT_EQ(kept[i][j].row, fresh[i][j].row);
        EXPECT_EQ(kept[i][j].col, fresh[i][j].col);
      }
      if (bot::chainValue(bot::Persona::Careful, fresh[i], board, play) >
          bot::chainValue(bot::Persona::Careful, fresh[best], board, play))
        best = i;
    }
    EXPECT_EQ(chooser.choose(kept, board, play, random), best) << folder;
  }
}

// Plays greedy's choices through a game of shipped level 45 (a score level of 20 moves), asking
// `human` on every board too; calls `check` with both choices.
template <typename Check>
void playAlongsideGreedy(bot::ChainChooser& human, int moves, Check check) {
  sim::SessionOptions options;
  options.level = 45;
  const auto session = std::make_unique<sim::Session>(options);
  session->start();
  board::ChainFinder finder;
  bot::ChainChooser greedy(bot::Persona::Greedy);
  std::mt19937 greedyRandom(7), humanRandom(7);
  for (int move = 0; move < moves && session->runUntilInputReady() && !session->levelEnded(); ++move) {
    const board::ChainList& chains = finder.find(*session->board());
    if (chains.empty()) break;
    const std::size_t g = greedy.choose(chains, *session->board(), *session->scene(), greedyRandom);
    const std::size_t h = human.choose(chains, *session->board(), *session->scene(), humanRandom);
    check(chains, g, h);
    const std::vector<sim::Cell> pick(chains[g].begin(), chains[g].end());
    session->chain(pick);
  }
}

TEST(BotHuman, WithoutLimitsOrNoiseItChoosesExactlyAsGreedy) {
  bot::ChainChooser human(bot::Persona::Human,
                          {.startsLooked = 0, .longestChain = 0, .noise = 0, .shortChainChance = 0});
  int boards = 0;
  playAlongsideGreedy(human, 12, [&](const board::ChainList&, std::size_t greedy, std::size_t chosen) {
    EXPECT_EQ(chosen, greedy) << "board " << boards;
    ++boards;
  });
  EXPECT_GE(boards, 5);
}

TEST(BotHuman, APersonsLimitsHold) {
  const bot::HumanTraits traits{.startsLooked = 2, .longestChain = 4, .noise = 0.5, .shortChainChance = 0};
  bot::ChainChooser human(bot::Persona::Human, traits);
  int differs = 0;
  playAlongsideGreedy(human, 12, [&](const board::ChainList& chains, std::size_t greedy, std::size_t chosen) {
    EXPECT_LE(chains[chosen].size(), 4u);
    if (chosen != greedy) ++differs;
  });
  EXPECT_GT(differs, 0);
}

TEST(BotStats, WilsonIntervalMatchesKnownValues) {
  struct Case {
    int wins, plays;
    double low, high;
  } cases[] = {
      {0, 10, 0.0, 0.2775}, {5, 10, 0.2366, 0.7634}, {10, 10, 0.7225, 1.0}, {950, 1000, 0.9347, 0.9619}};
  for (const Case& c : cases) {
    double low = 0, high = 0;
    bot::wilsonInterval(c.wins, c.plays, low, high);
    EXPECT_NEAR(low, c.low, 5e-4) << c.wins << "/" << c.plays;
    EXPECT_NEAR(high, c.high, 5e-4) << c.wins << "/" << c.plays;
  }
}

TEST(BotStats, SummaryOfPlays) {
  std::vector<bot::PlayResult> plays;
  // Ten plays: seeds 10..19 scoring 100..1000; seeds 13..18 win, the last two of them with 3 stars.
  for (int i = 0; i < 10; ++i) {
    bot::PlayResult r;
    r.level = 4;
    r.seed = 10 + i;
    r.score = 100 * (i + 1);
    r.won = i >= 3 && i <= 8;
    r.stars = r.won ? (i >= 7 ? 3 : 1) : 0;
    r.movesLeftAtGoal = r.won ? i : 0;
    r.movesUsed = 20 - r.movesLeftAtGoal;
    // Two lost plays had a diamond trapped for good, after moves 4 and 8.
    if (i == 0 || i == 9) r.lostForGoodAt = i == 0 ? 4 : 8;
    plays.push_back(r);
  }
  const bot::LevelStats s = bot::summarise(plays);
  EXPECT_EQ(s.plays, 10);
  EXPECT_EQ(s.wins, 6);
  EXPECT_DOUBLE_EQ(s.winRate, 0.6);
  EXPECT_EQ(s.winningSeed, 13);
  EXPECT_DOUBLE_EQ(s.starShare[0], 0.4);
  EXPECT_DOUBLE_EQ(s.starShare[1], 0.4);
  EXPECT_DOUBLE_EQ(s.starShare[3], 0.2);
  EXPECT_DOUBLE_EQ(s.meanMovesLeftOnWin, (3 + 4 + 5 + 6 + 7 + 8) / 6.0);
  EXPECT_DOUBLE_EQ(s.meanMovesUsed, 20 - (3 + 4 + 5 + 6 + 7 + 8) / 10.0);
  EXPECT_EQ(s.scoreQuartiles[0], 300);
  EXPECT_EQ(s.scoreQuartiles[1], 500);
  EXPECT_EQ(s.scoreQuartiles[2], 800);
  // Winning scores 400..900: lowest, median (nearest rank 3 of 6) and top tenth (rank 6).
  EXPECT_EQ(s.suggestedStars[0], 400);
  EXPECT_EQ(s.suggestedStars[1], 600);
  EXPECT_EQ(s.suggestedStars[2], 900);
}

TEST(BotBands, EachRuleReportsItsLevels) {
  std::vector<bot::LevelStats> stats;
  const auto level = [&](int n, double rate) {
    bot::LevelStats s;
    s.level = n;
    s.winRate = rate;
    stats.push_back(s);
  };
  for (int n = 1; n <= 20; ++n) level(n, 0.6);
  stats[2].winRate = 0.85;   // level 3: a first level below 90 %
  stats[10].winRate = 0.30;  // levels 11 and 12: two in a row below 35 %
  stats[11].winRate = 0.20;
  stats[13].winRate = 0.03;  // level 14: below the floor
  stats[19].winRate = 0.40;  // level 20, the area's last: in its band but 12 and 14 are harder
  for (int n = 1; n <= 10; ++n)
    if (n != 3) stats[n - 1].winRate = 0.95;
  const auto misses = bot::bandMisses(stats, bot::Persona::Greedy, 20);
  EXPECT_EQ(misses.at(1), "");
  EXPECT_EQ(misses.at(3), "first levels below 90 %");
  EXPECT_EQ(misses.at(11), "");
  EXPECT_EQ(misses.at(12), "second in a row below 35 %");
  EXPECT_EQ(misses.at(14), "below 5 %");
  EXPECT_EQ(misses.at(20), "area's last level not its hardest");
  stats[19].winRate = 0.6;
  EXPECT_EQ(bot::bandMisses(stats, bot::Persona::Greedy, 20).at(20),
            "area's last level outside 25-50 %; area's last level not its hardest");
}

std::vector<bot::PlayRequest> requests(bot::Persona persona, int count) {
  std::vector<bot::PlayRequest> out;
  for (int i = 0; i < count; ++i) out.push_back({1, persona, 100 + i, {}, {kSceneLevels}, {}});
  return out;
}

TEST(BotPlay, SameSeedSameGameInOneProcessOrInWorkers) {
  const auto alone = bot::runPlays(requests(bot::Persona::Greedy, 4), 1, [](const bot::PlayResult&) {});
  const auto shared = bot::runPlays(requests(bot::Persona::Greedy, 4), 3, [](const bot::PlayResult&) {});
  ASSERT_EQ(alone.results.size(), 4u);
  ASSERT_EQ(shared.results.size(), 4u);
  EXPECT_EQ(shared.missing, 0);
  std::set<std::string> a, b;
  for (const auto& r : alone.results) a.insert(bot::toLine(r));
  for (const auto& r : shared.results) b.insert(bot::toLine(r));
  EXPECT_EQ(a, b);
  for (const auto& r : alone.results) {
    EXPECT_GT(r.movesUsed, 0);
    EXPECT_GT(r.score, 0);
    EXPECT_FALSE(r.stuck);
  }
}

// The fixture's board holds no chain when it is set up: the board takes touches before its
// stalemate check has recoloured two pets, and the bot waits for it instead of giving up.
TEST(BotPlay, ABoardWaitingForItsStalemateRepairIsNotStuck) {
  for (long seed : {1, 2, 3}) {
    const bot::PlayResult r = bot::playLevel({8, bot::Persona::Greedy, seed, {}, {kBotLevels}, {}});
    EXPECT_FALSE(r.stuck) << "seed " << seed;
    EXPECT_EQ(r.movesUsed, 5) << "seed " << seed;
  }
}

TEST(BotPlay, ItTellsTheMovesLeftAtTheObjectiveAndAPlayLostForGood) {
  // Level 6: nine green pets and a target of 100 points: the first chain wins, four moves left
  // before the bonus spends them.
  auto greedyPlay = [](int level) {
    bot::PlayRequest request;
    request.level = level;
    request.resourceFolders = {kBotLevels};
    return bot::playLevel(request);
  };
  const bot::PlayResult won = greedyPlay(6);
  EXPECT_TRUE(won.won);
  EXPECT_EQ(won.movesLeftAtGoal, 4);
  EXPECT_EQ(won.lostForGoodAt, -1);
  // Level 9: its only diamond starts above the middle of a gap it can never cross.
  const bot::PlayResult lost = greedyPlay(9);
  EXPECT_FALSE(lost.won);
  EXPECT_EQ(lost.lostForGoodAt, 0);
  EXPECT_EQ(lost.movesLeftAtGoal, 0);
}

TEST(BotPlay, GreedyBeatsRandomOnAScoreLevel) {
  // The fixture's score level rewards long chains: greedy plays them, random rarely does.
  long greedy = 0, random = 0;
  for (const auto& r : bot::runPlays(requests(bot::Persona::Greedy, 6), 3, [](auto&) {}).results)
    greedy += r.score;
  for (const auto& r : bot::runPlays(requests(bot::Persona::Random, 6), 3, [](auto&) {}).results)
    random += r.score;
  EXPECT_GT(greedy, random);
}

TEST(BotPlay, ResultLineRoundTrips) {
  bot::PlayResult r;
  r.level = 17;
  r.persona = bot::Persona::Careful;
  r.seed = 5000000123;  // wider than 32 bits
  r.won = true;
  r.stars = 2;
  r.score = 45678;
  r.movesLeft = 3;
  r.movesUsed = 22;
  r.movesLeftAtGoal = 5;
  r.lostForGoodAt = 14;
  bot::PlayResult back;
  ASSERT_TRUE(bot::fromLine(bot::toLine(r), back));
  EXPECT_EQ(back.seed, r.seed);
  EXPECT_EQ(bot::toLine(back), bot::toLine(r));
  EXPECT_FALSE(bot::fromLine("17 clever 1 1 0 2 100 3 22 0 -1", back));
  EXPECT_FALSE(bot::fromLine("17 greedy 1", back));
}

// A play recorded by the bot replays in the scenario runner to the very same end.
TEST(BotPlay, ARecordedPlayReplaysToItsResult) {
  pc::test::TempFolder dir("bot-record");
  const bot::PlayResult played =
      bot::playLevel({8, bot::Persona::Greedy, 3, {}, {kBotLevels}, dir.file("play.rec")});
  pc::InputReplay recording;
  ASSERT_TRUE(recording.load(dir.file("play.rec")));
  EXPECT_EQ(recording.seed(), 3);
  EXPECT_EQ(recording.tag("level"), "8");
  sim::SessionOptions options;
  options.level = 8;
  options.resourceFolders = {kBotLevels};
  sim::Session session(options);
  ASSERT_TRUE(session.replay(recording));
  ASSERT_NE(session.scene(), nullptr);
  EXPECT_EQ(session.scene()->score, played.score);
  EXPECT_EQ(session.scene()->outcome == GameScene::Outcome::Won, played.won);
  EXPECT_GT(played.movesUsed, 0);
}

TEST(BotReport, WritesTablesAndPlot) {
  std::vector<bot::LevelStats> stats;
  for (int n = 1; n <= 3; ++n) {
    bot::LevelStats s;
    s.level = n;
    s.plays = 10;
    s.wins = 10 - n;
    s.winRate = s.wins / 10.0;
    stats.push_back(s);
  }
  const fs::path folder = fs::temp_directory_path() / ("petchain-bot-report-" + std::to_string(getpid()));
  std::string error;
  ASSERT_TRUE(bot::writeReport(folder.string(), stats, {}, error)) << error;
  std::ifstream csv(folder / "report.csv");
  std::string header, line;
  std::getline(csv, header);
  EXPECT_EQ(header.rfind("level,persona,plays,wins,win_rate,", 0), 0u);
  int rows = 0;
  while (std::getline(csv, line)) ++rows;
  EXPECT_EQ(rows, 3);
  EXPECT_NE(bot::reportJson(stats).find("\"winRate\" : 0.7"), std::string::npos);
  for (const char* name : {"report.json", "difficulty.svg", "difficulty.png"})
    EXPECT_GT(fs::file_size(folder / name), 100u) << name;
  fs::remove_all(folder);
}

}  // namespace
