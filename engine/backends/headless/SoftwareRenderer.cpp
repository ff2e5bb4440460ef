/*
 * Draws frames into an RGBA surface in memory by passing texture and drawing calls to an
 * SdlRenderer bound to SDL's software renderer. makeSurface builds that chain at construction and
 * again when setOutputSize brings a different size, which drops the textures made so far. The
 * result is read straight from the surface by pixelAt and saveScreenshot, or through the drawer by
 * readFrame. If the first surface cannot be made there is no drawer, and the backend calls do
 * nothing or report failure.
 */
#include "headless/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace pc {

SoftwareRenderer::SoftwareRenderer(int width, int height) { makeSurface(width, height); }

// Textures are uploaded through this object (the director's backend), so they are forgotten under
// its address as well as the drawer's.
SoftwareRenderer::~SoftwareRenderer() {
  Texture::forgetBackend(this);
  drawer_.reset();  // drops its textures before the renderer goes
  // The renderer draws into surface_, so it has to go before the surface does.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareRenderer::makeSurface(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // The new pair is built before the old one is touched, so a failed resize keeps the previous
  // surface, size and textures.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    log("cannot create the software renderer (%dx%d): %s", width, height, SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  if (drawer_) {
    // Rebinding empties the drawer's handle table, so textures registered under this object must
    // forget their handles. It also has to happen while the old renderer still exists, because its
    // textures are destroyed there.
    Texture::forgetBackend(this);
    drawer_->rebind(renderer);
  } else {
    drawer_ = std::make_unique<SdlRenderer>(renderer);
    drawer_->setPresentsFrames(false);
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = surface;
  renderer_ = renderer;
  width_ = width;
  height_ = height;
}

bool SoftwareRenderer::decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width,
                                   int& height) {
  return drawer_ ? drawer_->decodeImage(fullPath, rgba, width, height) : false;
}

TextureHandle SoftwareRenderer::createTexture(const uint8_t* rgba, int width, int height) {
  return drawer_ ? drawer_->createTexture(rgba, width, height) : 0;
}

void SoftwareRenderer::destroyTexture(TextureHandle texture) {
  if (drawer_) drawer_->destroyTexture(texture);
}

void SoftwareRenderer::renderFrame(const DrawList& list, Color4B clearColor) {
  if (drawer_) drawer_->renderFrame(list, clearColor);
}

bool SoftwareRenderer::readFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
  return drawer_ && drawer_->readFrame(rgba, width, height);
}

void SoftwareRenderer::setOutputSize(int width, int height) {
  if (width != width_ || height != height_) makeSurface(width, height);
}

bool SoftwareRenderer::pixelAt(int x, int y, Color4B& out) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  // Rows are pitch bytes apart, which may be more than width * 4. With a pitch of 2880, pixel (10,
  // 2) starts at byte 2 * 2880 + 10 * 4 = 5800.
  const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  out = {p[0], p[1], p[2], p[3]};
  return true;
}

bool SoftwareRenderer::saveScreenshot(const std::string& pngPath) const {
  if (!surface_) {
    log("cannot write screenshot %s: no frame", pngPath.c_str());
    return false;
  }
  std::error_code ignored;
  const auto folder = std::filesystem::path(pngPath).parent_path();
  // A bare file name has no folder to create. A folder that cannot be created shows up as a failed
  // save below.
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  if (IMG_SavePNG(surface_, pngPath.c_str()) != 0) {
    log("cannot write screenshot %s: %s", pngPath.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace pc
