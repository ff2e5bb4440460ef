// LabelAtlas: text drawn from a character map — a picture holding one row of fixed-size glyphs,
// the first being `startChar` and each next glyph the next character code. Used for digits.
//
//   auto* moves = pc::LabelAtlas::create("25", "UI/GameUI/num.png", 22, 34, '0');
//   moves->setString("24");
//
// Content size = (characters x glyph width) x glyph height; anchor defaults to the centre.
// Characters outside the map take their place but draw nothing.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace pc {

class LabelAtlas : public Node {
 public:
  static LabelAtlas* create(const std::string& text, const std::string& picturePath, int glyphWidth,
                            int glyphHeight, char startChar);
  bool init(const std::string& text, const std::string& picturePath, int glyphWidth, int glyphHeight,
            char startChar);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }

  void draw(const DrawContext& context) override;

 private:
  RefPtr<Texture> texture_;
  std::string text_;
  int glyphWidth_ = 0, glyphHeight_ = 0;
  unsigned char startChar_ = '0';
};

}  // namespace pc
