// Game data loading: one level file with its tutorial (what the board does when a level starts:
// goal at most 1 ms, a sixteenth of a frame), and every table the game reads at start (goal at
// most 20 ms, a tenth of the cold start's budget to its first frame).
#include <benchmark/benchmark.h>

#include <string>

#include "Goals.h"
#include "data/BuyGoldData.h"
#include "data/LevelData.h"
#include "data/LevelManager.h"
#include "data/PropData.h"
#include "data/TutorialManager.h"
#include "data/UINameUtil.h"
#include "engine/platform/FileUtils.h"

namespace {

void useResources() {
  pc::FileUtils::shared().setSearchFolders(
      {std::string(PETCHAIN_FIXTURES_DIR) + "/data", PETCHAIN_AUTHORED_DIR});
}

// Level 121: a 7 x 9 recipe level with a two-step tutorial.
void BM_LoadLevelAndTutorial(benchmark::State& state) {
  useResources();
  for (auto _ : state) {
    LevelManager::getInstance()->InitLveleData(121);
    TutorialManager::getInstance()->InitTutorialData(121);
    BoardCodes codes = LevelManager::getInstance()->GetBoardCodes();
    benchmark::DoNotOptimize(codes);
    benchmark::DoNotOptimize(TutorialManager::getInstance()->GetSteps());
  }
  pc::bench::cpuTimeAtMost(state, 1);
}
BENCHMARK(BM_LoadLevelAndTutorial)->Unit(benchmark::kMicrosecond);

// Point, level, levelfruit, probability, worlds, prop, gold and Tutorial tables, read afresh.
void BM_ReadEveryTable(benchmark::State& state) {
  useResources();
  for (auto _ : state) {
    LevelData levels;
    levels.initData();
    levels.initLevelData();
    levels.initLevelBoxData();
    levels.initProbabilityData();
    levels.initWorldsData();
    PropData props;
    BuyGoldData packs;
    UINameUtil names;
    names.initData();
    benchmark::DoNotOptimize(levels.GetUserLevelData().data());
    benchmark::DoNotOptimize(props.GetPropByID(1));
    benchmark::DoNotOptimize(packs.GetBuyGoldByID(1));
  }
  pc::bench::cpuTimeAtMost(state, 20);
}
BENCHMARK(BM_ReadEveryTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
