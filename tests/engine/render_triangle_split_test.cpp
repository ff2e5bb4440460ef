// Triangles are cut for SDL's software renderer: the pieces must cover exactly the original
// triangle and carry the same texture mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sdl/TriangleSplit.h"

namespace pc {
namespace {

float area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (c.position.x - a.position.x) * (b.position.y - a.position.y)) *
         0.5f;
}

SDL_Vertex vertex(float x, float y, float u, float v) { return {{x, y}, {255, 255, 255, 255}, {u, v}}; }

constexpr SDL_FRect kScreen{0, 0, 720, 1280};

TEST(TriangleSplit, PiecesAreSmallCoverTheQuadAndKeepTheMapping) {
  // A full-screen background quad: bottom-left, bottom-right, top-right, top-left.
  const SDL_Vertex quad[4] = {vertex(0, 1280, 0, 1), vertex(720, 1280, 1, 1), vertex(720, 0, 1, 0),
                              vertex(0, 0, 0, 0)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  ASSERT_TRUE(hasLargeTriangle(quad, indices, 6, 256));

  std::vector<SDL_Vertex> pieces;
  splitForSoftware(quad, indices, 6, 256, kScreen, pieces);
  ASSERT_EQ(pieces.size() % 3, 0u);
  float total = 0;
  for (std::size_t i = 0; i < pieces.size(); i += 3) {
    total += area(pieces[i], pieces[i + 1], pieces[i + 2]);
    for (std::size_t k = i; k < i + 3; ++k) {
      // The quad maps x to u and y to v linearly: every new corner must sit on that map.
      EXPECT_NEAR(pieces[k].tex_coord.x, pieces[k].position.x / 720, 1e-5);
      EXPECT_NEAR(pieces[k].tex_coord.y, pieces[k].position.y / 1280, 1e-5);
    }
  }
  EXPECT_NEAR(total, 720.0f * 1280.0f, 1.0f);
  const int smallIndices[3] = {0, 1, 2};
  EXPECT_FALSE(hasLargeTriangle(pieces.data(), smallIndices, 3, 256));
}

TEST(TriangleSplit, SmallTrianglesPassUnchanged) {
  const SDL_Vertex tri[3] = {vertex(10, 10, 0, 0), vertex(110, 10, 1, 0), vertex(10, 110, 0, 1)};
  const int indices[3] = {0, 1, 2};
  EXPECT_FALSE(hasLargeTriangle(tri, indices, 3, 256));
  std::vector<SDL_Vertex> out;
  splitForSoftware(tri, indices, 3, 256, kScreen, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1].position.x, 110);
}

// A quad turned a quarter (u along screen y) is halved so no two of its pieces form a rectangle;
// the same quad upright passes as it is. Either way the pieces cover it with the same mapping.
TEST(TriangleSplit, TurnedQuadsAreHalvedUprightOnesAreNot) {
  const SDL_Vertex upright[4] = {vertex(0, 40, 0, 1), vertex(100, 40, 1, 1), vertex(100, 0, 1, 0),
                                 vertex(0, 0, 0, 0)};
  const SDL_Vertex turned[4] = {vertex(40, 0, 0, 1), vertex(40, 100, 1, 1), vertex(0, 100, 1, 0),
                                vertex(0, 0, 0, 0)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  EXPECT_FALSE(hasTurnedTriangle(upright, indices, 6));
  ASSERT_TRUE(hasTurnedTriangle(turned, indices, 6));

  std::vector<SDL_Vertex> out;
  splitForSoftware(upright, indices, 6, 256, kScreen, out);
  EXPECT_EQ(out.size(), 6u);
  out.clear();
  splitForSoftware(turned, indices, 6, 256, kScreen, out);
  ASSERT_EQ(out.size(), 12u);
  float total = 0;
  for (std::size_t i = 0; i < out.size(); i += 3) {
    total += area(out[i], out[i + 1], out[i + 2]);
    for (std::size_t k = i; k < i + 3; ++k) {
      EXPECT_NEAR(out[k].tex_coord.x, out[k].position.y / 100, 1e-5);
      EXPECT_NEAR(out[k].tex_coord.y, out[k].position.x / 40, 1e-5);
    }
  }
  EXPECT_NEAR(total, 4000.0f, 0.01f);
}

// A picture scaled far past the screen is cut only where it shows, and a triangle with an
// infinite corner (a degenerate transform) is dropped instead of being cut without end.
TEST(TriangleSplit, HugeAndInfiniteTrianglesStayBounded) {
  const float huge = 256.0f * (1 << 20);
  const SDL_Vertex tris[6] = {vertex(-huge, -huge, 0, 0), vertex(huge, -huge, 1, 0),
                              vertex(-huge, huge, 0, 1),  vertex(0, 0, 0, 0),
                              vertex(INFINITY, 0, 1, 0),  vertex(0, 100, 0, 1)};
  const int indices[6] = {0, 1, 2, 3, 4, 5};
  std::vector<SDL_Vertex> out;
  splitForSoftware(tris, indices, 6, 256, kScreen, out);
  ASSERT_FALSE(out.empty());
  EXPECT_LT(out.size(), 3u * 4096);
  float covered = 0;
  for (std::size_t i = 0; i < out.size(); i += 3) {
    for (std::size_t k = i; k < i + 3; ++k) ASSERT_TRUE(std::isfinite(out[k].position.x));
    covered += area(out[i], out[i + 1], out[i + 2]);
  }
  EXPECT_GE(covered, 720.0f * 1280.0f);  // the screen is still covered
}

}  // namespace
}  // namespace pc
