#include "engine/render/Texture.h"

#include <unordered_set>

#include "engine/core/Director.h"
#include "engine/platform/Backends.h"

namespace pc {

namespace {
// Every live texture, so a backend that goes away can take its handles back from all of them.
// Never destroyed: textures held by caches and scenes are freed during static destruction.
std::unordered_set<const Texture*>& liveTextures() {
  static auto* live = new std::unordered_set<const Texture*>;
  return *live;
}
}  // namespace

Texture::Texture() { liveTextures().insert(this); }

Texture::~Texture() {
  releaseHandle();
  liveTextures().erase(this);
}

Texture* Texture::createEmpty(const std::string& path) {
  Texture* t = makeAutoreleased<Texture>();
  t->path_ = path;
  return t;
}

Texture* Texture::createFromPixels(const std::string& path, const uint8_t* rgba, int width, int height) {
  Texture* t = makeAutoreleased<Texture>();
  t->path_ = path;
  t->setPixels(rgba, width, height);
  return t;
}

void Texture::setPixels(const uint8_t* rgba, int width, int height) {
  releaseHandle();
  if (!rgba || width <= 0 || height <= 0) {
    width_ = height_ = 0;
    pixels_.clear();
    return;
  }
  width_ = width;
  height_ = height;
  pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
}

TextureHandle Texture::handle() const {
  RenderBackend* backend = Director::shared().renderBackend();
  if (uploadedTo_ == backend) return handle_;
  releaseHandle();
  if (!backend || isEmpty()) return 0;
  handle_ = backend->createTexture(pixels_.data(), width_, height_);
  uploadedTo_ = backend;
  return handle_;
}

void Texture::releaseHandle() const {
  if (uploadedTo_ && handle_) uploadedTo_->destroyTexture(handle_);
  handle_ = 0;
  uploadedTo_ = nullptr;
}

void Texture::forgetBackend(const RenderBackend* backend) {
  for (const Texture* t : liveTextures()) {
    if (t->uploadedTo_ == backend) {
      t->handle_ = 0;
      t->uploadedTo_ = nullptr;
    }
  }
}

}  // namespace pc
