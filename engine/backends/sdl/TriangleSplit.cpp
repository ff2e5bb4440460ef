/*
 * Rewrites an indexed triangle list into smaller triangles that SDL's software renderer can map
 * correctly. Two scans tell a caller whether a list holds a large or a turned triangle;
 * splitForSoftware() does the cutting. Each triangle with finite corners goes through split(),
 * which discards what lies outside the visible area and quarters what is too large, then through
 * emit(), which halves turned pieces. The functions keep no state between calls, and results are
 * appended to the caller's vector.
 */
#include "sdl/TriangleSplit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pc {
namespace {

// 4^8 pieces at most per triangle: pieces of 256 px for extents up to 65536 px.
constexpr int kMaxDepth = 8;

// Checked before any cutting, because midpoints of an infinite corner stay infinite and the pieces
// would never become small. Texture coordinates are not examined.
bool isFinite(const SDL_Vertex& v) { return std::isfinite(v.position.x) && std::isfinite(v.position.y); }

// Compares bounding boxes only, so a triangle that misses the area diagonally may be kept, as is
// one that just touches the edge.
bool isOutside(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_FRect& visible) {
  const auto [minX, maxX] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [minY, maxY] = std::minmax({a.position.y, b.position.y, c.position.y});
  return maxX < visible.x || minX > visible.x + visible.w || maxY < visible.y || minY > visible.y + visible.h;
}

// An extent exactly equal to the limit is not large: 256 against 256 stays whole.
bool isLarge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float maxExtent) {
  const auto [minX, maxX] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [minY, maxY] = std::minmax({a.position.y, b.position.y, c.position.y});
  return maxX - minX > maxExtent || maxY - minY > maxExtent;
}

// The texture's u depends on screen y only and v on screen x only: the mapping's derivatives
// (scaled by the triangle's doubled area) du/dx and dv/dy vanish while du/dy and dv/dx do not.
bool isTurned(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const float x1 = b.position.x - a.position.x, y1 = b.position.y - a.position.y;
  const float x2 = c.position.x - a.position.x, y2 = c.position.y - a.position.y;
  const float u1 = b.tex_coord.x - a.tex_coord.x, u2 = c.tex_coord.x - a.tex_coord.x;
  const float v1 = b.tex_coord.y - a.tex_coord.y, v2 = c.tex_coord.y - a.tex_coord.y;
  // Take corners (0,0), (0,100), (50,0) with texture coordinates (0,0), (1,0), (0,1): uAlongX and
  // vAlongY are 0, uAlongY is -50 and vAlongX is -100, so the triangle is turned.
  const float uAlongX = u1 * y2 - u2 * y1, uAlongY = u2 * x1 - u1 * x2;
  const float vAlongX = v1 * y2 - v2 * y1, vAlongY = v2 * x1 - v1 * x2;
  constexpr float kTolerance = 1e-4f;
  // The tolerance is relative, so triangle size does not matter. The tests against zero exclude
  // triangles with constant texture coordinates, where all four terms vanish.
  return uAlongY != 0 && vAlongX != 0 && std::fabs(uAlongX) <= kTolerance * std::fabs(uAlongY) &&
         std::fabs(vAlongY) <= kTolerance * std::fabs(vAlongX);
}

// Left squared because emit() only compares lengths with each other.
float lengthSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
  const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
  return dx * dx + dy * dy;
}

// The sum is computed as int, so it cannot overflow; halves round up, making the middle of 0 and
// 255 equal 128.
uint8_t mid(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a + b + 1) / 2); }

// Swapping the two ends gives the same vertex, so triangles sharing an edge agree on its midpoint.
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  SDL_Vertex m;
  m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
  m.color = {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)};
  m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
  return m;
}

// Appends the triangle, halved through its longest side when it is turned.
void emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out) {
  if (!isTurned(a, b, c)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  const float ab = lengthSquared(a, b), bc = lengthSquared(b, c), ca = lengthSquared(c, a);
  // For the right-angled half of a rectangle the longest side is the diagonal. Each branch lists
  // its two pieces in the winding of the original, and ties go to the earlier side.
  if (ab >= bc && ab >= ca) {
    const SDL_Vertex m = midpoint(a, b);
    out.insert(out.end(), {a, m, c, m, b, c});
  } else if (bc >= ca) {
    const SDL_Vertex m = midpoint(b, c);
    out.insert(out.end(), {b, m, a, m, c, a});
  } else {
    const SDL_Vertex m = midpoint(c, a);
    out.insert(out.end(), {c, m, b, m, a, b});
  }
}

void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float maxExtent,
           const SDL_FRect& visible, int depth, std::vector<SDL_Vertex>& out) {
  // Tested at every level, so a whole branch of pieces ends as soon as its parent is out of view.
  if (isOutside(a, b, c, visible)) return;
  // Each level halves the extent: 1024 pixels with a limit of 256 stops at depth 2 with up to 16
  // pieces. At the depth limit a piece is emitted even if still too large.
  if (depth == kMaxDepth || !isLarge(a, b, c, maxExtent)) {
    emit(a, b, c, out);
    return;
  }
  // Three pieces keep one original corner each and the fourth is the middle; all retain the
  // winding.
  const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  split(a, ab, ca, maxExtent, visible, depth + 1, out);
  split(ab, b, bc, maxExtent, visible, depth + 1, out);
  split(ca, bc, c, maxExtent, visible, depth + 1, out);
  split(ab, bc, ca, maxExtent, visible, depth + 1, out);
}

}  // namespace

bool hasLargeTriangle(const SDL_Vertex* vertices, const int* indices, int indexCount, float maxExtent) {
  // Here and in the loops below, one or two leftover indices at the end are ignored.
  for (int i = 0; i + 2 < indexCount; i += 3)
    if (isLarge(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], maxExtent))
      return true;
  return false;
}

bool hasTurnedTriangle(const SDL_Vertex* vertices, const int* indices, int indexCount) {
  for (int i = 0; i + 2 < indexCount; i += 3)
    if (isTurned(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]])) return true;
  return false;
}

// `out` must not be the vector that holds `vertices`: appending may move its storage while corners
// are still being read. Indices are used unchecked and must lie within `vertices`.
void splitForSoftware(const SDL_Vertex* vertices, const int* indices, int indexCount, float maxExtent,
                      const SDL_FRect& visible, std::vector<SDL_Vertex>& out) {
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    if (isFinite(a) && isFinite(b) && isFinite(c)) split(a, b, c, maxExtent, visible, 0, out);
  }
}

}  // namespace pc
