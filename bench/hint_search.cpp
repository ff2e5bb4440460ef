// The waiting player's hint: the chain search and choice it makes once per still board, on a
// full 9 x 9 board in the play screen (so the objective's values are read as in play): as it
// spawned (seeds 1 to 3), and a checkerboard of two colours, whose diagonals hold the most paths
// (the search stops at its bound of 4,000 chains). Goal: at most 4 ms a search, a quarter of a
// frame, since it runs on the frame the hint appears.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Goals.h"
#include "Harness.h"
#include "board/ChainHint.h"
#include "board/GameLayer.h"
#include "data/UserData.h"
#include "engine/core/Scene.h"
#include "play/GameScene.h"

namespace {

constexpr int kFullNineByNine = 920;  // tests/fixtures/levels/board: 9 x 9, every cell filled

void BM_HintChoice(benchmark::State& state) {
  pc::test::HarnessOptions options;
  options.fixtureFolder = "levels/board";
  pc::test::Harness harness(options);
  srand48(state.range(0));
  UserData::sharedUserData()->selectedLevel = kFullNineByNine;
  pc::Scene* scene = GameScene::scene(SkillData{});
  auto* play = dynamic_cast<GameScene*>(scene->children().front());
  harness.runScene(scene);
  harness.stepSeconds(2);
  GameLayer* board = play->gameLayer;
  if (board->boardWidth != 9 || board->boardHeight != 9 || !board->awaitsChain()) {
    state.SkipWithError("the 9 x 9 board did not settle");
    return;
  }
  if (state.range(1) == 2)
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (AnimalObj* piece = board->animalAt(r, c)) piece->setAnimalType((r + c) % 2 ? G : R);
  std::size_t length = 0;
  for (auto _ : state) {
    const board::Chain chain = board->chainHint()->choose();
    length = chain.size();
    benchmark::DoNotOptimize(length);
  }
  if (length < 3) state.SkipWithError("no chain was chosen");
  state.counters["chain_length"] = static_cast<double>(length);
  pc::bench::cpuTimeAtMost(state, 4);
}
BENCHMARK(BM_HintChoice)
    ->ArgNames({"seed", "colours"})
    ->Args({1, 5})
    ->Args({2, 5})
    ->Args({3, 5})
    ->Args({1, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
