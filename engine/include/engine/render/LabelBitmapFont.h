// LabelBitmapFont: text drawn with a bitmap font — a `.fnt` text descriptor and its page picture
// (format in docs/resource-formats.md). Lines break at '\n'; kerning pairs apply.
//
//   auto* price = pc::LabelBitmapFont::create("$ 0.99", "UI/BuyUI/buy_font.fnt");
//   price->setAlignment(pc::TextAlign::Center);   // of lines within the label
//
// Content size = the widest line x (lines x line height); anchor defaults to the centre. A missing
// font logs one line and gives an empty label; characters the font lacks are skipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/TextAlign.h"

namespace pc {

struct BitmapFont;

class LabelBitmapFont : public Node {
 public:
  static LabelBitmapFont* create(const std::string& text, const std::string& fntPath);
  bool init(const std::string& text, const std::string& fntPath);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setAlignment(TextAlign align);

  void draw(const DrawContext& context) override;

 private:
  struct Glyph {
    Rect local;   // in the label's content space, y up
    Rect source;  // in the page picture, pixels, top-left origin
  };
  void layout();
  std::shared_ptr<const BitmapFont> font_;
  std::string text_;
  TextAlign align_ = TextAlign::Left;
  std::vector<Glyph> glyphs_;
};

}  // namespace pc
