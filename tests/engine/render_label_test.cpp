// Label sizes and layout: character maps, bitmap fonts and TrueType text in and out of a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelBitmapFont.h"
#include "engine/render/LabelTrueType.h"
#include "render_fixture.h"

namespace {

using pc::test::Harness;

constexpr const char* kFace = "fonts/VAG Rounded LT Pro Thin.ttf";  // aliased by the fixture table

// One label runs through the cases, so each setString has to measure again. The width is 8 per
// character, 5 * 8 = 40 for "12:30", and the height stays at one row of 10 even with no text.
TEST(RenderLabel, CharacterMapSizeFollowsTheText) {
  Harness h(pc::test::renderFixtures());
  struct Case {
    const char* text;
    pc::Size size;
  };
  pc::LabelAtlas* label = pc::LabelAtlas::create("", "digits.png", 8, 10, '0');
  for (const Case& c : {Case{"", {0, 10}}, Case{"7", {8, 10}}, Case{"12:30", {40, 10}}}) {
    label->setString(c.text);
    EXPECT_EQ(label->contentSize(), c.size) << c.text;
  }
  EXPECT_EQ(label->anchorPoint(), pc::Vec2(0.5f, 0.5f));
}

TEST(RenderLabel, BitmapFontAppliesAdvanceKerningAndLines) {
  Harness h(pc::test::renderFixtures());
  // A: advance 7; B: advance 6; kerning A->B -2; space: advance 3; line height 10.
  struct Case {
    const char* text;
    pc::Size size;
  };
  // "AB" is 7 - 2 + 6 = 11, while "BA" is 6 + 7 = 13 because kerning belongs to the ordered pair.
  // In "A B" the space parts the pair, so the first line is 7 + 3 + 6 = 16; it beats the 14 of
  // "AA" and sets the width. The font has no '?', which adds nothing.
  for (const Case& c : {Case{"A", {7, 10}}, Case{"AB", {11, 10}}, Case{"BA", {13, 10}},
                        Case{"A B\nAA", {16, 20}}, Case{"A?", {7, 10}}}) {
    EXPECT_EQ(pc::LabelBitmapFont::create(c.text, "font.fnt")->contentSize(), c.size) << c.text;
  }
}

TEST(RenderLabel, BitmapFontThatIsMissingGivesAnEmptyLabel) {
  Harness h(pc::test::renderFixtures());
  // The label comes back non-null even without its font, so callers can use it unchecked. The text
  // is not empty, which leaves the missing font as the cause of the zero size.
  auto* label = pc::LabelBitmapFont::create("$ 0.99", "nowhere.fnt");
  EXPECT_EQ(label->contentSize(), pc::Size(0, 0));
  EXPECT_TRUE(h.logContains("cannot load bitmap font nowhere.fnt"));
}

// Character codes that are not whole numbers from 0 to 0x10FFFF name no character: a descriptor
// with no other character is not a font, and a non-finite advance reads as 0.
TEST(RenderLabel, BitmapFontReadsOnlyUsableCharacterCodesAndNumbers) {
  Harness h(pc::test::renderFixtures());
  pc::test::TempFolder dir("fnt");
  const std::string head = "common lineHeight=10 base=8\npage id=0 file=\"font.png\"\n";
  struct Case {
    const char* chars;
    pc::Size size;  // of the label "AB"; 0 x 0 when the font does not load
  };
  // 4294967361 is 2^32 + 65 and would pass for 'A' if cut to 32 bits. Kerning from 65.5 must not
  // be rounded to 65 either: the pair stays at 7 + 6 = 13, not 11. With an infinite advance 'A'
  // still counts as a character, but only the 6 of 'B' is left.
  const Case cases[] = {
      {"char id=-2 xadvance=7\n", {0, 0}},
      {"char id=1e20 xadvance=7\n", {0, 0}},
      {"char id=nan xadvance=7\n", {0, 0}},
      {"char id=4294967361 xadvance=7\n", {0, 0}},
      {"char id=65 xadvance=7\nchar id=66 xadvance=6\nkerning first=65.5 second=66 amount=-2\n", {13, 10}},
      {"char id=65 xadvance=inf\nchar id=66 xadvance=6\n", {6, 10}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string path = dir.file("case" + std::to_string(i) + ".fnt");
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // create reads it.
    std::ofstream(path) << head << cases[i].chars;
    EXPECT_EQ(pc::LabelBitmapFont::create("AB", path)->contentSize(), cases[i].size) << cases[i].chars;
  }
}

TEST(RenderLabel, TrueTypeWithoutABoxIsAsBigAsItsText) {
  Harness h(pc::test::renderFixtures());
  auto* one = pc::LabelTrueType::create("Beat your best", kFace, 28);
  auto* two = pc::LabelTrueType::create("Beat your best\nBeat your best", kFace, 28);
  EXPECT_GT(one->contentSize().width, 100);
  EXPECT_GT(one->contentSize().height, 20);
  // The widest line sets the width, so two equal lines are exactly as wide as one.
  EXPECT_EQ(two->contentSize().width, one->contentSize().width);
  EXPECT_EQ(two->contentSize().height, 2 * one->contentSize().height);
  EXPECT_EQ(two->lineCount(), 2);
  const float before = one->contentSize().width;
  one->setString("Beat your best: 12000");
  EXPECT_GT(one->contentSize().width, before) << "re-rendered when the text changes";
}

TEST(RenderLabel, TrueTypeWrapsInsideItsBox) {
  Harness h(pc::test::renderFixtures());
  const char* text = "All that effort paid off! There's a new area waiting for you!";
  auto* label = pc::LabelTrueType::create(text, kFace, 28, {430, 100}, pc::TextAlign::Center);
  EXPECT_EQ(label->contentSize(), pc::Size(430, 100));
  EXPECT_EQ(label->lineCount(), 2);
  // Without a box the same text shows that the two lines above came from wrapping, not from a text
  // that would have fitted anyway.
  auto* line = pc::LabelTrueType::create(text, kFace, 28);
  EXPECT_GT(line->contentSize().width, 430) << "the same text unwrapped is wider than the box";
}

// Where the ink of a rendered label starts and ends, in texture columns.
std::pair<int, int> inkColumns(const pc::Texture* t) {
  // These start values make a texture without ink return {width, -1}, a first column past the
  // last.
  int first = t->width(), last = -1;
  // Alpha is the fourth byte of each RGBA pixel, and the threshold of 128 leaves out the faint
  // edges of the glyphs. Reading pixels() also makes a waiting label rasterise.
  for (int y = 0; y < t->height(); ++y)
    for (int x = 0; x < t->width(); ++x)
      if (t->pixels()[(y * t->width() + x) * 4 + 3] > 128)
        first = std::min(first, x), last = std::max(last, x);
  return {first, last};
}

TEST(RenderLabel, TrueTypeAlignsInsideItsBox) {
  Harness h(pc::test::renderFixtures());
  const auto ink = [](pc::TextAlign align) {
    return inkColumns(pc::LabelTrueType::create("Go", kFace, 28, {300, 60}, align)->texture());
  };
  const auto left = ink(pc::TextAlign::Left), centre = ink(pc::TextAlign::Center),
             right = ink(pc::TextAlign::Right);
  EXPECT_LT(left.first, 5);
  // The last column of the box is 299, so this allows the same small margin as the left side.
  EXPECT_GT(right.second, 294);
  EXPECT_NEAR((centre.first + centre.second) / 2.0, 150, 6);
}

// On the null renderer a label is measured but not rasterised, even when drawn; its pixels are
// made the first time they are asked for, and a new text waits again.
TEST(RenderLabel, TrueTypeRasterisesOnlyWhenItsPixelsAreWanted) {
  Harness h(pc::test::renderFixtures());
  pc::Scene* scene = pc::Scene::create();
  auto* label = pc::LabelTrueType::create("Beat your best: 12000", kFace, 28);
  label->setPosition(360, 640);
  scene->addChild(label);
  h.runScene(scene);
  h.stepFrames(2);
  pc::Texture* texture = label->texture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), static_cast<int>(label->contentSize().width));
  EXPECT_EQ(texture->height(), static_cast<int>(label->contentSize().height));
  EXPECT_NE(texture->handle(), 0u) << "drawn like any texture";
  // This has to be checked before inkColumns, which asks for the pixels and so ends the waiting.
  EXPECT_FALSE(texture->hasPixels());

  const auto ink = inkColumns(texture);
  EXPECT_TRUE(texture->hasPixels());
  EXPECT_LT(ink.first, 5);
  EXPECT_GT(ink.second, texture->width() - 5);

  label->setString("Go");
  EXPECT_EQ(label->texture(), texture) << "the label keeps its texture";
  EXPECT_FALSE(texture->hasPixels());
  // The size already follows the new text although nothing is rasterised yet.
  EXPECT_LT(texture->width(), 60);
}

TEST(RenderLabel, MissingFontIsReportedOnceAndLeavesTheBox) {
  Harness h(pc::test::renderFixtures());
  // The two labels differ in text and box but share the font path, and one log line must cover
  // both. Only the first has a box, so it keeps a size with no texture behind it.
  auto* a = pc::LabelTrueType::create("hello", "fonts/none.ttf", 20, {200, 40});
  pc::LabelTrueType::create("again", "fonts/none.ttf", 20);
  EXPECT_EQ(a->contentSize(), pc::Size(200, 40));
  EXPECT_EQ(a->texture(), nullptr);
  EXPECT_EQ(h.logLinesWith("cannot load font fonts/none.ttf"), 1);
}

}  // namespace
