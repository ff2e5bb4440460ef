// NullRenderer: the render backend of headless runs that take no screenshots. It draws nothing,
// so it needs no pixels: textures take their true sizes from the image headers (so sprites and
// labels are laid out as on screen) and it hands out texture handles for them. It only
// remembers how much the last frame would have drawn.
#pragma once

#include <cstddef>

#include "engine/platform/Backends.h"

namespace pc {

class NullRenderer : public RenderBackend {
 public:
  ~NullRenderer() override;  // textures still alive forget it, so none calls back into a dead one
  bool decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height) override;
  bool needsPixels() const override { return false; }
  TextureHandle createTexture(const uint8_t* rgba, int width, int height) override;
  void destroyTexture(TextureHandle texture) override;
  void renderFrame(const DrawList& list, Color4B clearColor) override;
  bool readFrame(std::vector<uint8_t>&, int&, int&) override { return false; }
  void setOutputSize(int width, int height) override { width_ = width, height_ = height; }

  std::size_t lastFrameVertices() const { return lastVertices_; }

 private:
  TextureHandle next_ = 1;
  int width_ = 0, height_ = 0;
  std::size_t lastVertices_ = 0;
};

}  // namespace pc
