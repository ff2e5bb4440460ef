// GlesRenderer: the render backend of a phone — the draw list over OpenGL ES 2 on the context
// the host made current (on Android, the engine's Java renderer's GL surface).
//
// Vertices go through one small shader (window pixels to clip space, vertex colour times the
// texel); blending matches the software renderer's (straight alpha; additive keeps the
// destination's alpha). Clips use the stencil buffer: each level's stencil raises the stencil
// value inside it by one (pixels at or below the alpha threshold are discarded), the content
// draws where the value is this level's (or, inverted, the level below), and the end lowers it
// again. Textures get handles as the software renderer hands them out.
//
//   pc::GlesRenderer renderer;               // a GLES 2 context is current
//   renderer.setOutputSize(1080, 2340);
//   pc::Director::shared().setBackends(&renderer, &surface, nullptr);
//   ...                                      // the context was lost and a new one made:
//   renderer.contextRestored();              // every texture uploads again with its next draw
#pragma once

#include <cstdint>
#include <vector>

#include "TextureSlots.h"
#include "engine/platform/Backends.h"

namespace pc {

class GlesRenderer : public RenderBackend {
 public:
  GlesRenderer();
  ~GlesRenderer() override;
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;

  bool decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height) override;
  TextureHandle createTexture(const uint8_t* rgba, int width, int height) override;
  void destroyTexture(TextureHandle texture) override;
  void renderFrame(const DrawList& list, Color4B clearColor) override;
  bool readFrame(std::vector<uint8_t>& rgba, int& width, int& height) override;
  void setOutputSize(int width, int height) override;

  // After a lost context: the old GL names are gone; the shader is built again and every texture
  // uploads again when next drawn.
  void contextRestored();
  bool ready() const { return program_ != 0; }  // false when the shader could not be built (logged)

 private:
  void buildProgram();
  void drawTriangles(const DrawList& list, const DrawCommand& command, float alphaAbove);
  void drawStencil(const DrawList& list, std::size_t begin, std::size_t end, float alphaAbove);

  unsigned program_ = 0;
  int sizeUniform_ = -1, texturedUniform_ = -1, alphaAboveUniform_ = -1, samplerUniform_ = -1;
  TextureSlots<unsigned> textures_;
  int width_ = 0, height_ = 0;
  std::vector<Vertex> expanded_;  // a batch's triangles, one vertex per index (reused)
};

}  // namespace pc
