// SdlRenderer: the render backend that draws on an SDL_Renderer — the window's (hardware
// accelerated when available) or a software one on a surface (headless screenshots).
//
// Each DrawList batch goes straight to SDL_RenderGeometry from the list's own vertex and index
// arrays. SDL_Renderer has no stencil, so clips use render targets: a frame with a clip is drawn
// into an offscreen target; each stencil is drawn into a second target and read back as a mask
// (alpha threshold and inversion applied), and when the clip ends the pixels outside the mask are
// restored from a copy taken before the clipped content — with a custom blend mode where the
// renderer has one, on the CPU otherwise. All of that covers the stencil's bounds only: a plain
// clip cuts its content to them with the clip rectangle, an inverted one leaves the rest shown.
// Frames without clips draw directly. (Clips whose stencil is one quad that counts everywhere
// never get here: the draw list cuts their content to the quad.)
//
//   SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
//   pc::SdlRenderer renderer(r);
//   pc::Director::shared().setBackends(&renderer, &window, &audio);
#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstddef>
#include <vector>

#include "TextureSlots.h"
#include "engine/platform/Backends.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pc {

class SdlRenderer : public RenderBackend {
 public:
  // Draws on `renderer` (not owned; must outlive this object or be replaced by rebind()).
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Switches to another SDL_Renderer: every texture is dropped (textures upload again when next
  // drawn).
  void rebind(SDL_Renderer* renderer);
  SDL_Renderer* sdlRenderer() const { return renderer_; }

  bool decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height) override;
  TextureHandle createTexture(const uint8_t* rgba, int width, int height) override;
  void destroyTexture(TextureHandle texture) override;
  void renderFrame(const DrawList& list, Color4B clearColor) override;
  // Reads the current output (the window's back buffer or the surface) as RGBA8.
  bool readFrame(std::vector<uint8_t>& rgba, int& width, int& height) override;
  void setOutputSize(int width, int height) override;

  // Draws with the CPU fallback for clips even where custom blend modes exist (tests, benches).
  void forceCpuClipping(bool on) { forceCpuClip_ = on; }
  // Whether renderFrame ends with SDL_RenderPresent (a window does; a surface has nothing to show).
  void setPresentsFrames(bool on) { presents_ = on; }

 private:
  // One open clip. A stencil that is one axis-aligned untextured rectangle (a scroll view's
  // viewport) clips with SDL's clip rectangle and needs no targets.
  struct ClipLevel {
    StencilParams params;
    bool byRect = false;  // the stencil is one rectangle: SDL's clip rectangle does the work
    SDL_Rect rect{};
    bool masked = false;  // the stencil is drawn into a target and read back as a mask
    SDL_Rect bounds{};    // masked: the stencil's bounds in the output, where the mask is worked
    bool drawingStencil = true;
    bool hadRect = false;  // the clip rectangle in force before this level
    SDL_Rect previousRect{};
    std::vector<uint8_t> hide;    // per pixel of the bounds: 1 = outside the mask, restored at the end
    std::vector<uint8_t> before;  // CPU path: the bounds of the frame before the clipped content (RGBA)
    SDL_Texture* copy = nullptr;  // GPU path: the same, kept on the GPU (pooled by depth)
  };
  void dropTextures();
  void drawBatch(const DrawList& list, const DrawCommand& command);
  // SDL's software renderer maps textures wrongly across triangles much larger than this, so
  // larger ones (and quarter-turned ones, see TriangleSplit.h) are cut up before they are drawn
  // there.
  static constexpr float kSoftwareTriangleLimit = 256;
  bool isSoftware() const;
  bool ensureTargets(int width, int height);
  void beginStencil(const DrawList& list, std::size_t commandIndex);
  void beginContent();
  void endClip();
  void applyClipRect();
  SDL_Rect stencilBounds(const DrawList& list, std::size_t commandIndex) const;
  bool readTarget(const SDL_Rect& area, std::vector<uint8_t>& rgba);
  SDL_Texture* copyTargetFor(std::size_t depth);
  SDL_Texture* textureFor(TextureHandle handle) const;

  SDL_Renderer* renderer_ = nullptr;
  TextureSlots<SDL_Texture*> textures_;
  int width_ = 0, height_ = 0;  // the output of the frame being drawn
  bool presents_ = true;
  // Clip state of the frame being drawn.
  SDL_Texture* frameTarget_ = nullptr;     // the frame, when it has a masked clip
  SDL_Texture* stencilTarget_ = nullptr;   // where a stencil is drawn before it is read back
  SDL_Texture* restoreTexture_ = nullptr;  // streaming: the pixels put back outside a mask
  std::vector<SDL_Texture*> copyPool_;
  int targetWidth_ = 0, targetHeight_ = 0;
  std::vector<ClipLevel> clips_;
  bool targetsActive_ = false;
  bool hasRect_ = false;
  SDL_Rect rect_{};
  bool forceCpuClip_ = false;
  bool customBlendWorks_ = false;
  std::vector<SDL_Vertex> splitVertices_;  // reused: no allocation once warm
};

}  // namespace pc
