#include "engine/render/Texture.h"

#include <unordered_set>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Backends.h"
#include "engine/render/Image.h"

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

Texture* Texture::createSized(const std::string& path, const std::string& imageFile, int width, int height) {
  Texture* t = makeAutoreleased<Texture>();
  t->path_ = path;
  if (width > 0 && height > 0) {
    t->width_ = width;
    t->height_ = height;
    t->pendingFile_ = imageFile;
  }
  return t;
}

void Texture::setPixels(const uint8_t* rgba, int width, int height) {
  releaseHandle();
  pendingFile_.clear();
  if (!rgba || width <= 0 || height <= 0) {
    width_ = height_ = 0;
    pixels_.clear();
    return;
  }
  width_ = width;
  height_ = height;
  pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
}

const std::vector<uint8_t>& Texture::pixels() const {
  decodePendingPixels();
  return pixels_;
}

bool Texture::decodePendingPixels() const {
  if (pendingFile_.empty()) return !pixels_.empty();
  const std::string file = std::move(pendingFile_);
  pendingFile_.clear();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  std::string reason;
  if (!decodeImagePixels(file, rgba, w, h, &reason)) {
    log("cannot load image %s: %s", path_.c_str(), reason.c_str());
    return false;
  }
  if (w != width_ || h != height_) {
    log("cannot load image %s: its header says %d x %d, its pixels are %d x %d", path_.c_str(), width_,
        height_, w, h);
    return false;
  }
  pixels_ = std::move(rgba);
  return true;
}

TextureHandle Texture::handle() const {
  RenderBackend* backend = Director::shared().renderBackend();
  if (uploadedTo_ == backend) return handle_;
  releaseHandle();
  if (!backend || isEmpty()) return 0;
  const bool withPixels = backend->needsPixels();
  if (withPixels && !decodePendingPixels()) return 0;  // a file that stopped decoding draws nothing
  handle_ = backend->createTexture(withPixels ? pixels_.data() : nullptr, width_, height_);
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
