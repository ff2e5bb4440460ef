/*
 * A node that shows one SpriteFrame. The factories and setters that take a path, a name or a
 * texture first turn it into a frame, and setSpriteFrame then stores it and sizes the node. draw
 * stretches the frame's part of the texture over the node's content size.
 */
#include "engine/render/Sprite.h"

#include "QuadDraw.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace pc {

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& path) {
  return makeAutoreleased<Sprite>(SpriteFrame::createFromFile(path));
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) {
  // An unknown name still yields a sprite: the cache answers with an empty frame, which draws
  // nothing.
  return makeAutoreleased<Sprite>(SpriteFrameCache::shared().frame(frameName));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) { return makeAutoreleased<Sprite>(frame); }

Sprite* Sprite::createWithTexture(Texture* texture) {
  return makeAutoreleased<Sprite>(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect) {
  return makeAutoreleased<Sprite>(SpriteFrame::create(texture, rect));
}

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Sprite::init(SpriteFrame* frame) {
  init();
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  frame_ = frame;
  // A null or empty frame resets the size to zero, so no size of an earlier picture lingers.
  setContentSize(frame && !frame->isEmpty() ? frame->size() : Size());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  setSpriteFrame(SpriteFrameCache::shared().frame(frameName));
}

void Sprite::setTexture(Texture* texture) { setSpriteFrame(SpriteFrame::create(texture)); }

void Sprite::setTexture(const std::string& path) { setTexture(TextureCache::shared().load(path)); }

void Sprite::draw(const DrawContext& context) {
  if (!frame_ || frame_->isEmpty()) return;
  // The node's present size counts, not the frame's, so a content size set after the frame scales
  // the picture.
  const Size size = contentSize();
  drawTextureRect(context, frame_->texture(), Rect(0, 0, size.width, size.height), frame_->rect(), blend_,
                  flipX_, flipY_);
}

}  // namespace pc
