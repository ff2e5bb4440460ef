/*
 * Lays out UTF-8 text with a bitmap font and draws one textured rectangle per glyph. Changing the
 * text or alignment recomputes the glyph rectangles and the content size at once, so draw only
 * looks up the page texture and walks the finished list. Without a font the label is empty and has
 * no size.
 */
#include "engine/render/LabelBitmapFont.h"

#include <algorithm>

#include "BitmapFont.h"
#include "QuadDraw.h"
#include "engine/render/TextureCache.h"

namespace pc {

LabelBitmapFont* LabelBitmapFont::create(const std::string& text, const std::string& fntPath) {
  return makeAutoreleased<LabelBitmapFont>(text, fntPath);
}

bool LabelBitmapFont::init(const std::string& text, const std::string& fntPath) {
  setAnchorPoint({0.5f, 0.5f});
  font_ = loadBitmapFont(fntPath);
  setString(text);
  return true;
}

void LabelBitmapFont::setString(const std::string& text) {
  text_ = text;
  layout();
}

void LabelBitmapFont::setAlignment(TextAlign align) {
  align_ = align;
  layout();
}

// Places every glyph: lines top-down from the top of the content, each glyph at the pen plus its
// offsets, then lines shifted for the alignment once the widest line is known.
void LabelBitmapFont::layout() {
  glyphs_.clear();
  if (!font_) {
    setContentSize(Size());
    return;
  }
  struct Placed {
    Rect source;
    float x, top, w, h;
    int line;
  };
  std::vector<Placed> placed;
  std::vector<float> lineWidths(1, 0);
  float pen = 0;
  uint32_t previous = 0;
  for (std::size_t i = 0; i < text_.size();) {
    const uint32_t code = nextCodePoint(text_, i);
    if (code == '\n') {
      lineWidths.push_back(0);
      pen = 0;
      previous = 0;
      continue;
    }
    const BitmapFont::Char* c = font_->find(code);
    // A character the font lacks takes no space and leaves previous alone, so its neighbours are
    // kerned as if they were adjacent.
    if (!c) continue;
    pen += font_->kern(previous, code);
    const int line = static_cast<int>(lineWidths.size()) - 1;
    placed.push_back({c->source, pen + c->xOffset, line * font_->lineHeight + c->yOffset,
                      c->source.size.width, c->source.size.height, line});
    pen += c->xAdvance;
    lineWidths.back() = pen;
    previous = code;
  }
  const float width = *std::max_element(lineWidths.begin(), lineWidths.end());
  const float height = font_->lineHeight * static_cast<float>(lineWidths.size());
  const float share = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? 0.5f : 1;
  for (const Placed& p : placed) {
    const float shift = (width - lineWidths[p.line]) * share;
    glyphs_.push_back({Rect(p.x + shift, height - p.top - p.h, p.w, p.h), p.source});
  }
  setContentSize(Size(width, height));
}

void LabelBitmapFont::draw(const DrawContext& context) {
  if (!font_) return;
  const Texture* page = TextureCache::shared().load(font_->pagePath);
  for (const Glyph& g : glyphs_) drawTextureRect(context, page, g.local, g.source);
}

}  // namespace pc
