// The stalemate check on a full 9 x 9 board, as it runs after every move: the busy test and the
// scan for an animal with two neighbours of its colour. Targets: no allocation and at most 20 us.
// Allocations are counted by replacing the global operator new in this program;
// "allocs_per_check" must read 0. The floor is the same neighbour count over a plain grid of
// colours, without the board's pieces.
#include <benchmark/benchmark.h>

#include <array>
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

constexpr int kSide = 9;
constexpr const char* kFloor = "BM_NeighbourCountFloor9x9/repeats:5";  // the floor's run, below
constexpr int kFullNineByNine = 920;  // tests/fixtures/levels/board: 9 x 9, every cell filled

// Four colours laid so that no two neighbours share one; with `lastChain` the three cells at the
// end of the bottom row share a colour, so the only possible chain is the last one the scan meets.
int patternColour(int row, int col, bool lastChain) {
  if (lastChain && row == kSide - 1 && col >= kSide - 3) return G;
  return (col + 2 * (row % 2)) % 4 + 2;  // R, Y, P, B
}

// A settled board of the fixture, recoloured to the pattern (the pieces' kinds only).
struct SettledBoard {
  explicit SettledBoard(bool lastChain) : harness(options()) {
    srand48(1);
    UserData::sharedUserData()->selectedLevel = kFullNineByNine;
    pc::Scene* scene = pc::Scene::create();
    board = GameLayer::create();
    scene->addChild(board);
    harness.runScene(scene);
    harness.stepSeconds(1);
    for (int r = 0; r < kSide; ++r)
      for (int c = 0; c < kSide; ++c)
        if (AnimalObj* p = board->animalAt(r, c))
          p->setAnimalType(static_cast<AnimalType>(patternColour(r, c, lastChain)));
  }
  static pc::test::HarnessOptions options() {
    pc::test::HarnessOptions o;
    o.fixtureFolder = "levels/board";
    return o;
  }
  bool ok() const {
    return board->boardWidth == kSide && board->boardHeight == kSide && !board->anyPieceRunning(kTagMoving);
  }
  pc::test::Harness harness;
  GameLayer* board = nullptr;
};

void countAllocations(benchmark::State& state, long before, long checks) {
  const long allocations = allocationsSoFar() - before;
  state.counters["allocs_per_check"] =
      checks ? static_cast<double>(allocations) / static_cast<double>(checks) : 0;
  if (allocations != 0) state.SkipWithError("the check allocated");
}

// After a move: nothing moves, and the one possible chain is the last the scan finds.
void BM_StalemateCheckAfterAMove9x9(benchmark::State& state) {
  SettledBoard settled(true);
  if (!settled.ok()) state.SkipWithError("board did not settle");
  if (settled.board->CheckGameStalemate()) state.SkipWithError("the board has no chain");
  const long before = allocationsSoFar();
  long checks = 0;
  for (auto _ : state) {
    settled.board->CheckStalemate();
    ++checks;
  }
  countAllocations(state, before, checks);
  pc::bench::cpuTimeAtMost(state, 0.020);
  pc::bench::cpuTimeOverFloorAtMost(state, kFloor, 4);
}
BENCHMARK(BM_StalemateCheckAfterAMove9x9)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A board without any chain: the test visits every animal and all its neighbours.
void BM_StalemateTestFullScan9x9(benchmark::State& state) {
  SettledBoard settled(false);
  if (!settled.ok()) state.SkipWithError("board did not settle");
  const long before = allocationsSoFar();
  long checks = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(settled.board->CheckGameStalemate());
    ++checks;
  }
  if (!settled.board->CheckGameStalemate()) state.SkipWithError("the pattern has a chain");
  countAllocations(state, before, checks);
  pc::bench::cpuTimeAtMost(state, 0.020);
  pc::bench::cpuTimeOverFloorAtMost(state, kFloor, 4);
}
BENCHMARK(BM_StalemateTestFullScan9x9)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor: the same neighbour count over a plain array of colours.
void BM_NeighbourCountFloor9x9(benchmark::State& state) {
  std::array<int, kSide * kSide> colours{};
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) colours[r * kSide + c] = patternColour(r, c, false);
  constexpr int kAround[8][2] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(colours.data());
    bool stalemate = true;
    for (int r = 0; r < kSide && stalemate; ++r) {
      for (int c = 0; c < kSide && stalemate; ++c) {
        int same = 0;
        for (const auto& s : kAround) {
          const int nr = r + s[0], nc = c + s[1];
          if (nr >= 0 && nr < kSide && nc >= 0 && nc < kSide &&
              colours[nr * kSide + nc] == colours[r * kSide + c] && ++same >= 2)
            stalemate = false;
        }
      }
    }
    benchmark::DoNotOptimize(stalemate);
  }
  pc::bench::cpuTimeAtMost(state, 0.020);
}
BENCHMARK(BM_NeighbourCountFloor9x9)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
