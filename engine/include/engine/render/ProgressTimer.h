// ProgressTimer: shows part of a sprite according to a percentage 0..100 — a bar that grows from a
// midpoint, or a radial sweep clockwise from twelve o'clock around the midpoint.
//
//   auto* gauge = pc::ProgressTimer::create(pc::Sprite::create("UI/GameUI/main_star.png"));
//   gauge->setType(pc::ProgressTimer::Type::Bar);
//   gauge->setMidpoint({0, 0});         // grow from the bottom ...
//   gauge->setBarChangeRate({0, 1});    // ... vertically only
//   gauge->setPercentage(40);
//
// The midpoint and change rate are fractions of the sprite (0,0 bottom-left .. 1,1 top-right).
// A bar axis with change rate 0 is always shown whole. Anchor defaults to the centre.
#pragma once

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace pc {

class ProgressTimer : public Node {
 public:
  enum class Type { Bar, Radial };
  static ProgressTimer* create(Sprite* sprite);
  bool init(Sprite* sprite);

  void setSprite(Sprite* sprite);
  Sprite* sprite() const { return sprite_.get(); }
  void setType(Type type) { type_ = type; }
  Type type() const { return type_; }
  void setPercentage(float percent);  // clamped to 0..100
  float percentage() const { return percent_; }
  void setMidpoint(Vec2 midpoint);
  Vec2 midpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 rate) { rate_ = rate; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }  // radial: counter-clockwise

  void draw(const DrawContext& context) override;

 private:
  void drawBar(const DrawContext& context) const;
  void drawRadial(const DrawContext& context) const;
  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percent_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 rate_{1, 1};
  bool reverse_ = false;
};

}  // namespace pc
