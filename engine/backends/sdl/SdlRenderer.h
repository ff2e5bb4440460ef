// SdlRenderer: the render backend that draws on an SDL_Renderer — the window's (hardware
// accelerated when available) or a software one on a surface (headless screenshots).
//
// Each DrawList batch goes straight to SDL_RenderGeometry from the list's own vertex and index
// arrays. SDL_Renderer has no stencil, so clips use render targets: a frame with a clip is drawn
// into an offscreen target; each stencil is drawn into a second target and read back as a mask
// (alpha threshold and inversion applied), and when the clip ends the pixels outside the mask are
// restored from a copy taken before the clipped content — with a custom blend mode where the
// renderer has one, on the CPU otherwise. Frames without clips draw directly.
//
//   SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
//   pc::SdlRenderer renderer(r);
//   pc::Director::shared().setBackends(&renderer, &window, &audio);
#pragma once

#include <vector>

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

  int liveTextures() const;
  // Draws with the CPU fallback for clips even where custom blend modes exist (tests, benches).
  void forceCpuClipping(bool on) { forceCpuClip_ = on; }

 private:
  struct ClipLevel;
  void dropTextures();
  void drawBatch(const DrawList& list, const DrawCommand& command);
  bool ensureTargets(int width, int height);
  void beginStencil(const DrawCommand& command);
  void beginContent();
  void endClip();
  SDL_Texture* textureFor(TextureHandle handle) const;

  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> textures_;  // by handle - 1; null = free slot
  std::vector<TextureHandle> freeHandles_;
  int width_ = 0, height_ = 0;
  // Clip state of the frame being drawn.
  SDL_Texture* frameTarget_ = nullptr;
  SDL_Texture* stencilTarget_ = nullptr;
  SDL_Texture* restoreTexture_ = nullptr;  // pixels to put back outside a clip's mask
  SDL_Texture* copyTarget_ = nullptr;      // GPU path: the frame as it was before the content
  int targetWidth_ = 0, targetHeight_ = 0;
  std::vector<ClipLevel*> clipStack_;
  bool forceCpuClip_ = false;
  bool customBlendWorks_ = true;
};

}  // namespace pc
