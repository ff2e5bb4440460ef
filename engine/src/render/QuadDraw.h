// Helpers that turn a node-space rectangle into draw-list vertices with the node's transform,
// colour and opacity. Private to the render module.
#pragma once

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace pc {

// The vertex colour of everything a node draws: its accumulated colour and opacity.
inline Vertex vertexAt(const DrawContext& context, Vec2 local, float u, float v) {
  const Vec2 p = context.world.apply(local);
  return {p.x, p.y, context.color.r, context.color.g, context.color.b, context.opacity, u, v};
}

// Draws `source` (texture pixels, origin top-left) of `texture` stretched over `local` (the node's
// content space, y up). Nothing is drawn for an empty texture or one without a backend handle.
void drawTextureRect(const DrawContext& context, const Texture* texture, Rect local, Rect source,
                     BlendMode blend = BlendMode::Alpha, bool flipX = false, bool flipY = false);

// An untextured rectangle in the node's colour and opacity, times `color`.
void drawSolidRect(const DrawContext& context, Rect local, Color4B color);

}  // namespace pc
