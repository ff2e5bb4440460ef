// TextureSlots: a renderer's own textures by the handles it gives out. Handles count from 1 (0
// is "no texture"), and a freed handle is given out again before the table grows, so a game that
// loads and drops pictures all day keeps a table as long as its most pictures at once.
//
//   TextureSlots<SDL_Texture*> slots;
//   TextureHandle handle = slots.add(texture);
//   SDL_Texture* drawn = slots.at(handle);          // nullptr for a handle it does not hold
//   SDL_DestroyTexture(slots.take(handle));         // the handle is free again
//   slots.clear([](SDL_Texture* t) { SDL_DestroyTexture(t); });
#pragma once

#include <vector>

#include "engine/platform/Backends.h"

namespace pc {

template <class Native>
class TextureSlots {
 public:
  TextureHandle add(Native texture) {
    if (!freeHandles_.empty()) {
      const TextureHandle handle = freeHandles_.back();
      freeHandles_.pop_back();
      textures_[handle - 1] = texture;
      return handle;
    }
    textures_.push_back(texture);
    return static_cast<TextureHandle>(textures_.size());
  }

  // The texture of `handle`, or Native{} when it holds none.
  Native at(TextureHandle handle) const {
    return handle == 0 || handle > textures_.size() ? Native{} : textures_[handle - 1];
  }

  // Takes the texture of `handle` out (Native{} when it holds none); the handle is free again.
  Native take(TextureHandle handle) {
    const Native texture = at(handle);
    if (texture == Native{}) return texture;
    textures_[handle - 1] = Native{};
    freeHandles_.push_back(handle);
    return texture;
  }

  // Every texture held goes to `release`; the table is empty afterwards.
  template <class Release>
  void clear(Release release) {
    for (Native texture : textures_)
      if (texture != Native{}) release(texture);
    textures_.clear();
    freeHandles_.clear();
  }

 private:
  std::vector<Native> textures_;  // by handle - 1; Native{} = a free slot
  std::vector<TextureHandle> freeHandles_;
};

}  // namespace pc
