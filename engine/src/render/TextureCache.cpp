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
bool decode(const std::string& fullPath, std::vector<uint8_t>& rgba, int& w, int& h, std::string& reason) {
  // A backend may decode its own way; without one the engine's decoder still gives true sizes.
  if (RenderBackend* backend = Director::shared().renderBackend()) {
    if (backend->decodeImage(fullPath, rgba, w, h)) return true;
    reason = "not a readable PNG or JPEG image";
    return false;
  }
  return decodeImagePixels(fullPath, rgba, w, h, &reason);
}
}  // namespace

Texture* TextureCache::load(const std::string& path) {
  if (Texture* cached = find(path)) return cached;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  std::string reason;
  const std::string full = path.empty() ? std::string() : FileUtils::shared().fullPath(path);
  Texture* texture = nullptr;
  if (full.empty()) {
    reason = "file not found";
  } else if (decode(full, rgba, w, h, reason)) {
    texture = Texture::createFromPixels(path, rgba.data(), w, h);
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

Texture* TextureCache::find(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::remove(const std::string& key) { textures_.erase(key); }

void TextureCache::clear() { textures_.clear(); }

}  // namespace pc
