// Shared set-up of the render tests: a harness that finds the render fixtures
// (tests/fixtures/engine/render) before the game's resources, and small readers of what a test
// logged and drew.
//
//   pc::test::Harness h(pc::test::renderFixtures());
//   pc::DrawList list;
//   pc::test::drawInto(pc::Sprite::create("white.png"), list);
//   EXPECT_EQ(pc::test::linesWith(h, "cannot load image"), 0);
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Harness.h"
#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace pc::test {

// Harness options with the render fixtures searched first; tests that read pixels turn on
// `screenshots` (and may change the frame) on the returned options.
inline HarnessOptions renderFixtures() {
  HarnessOptions o;
  o.fixtureFolder = "engine/render";
  return o;
}

// How many captured log lines contain `text`: "reported once" means exactly one.
inline long linesWith(const Harness& h, const std::string& text) {
  const auto& lines = h.logLines();
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
}

// Visits `root` and its children into `list`, as a frame would.
inline void drawInto(Node* root, DrawList& list) {
  DrawContext context;
  context.list = &list;
  root->visit(context);
}

// The clip tests' 40 px mask (a disc of radius 12 with a faint ring to 18) centred at (100, 100).
inline Sprite* maskDisc() {
  auto* s = Sprite::create("mask.png");
  s->setPosition({100, 100});
  return s;
}

// Green level of the screenshot at a design point (y up) of a 200-point-high frame.
inline int greyAt(Harness& h, int x, int y) {
  Color4B c;
  EXPECT_TRUE(h.pixelAt(x, 200 - y, c));
  return c.g;
}

}  // namespace pc::test
