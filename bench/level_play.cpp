// A whole play of a 20-move level, headless on the null renderer, the way a playing bot plays a
// thousand games in one process: set up the play screen, draw chains until the level ends (the
// end-of-level bonus included), tear down. The first play loads the pictures and sheets; the
// timed plays come after it. Target: at most 8 ms of CPU per play.
//
// The boosts are arguments (extra moves, supergems, colour splash), so their set-up on the board
// and what they add to a play are covered too.
//
//   build/default/bench/bench_level_play
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "ChainMix.h"
#include "Goals.h"
#include "SimSession.h"
#include "play/GameScene.h"

namespace {

constexpr int kTwentyMoves = 9020;  // tests/fixtures/levels/bench: 7 x 9, jelly, two cages, no tutorial

struct PlayTally {
  long moves = 0, pieces = 0, won = 0, frames = 0;
};

sim::SessionOptions playOptions(long seed, SkillData boosts) {
  sim::SessionOptions options;
  options.level = kTwentyMoves;
  options.seed = seed;
  options.boosts = boosts;
  options.resourceFolders = {std::string(PETCHAIN_FIXTURES_DIR) + "/levels/bench"};
  return options;
}

// One play from the level's set-up to its end; false when the game stopped taking input.
// Finding the chains is the player's part, not the game's: it is left out of the timing (of
// `timed`, when the play is timed).
bool playOnce(benchmark::State* timed, long seed, SkillData boosts, PlayTally& tally) {
  sim::Session session(playOptions(seed, boosts));
  session.start();
  bench::ChainMix mix;
  while (!session.levelEnded()) {
    if (!session.runUntilInputReady()) return false;
    if (session.levelEnded()) break;
    if (timed) timed->PauseTiming();
    const std::vector<sim::Cell> cells = mix.next(*session.board());
    if (timed) timed->ResumeTiming();
    if (cells.empty() || !session.chain(cells)) return false;
  }
  session.runUntilInputReady(120);  // the bonus, up to the win
  tally.frames += std::lround(session.gameTime() * 60);
  tally.moves += mix.chainsDrawn();
  tally.pieces += mix.piecesDrawn();
  tally.won += session.scene() && session.scene()->outcome == GameScene::Outcome::Won;
  return true;
}

void BM_WholePlayOfATwentyMoveLevel(benchmark::State& state) {
  const SkillData boosts{static_cast<uint8_t>(state.range(0)), static_cast<uint8_t>(state.range(1)),
                         static_cast<uint8_t>(state.range(2))};
  PlayTally warmUp;
  if (!playOnce(nullptr, 1, boosts, warmUp)) {
    state.SkipWithError("the first play stopped taking input");
    return;
  }
  PlayTally tally;
  long seed = 1;
  for (auto _ : state) {
    if (!playOnce(&state, ++seed, boosts, tally)) {
      state.SkipWithError("a play stopped taking input");
      return;
    }
  }
  const auto perPlay = [&](long n) {
    return benchmark::Counter(static_cast<double>(n) / state.iterations());
  };
  state.counters["moves"] = perPlay(tally.moves);
  state.counters["pieces_drawn"] = perPlay(tally.pieces);
  state.counters["won"] = perPlay(tally.won);
  state.counters["frames"] = perPlay(tally.frames);
  pc::bench::cpuTimeAtMost(state, 8);
}
BENCHMARK(BM_WholePlayOfATwentyMoveLevel)
    ->ArgNames({"moves", "super", "color"})
    ->Args({0, 0, 0})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
