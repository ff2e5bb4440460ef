// One frame of 2,000 sprites on one texture, each running a move and a rotate: the director's
// action update plus building the draw list (the renderer draws nothing). Target: at most 1 ms
// per frame, median.
#include <benchmark/benchmark.h>

#include <vector>

#include "Goals.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "headless/NullRenderer.h"

namespace {

constexpr int kSprites = 2000;

void BM_FrameOf2000MovingSprites(benchmark::State& state) {
  pc::NullRenderer renderer;
  pc::Director& director = pc::Director::shared();
  director.reset();
  director.setBackends(&renderer, nullptr, nullptr);
  {
    const std::vector<uint8_t> pixels(32 * 32 * 4, 255);
    pc::RefPtr<pc::Texture> texture = pc::Texture::createFromPixels("bench/piece.png", pixels.data(), 32, 32);
    pc::Scene* scene = pc::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
      pc::Sprite* s = pc::Sprite::createWithTexture(texture.get());
      s->setPosition(static_cast<float>(i % 40) * 18, static_cast<float>(i / 40) * 25);
      const pc::Vec2 step{static_cast<float>(i % 7) - 3, 20};
      s->runAction(pc::act::forever(
          pc::act::sequence({pc::act::moveBy(0.5f, step), pc::act::moveBy(0.5f, step * -1)})));
      s->runAction(pc::act::forever(pc::act::rotateBy(2, 360))->withTag(100));
      scene->addChild(s);
    }
    director.runScene(scene);
    director.stepFrame(true);  // warm: the draw list reaches its full size once
  }
  for (auto _ : state) director.stepFrame(true);
  state.counters["vertices"] = static_cast<double>(renderer.lastFrameVertices());
  pc::bench::cpuTimeAtMost(state, 1);
  director.reset();
  director.setBackends(nullptr, nullptr, nullptr);
}
BENCHMARK(BM_FrameOf2000MovingSprites)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
