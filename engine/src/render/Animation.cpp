/*
 * Builds frame animations and the action that plays them on a sprite. The factories return
 * autoreleased objects, and frames given by pointer, file or cache name all go through addFrame,
 * which puts an empty frame in place of a null one. While it runs, the action maps its progress
 * from 0 to 1 onto a frame index and changes the sprite only when that index changes. The frame
 * found on the sprite at start is kept so it can be put back.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace pc {

Animation* Animation::create(float delayPerFrame, unsigned loops) {
  return makeAutoreleased<Animation>(delayPerFrame, loops);
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
  Animation* a = create(delayPerFrame, loops);
  for (SpriteFrame* f : frames) a->addFrame(f);
  return a;
}

void Animation::addFrame(SpriteFrame* frame) {
  frames_.emplace_back(frame ? frame : SpriteFrame::createEmpty());
}

void Animation::addFrameWithFile(const std::string& path) { addFrame(SpriteFrame::createFromFile(path)); }

void Animation::addFrameWithName(const std::string& frameName) {
  addFrame(SpriteFrameCache::shared().frame(frameName));
}

namespace {
// Shows frame k of the animation during [k, k+1) x delay of each loop; the last frame stays up at
// the end unless the original frame is restored.
class Animate : public Action {
 public:
  Animate(Animation* animation, bool restore)
      : Action(animation->duration()), animation_(animation), restore_(restore) {}

  Action* clone() const override {
    // The copy shares the Animation but starts with no target, saved frame or shown index of its
    // own.
    auto* copy = new Animate(animation_.get(), restore_);
    copy->setTag(tag());
    copy->autorelease();
    return copy;
  }

  void start(Node* target) override {
    Action::start(target);
    // A target that is not a Sprite leaves this null, and apply() then does nothing.
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ ? sprite_->spriteFrame() : nullptr;
    shown_ = -1;
  }

  void apply(float t) override {
    const auto& frames = animation_->frames();
    if (!sprite_ || frames.empty()) return;
    if (t >= 1 && restore_) {
      restoreOriginal();
      return;
    }
    const std::size_t total = frames.size() * std::max(1u, animation_->loops());
    // With 4 frames and 2 loops the total is 8: t = 0.6 gives step 4, which is frame 0 of the
    // second loop. At t = 1 the product is 8, and the cap at 7 keeps the last frame up instead of
    // wrapping to the first.
    const auto step =
        std::min(total - 1, static_cast<std::size_t>(std::floor(t * static_cast<float>(total))));
    const int index = static_cast<int>(step % frames.size());
    if (index != shown_) {
      sprite_->setSpriteFrame(frames[index].get());
      shown_ = index;
    }
  }

  void stop() override {
    // Covers an action stopped early; one that reached t = 1 was already restored by apply(). It
    // must run before sprite_ is cleared.
    if (restore_ && !isDone()) restoreOriginal();
    sprite_ = nullptr;
    Action::stop();
  }

 private:
  void restoreOriginal() {
    if (sprite_ && original_) sprite_->setSpriteFrame(original_.get());
    // Forgetting the index makes the next apply() set its frame again, even if it is the same one.
    shown_ = -1;
  }
  RefPtr<Animation> animation_;
  bool restore_;
  Sprite* sprite_ = nullptr;  // the target, not retained (the node owns its actions)
  RefPtr<SpriteFrame> original_;
  int shown_ = -1;
};
}  // namespace

Action* act::animate(Animation* animation, bool restoreOriginalFrame) {
  // The constructor reads the animation's duration, so null is replaced by an animation without
  // frames, which leaves the sprite untouched.
  auto* action = new Animate(animation ? animation : Animation::create(0), restoreOriginalFrame);
  action->autorelease();
  return action;
}

}  // namespace pc
