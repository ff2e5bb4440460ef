// ScrollView: a clipped viewport over a larger content node that the finger drags.
//
// The view's content size is the viewport (setViewSize); the content node's scaled content
// size is the scrollable area. The content offset is the content's position inside the view:
// (0, 0) puts the content's bottom-left corner at the view's bottom-left, and scrolling down a
// tall list makes the y offset negative, down to viewHeight - contentHeight. Content smaller
// than the view rests at its top-left corner.
//
// The view claims touches that start inside its rectangle and, by default, does not swallow
// them, so buttons inside the content (served after it) still see the tap. Dragging moves the
// content along the allowed directions. On release the content keeps the speed of the last
// frame of the drag and slows down by 0.95 every frame until it moves at most 1 point per frame
// on each axis, or it reaches an edge. Without bouncing (the default) the content never leaves
// its limits; with bouncing it may be dragged past them and glides back after release. Every
// change of the offset, by the finger, the glide or setContentOffset, calls the scrolled
// callback once with the new offset.
//
//   auto* view = pc::ScrollView::create(visibleSize, pageLayer);
//   view->setDirection(pc::ScrollView::Direction::Vertical);
//   view->setTouchPriority(-350);
//   view->setScrolledCallback([](pc::Vec2 offset) { streamPages(offset.y); });
//   view->setContentOffset({0, -2400}, true);
#pragma once

#include <functional>

#include "engine/ui/TouchNode.h"

namespace pc {

class RectClip;

class ScrollView : public TouchNode {
 public:
  enum class Direction { Horizontal, Vertical, Both };
  using ScrolledCallback = std::function<void(Vec2 offset)>;

  // A null content gives an empty node to fill later (or replace with setContent).
  static ScrollView* create(Size viewSize, Node* content = nullptr) {
    return makeAutoreleased<ScrollView>(viewSize, content);
  }
  bool init(Size viewSize, Node* content);

  void setViewSize(Size size);
  Size viewSize() const { return contentSize(); }
  // The content is re-anchored at its bottom-left corner and placed at offset (0, 0).
  void setContent(Node* content);
  Node* content() const { return content_; }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction direction() const { return direction_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }

  // Moves the content at once, or over a short glide when `animated`. Without bouncing the
  // offset is clamped to the limits. Either way the slow-down after a drag stops; a glide to an
  // offset started earlier is replaced by a new glide but still lands after an immediate move.
  void setContentOffset(Vec2 offset, bool animated = false);
  // The same glide over `seconds`; 0 seconds lands on the next frame.
  void setContentOffsetInDuration(Vec2 offset, float seconds);
  Vec2 contentOffset() const;
  // The limits of the offset along each axis.
  Vec2 minContentOffset() const;
  Vec2 maxContentOffset() const;

  void setScrolledCallback(ScrolledCallback callback) { scrolled_ = std::move(callback); }
  bool isGliding() const { return decelerating_ || animating_; }  // slowing down, or on its way to an offset

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;
  void cleanup() override;  // also ends a glide in progress

  // The per-frame slow-down of the content after a drag, and the step below which it stops.
  static constexpr float kDeceleration = 0.95f;
  static constexpr float kStopStep = 1.0f;
  static constexpr float kAnimatedSeconds = 0.15f;

 protected:
  void touchLost() override;

 private:
  bool init() override { return false; }
  Vec2 clamped(Vec2 offset) const;
  Vec2 allowed(Vec2 delta) const;  // the delta along the allowed directions only
  bool isOutside(Vec2 offset) const;
  void applyOffset(Vec2 offset);  // moves the content and reports it when it changed
  void stopGliding();
  void stopDeceleration();
  void startDeceleration(Vec2 speed);
  void decelerateOneFrame();
  void startAnimation(Vec2 target, float seconds);
  void animateOneFrame(float dt);
  void finishDrag(bool fling);

  RectClip* clip_ = nullptr;
  Node* content_ = nullptr;
  Direction direction_ = Direction::Both;
  bool bounceable_ = false;
  ScrolledCallback scrolled_;

  bool dragging_ = false, decelerating_ = false, animating_ = false;
  Vec2 frameDelta_;             // content motion during the latest frame of the drag
  uint64_t lastMoveFrame_ = 0;  // the director frame of that motion
  Vec2 velocity_;               // points per frame while decelerating
  Vec2 animFrom_, animTo_;
  float animSeconds_ = 0, animElapsed_ = 0;
};

}  // namespace pc
