// Memory over many trips between the map and a level, headless: after one trip that loads what
// every later one reuses (pictures, sheets, fonts), 1,000 more (the map for half a second, the
// level's play screen for a second) must leave the resident set at most 1 MB larger. Whatever a
// trip keeps for good shows here; memory freed but not yet handed back is handed back before
// each reading, so the allocator's caching does not count.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Goals.h"
#include "Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "map/LevelScene.h"
#include "play/GameScene.h"

namespace {

double residentMegabytes() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void roundTrip(pc::test::Harness& h) {
  pc::Director::shared().replaceScene(LevelScene::scene(0, false, false));
  h.stepFrames(30);
  pc::Director::shared().replaceScene(GameScene::scene({}));
  h.stepFrames(60);
  pc::AutoreleasePool::current().drain();
}

void BM_MapLevelRoundTrips(benchmark::State& state) {
  constexpr int kWarmUp = 1, kTrips = 1000;
  pc::test::Harness h;
  for (auto _ : state) {
    for (int i = 0; i < kWarmUp; ++i) roundTrip(h);
    const double before = residentMegabytes();
    for (int i = 0; i < kTrips; ++i) roundTrip(h);
    pc::bench::atMost(state, "growthMB", residentMegabytes() - before, 1.0);
  }
}
BENCHMARK(BM_MapLevelRoundTrips)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
