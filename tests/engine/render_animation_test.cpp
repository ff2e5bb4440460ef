// Frame animation: each frame shows for its delay, loops repeat, the original frame comes back
// when asked.
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/core/Scene.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "render_fixture.h"

namespace {

using pc::test::Harness;

// Plays a two-frame animation twice and compares the sprite's frame pointer at chosen moments,
// then checks that the action has ended and removed itself.
TEST(RenderAnimation, FramesFollowTheirDelayAcrossLoops) {
  Harness h(pc::test::renderFixtures());
  ASSERT_TRUE(pc::SpriteFrameCache::shared().addSheet("sheet.plist"));
  pc::SpriteFrame* red = pc::SpriteFrameCache::shared().frame("red.png");
  pc::SpriteFrame* green = pc::SpriteFrameCache::shared().frame("green.png");
  pc::Scene* scene = pc::Scene::create();
  h.runScene(scene);
  pc::Sprite* s = pc::Sprite::create("white.png");
  // Taken before the animation runs, since the last check compares against this very pointer.
  pc::SpriteFrame* original = s->spriteFrame();
  scene->addChild(s);
  auto* anim = pc::Animation::create({red, green}, 0.1f, 2);
  // Two frames of 0.1 s, played twice: 2 * 0.1 * 2 = 0.4 s.
  EXPECT_FLOAT_EQ(anim->duration(), 0.4f);
  s->runAction(pc::act::animate(anim, true));
  // Frame 1 starts it; then 6 frames per 0.1 s.
  struct Step {
    int frames;
    pc::SpriteFrame* shown;
  };
  // The checks fall after frames 3, 9, 15 and 21, about 0.03, 0.13, 0.23 and 0.33 s into the
  // animation. Each lies well inside a 0.1 s slot, so rounding at a slot's edge cannot change the
  // result.
  for (const Step& step : {Step{3, red}, Step{6, green}, Step{6, red}, Step{6, green}}) {
    h.stepFrames(step.frames);
    EXPECT_EQ(s->spriteFrame(), step.shown);
  }
  // Frame 27 is about 0.43 s in, just past the 0.4 s end.
  h.stepFrames(6);
  EXPECT_EQ(s->spriteFrame(), original) << "restored at the end";
  EXPECT_EQ(s->runningActionCount(), 0);
}

TEST(RenderAnimation, WithoutRestoreTheLastFrameStays) {
  Harness h(pc::test::renderFixtures());
  pc::Scene* scene = pc::Scene::create();
  h.runScene(scene);
  // Created without a picture, so the size checked below can only come from the animation's
  // frames.
  pc::Sprite* s = pc::Sprite::create();
  scene->addChild(s);
  auto* anim = pc::Animation::create(1.0f / 12);
  anim->addFrameWithFile("white.png");
  anim->addFrameWithFile("nine.png");
  s->runAction(pc::act::animate(anim));
  // Well past the two frames of 1/12 s; 30 x 30 is the size of nine.png, the last one added.
  h.stepSeconds(0.5);
  EXPECT_EQ(s->contentSize(), pc::Size(30, 30));
}

}  // namespace
