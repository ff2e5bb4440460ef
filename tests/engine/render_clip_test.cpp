// Clipping on the software renderer: plain, inverted and nested stencils, the alpha threshold,
// and the rectangle shortcut, checked by pixels.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "render_fixture.h"

namespace {

pc::test::HarnessOptions options() {
  pc::test::HarnessOptions o = pc::test::renderFixtures();
  o.screenshots = true;
  o.frameSize = {200, 200};
  o.designSize = {200, 200};
  return o;
}

// A white 200 x 200 field clipped by the 40 px mask (disc radius 12, faint ring to 18) at the centre.
pc::ClippingNode* clippedField(pc::Node* stencil, bool inverted, float threshold) {
  auto* clip = pc::ClippingNode::create(stencil);
  clip->setInverted(inverted);
  clip->setAlphaThreshold(threshold);
  clip->addChild(pc::ColorLayer::create({255, 255, 255, 255}, 200, 200));
  return clip;
}

using pc::test::greyAt;
using pc::test::maskDisc;

TEST(RenderClip, StencilThresholdAndInversion) {
  struct Case {
    bool inverted;
    float threshold;
    int centre, ring, outside;  // grey at the disc, the faint ring (r = 15), far away
  };
  for (const Case& c : {Case{false, 1, 255, 255, 0}, Case{false, 0.5f, 255, 0, 0}, Case{true, 1, 0, 0, 255},
                        Case{true, 0.5f, 0, 255, 255}}) {
    pc::test::Harness h(options());
    pc::Scene* scene = pc::Scene::create();
    scene->addChild(clippedField(maskDisc(), c.inverted, c.threshold));
    h.runScene(scene);
    h.stepFrames(1);
    const std::string label =
        std::string(c.inverted ? "inverted" : "plain") + " " + std::to_string(c.threshold);
    EXPECT_EQ(greyAt(h, 100, 100), c.centre) << label;
    EXPECT_EQ(greyAt(h, 115, 100), c.ring) << label;
    EXPECT_EQ(greyAt(h, 20, 20), c.outside) << label;
  }
}

TEST(RenderClip, NestedClipsShowOnlyWhereBothAllow) {
  pc::test::Harness h(options());
  pc::Scene* scene = pc::Scene::create();
  // Outer: the left half (a rectangle stencil); inner: everything but the disc.
  auto* left = pc::ColorLayer::create({255, 255, 255, 255}, 100, 200);
  auto* outer = pc::ClippingNode::create(left);
  outer->addChild(clippedField(maskDisc(), true, 0.5f));
  scene->addChild(outer);
  h.runScene(scene);
  h.stepFrames(1);
  EXPECT_EQ(greyAt(h, 20, 100), 255) << "left, away from the disc";
  EXPECT_EQ(greyAt(h, 95, 100), 0) << "left, inside the disc";
  EXPECT_EQ(greyAt(h, 150, 20), 0) << "right half is outside the outer clip";
}

TEST(RenderClip, TurnedRectangleStencilIsNotTakenForAnAxisAlignedOne) {
  pc::test::Harness h(options());
  pc::Scene* scene = pc::Scene::create();
  auto* square = pc::ColorLayer::create({255, 255, 255, 255}, 100, 100);
  square->setAnchorPoint({0.5f, 0.5f});
  square->setPosition({100, 100});
  square->setRotation(45);
  scene->addChild(clippedField(square, false, 1));
  h.runScene(scene);
  h.stepFrames(1);
  EXPECT_EQ(greyAt(h, 100, 100), 255);
  EXPECT_EQ(greyAt(h, 100 + 65, 100), 255) << "a corner of the diamond";
  EXPECT_EQ(greyAt(h, 100 + 45, 100 + 45), 0) << "a corner of the unturned square";
}

}  // namespace
