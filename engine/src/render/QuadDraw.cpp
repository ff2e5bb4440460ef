/*
 * Builds the four corners of a rectangle, passes each through vertexAt for the node's transform
 * and tint, and adds them to the context's draw list as one quad. Both functions list the corners
 * from the bottom left by way of the bottom right, and do nothing without a draw list.
 */
#include "QuadDraw.h"

#include <utility>

namespace pc {

void drawTextureRect(const DrawContext& context, const Texture* texture, Rect local, Rect source,
                     BlendMode blend, bool flipX, bool flipY) {
  if (!context.list || !texture || texture->isEmpty() || local.size.width == 0 || local.size.height == 0)
    return;
  const TextureHandle handle = texture->handle();
  if (handle == 0) return;
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  // Texture rows count downwards while local y points up, so the source's minY belongs to the
  // rectangle's maxY. Rows 0 to 32 of a 64 pixel high texture give vTop 0 and vBottom 0.5.
  float u0 = source.minX() / tw, u1 = source.maxX() / tw;
  float vTop = source.minY() / th, vBottom = source.maxY() / th;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  const Vertex corners[4] = {
      vertexAt(context, {local.minX(), local.minY()}, u0, vBottom),
      vertexAt(context, {local.maxX(), local.minY()}, u1, vBottom),
      vertexAt(context, {local.maxX(), local.maxY()}, u1, vTop),
      vertexAt(context, {local.minX(), local.maxY()}, u0, vTop),
  };
  context.list->addQuad(handle, blend, corners);
}

void drawSolidRect(const DrawContext& context, Rect local, Color4B color) {
  if (!context.list) return;
  DrawContext tinted = context;
  // Channels multiply as fractions of 255, rounded down: 200 times 128 gives 100.
  tinted.color = {static_cast<uint8_t>(context.color.r * color.r / 255),
                  static_cast<uint8_t>(context.color.g * color.g / 255),
                  static_cast<uint8_t>(context.color.b * color.b / 255)};
  tinted.opacity = static_cast<uint8_t>(context.opacity * color.a / 255);
  if (tinted.opacity == 0) return;
  const Vertex corners[4] = {
      vertexAt(tinted, {local.minX(), local.minY()}, 0, 0),
      vertexAt(tinted, {local.maxX(), local.minY()}, 0, 0),
      vertexAt(tinted, {local.maxX(), local.maxY()}, 0, 0),
      vertexAt(tinted, {local.minX(), local.maxY()}, 0, 0),
  };
  // Handle 0 means no texture here, so the zero u and v carry no picture position.
  context.list->addQuad(0, BlendMode::Alpha, corners);
}

}  // namespace pc
