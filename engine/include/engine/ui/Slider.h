// Slider: a horizontal control with a track, a fill that grows with the value and a thumb.
//
// The slider's content box is the track's; the fill is shown from the left edge up to the
// value's share of the width and the thumb sits at that point. Dragging anywhere on the track
// or the thumb sets the value from the finger's position (rotated or scaled sliders work too,
// the finger is read in the slider's own space). Every change of the value, by the finger or
// by setValue, calls the value-changed callback. Turn touch off for a plain progress bar.
// Anchored at its centre by default.
//
//   auto* music = pc::Slider::create("UI/track.png", "UI/fill.png", "UI/knob.png");
//   music->setRange(0, 100);
//   music->setValue(50);
//   music->setTouchPriority(-602);
//   music->setValueChangedCallback([](pc::Slider* s) { setVolume(s->value() / 100); });
#pragma once

#include <functional>
#include <string>

#include "engine/ui/TouchNode.h"

namespace pc {

class RectClip;

class Slider : public TouchNode {
 public:
  using Callback = std::function<void(Slider* sender)>;

  // `thumb` may be null (or an empty path): a bar without a knob.
  static Slider* create(Node* track, Node* fill, Node* thumb) {
    return makeAutoreleased<Slider>(track, fill, thumb);
  }
  static Slider* create(const std::string& track, const std::string& fill, const std::string& thumb);
  bool init(Node* track, Node* fill, Node* thumb);

  void setMaximumValue(float v);
  void setRange(float minimum, float maximum);
  // Clamped to the range.
  void setValue(float v);
  float value() const { return value_; }
  void setValueChangedCallback(Callback callback) { changed_ = std::move(callback); }

  Node* track() const { return track_; }
  Node* fill() const { return fill_; }
  Node* thumb() const { return thumb_; }

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch*) override { dragging_ = false; }
  void touchCancelled(Touch*) override { dragging_ = false; }

 protected:
  void touchLost() override { dragging_ = false; }

 private:
  bool init() override { return false; }
  struct Travel {
    float start, length;  // along x, in the slider's space
  };
  float share() const;  // value's place in the range, 0..1
  Travel travel() const;
  void layout();
  void setValueFromTouch(Touch* touch);
  Node* track_ = nullptr;
  Node* fill_ = nullptr;
  Node* thumb_ = nullptr;
  RectClip* fillClip_ = nullptr;
  float min_ = 0, max_ = 1, value_ = 0;
  bool dragging_ = false;
  Callback changed_;
};

}  // namespace pc
