#include "engine/ui/Slider.h"

#include <algorithm>

#include "RectClip.h"
#include "engine/render/Sprite.h"

namespace pc {

namespace {

// Draw order of the parts; children the game adds at z 0 or above show on top of them.
constexpr int kTrackZ = -3, kFillZ = -2, kThumbZ = -1;

Size scaledSize(const Node* node) {
  return node ? Size{node->contentSize().width * node->scaleX(), node->contentSize().height * node->scaleY()}
              : Size{};
}

}  // namespace

Slider* Slider::create(const std::string& track, const std::string& fill, const std::string& thumb) {
  return create(Sprite::create(track), Sprite::create(fill), thumb.empty() ? nullptr : Sprite::create(thumb));
}

bool Slider::init(Node* track, Node* fill, Node* thumb) {
  // A missing part becomes an empty node, so a slider always works (and draws what it has).
  track_ = track ? track : Node::create();
  fill_ = fill ? fill : Node::create();
  thumb_ = thumb;
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(scaledSize(track_));

  track_->setAnchorPoint({0, 0});
  track_->setPosition(0, 0);
  addChild(track_, kTrackZ);

  fillClip_ = RectClip::create();
  addChild(fillClip_, kFillZ);
  fill_->setAnchorPoint({0, 0});
  fillClip_->addChild(fill_);

  if (thumb_) {
    thumb_->setAnchorPoint({0.5f, 0.5f});
    addChild(thumb_, kThumbZ);
  }
  layout();
  return true;
}

void Slider::setMaximumValue(float v) { setRange(std::min(v, min_), v); }

void Slider::setRange(float minimum, float maximum) {
  min_ = minimum;
  max_ = std::max(minimum, maximum);
  layout();
  setValue(value_);
}

void Slider::setValue(float v) {
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  layout();
  if (!changed_) return;
  // The callback may change the slider or drop the last reference to it.
  RefPtr<Slider> keepAlive(this);
  Callback callback = changed_;
  callback(this);
}

float Slider::share() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

// The thumb travels along the fill (centred on the track); a fill without width travels along
// the whole track.
Slider::Travel Slider::travel() const {
  const Size box = contentSize();
  const Size fill = scaledSize(fill_);
  if (fill.width <= 0) return {0, box.width};
  return {(box.width - fill.width) / 2, fill.width};
}

void Slider::layout() {
  const Size box = contentSize();
  const Size fill = scaledSize(fill_);
  const Travel along = travel();
  const float end = along.start + along.length * share();
  // The clip box starts at the track's left edge and ends where the value is.
  fillClip_->setPosition(0, (box.height - fill.height) / 2);
  fillClip_->setContentSize({end, fill.height});
  fill_->setPosition(along.start, 0);
  if (thumb_) thumb_->setPosition(end, box.height / 2);
}

bool Slider::touchBegan(Touch* touch) {
  if (dragging_ || !isVisibleInTree()) return false;
  const Size box = contentSize();
  const Size knob = scaledSize(thumb_);
  const Travel along = travel();
  // The track, widened and heightened so the thumb is covered at both ends.
  const float left = std::min(0.f, along.start - knob.width / 2);
  const float right = std::max(box.width, along.start + along.length + knob.width / 2);
  const float bottom = std::min(0.f, (box.height - knob.height) / 2);
  const float top = std::max(box.height, (box.height + knob.height) / 2);
  if (!Rect(left, bottom, right - left, top - bottom).contains(convertToNodeSpace(touch->location())))
    return false;
  dragging_ = true;
  setValueFromTouch(touch);
  return true;
}

void Slider::touchMoved(Touch* touch) {
  if (dragging_) setValueFromTouch(touch);
}

void Slider::setValueFromTouch(Touch* touch) {
  const Travel along = travel();
  if (along.length <= 0) return;
  const float x = convertToNodeSpace(touch->location()).x;
  const float t = std::clamp((x - along.start) / along.length, 0.f, 1.f);
  setValue(min_ + t * (max_ - min_));
}

}  // namespace pc
