// SoftwareRenderer: the headless render backend for screenshots — the same drawing code as the
// desktop (SdlRenderer) on SDL's software renderer, into an RGBA surface of the frame size.
//
//   pc::SoftwareRenderer renderer(720, 1280);
//   pc::Director::shared().setBackends(&renderer, nullptr, nullptr);
//   pc::Director::shared().stepFrame();
//   renderer.saveScreenshot("build/default/screenshots/title.png");
#pragma once

#include <memory>
#include <string>

#include "sdl/SdlRenderer.h"

struct SDL_Surface;

namespace pc {

class SoftwareRenderer : public RenderBackend {
 public:
  SoftwareRenderer(int width, int height);
  ~SoftwareRenderer() override;
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  bool decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height) override;
  TextureHandle createTexture(const uint8_t* rgba, int width, int height) override;
  void destroyTexture(TextureHandle texture) override;
  void renderFrame(const DrawList& list, Color4B clearColor) override;
  bool readFrame(std::vector<uint8_t>& rgba, int& width, int& height) override;
  void setOutputSize(int width, int height) override;

  // Writes the last rendered frame as a PNG (creating missing folders); false, with a logged
  // reason, when it cannot.
  bool saveScreenshot(const std::string& pngPath) const;
  bool pixelAt(int x, int y, Color4B& out) const;  // the last frame, origin top-left
  int width() const { return width_; }
  int height() const { return height_; }
  SdlRenderer& drawer() { return *drawer_; }

 private:
  void makeSurface(int width, int height);
  int width_ = 0, height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace pc
