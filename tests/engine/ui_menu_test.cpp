// Menus: which touches they take, the pressed look of an item, priorities against other
// handlers, and the hooks a drag-tolerant subclass builds on.
#include <gtest/gtest.h>

#include <cmath>

#include "Harness.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Menu.h"

namespace {

using pc::Vec2;

// A layer that claims every touch (a dialog) and counts the phases it receives.
class CountingLayer : public pc::Layer {
 public:
  // Touch is switched on before the layer joins a scene, so each test fixes the place in the order
  // here: lower priorities are served first, and a swallowing layer keeps a claimed touch from
  // those after it.
  static CountingLayer* create(int priority, bool swallows) {
    auto* layer = pc::makeAutoreleased<CountingLayer>();
    layer->setTouchEnabled(true, priority, swallows);
    return layer;
  }
  // Returning true claims the touch wherever it lands, so `began` counts exactly the touches that
  // the handlers ahead let through.
  bool touchBegan(pc::Touch*) override {
    ++began;
    return true;
  }
  void touchEnded(pc::Touch*) override { ++ended; }
  int began = 0, ended = 0;
};

// A bare node with a size is enough: these tests look only at hit boxes and at which image is
// visible, never at pixels.
pc::Node* imageOfSize(float w, float h) {
  pc::Node* image = pc::Node::create();
  image->setContentSize({w, h});
  return image;
}

// A 100 x 100 image button centred at `centre`, counting its presses.
struct Button {
  pc::MenuItemSprite* item;
  int presses = 0;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = pc::Scene::create();
    menu = pc::Menu::create();
    scene->addChild(menu);
  }
  // The callback keeps a reference to `button`, so the Button must outlive every touch that can
  // reach its item. The tests hold it as a local for their whole run.
  void addButton(Button& button, Vec2 centre) {
    button.item = pc::MenuItemSprite::create(imageOfSize(100, 100), imageOfSize(100, 100),
                                             [&button](pc::Ref*) { ++button.presses; });
    button.item->setPosition(centre);
    menu->addChild(button.item);
  }
  void run() { h.runScene(scene); }
  void tap(Vec2 p) {
    h.touchDown(p);
    h.stepFrames(1);
    h.touchUp(p);
    h.stepFrames(1);
  }
  // Both halves matter: a press must show the selected image and also hide the normal one.
  static bool showsPressedImage(const pc::MenuItemSprite* item) {
    return item->selectedImage()->isVisible() && !item->normalImage()->isVisible();
  }

  pc::test::Harness h;
  pc::Scene* scene = nullptr;
  pc::Menu* menu = nullptr;
};

TEST_F(MenuTest, TapOnAnItemRunsItsCallbackWithTheItemAsSender) {
  Button play;
  addButton(play, {360, 640});
  pc::Ref* sender = nullptr;
  // This replaces the counting callback set by addButton, so it has to count the press itself.
  play.item->setCallback([&](pc::Ref* s) {
    sender = s;
    ++play.presses;
  });
  run();
  // The item covers x 310 to 410 and y 590 to 690, so (400, 600) is near a corner but still
  // inside.
  tap({400, 600});
  EXPECT_EQ(play.presses, 1);
  EXPECT_EQ(sender, play.item);
  tap({420, 640});  // just outside the 100 x 100 box
  EXPECT_EQ(play.presses, 1);
}

TEST_F(MenuTest, HiddenMenuOrAncestorIgnoresTouchesAndLetsThemThrough) {
  enum Hidden { Parent, Grandparent, MenuItself };
  for (Hidden hidden : {Parent, Grandparent, MenuItself}) {
    SCOPED_TRACE(hidden);
    // Each case gets its own harness and tree, so touch counts start from zero and no hidden flag
    // carries over.
    pc::test::Harness harness;
    auto* root = pc::Scene::create();
    auto* grandparent = pc::Node::create();
    auto* parent = pc::Node::create();
    auto* inner = pc::Menu::create();
    int presses = 0;
    auto* item = pc::MenuItem::create([&](pc::Ref*) { ++presses; });
    item->setContentSize({100, 100});
    item->setPosition({360, 640});
    inner->addChild(item);
    root->addChild(grandparent);
    grandparent->addChild(parent);
    parent->addChild(inner);
    // At 10 this layer comes after the menu, which stays at the default 0, so it sees a touch only
    // when the menu declines it.
    auto* behind = CountingLayer::create(10, true);
    root->addChild(behind);
    harness.runScene(root);

    pc::Node* toHide = hidden == Parent ? parent : hidden == Grandparent ? grandparent : inner;
    toHide->setVisible(false);
    harness.tap({360, 640});
    harness.stepFrames(1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(behind->began, 1) << "the touch goes on to the handler behind";

    toHide->setVisible(true);
    harness.tap({360, 640});
    harness.stepFrames(1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(behind->began, 1) << "a claimed touch is swallowed by the menu";
  }
}

TEST_F(MenuTest, PressedImageIsClearedOnReleaseWhetherOrNotTheItemFires) {
  struct Case {
    const char* name;
    Vec2 releaseAt;
    bool cancel;
    int presses;
  };
  // The finger moves to `releaseAt` before the touch ends. The cancelled case stays on the item,
  // so its zero presses can come only from the cancel, not from the position.
  const Case cases[] = {
      {"released on the item", {370, 650}, false, 1},
      {"released off the item", {600, 200}, false, 0},
      {"cancelled", {360, 640}, true, 0},
  };
  Button button;
  addButton(button, {360, 640});
  run();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One button serves all the cases, so each case also shows that the previous ending left the
    // menu ready for a new touch.
    button.presses = 0;
    h.touchDown({360, 640});
    h.stepFrames(1);
    EXPECT_TRUE(showsPressedImage(button.item));
    EXPECT_EQ(menu->selectedItem(), button.item);
    h.touchMove(c.releaseAt);
    h.stepFrames(1);
    if (c.cancel) {
      h.touchCancel(c.releaseAt);
    } else {
      h.touchUp(c.releaseAt);
    }
    h.stepFrames(1);
    EXPECT_FALSE(showsPressedImage(button.item));
    EXPECT_FALSE(button.item->isSelected());
    EXPECT_EQ(menu->selectedItem(), nullptr);
    EXPECT_EQ(button.presses, c.presses);
  }
}

TEST_F(MenuTest, PressFollowsTheFingerAndTheTopmostItemWins) {
  Button left, right, over;
  addButton(left, {200, 640});
  addButton(right, {500, 640});
  addButton(over, {250, 640});  // overlaps `left`, added later: drawn on top
  run();
  // x = 220 lies in both `left` (150 to 250) and `over` (200 to 300). No frame is stepped before
  // the checks: the pressed look must change during the touch call itself.
  h.touchDown({220, 640});
  EXPECT_TRUE(showsPressedImage(over.item));
  EXPECT_FALSE(showsPressedImage(left.item));
  h.touchMove({500, 650});
  EXPECT_FALSE(showsPressedImage(over.item));
  EXPECT_TRUE(showsPressedImage(right.item));
  h.touchUp({500, 650});
  h.stepFrames(1);
  EXPECT_EQ(left.presses + over.presses, 0);
  EXPECT_EQ(right.presses, 1);

  // The other items keep the default order 0, so -1 puts `over` beneath `left` although it was
  // added later.
  over.item->setZOrder(-1);  // now below `left`
  tap({220, 640});
  EXPECT_EQ(left.presses, 1);
  EXPECT_EQ(over.presses, 0);

  left.item->setEnabled(false);  // a disabled item is skipped: the one below takes the tap
  tap({220, 640});
  EXPECT_EQ(left.presses, 1);
  EXPECT_EQ(over.presses, 1);
}

// Boxes are half-open: a tap on the edge two side-by-side items share belongs to the right-hand
// one, whichever of them is drawn on top.
TEST_F(MenuTest, TapOnASharedEdgePressesTheItemToItsRight) {
  Button left, right, leftOnTop, rightUnder;
  addButton(left, {250, 640});
  addButton(right, {350, 640});  // added later: on top
  addButton(rightUnder, {350, 900});
  addButton(leftOnTop, {250, 900});
  run();
  // In both rows the left box spans 200 to 300 and the right one 300 to 400, so x = 300 is the
  // shared edge. The rows add their items in opposite orders, which rules out drawing order as the
  // deciding factor.
  tap({300, 640});
  tap({300, 900});
  EXPECT_EQ(left.presses + leftOnTop.presses, 0);
  EXPECT_EQ(right.presses, 1);
  EXPECT_EQ(rightUnder.presses, 1);
}

TEST_F(MenuTest, TouchPriorityOrdersTheMenuAgainstOtherHandlers) {
  Button button;
  addButton(button, {360, 640});
  auto* dialog = CountingLayer::create(-10, true);
  scene->addChild(dialog);
  run();

  tap({360, 640});
  EXPECT_EQ(button.presses, 0) << "the dialog at -10 is served before the menu at 0";
  EXPECT_EQ(dialog->began, 1);

  menu->setTouchPriority(-11);
  tap({360, 640});
  EXPECT_EQ(button.presses, 1);
  EXPECT_EQ(dialog->began, 1) << "the menu swallowed the touch it claimed";
  tap({100, 100});
  EXPECT_EQ(dialog->began, 2) << "a touch off every item goes on";

  // With the menu off, the dialog takes the first tap (its third touch). Had the priority fallen
  // back to 0 on re-enabling, the dialog would take the second tap too and the button would stay
  // at one press.
  menu->setTouchEnabled(false);
  tap({360, 640});
  menu->setTouchEnabled(true);
  tap({360, 640});
  EXPECT_EQ(button.presses, 2) << "switching touch back on keeps the priority";
  EXPECT_EQ(dialog->began, 3);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuItRunsIn) {
  Button button;
  addButton(button, {360, 640});
  // The menu is detached while it is still handling the touch that fired this callback, so it has
  // to survive until that call returns. `menu` must not be used after the pool drains.
  button.item->setCallback([this, &button](pc::Ref*) {
    ++button.presses;
    menu->removeFromParent();
  });
  run();
  tap({360, 640});
  h.stepFrames(2);  // the pool drains; the menu and its item are gone
  EXPECT_EQ(button.presses, 1);
  EXPECT_TRUE(scene->children().empty());
  tap({360, 640});
  EXPECT_EQ(button.presses, 1);
}

// Re-registering the menu (a new priority, touch switched off) gives up the touch pressing an
// item: the dispatcher forgets the claim, so no end will come to clear the pressed image.
TEST_F(MenuTest, ReRegisteringWhilePressedReleasesTheItem) {
  for (bool switchOff : {false, true}) {
    // Builds a fresh scene and menu for each pass on the same harness; run() then puts that scene
    // in place of the previous one.
    SetUp();
    Button button;
    addButton(button, {360, 640});
    run();
    h.touchDown({360, 640});
    h.stepFrames(1);
    ASSERT_TRUE(showsPressedImage(button.item));
    if (switchOff)
      menu->setTouchEnabled(false);
    else
      menu->setTouchPriority(-50);
    // Checked before the finger lifts, since the re-registering call itself must clear the image.
    EXPECT_FALSE(showsPressedImage(button.item)) << switchOff;
    EXPECT_EQ(menu->selectedItem(), nullptr) << switchOff;
    h.touchUp({360, 640});
    h.stepFrames(1);
    // Needed after the switch-off pass and harmless in the other. The final count of one shows
    // that lifting the abandoned touch fired nothing.
    menu->setTouchEnabled(true);
    tap({360, 640});
    EXPECT_EQ(button.presses, 1) << switchOff;
  }
}

// The shape of a menu that never presses a button at the end of a drag.
class DragTolerantMenu : public pc::Menu {
 public:
  static DragTolerantMenu* create() { return pc::makeAutoreleased<DragTolerantMenu>(); }
  bool touchBegan(pc::Touch* touch) override {
    start = touch->location();
    return pc::Menu::touchBegan(touch);
  }
  void touchEnded(pc::Touch* touch) override {
    // Ends of touches the menu is not following must not release an item, and `start` is
    // meaningful only for the tracked one.
    if (!isTracking(touch)) return;
    // Only the two end points are compared, so a finger that wanders off and comes back still
    // counts as a tap.
    const Vec2 d = touch->location() - start;
    // The flag decides only whether the callback runs; the pressed image is cleared either way.
    releaseItem(std::abs(d.x) < 20 && std::abs(d.y) < 20);
  }
  Vec2 start;
};

TEST(DragTolerantMenuTest, ReleaseHookDecidesAndAlwaysClearsThePressedImage) {
  struct Case {
    float sideways;
    int presses;
  };
  // The limit is strict: 19 points fires and 20 does not, while -25 checks that leftward drags are
  // measured by size.
  for (Case c : {Case{19, 1}, Case{20, 0}, Case{-25, 0}}) {
    SCOPED_TRACE(c.sideways);
    pc::test::Harness h;
    auto* scene = pc::Scene::create();
    auto* menu = DragTolerantMenu::create();
    int presses = 0;
    // The item spans x 260 to 460, so every release point is still on it and the drag distance
    // alone decides the outcome.
    auto* item = pc::MenuItemSprite::create(imageOfSize(200, 200), imageOfSize(200, 200),
                                            [&](pc::Ref*) { ++presses; });
    item->setPosition({360, 640});
    menu->addChild(item);
    scene->addChild(menu);
    h.runScene(scene);
    h.touchDown({360, 640});
    h.touchMove({360 + c.sideways, 640});
    h.touchUp({360 + c.sideways, 640});
    h.stepFrames(1);
    EXPECT_EQ(presses, c.presses);
    EXPECT_FALSE(item->selectedImage()->isVisible());
    EXPECT_TRUE(item->normalImage()->isVisible());
    h.tap({360, 640});
    EXPECT_EQ(presses, c.presses + 1) << "the menu waits for the next touch again";
  }
}

TEST(MenuLayoutTest, AlignsItemsAroundTheOriginWithPadding) {
  pc::test::Harness h;
  auto* menu = pc::Menu::create();
  const float heights[] = {100, 50, 100};
  for (float height : heights) {
    auto* item = pc::MenuItem::create();
    item->setContentSize({80, height});
    menu->addChild(item);
  }
  // The first child goes on top: the column starts at 135, so the centres are 135 - 50 = 85, then
  // 135 - 100 - 10 - 25 = 0, then -85.
  menu->alignItemsVertically(10);  // 270 points tall in all
  ASSERT_EQ(menu->children().size(), 3u);
  EXPECT_EQ(menu->children()[0]->position(), Vec2(0, 85));
  EXPECT_EQ(menu->children()[1]->position(), Vec2(0, 0));
  EXPECT_EQ(menu->children()[2]->position(), Vec2(0, -85));
  menu->children()[1]->setScale(2);  // 160 x 100 as drawn
  // The row starts at -180, giving centres -180 + 40 = -140, then -180 + 80 + 20 + 80 = 0, then
  // 140. Ignoring the scale would make it 280 wide, with the outer items at -100 and 100. The y
  // values of the earlier column are reset to 0.
  menu->alignItemsHorizontally(20);  // 80 + 20 + 160 + 20 + 80 = 360 wide
  EXPECT_EQ(menu->children()[0]->position(), Vec2(-140, 0));
  EXPECT_EQ(menu->children()[1]->position(), Vec2(0, 0));
  EXPECT_EQ(menu->children()[2]->position(), Vec2(140, 0));
}

}  // namespace
