/*
 * Checks how View fits a 720 x 1280 design into windows of other shapes. Each test gives the view
 * its frame size, then the design resolution with a policy, and reads back the visible size, the
 * scale or the mapping between design points and window pixels. The last test changes the frame
 * size afterwards, when the visible size must hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/View.h"

namespace pc {
namespace {

// The game's rule: (h x 480 - w x 1280) / (w x 720) >= 0 picks fixed width, else fixed height.
ResolutionPolicy gamePolicy(float w, float h) {
  // The 600 x 1600 frame sits on the boundary: 1600 x 480 and 600 x 1280 are both 768000, so the
  // quotient is 0 and the width is fixed.
  return (h * 480 - w * 1280) / (w * 720) >= 0 ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight;
}

TEST(ViewTest, DesignResolutionPolicyAndVisibleSize) {
  struct Case {
    Size frame;
    ResolutionPolicy policy;
    Size visible;
  };
  const Case cases[] = {
      {{720, 1280}, ResolutionPolicy::FixedHeight, {720, 1280}},
      {{1080, 2340}, ResolutionPolicy::FixedHeight, {591, 1280}},  // 590.77 rounded up
      {{1080, 1920}, ResolutionPolicy::FixedHeight, {720, 1280}},
      {{600, 1600}, ResolutionPolicy::FixedWidth, {720, 1920}},
      {{1536, 2048}, ResolutionPolicy::FixedHeight, {960, 1280}},  // a tablet: wider than the design
  };
  for (const Case& c : cases) {
    View v;
    v.setFrameSize(c.frame);
    const ResolutionPolicy p = gamePolicy(c.frame.width, c.frame.height);
    EXPECT_EQ(p, c.policy) << c.frame.width << "x" << c.frame.height;
    v.setDesignResolution({720, 1280}, p);
    EXPECT_EQ(v.visibleSize(), c.visible) << c.frame.width << "x" << c.frame.height;
    // Rounding makes the two ratios differ: for 1080 x 2340 they are 1080 / 591 = 1.8274 and 2340
    // / 1280 = 1.8281, and the smaller one is the scale.
    EXPECT_NEAR(v.scale(), std::min(c.frame.width / c.visible.width, c.frame.height / c.visible.height),
                1e-5);
  }
}

TEST(ViewTest, WindowAndDesignMapBothWays) {
  View v;
  v.setFrameSize({1080, 1920});
  v.setDesignResolution({720, 1280}, ResolutionPolicy::FixedHeight);
  const Vec2 corners[] = {{0, 0}, {720, 1280}, {360, 640}, {100, 1000}};
  for (Vec2 design : corners) {
    const Vec2 pixel = v.designToWindow().apply(design);
    const Vec2 back = v.windowToDesign(pixel);
    EXPECT_NEAR(back.x, design.x, 1e-3);
    EXPECT_NEAR(back.y, design.y, 1e-3);
  }
  // Design bottom-left is the window's bottom-left pixel corner (y down).
  EXPECT_EQ(v.designToWindow().apply({0, 0}), Vec2(0, 1920));
  EXPECT_EQ(v.designToWindow().apply({720, 1280}), Vec2(1080, 0));
}

TEST(ViewTest, ResizedWindowKeepsTheVisibleSizeAndFitsItCentred) {
  View v;
  v.setFrameSize({720, 1280});
  v.setDesignResolution({720, 1280}, ResolutionPolicy::FixedHeight);
  v.setFrameSize({1000, 1280});  // wider window: bars left and right
  EXPECT_EQ(v.visibleSize(), Size(720, 1280));
  EXPECT_FLOAT_EQ(v.scale(), 1);
  // The scale stays 1, so 1000 - 720 = 280 spare pixels are split into 140 on each side.
  EXPECT_EQ(v.designToWindow().apply({0, 0}), Vec2(140, 1280));
  const Vec2 d = v.windowToDesign({500, 640});
  EXPECT_NEAR(d.x, 360, 1e-3);
  EXPECT_NEAR(d.y, 640, 1e-3);
}

}  // namespace
}  // namespace pc
