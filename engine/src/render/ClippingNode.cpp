#include "engine/render/ClippingNode.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace pc {

ClippingNode* ClippingNode::create(Node* stencil) { return makeAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init() { return true; }

bool ClippingNode::init(Node* stencil) {
  setStencil(stencil);
  return true;
}

ClippingNode::~ClippingNode() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil_ && isRunning()) stencil_->onExit();
  stencil_ = stencil;
  if (stencil_ && isRunning()) stencil_->onEnter();
}

// The stencil is not a child, so it follows the clipping node in and out of the running scene
// itself: its actions (a moving spotlight) run while the clipping node runs.
void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

namespace {
bool isAxisAligned(const std::array<Vec2, 4>& corners) {
  constexpr float kSlack = 1e-3f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    if (std::abs(a.x - b.x) > kSlack && std::abs(a.y - b.y) > kSlack) return false;
  }
  return true;
}
}  // namespace

// A stencil that draws one quad of which every pixel counts (a sprite of a picture more opaque
// than the threshold everywhere, or a solid rectangle) clips by its outline: the content is cut
// to the quad as it goes into the list, and the renderer sees no clip at all.
bool ClippingNode::outlineOfStencil(const DrawContext& context, std::array<Vec2, 4>& corners) const {
  if (params_.inverted || !stencil_->children().empty()) return false;
  static DrawList scratch;  // reused: one quad, no allocation once warm
  scratch.clear();
  DrawContext stencilContext = context;
  stencilContext.list = &scratch;
  stencil_->visit(stencilContext);
  const auto& commands = scratch.commands();
  if (commands.size() != 1 || commands[0].kind != DrawCommand::Kind::Triangles ||
      commands[0].vertexCount != 4 || commands[0].indexCount != 6)
    return false;
  int leastTextureAlpha = 255;
  if (commands[0].texture != 0) {
    const auto* sprite = dynamic_cast<const Sprite*>(stencil_.get());
    const Texture* texture = sprite ? sprite->texture() : nullptr;
    if (!texture || texture->handle() != commands[0].texture) return false;
    leastTextureAlpha = texture->minimumAlpha();
  }
  const auto& v = scratch.vertices();
  for (int i = 0; i < 4; ++i) {
    // The pixel's alpha as the renderer modulates it, with a unit to spare for its rounding.
    const float alpha = static_cast<float>(leastTextureAlpha) * v[i].a / 255 - 1;
    const bool counts = params_.alphaThreshold >= 1 ? alpha > 0 : alpha > params_.alphaThreshold * 255;
    if (!counts) return false;
    corners[i] = {v[i].x, v[i].y};
  }
  return true;
}

void ClippingNode::visit(const DrawContext& parentContext) {
  if (!isVisible()) return;
  if (!stencil_ || !parentContext.list) {
    Node::visit(parentContext);
    return;
  }
  DrawList& list = *parentContext.list;
  if (std::array<Vec2, 4> corners; outlineOfStencil(childContext(parentContext), corners)) {
    if (isAxisAligned(corners)) {
      // The renderer clips to an untextured upright rectangle with its clip rectangle.
      Vertex solid[4];
      for (int i = 0; i < 4; ++i) solid[i] = {corners[i].x, corners[i].y, 255, 255, 255, 255, 0, 0};
      list.beginStencil({});
      list.addQuad(0, BlendMode::Alpha, solid);
      list.beginClippedContent();
      Node::visit(parentContext);
      list.endClip();
    } else {
      list.pushClipQuad(corners);
      Node::visit(parentContext);
      list.popClipQuad();
    }
    return;
  }
  list.beginStencil(params_);
  stencil_->visit(childContext(parentContext));
  list.beginClippedContent();
  Node::visit(parentContext);
  list.endClip();
}

}  // namespace pc
