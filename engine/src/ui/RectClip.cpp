/*
 * Clips a node's children by drawing its content box as a stencil quad, with each corner taken
 * through the node's world transform, and then visiting the children between beginClippedContent
 * and endClip.
 */
#include "RectClip.h"

#include "engine/render/DrawList.h"

namespace pc {

namespace {

Vertex cornerVertex(const Affine& world, float x, float y) {
  Vec2 p = world.apply({x, y});
  return Vertex{p.x, p.y, 255, 255, 255, 255, 0, 0};
}

}  // namespace

void RectClip::visit(const DrawContext& parentContext) {
  if (!isVisible()) return;
  Size box = contentSize();
  // Nothing can show through an empty box.
  if (box.width <= 0 || box.height <= 0) return;
  // With no draw list there is nowhere to put a stencil, so the visit goes on unclipped.
  if (!parentContext.list) {
    Node::visit(parentContext);
    return;
  }
  const Affine world = childContext(parentContext).world;
  const Vertex corners[4] = {cornerVertex(world, 0, 0), cornerVertex(world, box.width, 0),
                             cornerVertex(world, box.width, box.height), cornerVertex(world, 0, box.height)};
  DrawList& list = *parentContext.list;
  list.beginStencil(StencilParams{});
  list.addQuad(0, BlendMode::Alpha, corners);
  list.beginClippedContent();
  Node::visit(parentContext);
  list.endClip();
}

}  // namespace pc
