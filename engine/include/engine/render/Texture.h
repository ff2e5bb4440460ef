// Texture: an image uploaded to the render backend, with its size in pixels (= design points for
// our art). A texture that failed to load has size 0 x 0 and handle 0 and draws nothing.
//
// Load through the cache: pc::TextureCache::shared().load("UI/star.png").
//
// A texture keeps its pixels and uploads them to the director's render backend the first time it
// is drawn, so textures made before a backend exists (or after one was replaced) still draw. A
// picture from a file lets its pixels go once they are uploaded (the backend holds them) and
// decodes the file again if a new backend or pixels() asks.
// A texture loaded while no backend draws (headless without screenshots) knows only its size
// from the file's header; it decodes its pixels the first time a drawing backend or pixels()
// asks for them. Any texture can wait for its pixels that way: a label knows its size as soon as
// its text is measured and rasterises it only when something wants to see it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace pc {

class RenderBackend;

class Texture : public Ref {
 public:
  Texture();
  static Texture* createEmpty(const std::string& path);  // the stand-in for a missing file
  static Texture* createFromPixels(const std::string& path, const uint8_t* rgba, int width, int height);
  // A texture of the picture in `imageFile` (a full path) whose size is known and whose pixels
  // are decoded when first needed.
  static Texture* createSized(const std::string& path, const std::string& imageFile, int width, int height);
  // A texture of `imageFile`'s pixels, decoded already; they are released once uploaded.
  static Texture* createDecoded(const std::string& path, const std::string& imageFile, const uint8_t* rgba,
                                int width, int height);
  // Fills `rgba` with width x height straight RGBA8 pixels; false when they cannot be had (the
  // source logs why, and the texture draws nothing).
  using PixelSource = std::function<bool(std::vector<uint8_t>& rgba)>;
  // A width x height texture whose pixels `source` makes the first time they are needed.
  static Texture* createDeferred(const std::string& path, int width, int height, PixelSource source);
  bool init() { return true; }
  // The backend handle, uploading first when needed; 0 for an empty texture or without backend.
  TextureHandle handle() const;
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& path() const { return path_; }
  bool isEmpty() const { return width_ == 0 || height_ == 0; }
  // Straight RGBA8, row-major from the top row; empty for an empty texture (and for a sized
  // texture whose file no longer decodes, which then draws nothing).
  const std::vector<uint8_t>& pixels() const;
  // Replaces the pixels (a label re-rendered); the next draw uploads them.
  void setPixels(const uint8_t* rgba, int width, int height);
  // Replaces the pixels with ones `source` makes when they are first needed.
  void setPixelsLater(int width, int height, PixelSource source);
  // False while the pixels still wait for their source.
  bool hasPixels() const { return !pending_; }
  // The least alpha of any pixel (a stencil whose every pixel counts clips by its outline alone);
  // -1 while the pixels wait for their source, or for an empty texture.
  int minimumAlpha() const;

  // A render backend that goes away (or drops its textures) calls this so no texture keeps a
  // handle it handed out.
  static void forgetBackend(const RenderBackend* backend);

 protected:
  ~Texture() override;

 private:
  friend class TextureCache;
  void releaseHandle() const;
  bool makePendingPixels() const;  // false when they cannot be had
  std::string path_;
  mutable std::vector<uint8_t> pixels_;
  mutable PixelSource pending_;  // what makes the pixels; empty once they are in
  PixelSource remake_;           // makes them again after an upload released them; empty: kept
  mutable TextureHandle handle_ = 0;
  mutable RenderBackend* uploadedTo_ = nullptr;
  mutable int minimumAlpha_ = kAlphaUnknown;
  static constexpr int kAlphaUnknown = -2;
  int width_ = 0, height_ = 0;
};

}  // namespace pc
