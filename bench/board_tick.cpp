// The board's periodic update (every 0.06 s) on a settled, full 9 x 9 board: the busy latch, the
// bottom-row diamond check and one refill pass that finds nothing to move. Targets: no
// allocation and at most 5 us per tick. Allocations are counted by replacing the global
// operator new in this program; "allocs_per_tick" must read 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "Goals.h"
#include "Harness.h"
#include "board/GameLayer.h"
#include "data/UserData.h"
#include "engine/core/Scene.h"

namespace {

constexpr int kSettledNineByNine = 920;  // tests/fixtures/levels/board: 9 x 9, every cell filled

void BM_BoardTickSettled9x9(benchmark::State& state) {
  pc::test::HarnessOptions options;
  options.fixtureFolder = "levels/board";
  pc::test::Harness harness(options);
  srand48(1);
  UserData::sharedUserData()->selectedLevel = kSettledNineByNine;
  pc::Scene* scene = pc::Scene::create();
  GameLayer* board = GameLayer::create();
  scene->addChild(board);
  harness.runScene(scene);
  harness.stepSeconds(1);  // the first updates run; nothing falls on a full board
  if (!board->boardIdle || board->anyPieceRunning(kTagMoving)) state.SkipWithError("board did not settle");

  const long before = allocationsSoFar();
  long ticks = 0;
  for (auto _ : state) {
    board->update(0.06f);
    ++ticks;
  }
  const long allocations = allocationsSoFar() - before;
  state.counters["allocs_per_tick"] =
      ticks ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0;
  if (allocations != 0) state.SkipWithError("the tick allocated");
  pc::bench::cpuTimeAtMost(state, 0.005);
}
BENCHMARK(BM_BoardTickSettled9x9)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
