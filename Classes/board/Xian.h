// Xian: the line drawn between two joined pieces of a chain. A strip of "xian.png" whose
// texture flows forward 2 units every frame, clipped to one picture's length.
//
//   Xian* line = Xian::create();
//   line->setPosition(midpoint);   // anchored at its middle (x) and its base line (y)
//   line->setRotation(90);         // 0 = runs to the right; clockwise degrees
//   board->addChild(line, 100, tagOfFirstPiece);
#pragma once

#include "engine/render/ClippingNode.h"

namespace pc {
class Sprite;
}

class Xian : public pc::ClippingNode {
 public:
  static Xian* create();
  bool init() override;
  // Builds the stencil and the three flowing strips.
  void createMaskedSprite();
  // Moves the strips 2 units right; one that passes twice the picture's width goes to the
  // left of the one it follows, so the texture never runs out.
  void update(float dt) override;

 private:
  pc::Sprite* strips_[3] = {nullptr, nullptr, nullptr};  // tags 100, 101, 102
  float stripWidth_ = 0;
};
