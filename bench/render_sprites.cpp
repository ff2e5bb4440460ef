// Our side of drawing 2,000 turned, faded sprites: visiting the scene into the draw list (each
// node's transform, colour and opacity, the sprite's quad, batching), against the floor of
// filling the same vertices and indices by hand, straight from each sprite's position and turn.
// The two alternate within each iteration, so the machine's noise falls on both alike; goal:
// the engine within 3 x the hand-filled floor. Rasterising is the backend's work and is left out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "Goals.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "headless/NullRenderer.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kWidth = 720, kHeight = 1280, kSide = 32;
constexpr uint8_t kOpacity = 200;

pc::Vec2 placeOf(int i) {
  return {static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight)};
}
float turnOf(int i) { return static_cast<float>(i % 90); }

struct Scene {
  pc::NullRenderer renderer;
  pc::RefPtr<pc::Scene> scene;
  pc::RefPtr<pc::Texture> texture;

  Scene() {
    pc::Director& d = pc::Director::shared();
    d.setBackends(&renderer, nullptr, nullptr);
    d.view().setFrameSize({kWidth, kHeight});
    d.view().setDesignResolution({kWidth, kHeight}, pc::ResolutionPolicy::FixedHeight);
    std::vector<uint8_t> pixels(kSide * kSide * 4, 255);
    texture = pc::Texture::createFromPixels("bench", pixels.data(), kSide, kSide);
    scene = pc::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
      auto* s = pc::Sprite::createWithTexture(texture.get());
      s->setPosition(placeOf(i));
      s->setRotation(turnOf(i));
      s->setOpacity(kOpacity);
      scene->addChild(s);
    }
    pc::AutoreleasePool::current().drain();
  }
  ~Scene() {
    scene = nullptr;
    texture = nullptr;
    pc::AutoreleasePool::current().drain();
    pc::Director::shared().setBackends(nullptr, nullptr, nullptr);
  }

  void visit(pc::DrawList& list) {
    // Without this, each frame would add its quads to those of the frame before.
    list.clear();
    pc::DrawContext context;
    context.list = &list;
    context.world = pc::Director::shared().view().designToWindow();
    scene->visit(context);
  }
};

// The same quads by hand: corners of the 32 x 32 picture about its centre, turned clockwise,
// placed, flipped to window rows.
void fillByHand(std::vector<pc::Vertex>& vertices, std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  constexpr float kHalf = kSide / 2.0f;
  constexpr float kCorners[4][4] = {
      {-kHalf, -kHalf, 0, 1}, {kHalf, -kHalf, 1, 1}, {kHalf, kHalf, 1, 0}, {-kHalf, kHalf, 0, 0}};
  for (int i = 0; i < kSprites; ++i) {
    const pc::Vec2 at = placeOf(i);
    const float radians = turnOf(i) * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const int first = static_cast<int>(vertices.size());
    for (const auto& k : kCorners) {
      const float x = at.x + c * k[0] + s * k[1], y = at.y - s * k[0] + c * k[1];
      vertices.push_back({x, kHeight - y, 255, 255, 255, kOpacity, k[2], k[3]});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

bool sameVertices(const std::vector<pc::Vertex>& a, const std::vector<pc::Vertex>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i].x - b[i].x) > 1e-2f || std::abs(a[i].y - b[i].y) > 1e-2f || a[i].a != b[i].a ||
        std::abs(a[i].u - b[i].u) > 1e-4f || std::abs(a[i].v - b[i].v) > 1e-4f)
      return false;
  }
  return true;
}

void BM_DrawListAgainstHandFilled(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Scene scene;
  pc::DrawList list;
  std::vector<pc::Vertex> vertices;
  std::vector<int> indices;
  scene.visit(list);
  fillByHand(vertices, indices);
  if (!sameVertices(list.vertices(), vertices) || list.indices() != indices) {
    state.SkipWithError("the hand-filled vertices are not the engine's");
    return;
  }
  Clock::duration engine{}, byHand{};
  for (auto _ : state) {
    const auto start = Clock::now();
    scene.visit(list);
    benchmark::DoNotOptimize(list.vertices().data());
    const auto middle = Clock::now();
    fillByHand(vertices, indices);
    benchmark::DoNotOptimize(vertices.data());
    byHand += Clock::now() - middle;
    engine += middle - start;
  }
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["engine_ms"] = ms(engine);
  state.counters["by_hand_ms"] = ms(byHand);
  pc::bench::atMost(state, "engine_over_by_hand", ms(engine) / ms(byHand), 3);
}
BENCHMARK(BM_DrawListAgainstHandFilled)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
