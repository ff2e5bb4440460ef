// Animation: a list of sprite frames shown one after another, each for `delayPerFrame` seconds,
// `loops` times; and the action that plays one on a sprite.
//
//   auto* anim = pc::Animation::create(0.1f);
//   for (int i = 1; i <= 11; ++i) anim->addFrameWithFile("UI/AnimalObj/Animal6/ston_" + std::to_string(i) +
//   ".png"); sprite->runAction(pc::act::sequence({pc::act::animate(anim), pc::act::removeSelf()}));
//
// With restoreOriginalFrame the sprite gets back the frame it showed before the action started
// when the action ends or is stopped. On a node that is not a sprite the action only waits.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace pc {

class Animation : public Ref {
 public:
  static Animation* create(float delayPerFrame, unsigned loops = 1);
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops = 1);
  bool init(float delayPerFrame, unsigned loops) {
    delay_ = delayPerFrame;
    loops_ = loops;
    return true;
  }

  void addFrame(SpriteFrame* frame);
  void addFrameWithFile(const std::string& path);       // the whole image
  void addFrameWithName(const std::string& frameName);  // a frame of a loaded sheet
  const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
  unsigned loops() const { return loops_; }
  float duration() const { return delay_ * static_cast<float>(frames_.size() * loops_); }

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delay_ = 0.1f;
  unsigned loops_ = 1;
};

namespace act {
// Plays `animation` on the sprite the action runs on.
Action* animate(Animation* animation, bool restoreOriginalFrame = false);
}  // namespace act

}  // namespace pc
