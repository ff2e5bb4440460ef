// The draw list: batches merge by texture and blend, index ranges count from their batch, and
// clipping nodes bracket their content.
#include <gtest/gtest.h>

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

}  // namespace
