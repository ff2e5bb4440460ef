#include "engine/render/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Backends.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace pc {

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

namespace {
// A backend that draws decodes the picture (its own way, if it has one). Without one, or with one
// that shows nothing, the header's size is all a texture needs until a drawing backend asks.
Texture* loadFile(const std::string& path, const std::string& fullPath, std::string& reason) {
  RenderBackend* backend = Director::shared().renderBackend();
  int w = 0, h = 0;
  if (!backend || !backend->needsPixels()) {
    if (!readImageSize(fullPath, w, h, &reason)) return nullptr;
    return Texture::createSized(path, fullPath, w, h);
  }
  std::vector<uint8_t> rgba;
  if (!backend->decodeImage(fullPath, rgba, w, h)) {
    reason = "not a readable PNG or JPEG image";
    return nullptr;
  }
  return Texture::createDecoded(path, fullPath, rgba.data(), w, h);
}
}  // namespace

Texture* TextureCache::load(const std::string& path) {
  if (Texture* cached = find(path)) return cached;
  std::string reason;
  const std::string full = path.empty() ? std::string() : FileUtils::shared().fullPath(path);
  Texture* texture = nullptr;
  if (full.empty()) {
    reason = "file not found";
  } else {
    texture = loadFile(path, full, reason);
  }
  if (!texture) {
    log("cannot load image %s: %s", path.c_str(), reason.c_str());
    texture = Texture::createEmpty(path);  // cached too: the failure is reported once
  }
  textures_[path] = texture;
  return texture;
}

Texture* TextureCache::addImage(const std::string& key, const uint8_t* rgba, int width, int height) {
  Texture* texture = Texture::createFromPixels(key, rgba, width, height);
  textures_[key] = texture;
  return texture;
}

Texture* TextureCache::addDecodedImage(const std::string& path, const std::string& imageFile,
                                       const uint8_t* rgba, int width, int height) {
  Texture* texture = Texture::createDecoded(path, imageFile, rgba, width, height);
  textures_[path] = texture;
  return texture;
}

Texture* TextureCache::find(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::remove(const std::string& key) { textures_.erase(key); }

void TextureCache::clear() { textures_.clear(); }

}  // namespace pc
