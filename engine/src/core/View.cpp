#include "engine/core/View.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace pc {

void View::setFrameSize(Size pixels) {
  assert(pixels.width > 0 && pixels.height > 0);
  frame_ = pixels;
  fit();
}

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
  assert(design.width > 0 && design.height > 0);
  design_ = design;
  policy_ = policy;
  // One side of the design is kept, the other follows the screen's aspect, in whole points.
  // Computed in double so that an exact quotient (1080 x 1280 / 1920 = 720) is not rounded up.
  const double w = frame_.width, h = frame_.height;
  if (policy == ResolutionPolicy::FixedHeight)
    visible_ = {static_cast<float>(std::ceil(w * design.height / h)), design.height};
  else
    visible_ = {design.width, static_cast<float>(std::ceil(h * design.width / w))};
  fit();
}

void View::fit() {
  // The visible area is fitted into the frame and centred. At the size the design resolution
  // was set for it fills the frame (up to the rounding of the visible size); a window resized
  // to another aspect afterwards gets bars instead of a layout built for a different size.
  scale_ = std::min(frame_.width / visible_.width, frame_.height / visible_.height);
  offset_ = {(frame_.width - visible_.width * scale_) / 2, (frame_.height - visible_.height * scale_) / 2};
}

Vec2 View::windowToDesign(Vec2 pixel) const {
  return {(pixel.x - offset_.x) / scale_, (frame_.height - offset_.y - pixel.y) / scale_};
}

Affine View::designToWindow() const { return {scale_, 0, 0, -scale_, offset_.x, frame_.height - offset_.y}; }

}  // namespace pc
