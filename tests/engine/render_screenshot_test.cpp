// A headless screenshot of one scene with every kind of drawn node, checked pixel by pixel where
// each element must (and must not) have drawn. The PNG is kept under the build folder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "render_fixture.h"

namespace {

using pc::test::Harness;

class RenderScreenshot : public ::testing::Test {
 protected:
  static pc::test::HarnessOptions options() {
    pc::test::HarnessOptions o = pc::test::renderFixtures();
    o.screenshots = true;
    return o;
  }

  // The pixel at a design point (y up) of the 720 x 1280 frame.
  pc::Color4B at(float x, float y) { return h.pixelAtPoint({x, y}); }
  static bool near(pc::Color4B c, int r, int g, int b, int tolerance = 12) {
    return pc::test::colourNear(c, pc::Color4B{uint8_t(r), uint8_t(g), uint8_t(b), 255}, tolerance);
  }
  ::testing::AssertionResult is(float x, float y, int r, int g, int b) {
    const pc::Color4B c = at(x, y);
    if (near(c, r, g, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at (" << x << "," << y << ") found (" << int(c.r) << "," << int(c.g) << "," << int(c.b)
           << "), expected (" << r << "," << g << "," << b << ")";
  }

  Harness h{options()};
};

TEST_F(RenderScreenshot, EveryElementDrawsWhereItBelongs) {
  pc::Scene* scene = pc::Scene::create();

  // Half-transparent blue over the black clear colour, top-left corner.
  auto* shade = pc::ColorLayer::create({0, 0, 255, 128}, 200, 200);
  shade->setPosition({0, 1080});
  scene->addChild(shade);

  // A 16 px white square scaled to 80 and turned 45 degrees: a diamond reaching 56 px out.
  auto* diamond = pc::Sprite::create("white.png");
  diamond->setScale(5);
  diamond->setRotation(45);
  diamond->setPosition({360, 1100});
  scene->addChild(diamond);

  // Character map "12", glyphs 8 x 10 scaled by 4: '1' on the left, '2' on the right.
  auto* digits = pc::LabelAtlas::create("12", "digits.png", 8, 10, '0');
  digits->setScale(4);
  digits->setPosition({100, 900});
  scene->addChild(digits);

  auto* text = pc::LabelTrueType::create("Hello", "fonts/VAG Rounded LT Pro Thin.ttf", 48);
  text->setColor({255, 0, 0});
  text->setPosition({500, 900});
  scene->addChild(text);

  // Nine-part panel 150 x 90 centred at (200, 650): 10 px blue corners, green edges, red centre.
  auto* panel = pc::NineSprite::create("nine.png", {10, 10, 10, 10});
  panel->setContentSize({150, 90});
  panel->setPosition({200, 650});
  scene->addChild(panel);

  // Yellow everywhere in the box except the disc of the stencil (radius 36; its faint ring is
  // below the alpha threshold, so yellow shows there too).
  auto* hole = pc::Sprite::create("mask.png");
  hole->setScale(3);
  hole->setPosition({550, 650});
  auto* clip = pc::ClippingNode::create(hole);
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  auto* yellow = pc::ColorLayer::create({255, 255, 0, 255}, 240, 200);
  yellow->setPosition({430, 550});
  clip->addChild(yellow);
  scene->addChild(clip);

  // One still green particle, 20 px, at (360, 300).
  auto* particles = pc::ParticleSystem::createWithTotalParticles(1);
  particles->setEmissionRate(100);
  particles->setLife(100);
  particles->setStartSize(20);
  particles->setStartColor({0, 1, 0, 1});
  particles->setEndColor({0, 1, 0, 1});
  particles->setTexture(pc::TextureCache::shared().load("white.png"));
  particles->setPosition({360, 300});
  scene->addChild(particles);

  // A bar at 50 % growing from the left over a 64 px white square at (600, 300).
  auto* bar = pc::ProgressTimer::create(pc::Sprite::create("white.png"));
  bar->setType(pc::ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(50);
  bar->setScale(4);
  bar->setPosition({600, 300});
  scene->addChild(bar);

  h.runScene(scene);
  h.stepFrames(2);
  ASSERT_TRUE(h.screenshot(std::string(PETCHAIN_BUILD_DIR) + "/screenshots/render_scene.png"));

  EXPECT_TRUE(is(100, 1180, 0, 0, 128)) << "colour layer at half opacity";
  EXPECT_TRUE(is(300, 1180, 0, 0, 0)) << "and nothing beside it";

  EXPECT_TRUE(is(360, 1100, 255, 255, 255));
  EXPECT_TRUE(is(410, 1100, 255, 255, 255)) << "a corner of the turned square";
  EXPECT_TRUE(is(398, 1138, 0, 0, 0)) << "inside the unturned square, outside the diamond";

  EXPECT_TRUE(is(84, 900, 20, 235, 100)) << "glyph '1'";
  EXPECT_TRUE(is(116, 900, 40, 215, 100)) << "glyph '2'";
  EXPECT_TRUE(is(140, 900, 0, 0, 0));

  int red = 0;
  const pc::Rect box = text->boundingBox();
  for (float y = box.minY(); y < box.maxY(); ++y)
    for (float x = box.minX(); x < box.maxX(); ++x) red += near(at(x, y), 255, 0, 0, 40) ? 1 : 0;
  EXPECT_GT(red, 150) << "red ink of the TrueType text inside its box";
  EXPECT_TRUE(is(box.minX() - 5, 900, 0, 0, 0));

  EXPECT_TRUE(is(130, 690, 0, 0, 255)) << "top-left corner";
  EXPECT_TRUE(is(145, 690, 0, 255, 0)) << "top edge: the corner kept its 10 px";
  EXPECT_TRUE(is(200, 650, 255, 0, 0)) << "stretched centre";
  EXPECT_TRUE(is(270, 610, 0, 0, 255)) << "bottom-right corner";
  EXPECT_TRUE(is(280, 650, 0, 0, 0)) << "outside the panel";

  EXPECT_TRUE(is(550, 650, 0, 0, 0)) << "the stencil's disc is cut out";
  EXPECT_TRUE(is(550 + 45, 650, 255, 255, 0)) << "the faint ring is below the threshold";
  EXPECT_TRUE(is(450, 570, 255, 255, 0)) << "content away from the stencil";
  EXPECT_TRUE(is(690, 650, 0, 0, 0)) << "outside the content";

  EXPECT_TRUE(is(360, 300, 0, 255, 0)) << "the particle";
  EXPECT_TRUE(is(360, 320, 0, 0, 0));

  EXPECT_TRUE(is(584, 300, 255, 255, 255)) << "the filled half of the bar";
  EXPECT_TRUE(is(616, 300, 0, 0, 0)) << "the empty half";
}

}  // namespace
