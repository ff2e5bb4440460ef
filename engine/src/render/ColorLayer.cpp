/*
 * Fills a layer's content rectangle with one flat colour. The creation colour is split into the
 * node's colour and opacity, and the size defaults to the director's visible size.
 */
#include "engine/render/ColorLayer.h"

#include "QuadDraw.h"
#include "engine/core/Director.h"

namespace pc {

ColorLayer* ColorLayer::create(Color4B color) { return makeAutoreleased<ColorLayer>(color); }

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
  return makeAutoreleased<ColorLayer>(color, width, height);
}

bool ColorLayer::init(Color4B color) {
  const Size visible = Director::shared().visibleSize();
  return init(color, visible.width, visible.height);
}

bool ColorLayer::init(Color4B color, float width, float height) {
  if (!Layer::init()) return false;
  setContentSize(Size(width, height));
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  return true;
}

void ColorLayer::draw(const DrawContext& context) {
  const Size size = contentSize();
  // The fill is passed as white because the colour itself already lives in the node's colour and
  // opacity.
  drawSolidRect(context, Rect(0, 0, size.width, size.height), Color4B{255, 255, 255, 255});
}

}  // namespace pc
