// SpriteFrame: a rectangle of a texture that a sprite shows — one frame of a sprite sheet, or a
// whole image. Rectangles are in texture pixels with the origin at the top-left.
//
//   auto* f = pc::SpriteFrame::createFromFile("UI/TopUI/level_lives_2.png");  // the whole image
//   sprite->setSpriteFrame(f);
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace pc {

class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(Texture* texture, Rect rect);
  static SpriteFrame* create(Texture* texture);  // the whole texture
  static SpriteFrame* createFromFile(const std::string& path);
  static SpriteFrame* createEmpty();
  bool init(Texture* texture, Rect rect);

  Texture* texture() const { return texture_.get(); }
  Rect rect() const { return rect_; }
  Size size() const { return rect_.size; }
  bool isEmpty() const {
    return !texture_ || texture_->isEmpty() || rect_.size.width <= 0 || rect_.size.height <= 0;
  }

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
};

}  // namespace pc
