// A sprite turned by a quarter (or more) lands in a headless screenshot with every part of its
// picture where the turn puts it: the software renderer must not draw it upright and squeezed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "render_fixture.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// 100 x 40 picture in four quarters: red top-left, green top-right, blue bottom-left, white
// bottom-right.
constexpr int kWidth = 100, kHeight = 40;
constexpr Rgb kTopLeft{255, 0, 0}, kTopRight{0, 255, 0}, kBottomLeft{0, 0, 255}, kBottomRight{255, 255, 255};

pc::Texture* quarters() {
  std::vector<uint8_t> rgba(kWidth * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool right = x >= kWidth / 2, bottom = y >= kHeight / 2;
      const Rgb c = bottom ? (right ? kBottomRight : kBottomLeft) : (right ? kTopRight : kTopLeft);
      uint8_t* px = &rgba[(y * kWidth + x) * 4];
      px[0] = static_cast<uint8_t>(c.r), px[1] = static_cast<uint8_t>(c.g), px[2] = static_cast<uint8_t>(c.b);
      px[3] = 255;
    }
  }
  return pc::Texture::createFromPixels("quarters", rgba.data(), kWidth, kHeight);
}

class RenderRotation : public ::testing::TestWithParam<float> {};

TEST_P(RenderRotation, EveryQuarterLandsWhereTheTurnPutsIt) {
  pc::test::HarnessOptions options = pc::test::renderFixtures();
  options.screenshots = true;
  pc::test::Harness h(options);
  const float degrees = GetParam();
  const pc::Vec2 centre{360, 640};
  pc::Scene* scene = pc::Scene::create();
  auto* sprite = pc::Sprite::createWithTexture(quarters());
  sprite->setRotation(degrees);
  sprite->setPosition(centre);
  scene->addChild(sprite);
  h.runScene(scene);
  h.stepFrames(1);
  ASSERT_TRUE(h.screenshot(std::string(PETCHAIN_BUILD_DIR) + "/screenshots/render_rotation_" +
                           std::to_string(static_cast<int>(degrees)) + ".png"));

  // Clockwise degrees in y-up design space: a local point (x, y) goes to
  // (x cos + y sin, -x sin + y cos) from the centre.
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(radians), s = std::sin(radians);
  struct Probe {
    float x, y;  // from the picture's centre, y up
    Rgb colour;
    const char* name;
  };
  const Probe probes[] = {
      {-25, 10, kTopLeft, "top-left"},        {25, 10, kTopRight, "top-right"},
      {-25, -10, kBottomLeft, "bottom-left"}, {25, -10, kBottomRight, "bottom-right"},
      {-45, 15, kTopLeft, "top-left corner"}, {45, -15, kBottomRight, "bottom-right corner"}};
  for (const Probe& p : probes) {
    const float x = centre.x + p.x * c + p.y * s, y = centre.y - p.x * s + p.y * c;
    const pc::Color4B got = h.pixelAtPoint({x, y});
    EXPECT_TRUE(pc::test::colourNear(got, {p.colour.r, p.colour.g, p.colour.b, 255}))
        << p.name << " at design (" << x << "," << y << ") found (" << int(got.r) << "," << int(got.g) << ","
        << int(got.b) << ")";
  }
  // Past the picture's long side along the turned width: the clear colour.
  const float outX = centre.x + 60 * c, outY = centre.y - 60 * s;
  const pc::Color4B outside = h.pixelAtPoint({outX, outY});
  EXPECT_EQ(outside.r + outside.g + outside.b, 0) << "beyond the picture's end";
}

// The quarter turns are the ones drawn wrongly; the others show the probes themselves are right.
INSTANTIATE_TEST_SUITE_P(Turns, RenderRotation, ::testing::Values(0.0f, 89.0f, 90.0f, 180.0f, 270.0f));

}  // namespace
