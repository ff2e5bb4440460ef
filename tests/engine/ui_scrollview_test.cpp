// Scroll view: dragging moves the content, a released drag glides on slowing by 0.95 per
// frame, the content stops exactly at an edge without bouncing, and buttons in the content
// still get their taps.
#include <gtest/gtest.h>

#include <cmath>

#include "Harness.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace {

using pc::Vec2;

class ScrollViewTest : public ::testing::Test {
 protected:
  // A full-screen view over content of the given size.
  void build(pc::Size contentSize, pc::ScrollView::Direction direction) {
    scene = pc::Scene::create();
    content = pc::Node::create();
    content->setContentSize(contentSize);
    view = pc::ScrollView::create({720, 1280}, content);
    view->setDirection(direction);
    view->setScrolledCallback([this](Vec2 offset) { reported.push_back(offset); });
    scene->addChild(view);
    h.runScene(scene);
  }
  // Finger down at `from`, then one move of `step` per frame, then up right after the last.
  void flick(Vec2 from, Vec2 step, int moves) {
    h.touchDown(from);
    Vec2 at = from;
    for (int i = 0; i < moves; ++i) {
      h.stepFrames(1);
      at += step;
      h.touchMove(at);
    }
    h.touchUp(at);
  }
  // Steps frames until the content stops, recording the offset after each frame.
  std::vector<Vec2> glide(int maxFrames = 600) {
    std::vector<Vec2> offsets{view->contentOffset()};
    for (int i = 0; i < maxFrames && view->isGliding(); ++i) {
      h.stepFrames(1);
      offsets.push_back(view->contentOffset());
    }
    return offsets;
  }

  pc::test::Harness h;
  pc::Scene* scene = nullptr;
  pc::Node* content = nullptr;
  pc::ScrollView* view = nullptr;
  std::vector<Vec2> reported;
};

TEST_F(ScrollViewTest, ReleasedDragDeceleratesByFivePercentEveryFrame) {
  // Offsets stay small so float steps keep their precision down to the last point.
  build({720, 3000}, pc::ScrollView::Direction::Vertical);
  flick({360, 400}, {7, -30}, 5);  // sideways motion is ignored by a vertical view
  EXPECT_EQ(view->contentOffset(), Vec2(0, -150));
  reported.clear();

  const std::vector<Vec2> offsets = glide();
  ASSERT_FALSE(view->isGliding());
  std::vector<float> steps;
  for (size_t i = 1; i < offsets.size(); ++i) {
    EXPECT_EQ(offsets[i].x, 0);
    if (offsets[i].y != offsets[i - 1].y) steps.push_back(offsets[i].y - offsets[i - 1].y);
  }
  ASSERT_GT(steps.size(), 50u);
  EXPECT_NEAR(steps.front(), -30, 1e-3) << "the glide starts at the speed of the drag's last frame";
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] / steps[i - 1], 0.95, 1e-3) << i;
  // It stops once the next step would be at most a point.
  EXPECT_LE(std::abs(steps.back()) * 0.95f, 1.0f);
  EXPECT_GT(std::abs(steps.back()), 1.0f);
  EXPECT_EQ(reported.size(), steps.size()) << "one scrolled report per frame of motion";
  EXPECT_EQ(reported.back(), view->contentOffset());

  h.stepFrames(30);
  EXPECT_EQ(offsets.back(), view->contentOffset()) << "no motion after the stop";
}

TEST_F(ScrollViewTest, GlideStopsExactlyAtTheEdgeWithoutBouncing) {
  struct Case {
    const char* name;
    pc::Size content;
    pc::ScrollView::Direction direction;
    Vec2 start, step, edge;
  };
  const Case cases[] = {
      {"up to the bottom edge", {720, 5000}, pc::ScrollView::Direction::Vertical, {0, -300}, {0, 40}, {0, 0}},
      {"down to the top edge",
       {720, 5000},
       pc::ScrollView::Direction::Vertical,
       {0, -3400},
       {0, -40},
       {0, -3720}},
      {"left to the right edge",
       {3000, 1280},
       pc::ScrollView::Direction::Horizontal,
       {-2000, 0},
       {-40, 0},
       {-2280, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.content, c.direction);
    view->setContentOffset(c.start);
    flick({360, 640}, c.step, 3);
    const std::vector<Vec2> offsets = glide();
    ASSERT_FALSE(view->isGliding());
    EXPECT_EQ(view->contentOffset(), c.edge);
    const Vec2 lo = view->minContentOffset(), hi = view->maxContentOffset();
    for (size_t i = 1; i < offsets.size(); ++i) {
      const Vec2 o = offsets[i];
      EXPECT_TRUE(o.x >= lo.x && o.x <= hi.x && o.y >= lo.y && o.y <= hi.y) << "beyond the edge at " << i;
      // Never turns back: each step goes the drag's way or stands still.
      EXPECT_GE((o.x - offsets[i - 1].x) * c.step.x + (o.y - offsets[i - 1].y) * c.step.y, 0) << i;
    }
    h.stepFrames(30);
    EXPECT_EQ(view->contentOffset(), c.edge);
  }
}

TEST_F(ScrollViewTest, DraggingPastAnEdgeHoldsTheContentAtIt) {
  build({720, 5000}, pc::ScrollView::Direction::Vertical);
  view->setContentOffset({0, -50});
  h.touchDown({360, 640});
  h.stepFrames(1);
  h.touchMove({360, 900});
  EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
  h.stepFrames(1);
  h.touchMove({360, 850});
  EXPECT_EQ(view->contentOffset(), Vec2(0, -50)) << "the content follows the finger back at once";
  h.stepFrames(10);  // the finger rests before lifting: nothing is thrown
  h.touchUp({360, 850});
  h.stepFrames(10);
  EXPECT_EQ(view->contentOffset(), Vec2(0, -50));
  EXPECT_FALSE(view->isGliding());

  view->setContentOffset({0, 500});  // offsets are clamped without bouncing
  EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, BounceableContentDraggedPastAnEdgeGlidesBackAfterRelease) {
  build({720, 5000}, pc::ScrollView::Direction::Vertical);
  view->setBounceable(true);
  view->setContentOffset({0, -50});
  h.touchDown({360, 640});
  h.stepFrames(1);
  h.touchMove({360, 840});
  EXPECT_EQ(view->contentOffset(), Vec2(0, 150));
  h.stepFrames(10);
  h.touchUp({360, 840});
  EXPECT_TRUE(view->isGliding());
  const float before = view->contentOffset().y;
  h.stepFrames(3);
  EXPECT_LT(view->contentOffset().y, before);
  EXPECT_GT(view->contentOffset().y, 0);
  h.stepSeconds(0.5);
  EXPECT_EQ(view->contentOffset(), Vec2(0, 0));
  EXPECT_FALSE(view->isGliding());
}

TEST_F(ScrollViewTest, AnimatedOffsetGlidesThereAndZeroSecondsLandsOnTheNextFrameOverAnImmediateMove) {
  build({720, 5000}, pc::ScrollView::Direction::Vertical);
  view->setContentOffsetInDuration({0, -2000}, 0);
  view->setContentOffset({0, -100});  // an immediate move does not cancel the queued glide
  EXPECT_EQ(view->contentOffset(), Vec2(0, -100));
  h.stepFrames(1);
  EXPECT_EQ(view->contentOffset(), Vec2(0, -2000));

  reported.clear();
  view->setContentOffset({0, -1000}, true);
  h.stepFrames(3);
  const float midway = view->contentOffset().y;
  EXPECT_TRUE(midway > -2000 && midway < -1000) << midway;
  h.stepSeconds(0.5);
  EXPECT_EQ(view->contentOffset(), Vec2(0, -1000));
  EXPECT_EQ(reported.back(), Vec2(0, -1000));
  EXPECT_FALSE(view->isGliding());
}

TEST_F(ScrollViewTest, ClaimsOnlyInsideItsRectAndLetsButtonsInTheContentSeeTaps) {
  scene = pc::Scene::create();
  content = pc::Node::create();
  content->setContentSize({300, 2000});
  view = pc::ScrollView::create({300, 400}, content);  // on screen from (100, 100) to (400, 500)
  view->setDirection(pc::ScrollView::Direction::Vertical);
  view->setTouchPriority(-350);
  view->setPosition({100, 100});
  auto* menu = pc::Menu::create();
  menu->setTouchPriority(-340);
  int presses = 0;
  auto* item = pc::MenuItem::create([&](pc::Ref*) { ++presses; });
  item->setContentSize({100, 100});
  item->setPosition({150, 250});
  menu->addChild(item);
  content->addChild(menu);
  scene->addChild(view);
  h.runScene(scene);
  EXPECT_EQ(view->contentOffset(), Vec2(0, 0));

  h.tap({250, 350});  // the button's centre on screen
  EXPECT_EQ(presses, 1) << "the view does not swallow the touch";

  h.touchDown({250, 450});  // starts inside and leaves the rect: still the view's drag
  h.stepFrames(1);
  h.touchMove({250, 100});
  h.stepFrames(10);
  h.touchUp({250, 100});
  EXPECT_EQ(view->contentOffset(), Vec2(0, -350));
  h.drag({50, 300}, {50, 500}, 5);  // starts outside the rect: not the view's
  h.stepFrames(60);
  EXPECT_EQ(view->contentOffset(), Vec2(0, -350));
  EXPECT_EQ(presses, 1);
}

}  // namespace
