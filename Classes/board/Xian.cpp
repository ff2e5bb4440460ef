/*
 * Animates a flowing line: three copies of one picture slide right behind a stencil of the same
 * picture. Each update() moves all the strips first and then wraps those that have gone too far.
 */
#include "board/Xian.h"

#include "engine/render/Sprite.h"

namespace {
constexpr float kFlowPerFrame = 2;
constexpr int kFirstStripTag = 100;
}  // namespace

Xian* Xian::create() { return pc::makeAutoreleased<Xian>(); }

bool Xian::init() {
  if (!pc::ClippingNode::init()) return false;
  createMaskedSprite();
  scheduleUpdate();
  return true;
}

void Xian::createMaskedSprite() {
  auto* stencil = pc::Sprite::create("xian.png");
  stencil->setAnchorPoint({0, 0.5f});
  setStencil(stencil);
  setAlphaThreshold(0);
  setInverted(false);
  stripWidth_ = stencil->contentSize().width;
  for (int i = 0; i < 3; ++i) {
    strips_[i] = pc::Sprite::create("xian.png");
    strips_[i]->setAnchorPoint({0, 0.5f});
    strips_[i]->setPosition(stripWidth_ * static_cast<float>(i), 0);
    addChild(strips_[i], 0, kFirstStripTag + i);
  }
  setAnchorPoint({0.5f, 0});
  setContentSize(stencil->contentSize());
}

void Xian::update(float) {
  // The step ignores the elapsed time, so the flow speed follows the frame rate.
  for (pc::Sprite* strip : strips_) strip->setPosition(strip->position().x + kFlowPerFrame, 0);
  // 101 goes behind 102, 102 behind 100, 100 behind 101.
  for (int i = 0; i < 3; ++i) {
    pc::Sprite* strip = strips_[i];
    const pc::Sprite* leader = strips_[i == 0 ? 1 : (i == 1 ? 2 : 0)];
    // With a width of 100, strip 102 reaches 202 while strip 100 is at 2, so it moves to -98.
    if (strip->position().x > 2 * stripWidth_) strip->setPosition(leader->position().x - stripWidth_, 0);
  }
}
