// RectClip: a node that shows its children only inside its own content box.
//
// Private to the UI module: the scroll view's viewport and the slider's fill are clipped by it.
// The box is handed to the draw list as a stencil rectangle, so the clip follows the node's
// full transform (a rotated slider clips along its own axis).
#pragma once

#include "engine/core/Node.h"

namespace pc {

class RectClip : public Node {
 public:
  static RectClip* create() { return makeAutoreleased<RectClip>(); }
  void visit(const DrawContext& parentContext) override;
};

}  // namespace pc
