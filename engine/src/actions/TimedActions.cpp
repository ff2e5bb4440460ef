// Actions that change a node's looks or place over a duration.
#include <algorithm>
#include <cmath>

#include "Autoreleased.h"
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

namespace pc {
namespace {

using detail::autoreleased;

// Not clamped. Action::step passes a t below 1 until the end and then exactly 1, so results stay
// between the two ends.
float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Has no apply of its own: Action::step counts the time and ends it. Its idleSeconds() is what
// lets a node sleep, and the composites pass that wait up from their children.
class Delay : public Action {
 public:
  explicit Delay(float seconds) : Action(seconds) {}
  Action* clone() const override { return autoreleased<Delay>(duration())->withTag(tag()); }
  // Short of the end by twice the rounding allowance, so no skipped step could have ended it.
  double idleSeconds() const override {
    return isRunning() ? std::max(0.0, duration() - elapsed_ - 2 * kTimeEpsilon) : 0;
  }
};

// A path relative to the start position, added to whatever else moves the node meanwhile: the
// node's own movement since the last step shifts the path's origin.
class RelativePath : public Action {
 public:
  void start(Node* target) override {
    Action::start(target);
    origin_ = previous_ = target->position();
  }
  // Whatever moved the node since the last step is added to the origin. On a path of 100 from x =
  // 10, t = 0.1 puts the node at 20; if something pushes it to 25, the origin becomes 15 and t =
  // 0.2 gives 35. Several such paths on one node therefore add up.
  void apply(float t) override {
    const Vec2 now = target_->position();
    origin_ += now - previous_;
    previous_ = origin_ + offsetAt(t);
    target_->setPosition(previous_);
  }

 protected:
  using Action::Action;
  // The whole offset from the origin at t, not the growth since the last step.
  virtual Vec2 offsetAt(float t) const = 0;
  Vec2 origin_, previous_;
};

class MoveBy : public RelativePath {
 public:
  MoveBy(float seconds, Vec2 delta) : RelativePath(seconds), delta_(delta) {}
  Action* clone() const override { return autoreleased<MoveBy>(duration(), delta_)->withTag(tag()); }

 protected:
  Vec2 offsetAt(float t) const override { return delta_ * t; }
  Vec2 delta_;
};

class MoveTo : public MoveBy {
 public:
  MoveTo(float seconds, Vec2 end) : MoveBy(seconds, {}), end_(end) {}
  // The way is measured at each start, as the position isn't known earlier: from 30 to 100 the
  // delta is 70. The node lands on end_ only if nothing else moves it meanwhile, since such
  // movement shifts the path.
  void start(Node* target) override {
    MoveBy::start(target);
    delta_ = end_ - target->position();
  }
  Action* clone() const override { return autoreleased<MoveTo>(duration(), end_)->withTag(tag()); }

 private:
  Vec2 end_;
};

class JumpBy : public RelativePath {
 public:
  JumpBy(float seconds, Vec2 delta, float height, int jumps)
      : RelativePath(seconds), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
  Action* clone() const override {
    return autoreleased<JumpBy>(duration(), delta_, height_, jumps_)->withTag(tag());
  }

 protected:
  // Each hop is the parabola 4 h f (1 - f) over its share f of the way.
  Vec2 offsetAt(float t) const override {
    // With 2 jumps and a height of 40, t = 0.25 gives f = 0.5 and the full lift of 40. As jumps_
    // is whole, t = 1 gives f = 0, so the last hop lands exactly at the delta.
    const float f = std::fmod(t * jumps_, 1.0f);
    return {delta_.x * t, delta_.y * t + height_ * 4 * f * (1 - f)};
  }
  Vec2 delta_;
  float height_;
  int jumps_;
};

class JumpTo : public JumpBy {
 public:
  JumpTo(float seconds, Vec2 end, float height, int jumps) : JumpBy(seconds, {}, height, jumps), end_(end) {}
  // As in MoveTo, the delta is found at each start, which is why clone() passes end_ and not
  // delta_.
  void start(Node* target) override {
    JumpBy::start(target);
    delta_ = end_ - target->position();
  }
  Action* clone() const override {
    return autoreleased<JumpTo>(duration(), end_, height_, jumps_)->withTag(tag());
  }

 private:
  Vec2 end_;
};

class BezierBy : public RelativePath {
 public:
  BezierBy(float seconds, Vec2 c1, Vec2 c2, Vec2 end) : RelativePath(seconds), c1_(c1), c2_(c2), end_(end) {}
  Action* clone() const override {
    return autoreleased<BezierBy>(duration(), c1_, c2_, end_)->withTag(tag());
  }

 protected:
  // A cubic Bézier curve whose first point is the start position, here zero, so its term drops
  // out. At t = 0.5 the weights are 0.375, 0.375 and 0.125; at t = 1 only end_ counts.
  Vec2 offsetAt(float t) const override {
    const float u = 1 - t;
    return c1_ * (3 * u * u * t) + c2_ * (3 * u * t * t) + end_ * (t * t * t);
  }
  Vec2 c1_, c2_, end_;  // relative to the start position
};

class BezierTo : public BezierBy {
 public:
  BezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end) : BezierBy(seconds, {}, {}, {}), points_{c1, c2, end} {}
  // Turns the absolute points into offsets from the present position. points_ stays unchanged, so
  // a restart or a clone works from the original values.
  void start(Node* target) override {
    BezierBy::start(target);
    const Vec2 from = target->position();
    c1_ = points_[0] - from;
    c2_ = points_[1] - from;
    end_ = points_[2] - from;
  }
  Action* clone() const override {
    return autoreleased<BezierTo>(duration(), points_[0], points_[1], points_[2])->withTag(tag());
  }

 private:
  Vec2 points_[3];  // absolute
};

class Scale : public Action {
 public:
  Scale(float seconds, float x, float y, bool relative) : Action(seconds), arg_{x, y}, relative_(relative) {}
  // From a scale of 1.5, scaleBy 2 aims at 3 and scaleTo 2 at 2. The relative form reads the scale
  // anew at each start, so repeating scaleBy 2 three times makes the node 8 times as large.
  void start(Node* target) override {
    Action::start(target);
    from_ = {target->scaleX(), target->scaleY()};
    to_ = relative_ ? Vec2{from_.x * arg_.x, from_.y * arg_.y} : arg_;
  }
  // Sets the scale outright, so a change made by something else during the action is overwritten,
  // unlike with the paths above.
  void apply(float t) override { target_->setScale(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }
  Action* clone() const override {
    return autoreleased<Scale>(duration(), arg_.x, arg_.y, relative_)->withTag(tag());
  }

 private:
  Vec2 arg_, from_, to_;
  bool relative_;
};

class Rotate : public Action {
 public:
  Rotate(float seconds, float degrees, bool relative) : Action(seconds), arg_(degrees), relative_(relative) {}
  // The angle runs straight from one number to the other and doesn't look for the shorter way:
  // from 350 to 10 it turns back through 340 degrees.
  void start(Node* target) override {
    Action::start(target);
    from_ = target->rotation();
    to_ = relative_ ? from_ + arg_ : arg_;
  }
  void apply(float t) override { target_->setRotation(lerp(from_, to_, t)); }
  Action* clone() const override { return autoreleased<Rotate>(duration(), arg_, relative_)->withTag(tag()); }

 private:
  float arg_, from_ = 0, to_ = 0;
  bool relative_;
};

class FadeTo : public Action {
 public:
  FadeTo(float seconds, uint8_t opacity) : Action(seconds), to_(opacity) {}
  void start(Node* target) override {
    Action::start(target);
    from_ = target->opacity();
  }
  // Rounded rather than cut off: halfway from 255 to 0 is 127.5, which becomes 128. As t stays
  // within 0 and 1, the result fits the byte.
  void apply(float t) override {
    target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(from_, to_, t))));
  }
  Action* clone() const override { return autoreleased<FadeTo>(duration(), to_)->withTag(tag()); }

 private:
  uint8_t to_, from_ = 255;
};

class TintTo : public Action {
 public:
  TintTo(float seconds, Color3B color) : Action(seconds), to_(color) {}
  void start(Node* target) override {
    Action::start(target);
    from_ = target->color();
  }
  // Each channel is mixed and rounded separately, starting from the colour the node had at start.
  void apply(float t) override {
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(lerp(a, b, t))); };
    target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
  }
  Action* clone() const override { return autoreleased<TintTo>(duration(), to_)->withTag(tag()); }

 private:
  Color3B to_, from_;
};

}  // namespace

namespace act {

Action* delay(float seconds) { return autoreleased<Delay>(seconds); }
Action* moveTo(float seconds, Vec2 position) { return autoreleased<MoveTo>(seconds, position); }
Action* moveBy(float seconds, Vec2 delta) { return autoreleased<MoveBy>(seconds, delta); }
Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return autoreleased<JumpTo>(seconds, position, height, jumps);
}
Action* jumpBy(float seconds, Vec2 delta, float height, int jumps) {
  return autoreleased<JumpBy>(seconds, delta, height, jumps);
}
Action* bezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end) {
  return autoreleased<BezierTo>(seconds, c1, c2, end);
}
Action* bezierBy(float seconds, Vec2 c1, Vec2 c2, Vec2 end) {
  return autoreleased<BezierBy>(seconds, c1, c2, end);
}
Action* scaleTo(float seconds, float scale) { return autoreleased<Scale>(seconds, scale, scale, false); }
Action* scaleTo(float seconds, float scaleX, float scaleY) {
  return autoreleased<Scale>(seconds, scaleX, scaleY, false);
}
Action* scaleBy(float seconds, float factor) { return autoreleased<Scale>(seconds, factor, factor, true); }
Action* scaleBy(float seconds, float factorX, float factorY) {
  return autoreleased<Scale>(seconds, factorX, factorY, true);
}
Action* rotateTo(float seconds, float degrees) { return autoreleased<Rotate>(seconds, degrees, false); }
Action* rotateBy(float seconds, float degrees) { return autoreleased<Rotate>(seconds, degrees, true); }
Action* fadeTo(float seconds, uint8_t opacity) { return autoreleased<FadeTo>(seconds, opacity); }
// Fades from the opacity the node has at the start, not from 0, so a node that is already opaque
// shows no change.
Action* fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action* fadeOut(float seconds) { return fadeTo(seconds, 0); }
Action* tintTo(float seconds, Color3B color) { return autoreleased<TintTo>(seconds, color); }

}  // namespace act
}  // namespace pc
