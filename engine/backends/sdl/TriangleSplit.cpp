#include "sdl/TriangleSplit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pc {
namespace {

// 4^8 pieces at most per triangle: pieces of 256 px for extents up to 65536 px.
constexpr int kMaxDepth = 8;

bool isFinite(const SDL_Vertex& v) { return std::isfinite(v.position.x) && std::isfinite(v.position.y); }

bool isOutside(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_FRect& visible) {
  const auto [minX, maxX] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [minY, maxY] = std::minmax({a.position.y, b.position.y, c.position.y});
  return maxX < visible.x || minX > visible.x + visible.w || maxY < visible.y || minY > visible.y + visible.h;
}

bool isLarge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float maxExtent) {
  const auto [minX, maxX] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [minY, maxY] = std::minmax({a.position.y, b.position.y, c.position.y});
  return maxX - minX > maxExtent || maxY - minY > maxExtent;
}

uint8_t mid(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a + b + 1) / 2); }

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  SDL_Vertex m;
  m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
  m.color = {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)};
  m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
  return m;
}

void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float maxExtent,
           const SDL_FRect& visible, int depth, std::vector<SDL_Vertex>& out) {
  if (isOutside(a, b, c, visible)) return;
  if (depth == kMaxDepth || !isLarge(a, b, c, maxExtent)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  split(a, ab, ca, maxExtent, visible, depth + 1, out);
  split(ab, b, bc, maxExtent, visible, depth + 1, out);
  split(ca, bc, c, maxExtent, visible, depth + 1, out);
  split(ab, bc, ca, maxExtent, visible, depth + 1, out);
}

}  // namespace

bool hasLargeTriangle(const SDL_Vertex* vertices, const int* indices, int indexCount, float maxExtent) {
  for (int i = 0; i + 2 < indexCount; i += 3)
    if (isLarge(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], maxExtent))
      return true;
  return false;
}

void splitLargeTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, float maxExtent,
                         const SDL_FRect& visible, std::vector<SDL_Vertex>& out) {
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    if (isFinite(a) && isFinite(b) && isFinite(c)) split(a, b, c, maxExtent, visible, 0, out);
  }
}

}  // namespace pc
