// The map's costs on the main thread (CPU time of the thread that runs the game; the page
// decoding worker's time is not the main thread's): building the map scene (three pages with
// their buttons, the bars and the lives panel), streaming one page in while scrolling, the worst
// frame of a fling from level 1 to level 180 at 60 frames a second of real time, and the
// title's Play to the map's first frame. "cold:1" drops every cached picture first and pays
// the decoding of the three pages and the sheet. Goal for each: at most 4 ms of the main
// thread, so a frame of 60 a second keeps three quarters of its time for drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "Goals.h"
#include "Harness.h"
#include "app/MainScene.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "map/LevelScene.h"
#include "map/LevelScrollView.h"

namespace {

constexpr double kFrameBudgetMs = 4;

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// Steps frames at the pace of a real 60 Hz display, so the worker decodes as it would in play.
void realTimeFrames(pc::test::Harness& h, int frames) {
  for (int i = 0; i < frames; ++i) {
    h.stepFrames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(16667));
  }
}

// A player half-way through the game, so the map shows open levels, stars and locks.
void midGamePlayer() {
  UserData* user = UserData::sharedUserData();
  user->SetUnlockLevel(90);
  for (int level = 1; level <= 90; ++level) user->SetLevelStarNum(level, 1 + level % 3);
  user->SetConutStar(180);
}

void BM_BuildMapScene(benchmark::State& state) {
  const bool cold = state.range(0) != 0;
  pc::test::Harness h;
  midGamePlayer();
  h.runScene(LevelScene::scene(0, false, false));  // warms the caches
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      pc::AutoreleasePool::current().drain();
      pc::TextureCache::shared().clear();
      pc::SpriteFrameCache::shared().clear();
      state.ResumeTiming();
    }
    pc::RefPtr<pc::Scene> scene(LevelScene::scene(0, false, false));
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    scene = nullptr;
    pc::AutoreleasePool::current().drain();
    state.ResumeTiming();
  }
  pc::bench::cpuTimeAtMost(state, kFrameBudgetMs);
}
BENCHMARK(BM_BuildMapScene)->Arg(0)->ArgName("cold")->Arg(1)->Unit(benchmark::kMillisecond);

// One step of streaming: the page at the bottom of the view moves by one, so one page is built
// and one dropped; up the whole map and back down.
void BM_StreamOnePage(benchmark::State& state) {
  pc::test::Harness h;
  midGamePlayer();
  pc::Scene* scene = LevelScene::scene(1, false, false);
  auto* map = dynamic_cast<LevelScene*>(scene->children().front());
  h.runScene(scene);
  h.stepFrames(1);
  int page = map->getCurPage(), step = 1;
  for (auto _ : state) {
    if (page + step < 0 || page + step > 29) step = -step;
    page += step;
    map->UpScrollViewMsg(page);
    state.PauseTiming();
    pc::AutoreleasePool::current().drain();
    realTimeFrames(h, 3);  // the next page's pixels arrive meanwhile, as they do while scrolling
    state.ResumeTiming();
  }
  pc::bench::cpuTimeAtMost(state, kFrameBudgetMs);
}
BENCHMARK(BM_StreamOnePage)->Unit(benchmark::kMicrosecond);

// A fling from level 1 to level 180: the content glides up the map frame by frame, the
// streaming building and dropping pages on the way. Reports the worst frame's CPU time.
void BM_FlingWorstFrame(benchmark::State& state) {
  pc::test::Harness h;
  midGamePlayer();
  double worst = 0, total = 0;
  int frames = 0;
  for (auto _ : state) {
    pc::Scene* scene = LevelScene::scene(1, false, false);
    auto* map = dynamic_cast<LevelScene*>(scene->children().front());
    h.runScene(scene);
    h.stepFrames(1);
    LevelScrollView* view = map->getScrollView();
    const float target = LevelScrollView::offsetForLevel(180);
    while (view->contentOffset().y > target + 1) {
      // About 120 points a frame: a strong fling.
      const float next = std::max(target, view->contentOffset().y - 120);
      const double start = threadCpuSeconds();
      view->setContentOffset({0, next});
      h.stepFrames(1);
      const double spent = threadCpuSeconds() - start;
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
      worst = std::max(worst, spent);
      total += spent;
      ++frames;
    }
  }
  pc::bench::atMost(state, "worstFrameMs", worst * 1000, kFrameBudgetMs);
  state.counters["meanFrameMs"] = frames ? total / frames * 1000 : 0;
}
BENCHMARK(BM_FlingWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

// Play on the title: the map scene is built, replaces the title and draws its first frame
// (the fade's own 0.1 s to half-way is animation time, not work, and is left out).
// "cold:1": nothing decoded before the title (the first start of the game); the title is shown
// for a quarter of a second of real time before Play, and decodes the map's first pages meanwhile.
void BM_TitleToFirstMapFrame(benchmark::State& state) {
  const bool cold = state.range(0) != 0;
  pc::test::Harness h;
  midGamePlayer();
  for (auto _ : state) {
    state.PauseTiming();
    if (cold) {
      pc::AutoreleasePool::current().drain();
      pc::TextureCache::shared().clear();
      pc::SpriteFrameCache::shared().clear();
    }
    h.runScene(MainScene::scene());
    realTimeFrames(h, 15);
    state.ResumeTiming();
    pc::Director::shared().replaceScene(LevelScene::scene(0, false, false));
    h.stepFrames(1);
  }
  pc::bench::cpuTimeAtMost(state, kFrameBudgetMs);
}
BENCHMARK(BM_TitleToFirstMapFrame)->Arg(0)->ArgName("cold")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
