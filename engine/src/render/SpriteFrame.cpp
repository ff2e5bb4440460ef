/*
 * Pairs a texture with the rectangle of it to show, in texture pixels. The factories end in
 * create(texture, rect); without a rectangle the frame covers the whole texture, and a null
 * texture gives a zero rectangle.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace pc {

bool SpriteFrame::init(Texture* texture, Rect rect) {
  texture_ = texture;
  rect_ = rect;
  return true;
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect) {
  return makeAutoreleased<SpriteFrame>(texture, rect);
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
  const Rect whole =
      texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
              : Rect();
  return create(texture, whole);
}

SpriteFrame* SpriteFrame::createFromFile(const std::string& path) {
  return create(TextureCache::shared().load(path));
}

SpriteFrame* SpriteFrame::createEmpty() { return create(nullptr, Rect()); }

}  // namespace pc
