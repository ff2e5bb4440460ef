// ColorLayer: a layer filled with one colour — dark backdrops behind dialogs, flashes, fades.
// The colour's alpha becomes the node's opacity, so fade actions work on it.
//
//   auto* shade = pc::ColorLayer::create({0, 0, 0, 150});            // the visible size
//   auto* strip = pc::ColorLayer::create({255, 255, 255, 255}, 720, 40);
#pragma once

#include "engine/core/Layer.h"

namespace pc {

class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color4B color);
  static ColorLayer* create(Color4B color, float width, float height);
  bool init(Color4B color, float width, float height);
  bool init(Color4B color);

  void draw(const DrawContext& context) override;
};

}  // namespace pc
