// Texture: an image uploaded to the render backend, with its size in pixels (= design points for
// our art). A texture that failed to load has size 0 x 0 and handle 0 and draws nothing.
//
// Load through the cache: pc::TextureCache::shared().load("UI/star.png").
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace pc {

class Texture : public Ref {
 public:
  static Texture* createEmpty(const std::string& path);  // the stand-in for a missing file
  static Texture* createFromPixels(const std::string& path, const uint8_t* rgba, int width, int height);
  bool init() { return true; }
  TextureHandle handle() const { return handle_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  bool isEmpty() const { return width_ == 0 || height_ == 0; }

 protected:
  ~Texture() override;

 private:
  friend class TextureCache;
  std::string path_;
  TextureHandle handle_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace pc
