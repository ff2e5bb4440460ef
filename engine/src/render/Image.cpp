#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace pc {

bool decodeImagePixels(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height,
                       std::string* reason) {
  SDL_Surface* loaded = IMG_Load(fullPath.c_str());
  if (!loaded) {
    if (reason) *reason = IMG_GetError();
    return false;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!converted) {
    if (reason) *reason = SDL_GetError();
    return false;
  }
  width = converted->w;
  height = converted->h;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  rgba.resize(row * static_cast<std::size_t>(height));
  SDL_LockSurface(converted);
  for (int y = 0; y < height; ++y) {
    std::memcpy(rgba.data() + row * y, static_cast<const uint8_t*>(converted->pixels) + converted->pitch * y,
                row);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

}  // namespace pc
