// Drawing 2,000 turned sprites through the engine (visit, draw list, SDL_RenderGeometry) against
// the same quads handed straight to SDL_RenderGeometry, on the same software renderer. The engine's
// cost should stay within 1.25 x the raw one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "headless/SoftwareRenderer.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kWidth = 720, kHeight = 1280;

// Both benchmarks build this same scene, so they draw identical quads. The renderer is declared
// first and so destroyed last, after the scene and texture that were used with it.
struct Bench {
  pc::SoftwareRenderer renderer{kWidth, kHeight};
  pc::RefPtr<pc::Scene> scene;
  pc::RefPtr<pc::Texture> texture;

  Bench() {
    pc::Director& d = pc::Director::shared();
    d.setBackends(&renderer, nullptr, nullptr);
    d.view().setFrameSize({kWidth, kHeight});
    // Design and frame sizes are equal, so one design point covers one pixel.
    d.view().setDesignResolution({kWidth, kHeight}, pc::ResolutionPolicy::FixedHeight);
    std::vector<uint8_t> pixels(32 * 32 * 4, 255);
    // One texture for all the sprites lets their quads share a batch, which the raw benchmark
    // relies on.
    texture = pc::Texture::createFromPixels("bench", pixels.data(), 32, 32);
    scene = pc::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
      auto* s = pc::Sprite::createWithTexture(texture.get());
      // The remainders wrap the positions inside the window: sprite 25 lands at x = 925 - 720 =
      // 205, y = 1325 - 1280 = 45.
      s->setPosition({static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight)});
      s->setRotation(static_cast<float>(i % 90));
      s->setOpacity(200);
      scene->addChild(s);
    }
    pc::AutoreleasePool::current().drain();
  }
  ~Bench() {
    // The references go before the drain, and the director lets go of the renderer last, before
    // the member itself is destroyed.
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

void BM_EngineSprites(benchmark::State& state) {
  Bench b;
  pc::DrawList list;
  for (auto _ : state) {
    b.visit(list);
    b.renderer.renderFrame(list, {0, 0, 0, 255});
  }
  state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
}

void BM_RawGeometry(benchmark::State& state) {
  Bench b;
  pc::DrawList list;
  b.visit(list);  // the same quads, computed once
  SDL_Renderer* sdl = b.renderer.drawer().sdlRenderer();
  // Only this first command is drawn below, so the comparison holds when it covers all the
  // sprites; the "quads" counters of both benchmarks should agree. It refers into the list, which
  // must stay unchanged during the loop.
  const pc::DrawCommand& batch = list.commands().front();
  SDL_Texture* texture = nullptr;
  {
    // The texture as the engine uploaded it.
    const std::vector<uint8_t>& px = b.texture->pixels();
    texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 32, 32);
    // The pitch is in bytes: 32 pixels of 4 bytes make 128 a row.
    SDL_UpdateTexture(texture, nullptr, px.data(), 32 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // The cast needs the engine's vertices to have the memory layout of SDL_Vertex.
    SDL_RenderGeometry(sdl, texture, reinterpret_cast<const SDL_Vertex*>(list.vertices().data()),
                       static_cast<int>(batch.vertexCount), list.indices().data(),
                       static_cast<int>(batch.indexCount));
    // SDL may queue draw calls; flushing makes the rasterising happen inside the timed loop.
    SDL_RenderFlush(sdl);
  }
  // Must come before b goes out of scope, as the texture belongs to its renderer.
  SDL_DestroyTexture(texture);
  state.counters["quads"] = static_cast<double>(batch.vertexCount / 4);
}

}  // namespace

BENCHMARK(BM_RawGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
