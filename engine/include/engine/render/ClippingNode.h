// ClippingNode: shows its children only where a stencil node draws (or, inverted, only where it
// does not). The stencil is a node of its own (not a child), placed in the clipping node's space;
// with an alpha threshold below 1 only stencil pixels more opaque than the threshold count.
//
//   auto* hole = pc::Sprite::create("UI/light_mask.png");
//   auto* clip = pc::ClippingNode::create(hole);
//   clip->setInverted(true);           // darken everything except the hole
//   clip->setAlphaThreshold(0.05f);
//   clip->addChild(darkMask);
//
// Without a stencil the children draw unclipped. A stencil that is one quad counting everywhere
// (a line's picture, a turned rectangle) costs the renderer nothing: the content is cut to it.
#pragma once

#include <array>

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"

namespace pc {

class ClippingNode : public Node {
 public:
  static ClippingNode* create(Node* stencil);
  bool init() override;
  bool init(Node* stencil);

  void setStencil(Node* stencil);
  Node* stencil() const { return stencil_.get(); }
  void setAlphaThreshold(float threshold) { params_.alphaThreshold = threshold; }
  void setInverted(bool inverted) { params_.inverted = inverted; }

  void visit(const DrawContext& parentContext) override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;

 protected:
  ~ClippingNode() override;

 private:
  bool outlineOfStencil(const DrawContext& context, std::array<Vec2, 4>& corners) const;
  RefPtr<Node> stencil_;
  StencilParams params_;
};

}  // namespace pc
