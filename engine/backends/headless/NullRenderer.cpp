// The null renderer: real image decoding, no drawing.
#include "headless/NullRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace pc {

bool decodeImageFile(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height) {
  SDL_Surface* loaded = IMG_Load(fullPath.c_str());
  if (!loaded) return false;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) return false;
  width = converted->w;
  height = converted->h;
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  SDL_LockSurface(converted);
  for (int row = 0; row < height; ++row) {
    std::memcpy(
        rgba.data() + static_cast<std::size_t>(row) * width * 4,
        static_cast<const uint8_t*>(converted->pixels) + static_cast<std::size_t>(row) * converted->pitch,
        static_cast<std::size_t>(width) * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

bool NullRenderer::decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width,
                               int& height) {
  return decodeImageFile(fullPath, rgba, width, height);
}

TextureHandle NullRenderer::createTexture(const uint8_t*, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  ++live_;
  return next_++;
}

void NullRenderer::destroyTexture(TextureHandle texture) {
  if (texture != 0) --live_;
}

void NullRenderer::renderFrame(const DrawList& list, Color4B) {
  lastVertices_ = list.vertices().size();
  ++frames_;
}

}  // namespace pc
