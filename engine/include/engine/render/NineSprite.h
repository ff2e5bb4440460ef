// NineSprite: a picture stretched to any size without distorting its corners — the image is cut
// into nine parts by four insets; corners keep their size, edges stretch along one axis and the
// centre along both.
//
//   auto* panel = pc::NineSprite::create("UI/tensile_panel.png");   // insets: a third of each side
//   panel->setContentSize({530, 770});
//   auto* bar = pc::NineSprite::create("UI/bar.png", {12, 12, 8, 8});
//
// A content size smaller than the corners shrinks the corners proportionally.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"

namespace pc {

// Pixels kept unstretched at each side of the source picture.
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class NineSprite : public Node {
 public:
  // Without insets, each side keeps a third of the picture.
  static NineSprite* create(const std::string& path);
  static NineSprite* create(const std::string& path, Insets insets);
  bool init(SpriteFrame* frame, Insets insets, bool defaultInsets);

  void draw(const DrawContext& context) override;

 private:
  RefPtr<SpriteFrame> frame_;
  Insets insets_;
};

}  // namespace pc
