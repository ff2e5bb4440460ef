// LabelTrueType: text rendered from a TrueType font through SDL2_ttf into a texture, laid out
// again whenever the text, font, size or box changes. The layout (and so the content size) is
// exact at once; the glyphs are rasterised only when the texture's pixels are first needed (a
// backend that shows pixels draws it, or pixels() is asked), so headless plays skip them.
//
// Font paths go through the alias table "fonts/aliases.txt" (requested face -> provided face),
// so the game asks for the face it names and gets the one we ship. With a box (dimensions), the
// text wraps at word boundaries to the box width and is aligned inside the box; without one, the
// label is as big as its text and lines break only at '\n'.
//
//   auto* tip = pc::LabelTrueType::create("All that effort paid off!", "fonts/VAG Rounded LT Pro Thin.ttf",
//                                         28, {430, 100}, pc::TextAlign::Center, pc::VerticalAlign::Center);
//   tip->setColor({210, 105, 30});
//
// The glyphs are rendered white and tinted by the node's colour, so colour and opacity actions
// work. A missing font logs "cannot load font <path>: <reason>" once and the label is empty.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/TextAlign.h"
#include "engine/render/Texture.h"

namespace pc {

class LabelTrueType : public Node {
 public:
  static LabelTrueType* create(const std::string& text, const std::string& fontPath, float fontSize,
                               Size dimensions = {}, TextAlign align = TextAlign::Left,
                               VerticalAlign verticalAlign = VerticalAlign::Top);
  bool init(const std::string& text, const std::string& fontPath, float fontSize, Size dimensions,
            TextAlign align, VerticalAlign verticalAlign);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setFontSize(float size);
  void setDimensions(Size box);  // {0, 0} = as big as the text; height 0 = as tall as the text
  // The rendered text (the node's content size is the box, or the text when there is none).
  Texture* texture() const { return texture_.get(); }
  int lineCount() const { return lines_; }

  void draw(const DrawContext& context) override;

 private:
  void render();
  std::string text_, fontPath_;
  float fontSize_ = 12;
  Size box_;
  TextAlign align_ = TextAlign::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  RefPtr<Texture> texture_;
  int lines_ = 0;
};

}  // namespace pc
