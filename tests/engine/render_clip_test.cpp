// Clipping on the software renderer: plain, inverted and nested stencils, the alpha threshold,
// and the rectangle shortcut, checked by pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "render_fixture.h"

namespace {

// Frame and design size are equal, so one design point is one pixel and the probes need no
// scaling. The 200 x 200 size puts the mask, placed at (100, 100), in the middle.
pc::test::HarnessOptions options() {
  pc::test::HarnessOptions o = pc::test::renderFixtures();
  o.screenshots = true;
  o.frameSize = {200, 200};
  o.designSize = {200, 200};
  return o;
}

// A white 200 x 200 field clipped by the 40 px mask (disc radius 12, faint ring to 18) at the centre.
pc::ClippingNode* clippedField(pc::Node* stencil, bool inverted, float threshold) {
  // The stencil only decides where the white field shows; its own colour is not part of the
  // picture, so a probe reads 255 where the clip lets content through and 0 where it does not.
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
  // At threshold 1 the alpha does not matter, so the faint ring counts as stencil along with the
  // disc; at 0.5 the ring falls below the threshold and is treated like the area outside.
  // Inverting swaps 255 and 0 at all three points.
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
    // x = 115 is 15 px from the centre, between the disc's radius of 12 and the ring's outer 18.
    EXPECT_EQ(greyAt(h, 115, 100), c.ring) << label;
    EXPECT_EQ(greyAt(h, 20, 20), c.outside) << label;
  }
}

// An opaque layer with equal channels, so the green level that greyAt reads is the grey passed in.
// Different greys tell which layer a probe hit.
pc::ColorLayer* field(uint8_t grey, float w = 200, float h = 200) {
  return pc::ColorLayer::create({grey, grey, grey, 255}, w, h);
}

// Clips inside clips show their content only where every clip around it allows, and keep what
// was drawn before them (and after them) outside. Each case builds its scene over a grey field
// of 100 and checks pixels.
TEST(RenderClip, NestedClipsShowOnlyWhereEveryClipAllowsAndKeepTheRest) {
  struct Probe {
    int x, y, grey;
    const char* where;
  };
  struct Case {
    const char* name;
    // A function rather than a ready scene, because the table is filled before any harness exists;
    // the nodes are created only once the case's harness is running. The lambdas capture nothing,
    // which lets them convert to this pointer.
    void (*build)(pc::Scene*);
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"a mask inside a rectangle: the left half, holding everything but the disc",
       [](pc::Scene* scene) {
         scene->addChild(field(100));
         // The stencil covers x from 0 to 100. At (95, 100) the outer clip allows drawing, but the
         // point is 5 px from the disc's centre, so the inverted inner clip leaves the
         // background's 100.
         auto* outer = pc::ClippingNode::create(field(255, 100, 200));
         outer->addChild(clippedField(maskDisc(), true, 0.5f));
         scene->addChild(outer);
       },
       {{20, 100, 255, "left, away from the disc"},
        {95, 100, 100, "left, inside the disc"},
        {150, 20, 100, "right half is outside the outer clip"}}},
      {"a mask inside a mask: everything but the right half, holding the disc",
       [](pc::Scene* scene) {
         scene->addChild(field(100));
         auto* right = field(255, 100, 200);
         right->setPosition({100, 0});
         auto* outer = pc::ClippingNode::create(right);
         // The stencil covers x from 100 to 200, so inverting it leaves the left half. The probes
         // at x = 95 and x = 105 are both 5 px from the disc's centre and differ only in which
         // side of the outer clip they are on.
         outer->setInverted(true);
         outer->addChild(field(50));
         auto* inner = pc::ClippingNode::create(maskDisc());
         inner->setAlphaThreshold(0.5f);
         inner->addChild(field(255));
         outer->addChild(inner);
         scene->addChild(outer);
       },
       {{20, 20, 50, "left, outside the disc"},
        {95, 100, 255, "left, in the disc"},
        {105, 100, 100, "right, in the disc: outside the outer clip"},
        {150, 150, 100, "right, outside both"}}},
      {"a rectangle inside a mask: everything but the disc, holding the bottom half",
       [](pc::Scene* scene) {
         scene->addChild(field(100));
         auto* outer = pc::ClippingNode::create(maskDisc());
         outer->setInverted(true);
         outer->setAlphaThreshold(0.5f);
         outer->addChild(field(255));
         // The bottom half, since y points up: y from 0 to 100. The probe at (98, 95) lies in it
         // but about 5 px from the disc's centre, so the outer clip must still cut it while the
         // inner one is active.
         auto* inner = pc::ClippingNode::create(field(255, 200, 100));
         inner->addChild(field(0));
         outer->addChild(inner);
         // Covers 150 to 170 both ways, above the inner clip's rectangle. If that clip stayed in
         // force after its node, the probe at (160, 160) would read 255 from the outer field
         // instead of 200.
         auto* after = field(200, 20, 20);  // drawn after both clips ended
         after->setPosition({150, 150});
         scene->addChild(outer);
         scene->addChild(after);
       },
       {{20, 20, 0, "bottom, outside the disc"},
        {20, 150, 255, "top, outside the disc"},
        {98, 95, 100, "bottom, in the disc"},
        {160, 160, 200, "drawn after the clips"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pc::test::Harness h(options());
    pc::Scene* scene = pc::Scene::create();
    c.build(scene);
    h.runScene(scene);
    h.stepFrames(1);
    for (const Probe& p : c.probes) EXPECT_EQ(greyAt(h, p.x, p.y), p.grey) << p.where;
  }
}

// A turned square stencil clips to a diamond, not to the upright square around it: a solid
// rectangle, and a picture that is opaque everywhere (both cut to their outline).
TEST(RenderClip, TurnedSquareStencilsClipToTheirTurnedOutline) {
  const auto solid = []() -> pc::Node* {
    auto* square = pc::ColorLayer::create({255, 255, 255, 255}, 100, 100);
    square->setAnchorPoint({0.5f, 0.5f});
    return square;
  };
  const auto picture = []() -> pc::Node* {
    auto* square = pc::Sprite::create("white.png");  // 16 x 16
    square->setScale(100.0f / 16);
    return square;
  };
  for (const auto& make : {+solid, +picture}) {
    pc::test::Harness h(options());
    pc::Scene* scene = pc::Scene::create();
    pc::Node* square = make();
    square->setPosition({100, 100});
    square->setRotation(45);
    scene->addChild(clippedField(square, false, 0));
    h.runScene(scene);
    h.stepFrames(1);
    EXPECT_EQ(greyAt(h, 100, 100), 255);
    EXPECT_EQ(greyAt(h, 100 + 65, 100), 255) << "a corner of the diamond";
    EXPECT_EQ(greyAt(h, 100 + 45, 100 + 45), 0) << "a corner of the unturned square";
    EXPECT_EQ(greyAt(h, 20, 20), 0) << "far outside";
  }
}

}  // namespace
