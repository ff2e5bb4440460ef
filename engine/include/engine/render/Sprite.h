// Sprite: a node that shows one sprite frame (a texture rectangle) as a quad with the node's full
// transform, colour and opacity. Content size = the frame's size; anchor defaults to the centre.
//
//   auto* star = pc::Sprite::create("UI/star.png");             // a file
//   auto* pet = pc::Sprite::createWithFrameName("animal_1.png"); // a frame of a loaded sheet
//   pet->setFlipX(true);
//   glow->setBlendMode(pc::BlendMode::Additive);
//
// A missing image or frame gives a sprite of size 0 that draws nothing.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"

namespace pc {

class Sprite : public Node {
 public:
  static Sprite* create();  // no frame yet
  static Sprite* create(const std::string& path);
  static Sprite* createWithFrameName(const std::string& frameName);
  static Sprite* createWithFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, Rect rect);  // rect in pixels, top-left origin

  bool init() override;
  bool init(SpriteFrame* frame);

  void setSpriteFrame(SpriteFrame* frame);  // also sets the content size
  void setSpriteFrame(const std::string& frameName);
  SpriteFrame* spriteFrame() const { return frame_.get(); }
  bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }
  void setTexture(Texture* texture);  // the whole texture
  void setTexture(const std::string& path);
  Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode blendMode() const { return blend_; }

  void draw(const DrawContext& context) override;

 private:
  RefPtr<SpriteFrame> frame_;
  bool flipX_ = false, flipY_ = false;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace pc
