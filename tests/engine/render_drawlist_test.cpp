// The draw list: batches merge by texture and blend, index ranges count from their batch, and
// clipping nodes bracket their content.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "render_fixture.h"

namespace {

using Kind = pc::DrawCommand::Kind;
using pc::test::drawInto;

// Reduces a list to the order of its command kinds, so a whole sequence can be compared in one
// check.
std::vector<Kind> kinds(const pc::DrawList& list) {
  std::vector<Kind> out;
  for (const auto& c : list.commands()) out.push_back(c.kind);
  return out;
}

TEST(RenderDrawList, SameTextureAndBlendShareOneBatch) {
  pc::test::Harness h(pc::test::renderFixtures());
  pc::Node* root = pc::Node::create();
  for (int i = 0; i < 3; ++i) root->addChild(pc::Sprite::create("white.png"));
  auto* other = pc::Sprite::create("spark.png");
  root->addChild(other);
  // Same texture as the sprite before it, so only the blend mode can force a new batch here.
  auto* glow = pc::Sprite::create("spark.png");
  glow->setBlendMode(pc::BlendMode::Additive);
  root->addChild(glow);

  pc::DrawList list;
  drawInto(root, list);
  // Three white sprites merge into one command, then one for each spark sprite. It is an ASSERT
  // because the lines below index into the commands.
  ASSERT_EQ(list.commands().size(), 3u);
  const pc::DrawCommand& first = list.commands()[0];
  // Three quads of 4 vertices and 6 indices each.
  EXPECT_EQ(first.vertexCount, 12u);
  EXPECT_EQ(first.indexCount, 18u);
  // Vertices of all batches share one array, so the second batch starts right after the first
  // one's 12.
  EXPECT_EQ(list.commands()[1].firstVertex, 12u);
  EXPECT_EQ(list.commands()[2].blend, pc::BlendMode::Additive);
  for (const auto& c : list.commands()) {
    // Indices are relative to the batch's firstVertex, so each must stay below that batch's own
    // vertexCount; an index counted from the start of the whole list would break this in the later
    // batches.
    for (uint32_t i = 0; i < c.indexCount; ++i) {
      EXPECT_LT(static_cast<uint32_t>(list.indices()[c.firstIndex + i]), c.vertexCount);
    }
  }
  // The first quad uses indices 0 to 5 and vertices 0 to 3, so entry 6 opens the second quad at
  // vertex 4.
  EXPECT_EQ(list.indices()[first.firstIndex + 6], 4) << "the second quad counts from its batch";
}

TEST(RenderDrawList, ClippingNodeBracketsStencilAndContent) {
  pc::test::Harness h(pc::test::renderFixtures());
  auto* clip = pc::ClippingNode::create(pc::Sprite::create("spark.png"));
  clip->setInverted(true);
  clip->setAlphaThreshold(0.5f);
  clip->addChild(pc::Sprite::create("white.png"));
  pc::DrawList list;
  drawInto(clip, list);
  // The first Triangles is the stencil sprite and the second the child; BeginContent separates
  // them, and EndClip closes the bracket.
  EXPECT_EQ(kinds(list), (std::vector<Kind>{Kind::BeginStencil, Kind::Triangles, Kind::BeginContent,
                                            Kind::Triangles, Kind::EndClip}));
  EXPECT_TRUE(list.commands()[0].stencil.inverted);
  EXPECT_FLOAT_EQ(list.commands()[0].stencil.alphaThreshold, 0.5f);

  // A hidden clip must leave out its bracket commands too, not just the triangles. A second list
  // is used because the first still holds the visible pass.
  clip->setVisible(false);
  pc::DrawList hidden;
  drawInto(clip, hidden);
  EXPECT_TRUE(hidden.commands().empty());
}

// A quad pushed as a clip cuts what is added: a 20 px square under a diamond of the same centre
// keeps only the part inside, its texture coordinates following the cut.
TEST(RenderDrawList, ClipQuadCutsTrianglesAndInterpolatesAlongTheCut) {
  const pc::Vertex square[4] = {{0, 20, 255, 255, 255, 255, 0, 1},
                                {20, 20, 255, 255, 255, 255, 1, 1},
                                {20, 0, 255, 255, 255, 255, 1, 0},
                                {0, 0, 255, 255, 255, 255, 0, 0}};
  pc::DrawList list;
  list.pushClipQuad({pc::Vec2{10, -4}, pc::Vec2{24, 10}, pc::Vec2{10, 24}, pc::Vec2{-4, 10}});
  list.addQuad(7, pc::BlendMode::Alpha, square);
  ASSERT_EQ(kinds(list), std::vector<Kind>{Kind::Triangles});
  ASSERT_GT(list.vertices().size(), 4u) << "the square's corners were cut off";
  for (const pc::Vertex& v : list.vertices()) {
    EXPECT_LE(std::abs(v.x - 10) + std::abs(v.y - 10), 14.01f) << v.x << "," << v.y;
    EXPECT_NEAR(v.u, v.x / 20, 1e-4f);
    EXPECT_NEAR(v.v, v.y / 20, 1e-4f);
  }

  list.pushClipQuad({pc::Vec2{0, 0}, pc::Vec2{5, 5}, pc::Vec2{10, 10}, pc::Vec2{15, 15}});
  list.addQuad(8, pc::BlendMode::Alpha, square);
  EXPECT_EQ(list.commands().size(), 1u) << "a quad without area hides everything";
  list.popClipQuad();
  list.popClipQuad();
  list.addQuad(8, pc::BlendMode::Alpha, square);
  EXPECT_EQ(list.commands().back().vertexCount, 4u) << "popped: drawn whole";
}

// A clipping node whose stencil is a turned picture that is opaque everywhere cuts its content to
// the picture's outline, with no clip for the renderer; a picture with transparent pixels (or an
// inverted clip) still goes to the renderer as a stencil.
TEST(RenderDrawList, ClippingNodeWithAStencilCountingEverywhereCutsItsContent) {
  struct Case {
    const char* stencil;
    bool inverted;
    bool cut;
  };
  for (const Case& c :
       {Case{"white.png", false, true}, Case{"white.png", true, false}, Case{"mask.png", false, false}}) {
    pc::test::HarnessOptions o = pc::test::renderFixtures();
    o.screenshots = true;  // a drawing backend: the pictures' pixels are at hand
    pc::test::Harness h(o);
    auto* stencil = pc::Sprite::create(c.stencil);
    stencil->setRotation(30);
    auto* clip = pc::ClippingNode::create(stencil);
    clip->setInverted(c.inverted);
    clip->setAlphaThreshold(0);
    clip->addChild(pc::Sprite::create("white.png"));
    pc::DrawList list;
    drawInto(clip, list);
    const std::string label = std::string(c.stencil) + (c.inverted ? " inverted" : "");
    if (c.cut) {
      EXPECT_EQ(kinds(list), std::vector<Kind>{Kind::Triangles}) << label;
    } else {
      EXPECT_EQ(list.commands().front().kind, Kind::BeginStencil) << label;
    }
  }
}

}  // namespace
