// The null renderer: texture handles and sizes, no pixels, no drawing.
#include "headless/NullRenderer.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace pc {

NullRenderer::~NullRenderer() { Texture::forgetBackend(this); }

bool NullRenderer::decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width,
                               int& height) {
  return decodeImagePixels(fullPath, rgba, width, height);
}

// The pixels are ignored, so null is fine here. Handles count up from 1 and are not reused, which
// keeps 0 for "no texture".
TextureHandle NullRenderer::createTexture(const uint8_t*, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return next_++;
}

void NullRenderer::destroyTexture(TextureHandle) {}

// Counts the list's whole vertex array, not the vertices its commands refer to.
void NullRenderer::renderFrame(const DrawList& list, Color4B) { lastVertices_ = list.vertices().size(); }

}  // namespace pc
