// Slider: the value follows the finger along the track (in the slider's own space), the fill
// and the thumb show it, and touch priority and switching touch off behave.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Slider.h"

namespace {

using pc::Vec2;

pc::Node* part(float w, float h) {
  pc::Node* node = pc::Node::create();
  node->setContentSize({w, h});
  return node;
}

class SwallowingLayer : public pc::Layer {
 public:
  static SwallowingLayer* create(int priority) {
    auto* layer = pc::makeAutoreleased<SwallowingLayer>();
    layer->setTouchEnabled(true, priority, true);
    return layer;
  }
  bool touchBegan(pc::Touch*) override {
    ++began;
    return true;
  }
  int began = 0;
};

class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = pc::Scene::create();
    // A 200 x 20 track centred at (360, 640): x runs from 260 to 460 on screen.
    slider = pc::Slider::create(part(200, 20), part(200, 20), part(30, 30));
    slider->setRange(0, 100);
    slider->setPosition({360, 640});
    slider->setValueChangedCallback([this](pc::Slider* s) { changes.push_back(s->value()); });
    scene->addChild(slider);
  }
  pc::test::Harness h;
  pc::Scene* scene = nullptr;
  pc::Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, DragSetsTheValueAndMovesFillAndThumb) {
  auto* dialog = SwallowingLayer::create(-600);
  scene->addChild(dialog);
  slider->setTouchPriority(-602);
  h.runScene(scene);

  h.touchDown({310, 645});  // a quarter along the track
  EXPECT_FLOAT_EQ(slider->value(), 25);
  h.stepFrames(1);
  h.touchMove({410, 700});  // off the track vertically: the drag goes on
  EXPECT_FLOAT_EQ(slider->value(), 75);
  EXPECT_FLOAT_EQ(slider->thumb()->position().x, 150);
  EXPECT_FLOAT_EQ(slider->fill()->parent()->contentSize().width, 150) << "the fill shows up to the value";
  h.touchMove({900, 640});
  EXPECT_FLOAT_EQ(slider->value(), 100) << "clamped at the end of the track";
  h.touchUp({900, 640});
  h.stepFrames(1);
  EXPECT_EQ(changes, (std::vector<float>{25, 75, 100}));
  EXPECT_EQ(dialog->began, 0) << "the slider ahead of the dialog swallowed the drag";

  h.tap({360, 900});  // far from the slider
  EXPECT_EQ(dialog->began, 1);
  EXPECT_FLOAT_EQ(slider->value(), 100);
}

TEST_F(SliderTest, RotatedSliderReadsTheFingerAlongItsOwnAxis) {
  slider->setRotation(-90);  // counter-clockwise: the track's start is at the bottom
  h.runScene(scene);
  h.touchDown({362, 690});  // 50 points above the centre: three quarters along
  EXPECT_NEAR(slider->value(), 75, 1e-3);
  h.touchMove({300, 560});
  EXPECT_NEAR(slider->value(), 10, 1e-3);
  h.touchUp({300, 560});
}

TEST_F(SliderTest, WithTouchOffItIsAPlainBarAndTouchesPassThrough) {
  auto* behind = SwallowingLayer::create(0);
  scene->addChild(behind);
  slider->setTouchEnabled(false);
  h.runScene(scene);
  slider->setValue(40);
  h.tap({450, 640});
  EXPECT_EQ(behind->began, 1);
  EXPECT_FLOAT_EQ(slider->value(), 40);
  EXPECT_EQ(changes, (std::vector<float>{40}));

  slider->setValue(500);  // out of range values are clamped
  EXPECT_FLOAT_EQ(slider->value(), 100);
  slider->setRange(0, 1000);
  slider->setValue(250);
  EXPECT_FLOAT_EQ(slider->fill()->parent()->contentSize().width, 50);
}

}  // namespace

namespace {

TEST(UiMissingImagesTest, ControlsFromMissingFilesLogAndStayUsable) {
  pc::test::Harness h;
  auto* scene = pc::Scene::create();
  auto* slider = pc::Slider::create("UI/none_track.png", "UI/none_fill.png", "");
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->thumb(), nullptr) << "an empty thumb path gives a bar without a knob";
  slider->setRange(0, 1000);
  slider->setValue(400);
  auto* menu = pc::Menu::create({pc::MenuItemImage::create("UI/none_button.png", "UI/none_button.png")});
  scene->addChild(slider);
  scene->addChild(menu);
  h.runScene(scene);
  h.tap({0, 0});  // right on the zero-size controls
  h.stepFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 400);
  EXPECT_TRUE(h.logContains("none_track.png"));
  EXPECT_TRUE(h.logContains("none_button.png"));
}

}  // namespace
