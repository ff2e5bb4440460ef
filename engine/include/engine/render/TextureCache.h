// TextureCache: every texture loaded from a file, by resource path, so each image is decoded once.
//
//   pc::Texture* t = pc::TextureCache::shared().load("UI/star.png");
//   if (t->isEmpty()) { /* missing: one line was logged, the texture draws nothing */ }
//
// A missing or unreadable file logs "cannot load image <path>: <reason>" once and yields a 0 x 0
// texture (cached too, so asking again logs nothing). Pixel-made textures can be added by name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace pc {

class TextureCache {
 public:
  static TextureCache& shared();

  // Never null. The cache keeps the texture until remove() or clear().
  Texture* load(const std::string& path);
  // Adds (or replaces) a texture made from straight RGBA8 pixels under `key`.
  Texture* addImage(const std::string& key, const uint8_t* rgba, int width, int height);
  // Adds (or replaces) the picture `path` whose file `imageFile` was decoded elsewhere (a worker):
  // like a loaded one, it lets its pixels go once uploaded.
  Texture* addDecodedImage(const std::string& path, const std::string& imageFile, const uint8_t* rgba,
                           int width, int height);
  Texture* find(const std::string& key) const;  // nullptr when not cached
  void remove(const std::string& key);
  void clear();
  std::size_t size() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace pc
