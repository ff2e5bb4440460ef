#include "engine/render/ClippingNode.h"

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

void ClippingNode::visit(const DrawContext& parentContext) {
  if (!isVisible()) return;
  if (!stencil_ || !parentContext.list) {
    Node::visit(parentContext);
    return;
  }
  DrawList& list = *parentContext.list;
  list.beginStencil(params_);
  stencil_->visit(childContext(parentContext));
  list.beginClippedContent();
  Node::visit(parentContext);
  list.endClip();
}

}  // namespace pc
