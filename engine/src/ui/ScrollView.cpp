#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "RectClip.h"
#include "engine/core/Director.h"

namespace pc {

namespace {

constexpr const char* kDecelerateKey = "pc.scroll.decelerate";
constexpr const char* kAnimateKey = "pc.scroll.animate";
// A finger that rested this many frames before lifting throws nothing.
constexpr uint64_t kRestFrames = 6;

uint64_t currentFrame() { return Director::shared().frameCount(); }

}  // namespace

bool ScrollView::init(Size viewSize, Node* content) {
  clip_ = RectClip::create();
  addChild(clip_);
  setViewSize(viewSize);
  // Buttons inside the content are served after the view and must still see the tap.
  setSwallowsTouches(false);
  setContent(content ? content : Node::create());
  return true;
}

void ScrollView::setViewSize(Size size) {
  setContentSize(size);
  clip_->setContentSize(size);
  if (content_ && !bounceable_) applyOffset(clamped(contentOffset()));
}

void ScrollView::setContent(Node* content) {
  if (!content || content == content_) return;
  stopGliding();
  if (content_) clip_->removeChild(content_);
  content_ = content;
  content_->setAnchorPoint({0, 0});
  content_->setPosition(bounceable_ ? Vec2{} : clamped({}));
  clip_->addChild(content_);
}

Vec2 ScrollView::contentOffset() const { return content_->position(); }

// Tall content scrolls from y = view - content (its top at the view's top) up to 0 (its bottom
// at the view's bottom); wide content from x = view - content to 0. Smaller content has a
// single offset: its top-left corner at the view's.
Vec2 ScrollView::minContentOffset() const {
  const Size view = viewSize();
  const Size area{content_->contentSize().width * std::abs(content_->scaleX()),
                  content_->contentSize().height * std::abs(content_->scaleY())};
  return {std::min(0.f, view.width - area.width), view.height - area.height};
}

Vec2 ScrollView::maxContentOffset() const {
  const Vec2 lowest = minContentOffset();
  return {0, std::max(0.f, lowest.y)};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
  const Vec2 lo = minContentOffset(), hi = maxContentOffset();
  return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

bool ScrollView::isOutside(Vec2 offset) const { return !(clamped(offset) == offset); }

Vec2 ScrollView::allowed(Vec2 delta) const {
  switch (direction_) {
    case Direction::Horizontal:
      return {delta.x, 0};
    case Direction::Vertical:
      return {0, delta.y};
    case Direction::Both:
      break;
  }
  return delta;
}

void ScrollView::applyOffset(Vec2 offset) {
  if (offset == content_->position()) return;
  content_->setPosition(offset);
  if (!scrolled_) return;
  // The callback may drop the last reference to this view.
  RefPtr<ScrollView> keepAlive(this);
  ScrolledCallback callback = scrolled_;
  callback(offset);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kAnimatedSeconds);
    return;
  }
  // Only the slow-down after a drag ends here: a glide to an offset asked for earlier still
  // lands, so a screen can place its content at once and let a queued glide win.
  stopDeceleration();
  applyOffset(bounceable_ ? offset : clamped(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
  startAnimation(bounceable_ ? offset : clamped(offset), seconds);
}

// --- touches ---

bool ScrollView::touchBegan(Touch* touch) {
  if (dragging_ || !isVisibleInTree()) return false;
  const Size view = viewSize();
  if (!Rect(0, 0, view.width, view.height).contains(convertToNodeSpace(touch->location()))) return false;
  stopGliding();
  dragging_ = true;
  frameDelta_ = {};
  lastMoveFrame_ = currentFrame();
  return true;
}

void ScrollView::touchMoved(Touch* touch) {
  if (!dragging_) return;
  // The finger's motion in the view's own space (the view may be scaled or rotated).
  const Vec2 delta =
      allowed(convertToNodeSpace(touch->location()) - convertToNodeSpace(touch->previousLocation()));
  const Vec2 target = contentOffset() + delta;
  applyOffset(bounceable_ ? target : clamped(target));
  // Moves that arrive within one frame add up to that frame's motion.
  const uint64_t frame = currentFrame();
  frameDelta_ = frame == lastMoveFrame_ ? frameDelta_ + delta : delta;
  lastMoveFrame_ = frame;
}

void ScrollView::touchEnded(Touch*) {
  if (!dragging_) return;
  dragging_ = false;
  finishDrag(currentFrame() - lastMoveFrame_ <= kRestFrames);
}

void ScrollView::touchCancelled(Touch*) {
  if (!dragging_) return;
  dragging_ = false;
  finishDrag(false);
}

void ScrollView::touchLost() {
  if (!dragging_) return;
  dragging_ = false;
  finishDrag(false);
}

void ScrollView::finishDrag(bool fling) {
  Vec2 speed = frameDelta_;
  // No speed along an axis that has no room to move.
  const Vec2 lo = minContentOffset(), hi = maxContentOffset();
  if (lo.x == hi.x) speed.x = 0;
  if (lo.y == hi.y) speed.y = 0;
  if (fling && (std::abs(speed.x) > kStopStep || std::abs(speed.y) > kStopStep)) {
    startDeceleration(speed);
  } else if (isOutside(contentOffset())) {
    startAnimation(clamped(contentOffset()), kAnimatedSeconds);
  }
}

// --- gliding ---

void ScrollView::cleanup() {
  TouchNode::cleanup();
  stopGliding();
}

void ScrollView::stopGliding() {
  stopDeceleration();
  unschedule(kAnimateKey);
  animating_ = false;
}

void ScrollView::stopDeceleration() {
  unschedule(kDecelerateKey);
  decelerating_ = false;
  velocity_ = {};
}

void ScrollView::startDeceleration(Vec2 speed) {
  stopGliding();
  velocity_ = speed;
  decelerating_ = true;
  schedule(kDecelerateKey, 0, [this](float) { decelerateOneFrame(); });
}

namespace {

// True when moving from `from` by `step` along one axis reaches or passes a limit.
bool reachesLimit(float from, float step, float lo, float hi) {
  if (step < 0) return from + step <= lo;
  if (step > 0) return from + step >= hi;
  return false;
}

}  // namespace

void ScrollView::decelerateOneFrame() {
  const Vec2 from = contentOffset();
  const Vec2 lo = minContentOffset(), hi = maxContentOffset();
  const bool edge =
      reachesLimit(from.x, velocity_.x, lo.x, hi.x) || reachesLimit(from.y, velocity_.y, lo.y, hi.y);
  const Vec2 target = from + velocity_;
  velocity_ = velocity_ * kDeceleration;
  const bool slow = std::abs(velocity_.x) <= kStopStep && std::abs(velocity_.y) <= kStopStep;
  if (edge || slow) stopGliding();
  applyOffset(bounceable_ ? target : clamped(target));
  // With bouncing the content may have passed an edge; it glides back inside.
  if ((edge || slow) && isOutside(contentOffset()))
    startAnimation(clamped(contentOffset()), kAnimatedSeconds);
}

void ScrollView::startAnimation(Vec2 target, float seconds) {
  stopGliding();
  animTo_ = target;
  animSeconds_ = std::max(0.f, seconds);
  animElapsed_ = 0;
  animating_ = true;
  schedule(kAnimateKey, 0, [this](float dt) { animateOneFrame(dt); });
}

void ScrollView::animateOneFrame(float dt) {
  // The glide starts from wherever the content is on its first frame.
  if (animElapsed_ == 0) animFrom_ = contentOffset();
  animElapsed_ += dt;
  const float t = animSeconds_ > 0 ? std::min(1.f, animElapsed_ / animSeconds_) : 1.f;
  if (t >= 1) {
    stopGliding();
    applyOffset(animTo_);
    return;
  }
  const float eased = 1 - (1 - t) * (1 - t);  // eases out
  applyOffset(animFrom_ + (animTo_ - animFrom_) * eased);
}

}  // namespace pc
