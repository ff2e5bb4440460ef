// The tap-or-drag menu, the three button builders and the piece's particle burst.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "Harness.h"
#include "app/MenuEx.h"
#include "app/UIUtil.h"
#include "board/ParticleFireworksDestory.h"
#include "engine/core/Scene.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

// A plain sprite of w x h pixels, made in memory.
pc::Sprite* block(int w, int h) {
  // Four bytes a pixel, all 255, give opaque white. The cast comes first so that the whole product
  // is computed as size_t and not as int.
  std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
  return pc::Sprite::createWithTexture(pc::TextureCache::shared().addImage("test/block", rgba.data(), w, h));
}

struct Release {
  pc::Vec2 offset;  // from the press to the lift
  bool fires;
};

TEST(MenuExTest, FiresOnlyWhenTheFingerLiftsWithin19Points) {
  // The limit holds for each axis by itself: (-19, -19) fires although it is almost 27 points away
  // in a straight line, while 20 on one axis alone is too far.
  const Release cases[] = {
      {{19, 0}, true},  {{0, 19}, true},   {{-19, -19}, true}, {{0, 0}, true},
      {{20, 0}, false}, {{0, -20}, false}, {{-20, 5}, false},  {{25, 25}, false},
  };
  for (const Release& c : cases) {
    // A new harness for each row, so no touch or scene is carried over.
    pc::test::Harness h;
    pc::Scene* scene = pc::Scene::create();
    MenuEx* menu = MenuEx::create();
    int presses = 0;
    // The button is 120 points wide and the longest move is 25 points on an axis from its middle.
    // The finger thus stays on the button, and a refusal comes from the distance alone.
    auto* item = pc::MenuItemSprite::create(block(120, 120), block(120, 120), [&](pc::Ref*) { ++presses; });
    item->setPosition(360, 640);
    menu->addChild(item);
    scene->addChild(menu);
    h.runScene(scene);

    const pc::Vec2 start{360, 640};
    h.touchDown(start);
    // Without a press that took hold, the rows that expect no firing would pass for the wrong
    // reason.
    ASSERT_TRUE(item->isSelected());
    h.touchMove(start + c.offset * 0.5f);
    h.touchMove(start + c.offset);
    h.touchUp(start + c.offset);
    EXPECT_EQ(presses, c.fires ? 1 : 0) << "lifted " << c.offset.x << ", " << c.offset.y << " away";
    EXPECT_FALSE(item->isSelected());
    // Checked for every row: the normal look must return whether or not the button fired.
    EXPECT_FALSE(item->selectedImage()->isVisible());
    EXPECT_TRUE(item->normalImage()->isVisible());
  }
}

TEST(MenuExTest, OnlyTheStartAndTheEndOfTheTouchCount) {
  pc::test::Harness h;
  pc::Scene* scene = pc::Scene::create();
  MenuEx* menu = MenuEx::create();
  int presses = 0;
  // There is no pressed picture here. At 300 points the button is large enough for the 100-point
  // move below to stay on it.
  auto* item = pc::MenuItemSprite::create(block(300, 300), nullptr, [&](pc::Ref*) { ++presses; });
  item->setPosition(360, 640);
  menu->addChild(item);
  scene->addChild(menu);
  h.runScene(scene);

  // Away and back: the lift is where the press began.
  h.touchDown({360, 640});
  // Far beyond the 19 points, yet it must not cancel the press, because the lift comes 5 points
  // from the start.
  h.touchMove({360, 740});
  h.touchMove({365, 645});
  h.touchUp({365, 645});
  EXPECT_EQ(presses, 1);
  // A second, fresh touch measures from its own start.
  h.touchDown({300, 600});
  // 18 points from this touch's own start, but 42 from the first one at 360, so a start kept from
  // the earlier touch would stop it from firing.
  h.touchUp({318, 600});
  EXPECT_EQ(presses, 2);
}

TEST(ButtonBuilders, EachHasItsPressedLook) {
  pc::test::Harness h;
  UIUtil* ui = UIUtil::sharedUIUtil();
  const pc::Color3B tint{200, 200, 200};

  pc::Sprite* pressed = block(100, 60);
  auto* dialogButton = ui->createMenuItemSpriteBySprite(block(100, 60), pressed, [](pc::Ref*) {});
  EXPECT_EQ(dialogButton->selectedImage(), pressed);
  // The builder changes the sprite it was given, so the look can be read from the caller's
  // pointer.
  EXPECT_EQ(pressed->color(), tint);
  EXPECT_EQ(dialogButton->contentSize(), (pc::Size{100, 60}));

  pressed = block(100, 60);
  // The map button shows its press by size, opacity and a small shift, and keeps its colour white,
  // unlike the tinted dialog button.
  auto* mapButton = ui->createMenuItemSprite(block(100, 60), pressed, [](pc::Ref*) {});
  EXPECT_EQ(mapButton->selectedImage(), pressed);
  EXPECT_FLOAT_EQ(pressed->scale(), 0.92f);
  EXPECT_EQ(pressed->opacity(), 200);
  EXPECT_EQ(pressed->position(), (pc::Vec2{5, 3}));
  EXPECT_EQ(pressed->color(), pc::kWhite);

  pc::Sprite* normal = block(120, 120);
  pressed = block(120, 120);
  auto* levelButton = ui->createMenuItemSprite1(
      normal, pressed, [](pc::Ref*) {}, 37);
  EXPECT_EQ(levelButton->selectedImage(), pressed);
  EXPECT_EQ(pressed->color(), tint);
  EXPECT_EQ(normal->color(), pc::kWhite);
  // Both faces need a number of their own, since the pressed face replaces the normal one while
  // the finger is down.
  for (pc::Sprite* face : {normal, pressed}) {
    ASSERT_EQ(face->children().size(), 1u);
    auto* number = dynamic_cast<pc::LabelAtlas*>(face->children()[0]);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->string(), "37");
    // Half of the 120 x 120 block, so the number sits in the middle.
    EXPECT_EQ(number->position(), (pc::Vec2{60, 60}));
    EXPECT_EQ(number->contentSize(), (pc::Size{72, 50}));  // two 36 x 50 glyphs
  }
}

TEST(ButtonBuilders, MemberFunctionCallbackGetsTheButton) {
  pc::test::Harness h;
  // A plain struct that is no pc::Ref: the builder takes any object together with one of its
  // member functions. The object must still exist when the button is activated.
  struct Screen {
    pc::Ref* pressed = nullptr;
    void touchDownAction(pc::Ref* sender) { pressed = sender; }
  };
  Screen screen;
  auto* button = UIUtil::sharedUIUtil()->createMenuItemSpriteBySprite(block(10, 10), block(10, 10), &screen,
                                                                      &Screen::touchDownAction);
  // Runs the callback directly, so neither a scene nor a touch is needed.
  button->activate();
  EXPECT_EQ(screen.pressed, button);
}

TEST(ParticleBurst, TwoOrThreeParticlesAllOutWithinAFifthOfASecond) {
  pc::test::Harness h;
  std::set<int> totals;
  for (long seed = 1; seed <= 12; ++seed) {
    // A fixed seed makes each round repeatable, so a failure can be run again from the seed in its
    // message.
    srand48(seed);
    pc::Scene* scene = pc::Scene::create();
    ParticleFireworksDestory* burst = ParticleFireworksDestory::create();
    burst->setAutoRemoveOnFinish(true);
    scene->addChild(burst);
    h.runScene(scene);  // enters after that frame's updates
    const int total = burst->totalParticles();
    totals.insert(total);
    // The rate spreads the particles over the 0.2 s: 10 a second for two of them, 15 for three.
    EXPECT_FLOAT_EQ(burst->emissionRate(), total / 0.2f);
    h.stepFrames(12);  // 0.2 s of its own updates
    EXPECT_EQ(burst->particleCount(), total) << "seed " << seed;
    EXPECT_FALSE(burst->isActive());
    h.stepSeconds(0.5);  // 0.7 s: no life of 0.8 +/- 0.1 s is over yet
    EXPECT_EQ(burst->particleCount(), total) << "seed " << seed;
    // 1.2 s have now passed. A particle sent out at 0.2 s with the longest life of 0.9 s ends at
    // 1.1 s, so none can be left.
    h.stepSeconds(0.5);  // every life is over: the burst has removed itself
    EXPECT_TRUE(scene->children().empty()) << "seed " << seed;
  }
  // The set must hold both sizes, so the twelve seeds have to produce each at least once and no
  // other.
  EXPECT_EQ(totals, (std::set<int>{2, 3}));
}

TEST(ParticleBurst, StartsAtTheWindowCentreWithTheFallingSettings) {
  pc::test::HarnessOptions tall;
  // A tall, narrow frame: at a height of 1280 points its width is 1280 * 1080 / 2340, about 590.8,
  // which becomes 591. The centre expected below is half of each.
  tall.frameSize = {1080, 2340};
  pc::test::Harness h(tall);
  ParticleFireworksDestory* burst = ParticleFireworksDestory::create();
  EXPECT_EQ(burst->position(), (pc::Vec2{591 / 2.0f, 640}));
  // The y axis points up, so the negative value pulls the particles down.
  EXPECT_EQ(burst->gravity(), (pc::Vec2{0, -800}));
  EXPECT_FLOAT_EQ(burst->duration(), 0.2f);
  EXPECT_FALSE(burst->isBlendAdditive());
  EXPECT_EQ(burst->texture(), nullptr);  // its user gives it the piece's picture
}

}  // namespace
