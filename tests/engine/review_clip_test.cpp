// Clips nested inside a masked clip on the software renderer, checked by pixels: what was drawn
// before a clip survives outside it, at every depth.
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

pc::ColorLayer* field(uint8_t grey, float w = 200, float h = 200) {
  return pc::ColorLayer::create({grey, grey, grey, 255}, w, h);
}

using pc::test::greyAt;
using pc::test::maskDisc;

struct Probe {
  int x, y, grey;
  const char* where;
};

// Builds the scene once the harness is up (it drains the pool) and checks the probes.
template <class Build>
void expectPixels(Build build, std::initializer_list<Probe> probes) {
  pc::test::Harness h(options());
  pc::Scene* scene = pc::Scene::create();
  build(scene);
  h.runScene(scene);
  h.stepFrames(1);
  for (const Probe& p : probes) EXPECT_EQ(greyAt(h, p.x, p.y), p.grey) << p.where;
}

// A masked clip (everything but the right half: an inverted stencil) holding a masked disc clip.
TEST(ReviewClip, MaskInsideAMask) {
  expectPixels(
      [](pc::Scene* scene) {
        scene->addChild(field(100));
        auto* right = field(255, 100, 200);
        right->setPosition({100, 0});
        auto* outer = pc::ClippingNode::create(right);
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
       {150, 150, 100, "right, outside both"}});
}

// A masked clip (everything but the disc) holding a rectangle clip (the bottom half).
TEST(ReviewClip, RectangleInsideAMask) {
  expectPixels(
      [](pc::Scene* scene) {
        scene->addChild(field(100));
        auto* outer = pc::ClippingNode::create(maskDisc());
        outer->setInverted(true);
        outer->setAlphaThreshold(0.5f);
        outer->addChild(field(255));
        auto* inner = pc::ClippingNode::create(field(255, 200, 100));
        inner->addChild(field(0));
        outer->addChild(inner);
        auto* after = field(200, 20, 20);  // drawn after both clips ended
        after->setPosition({150, 150});
        scene->addChild(outer);
        scene->addChild(after);
      },
      {{20, 20, 0, "bottom, outside the disc"},
       {20, 150, 255, "top, outside the disc"},
       {98, 95, 100, "bottom, in the disc"},
       {160, 160, 200, "drawn after the clips"}});
}

}  // namespace
