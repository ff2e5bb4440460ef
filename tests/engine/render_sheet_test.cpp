// Sprite sheets: frames by name with their rectangles, and missing sheets or frames reported.
#include <gtest/gtest.h>

#include "Files.h"
#include "TempFolder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "render_fixture.h"

namespace {

using pc::test::Harness;

// Both names come from one sheet, so their frames must hold the same texture pointer and differ
// only in rectangle.
TEST(RenderSheet, FramesCarryTheirRectanglesFromThePlist) {
  Harness h(pc::test::renderFixtures());
  pc::SpriteFrameCache& cache = pc::SpriteFrameCache::shared();
  ASSERT_TRUE(cache.addSheet("sheet.plist"));
  EXPECT_EQ(cache.frame("red.png")->rect(), pc::Rect(2, 2, 20, 20));
  EXPECT_EQ(cache.frame("green.png")->rect(), pc::Rect(26, 2, 30, 20));
  EXPECT_EQ(cache.frame("green.png")->texture(), cache.frame("red.png")->texture());
  // The malformed entry costs just that frame: addSheet has still returned true, and findFrame
  // answers null for the name.
  EXPECT_EQ(cache.findFrame("bad.png"), nullptr);
  EXPECT_EQ(h.logLinesWith("frame bad.png is malformed"), 1);

  pc::Sprite* s = pc::Sprite::createWithFrameName("green.png");
  EXPECT_EQ(s->contentSize(), pc::Size(30, 20));
  // A change of frame resizes the sprite too, here from 30 x 20 to 20 x 20.
  s->setSpriteFrame("red.png");
  EXPECT_EQ(s->contentSize(), pc::Size(20, 20));
}

TEST(RenderSheet, MissingOrBrokenSheetsAddNothing) {
  for (const char* sheet : {"absent.plist", "truncated.plist"}) {
    Harness h(pc::test::renderFixtures());
    EXPECT_FALSE(pc::SpriteFrameCache::shared().addSheet(sheet));
    EXPECT_EQ(h.logLinesWith(std::string("cannot load sprite sheet ") + sheet), 1);
  }
}

// Property lists nested far deeper than any sheet or particle file are refused with a message,
// not read until the stack runs out.
TEST(RenderSheet, DeeplyNestedPropertyListsAreRefused) {
  // Declared before the harness, so the folder outlives it: locals are destroyed in reverse order.
  pc::test::TempFolder folder("plist");
  std::string deep = "<plist><dict>";
  for (int i = 0; i < 100000; ++i) deep += "<key>a</key><dict>";
  // Each opened dict is closed again, so the text is well formed and depth alone, 100001 dicts
  // against a limit of 32, is the reason for refusal.
  for (int i = 0; i < 100000; ++i) deep += "</dict>";
  deep += "</dict></plist>";
  pc::test::writeFile(folder.file("deep.plist"), deep);
  pc::test::HarnessOptions options;
  options.fixtureFolder = folder.path();
  Harness h(options);
  EXPECT_FALSE(pc::SpriteFrameCache::shared().addSheet("deep.plist"));
  EXPECT_EQ(h.logLinesWith("cannot load sprite sheet deep.plist: dicts nested more than 32 deep"), 1);
  // Unlike addSheet, which returns false, the particle loader logs the refusal and still hands
  // back an object.
  EXPECT_NE(pc::ParticleSystem::create("deep.plist"), nullptr);
  EXPECT_EQ(h.logLinesWith("cannot load particle definition deep.plist: dicts nested more than 32 deep"), 1);
}

TEST(RenderSheet, AnUnknownFrameIsEmptyAndReportedOnce) {
  Harness h(pc::test::renderFixtures());
  pc::Sprite* a = pc::Sprite::createWithFrameName("ghost.png");
  pc::Sprite* b = pc::Sprite::createWithFrameName("ghost.png");
  EXPECT_EQ(a->contentSize(), pc::Size(0, 0));
  // An unknown name gives the sprite an empty frame instead of null, so spriteFrame() can be
  // dereferenced.
  EXPECT_TRUE(b->spriteFrame()->isEmpty());
  EXPECT_EQ(h.logLinesWith("no sprite frame ghost.png"), 1);
}

}  // namespace
