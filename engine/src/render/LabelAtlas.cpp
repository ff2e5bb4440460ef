/*
 * Draws text from a picture cut into a grid of equal cells, one cell per byte of the string. Cells
 * are numbered row by row from the start character, and the content size is the cell size times
 * the text length.
 */
#include "engine/render/LabelAtlas.h"

#include "QuadDraw.h"
#include "engine/render/TextureCache.h"

namespace pc {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& picturePath, int glyphWidth,
                               int glyphHeight, char startChar) {
  return makeAutoreleased<LabelAtlas>(text, picturePath, glyphWidth, glyphHeight, startChar);
}

bool LabelAtlas::init(const std::string& text, const std::string& picturePath, int glyphWidth,
                      int glyphHeight, char startChar) {
  setAnchorPoint({0.5f, 0.5f});
  texture_ = TextureCache::shared().load(picturePath);
  glyphWidth_ = glyphWidth > 0 ? glyphWidth : 0;
  glyphHeight_ = glyphHeight > 0 ? glyphHeight : 0;
  // Unsigned to match the cast in draw; mixing signs would shift the index of bytes above 127.
  startChar_ = static_cast<unsigned char>(startChar);
  setString(text);
  return true;
}

void LabelAtlas::setString(const std::string& text) {
  text_ = text;
  setContentSize(Size(static_cast<float>(glyphWidth_ * text.size()), static_cast<float>(glyphHeight_)));
}

void LabelAtlas::draw(const DrawContext& context) {
  if (texture_->isEmpty() || glyphWidth_ == 0 || glyphHeight_ == 0) return;
  const int columns = texture_->width() / glyphWidth_;
  const int rows = texture_->height() / glyphHeight_;
  const auto w = static_cast<float>(glyphWidth_), h = static_cast<float>(glyphHeight_);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const int index = static_cast<unsigned char>(text_[i]) - startChar_;
    // Bytes without a cell are skipped but still take up their width. With start '0' and 4
    // columns, '5' is index 5: column 1, row 1.
    if (index < 0 || columns == 0 || index >= columns * rows) continue;
    const Rect source(static_cast<float>(index % columns) * w, static_cast<float>(index / columns) * h, w, h);
    drawTextureRect(context, texture_.get(), Rect(static_cast<float>(i) * w, 0, w, h), source);
  }
}

}  // namespace pc
