// The view: the window's frame size in pixels, the design resolution and how one maps to the
// other. With a fixed-height policy the design height is kept and the visible width follows the
// screen's aspect; with fixed width the width is kept. The visible size is what layout code uses.
//
//   view.setFrameSize({1080, 2340});
//   view.setDesignResolution({720, 1280}, pc::ResolutionPolicy::FixedHeight);  // visible 591 x 1280
//
// The visible size is computed when the design resolution is set. A later frame size (a resized
// window) keeps it and scales it to fit, centred, so a layout built for it stays whole.
#pragma once

#include "engine/core/Geometry.h"

namespace pc {

enum class ResolutionPolicy { FixedWidth, FixedHeight };

class View {
 public:
  void setFrameSize(Size pixels);  // the window (or surface) size
  Size frameSize() const { return frame_; }
  void setDesignResolution(Size design, ResolutionPolicy policy);
  Size designSize() const { return design_; }
  ResolutionPolicy policy() const { return policy_; }
  // Design points visible on screen: the design size with one side extended to the screen's
  // aspect, rounded up to whole points.
  Size visibleSize() const { return visible_; }
  Vec2 visibleOrigin() const { return {0, 0}; }
  float scale() const { return scale_; }  // window pixels per design point
  // Window pixel (origin top-left, y down) <-> design point (origin bottom-left, y up).
  Vec2 windowToDesign(Vec2 pixel) const;
  Affine designToWindow() const;

 private:
  void fit();
  Size frame_{720, 1280}, design_{720, 1280}, visible_{720, 1280};
  ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
  float scale_ = 1;
  Vec2 offset_;  // window pixels between the frame's edges and the visible area
};

}  // namespace pc
