// Shared set-up of the render tests: a harness that finds the render fixtures
// (tests/fixtures/engine/render) before the game's resources, and small readers of what a test
// drew.
//
//   pc::test::Harness h(pc::test::renderFixtures());
//   pc::DrawList list;
//   pc::test::drawInto(pc::Sprite::create("white.png"), list);
#pragma once

#include <gtest/gtest.h>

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

// Green level of the last frame at a design point (y up).
inline int greyAt(Harness& h, int x, int y) {
  return h.pixelAtPoint({static_cast<float>(x), static_cast<float>(y)}).g;
}

}  // namespace pc::test
