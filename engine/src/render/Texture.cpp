/*
 * Keeps a picture's pixels together with its handle on the drawing backend. A texture starts with
 * its pixels in pixels_, or with a source in pending_ that makes them on demand. handle() uploads
 * on first use; if remake_ can decode the file again, it then drops the pixels and puts that
 * decoder back into pending_. A registry of live textures lets forgetBackend() void the handles of
 * a backend that goes away.
 */
#include "engine/render/Texture.h"

#include <algorithm>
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
  // The handle goes back to the backend that made it, which must still exist unless
  // forgetBackend() has cleared the link.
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

namespace {
// Decodes `imageFile` again, checking that it still is the picture of the size first seen.
Texture::PixelSource decoderOf(const std::string& path, const std::string& imageFile, int width, int height) {
  return [path, imageFile, width, height](std::vector<uint8_t>& rgba) {
    int w = 0, h = 0;
    std::string reason;
    if (!decodeImagePixels(imageFile, rgba, w, h, &reason)) {
      log("cannot load image %s: %s", path.c_str(), reason.c_str());
      return false;
    }
    // The texture already reports the expected size and uploads with it, so a buffer of another
    // size would not match.
    if (w != width || h != height) {
      log("cannot load image %s: its header says %d x %d, its pixels are %d x %d", path.c_str(), width,
          height, w, h);
      return false;
    }
    return true;
  };
}
}  // namespace

Texture* Texture::createSized(const std::string& path, const std::string& imageFile, int width, int height) {
  return createDeferred(path, width, height, decoderOf(path, imageFile, width, height));
}

Texture* Texture::createDecoded(const std::string& path, const std::string& imageFile, const uint8_t* rgba,
                                int width, int height) {
  Texture* t = createFromPixels(path, rgba, width, height);
  // Set after createFromPixels(), because setPixels() clears remake_.
  if (!t->isEmpty()) t->remake_ = decoderOf(path, imageFile, width, height);
  return t;
}

Texture* Texture::createDeferred(const std::string& path, int width, int height, PixelSource source) {
  Texture* t = makeAutoreleased<Texture>();
  t->path_ = path;
  t->setPixelsLater(width, height, std::move(source));
  return t;
}

void Texture::setPixels(const uint8_t* rgba, int width, int height) {
  releaseHandle();
  minimumAlpha_ = kAlphaUnknown;
  remake_ = nullptr;
  pending_ = nullptr;
  if (!rgba || width <= 0 || height <= 0) {
    width_ = height_ = 0;
    pixels_.clear();
    return;
  }
  width_ = width;
  height_ = height;
  // Copies the bytes, so the caller keeps its buffer. Widening before the multiplication keeps the
  // count from overflowing int.
  pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
}

void Texture::setPixelsLater(int width, int height, PixelSource source) {
  releaseHandle();
  minimumAlpha_ = kAlphaUnknown;
  remake_ = nullptr;
  pixels_.clear();
  pending_ = nullptr;
  if (!source || width <= 0 || height <= 0) {
    width_ = height_ = 0;
    return;
  }
  width_ = width;
  height_ = height;
  pending_ = std::move(source);
}

const std::vector<uint8_t>& Texture::pixels() const {
  makePendingPixels();
  return pixels_;
}

int Texture::minimumAlpha() const {
  if (minimumAlpha_ != kAlphaUnknown) return minimumAlpha_;
  // Does not run a pending source just to answer: -1 means not known.
  if (pending_ || pixels_.empty()) return -1;
  int least = 255;
  // Alpha is every fourth byte, starting at 3. The scan stops at 0, as nothing can be lower.
  for (std::size_t i = 3; i < pixels_.size() && least > 0; i += 4) least = std::min<int>(least, pixels_[i]);
  minimumAlpha_ = least;
  return least;
}

bool Texture::makePendingPixels() const {
  if (!pending_) return !pixels_.empty();
  // Taken out before it runs, so a source that fails is not tried, or logged, a second time.
  const PixelSource source = std::move(pending_);
  pending_ = nullptr;
  std::vector<uint8_t> rgba;
  if (!source(rgba)) return false;
  pixels_ = std::move(rgba);
  return true;
}

TextureHandle Texture::handle() const {
  RenderBackend* backend = Director::shared().renderBackend();
  // Holds for a handle of 0 too: an upload the backend refused is not repeated until the pixels or
  // the backend change.
  if (uploadedTo_ == backend) return handle_;
  releaseHandle();
  if (!backend || isEmpty()) return 0;
  // A backend that needs no pixels gets only the size, and the pending source stays unused.
  const bool withPixels = backend->needsPixels();
  if (withPixels && !makePendingPixels()) return 0;  // pixels that cannot be had draw nothing
  handle_ = backend->createTexture(withPixels ? pixels_.data() : nullptr, width_, height_);
  uploadedTo_ = backend;
  if (withPixels && handle_ && remake_) {
    // Once pending_ is set again, minimumAlpha() could only answer -1, so the value is stored now.
    minimumAlpha();  // known before the pixels go
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    // A copy, so remake_ remains for later uploads, say to another backend.
    pending_ = remake_;
  }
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
      // Cleared without destroyTexture(), so a later handle() uploads afresh and the destructor
      // does not call the old backend.
      t->handle_ = 0;
      t->uploadedTo_ = nullptr;
    }
  }
}

}  // namespace pc
