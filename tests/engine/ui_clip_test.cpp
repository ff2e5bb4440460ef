// What the UI controls draw: the scroll view shows its content only inside its rectangle and
// the slider's fill only up to the value (both clipped through the draw list's stencil).
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/core/Scene.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace {

constexpr pc::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

TEST(UiClipTest, ScrollContentAndSliderFillAreDrawnOnlyInsideTheirClip) {
  pc::test::HarnessOptions options;
  options.screenshots = true;
  pc::test::Harness h(options);
  auto* scene = pc::Scene::create();

  // A 300 x 400 view at (100, 100) over content 2000 points tall, scrolled half-way.
  auto* view = pc::ScrollView::create({300, 400}, pc::ColorLayer::create(kRed, 300, 2000));
  view->setPosition({100, 100});
  view->setContentOffset({0, -1000});
  scene->addChild(view);

  // A 200 x 20 slider centred at (360, 900) at half its range.
  auto* slider = pc::Slider::create(pc::ColorLayer::create(kBlue, 200, 20),
                                    pc::ColorLayer::create(kGreen, 200, 20), nullptr);
  slider->setPosition({360, 900});
  slider->setValue(0.5f);
  scene->addChild(slider);

  h.runScene(scene);
  h.stepFrames(1);
  ASSERT_TRUE(h.screenshot(PETCHAIN_BUILD_DIR "/screenshots/ui_clip.png"));

  EXPECT_EQ(h.pixelAtPoint({250, 300}), kRed) << "inside the view";
  EXPECT_NE(h.pixelAtPoint({250, 520}), kRed) << "above the view, where the content goes on";
  EXPECT_NE(h.pixelAtPoint({250, 80}), kRed) << "below the view";
  EXPECT_NE(h.pixelAtPoint({420, 300}), kRed) << "right of the view";

  EXPECT_EQ(h.pixelAtPoint({300, 900}), kGreen) << "the filled half";
  EXPECT_EQ(h.pixelAtPoint({420, 900}), kBlue) << "the track beyond the value";
}

}  // namespace
