/*
 * Collects triangles, stencil markers and their order into one list of commands over shared vertex
 * and index arrays. Triangles pass through the pushed clip quads, if there are any, and are then
 * appended, joining the last command when texture and blend mode agree. Clip quads cut geometry as
 * it is added and leave no command, while the stencil calls only record markers. Pushes and pops
 * must pair up around the content they clip.
 */
#include "engine/render/DrawList.h"

#include <cassert>
#include <cmath>

namespace pc {

namespace {
// Rounds to nearest, so halfway from 0 to 255 gives 128.
uint8_t mixChannel(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

// The point where the edge a -> b crosses the line, every attribute interpolated along it (the
// rasteriser interpolates them linearly too, so the cut changes nothing inside).
Vertex crossing(const Vertex& a, const Vertex& b, float t) {
  return {a.x + (b.x - a.x) * t,   a.y + (b.y - a.y) * t,   mixChannel(a.r, b.r, t), mixChannel(a.g, b.g, t),
          mixChannel(a.b, b.b, t), mixChannel(a.a, b.a, t), a.u + (b.u - a.u) * t,   a.v + (b.v - a.v) * t};
}
}  // namespace

// Clip quads go too, so one left pushed does not cut what is added next.
void DrawList::clear() {
  clipQuads_.clear();
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void DrawList::addTriangles(TextureHandle texture, BlendMode blend, const Vertex* vertices,
                            uint32_t vertexCount, const int* indices, uint32_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  if (clipQuads_.empty()) {
    addUnclipped(texture, blend, vertices, vertexCount, indices, indexCount);
  } else {
    addClipped(texture, blend, vertices, indices, indexCount);
  }
}

// Each triangle is cut by every edge of every pushed quad in turn (a convex polygon stays convex)
// and what is left goes in as a fan.
void DrawList::addClipped(TextureHandle texture, BlendMode blend, const Vertex* vertices, const int* indices,
                          uint32_t indexCount) {
  // A quad without area lets nothing through, whatever the other quads are.
  for (const ClipEdges& quad : clipQuads_)
    if (quad.empty) return;
  clippedVertices_.clear();
  clippedIndices_.clear();
  for (uint32_t t = 0; t + 2 < indexCount; t += 3) {
    polygon_.assign({vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]});
    for (const ClipEdges& quad : clipQuads_) {
      for (int e = 0; e < 4 && !polygon_.empty(); ++e) {
        // Zero on the edge's line, positive inside the quad, negative outside.
        const auto side = [&](const Vertex& v) {
          return quad.normal[e].x * v.x + quad.normal[e].y * v.y + quad.offset[e];
        };
        polygonNext_.clear();
        for (std::size_t i = 0; i < polygon_.size(); ++i) {
          const Vertex& a = polygon_[i];
          const Vertex& b = polygon_[(i + 1) % polygon_.size()];
          const float sa = side(a), sb = side(b);
          if (sa >= 0) polygonNext_.push_back(a);
          // One end is inside and the other outside, so sa - sb is never zero. With sa = 3 and sb
          // = -1 the cut lies at t = 3 / 4 of the way from a to b.
          if ((sa >= 0) != (sb >= 0)) polygonNext_.push_back(crossing(a, b, sa / (sa - sb)));
        }
        polygon_.swap(polygonNext_);
      }
    }
    if (polygon_.size() < 3) continue;
    const int first = static_cast<int>(clippedVertices_.size());
    clippedVertices_.insert(clippedVertices_.end(), polygon_.begin(), polygon_.end());
    // A polygon of 5 corners becomes (0,1,2), (0,2,3), (0,3,4), each counted from `first`.
    for (int i = 1; i + 1 < static_cast<int>(polygon_.size()); ++i)
      clippedIndices_.insert(clippedIndices_.end(), {first, first + i, first + i + 1});
  }
  addUnclipped(texture, blend, clippedVertices_.data(), static_cast<uint32_t>(clippedVertices_.size()),
               clippedIndices_.data(), static_cast<uint32_t>(clippedIndices_.size()));
}

// Indices come in counted from the start of `vertices`, which must not point into this list's own
// array, as that array grows here.
void DrawList::addUnclipped(TextureHandle texture, BlendMode blend, const Vertex* vertices,
                            uint32_t vertexCount, const int* indices, uint32_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  const auto base = static_cast<uint32_t>(vertices_.size());
  DrawCommand* batch = commands_.empty() ? nullptr : &commands_.back();
  // Only the last command can grow, which keeps its vertices and indices contiguous and the
  // drawing order intact. A marker in between therefore starts a new batch.
  if (!batch || batch->kind != DrawCommand::Kind::Triangles || batch->texture != texture ||
      batch->blend != blend) {
    DrawCommand fresh;
    fresh.kind = DrawCommand::Kind::Triangles;
    fresh.texture = texture;
    fresh.blend = blend;
    fresh.firstVertex = base;
    fresh.firstIndex = static_cast<uint32_t>(indices_.size());
    commands_.push_back(fresh);
    batch = &commands_.back();
  }
  // Stored indices count from the batch's first vertex. If the batch starts at 100 and the list
  // holds 104 vertices, the offset is 4 and index 2 is stored as 6.
  const int offset = static_cast<int>(base - batch->firstVertex);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  const std::size_t firstIndex = indices_.size();
  indices_.resize(firstIndex + indexCount);
  for (uint32_t i = 0; i < indexCount; ++i) {
    assert(indices[i] >= 0 && static_cast<uint32_t>(indices[i]) < vertexCount);
    indices_[firstIndex + i] = indices[i] + offset;
  }
  batch->vertexCount += vertexCount;
  batch->indexCount += indexCount;
}

// Corners go around the outline; the two triangles share the diagonal from 0 to 2.
void DrawList::addQuad(TextureHandle texture, BlendMode blend, const Vertex corners[4]) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  addTriangles(texture, blend, corners, 4, kQuad, 6);
}

void DrawList::beginStencil(StencilParams params) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::BeginStencil;
  c.stencil = params;
  commands_.push_back(c);
}

void DrawList::beginClippedContent() { pushMarker(DrawCommand::Kind::BeginContent); }

void DrawList::endClip() { pushMarker(DrawCommand::Kind::EndClip); }

// Turns the corners, given in order around a convex quad, into four edge tests. Either direction
// works, because the sign of the area flips the normals inward. For (0,0), (4,0), (4,2), (0,2) the
// sum is 16, the first normal is (0,4) with offset 0, and the point (1,1) scores 4, inside.
// Normals keep the edge's length, which cancels out in the crossing ratio.
void DrawList::pushClipQuad(const std::array<Vec2, 4>& corners) {
  float twiceArea = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  ClipEdges quad;
  quad.empty = std::abs(twiceArea) < 1e-6f;
  const float winding = twiceArea > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    // The inward normal of a -> b for this winding.
    quad.normal[i] = {-(b.y - a.y) * winding, (b.x - a.x) * winding};
    quad.offset[i] = -(quad.normal[i].x * a.x + quad.normal[i].y * a.y);
  }
  // Pushed even when empty, so that the matching pop removes this quad and not an outer one.
  clipQuads_.push_back(quad);
}

void DrawList::popClipQuad() {
  if (!clipQuads_.empty()) clipQuads_.pop_back();
}

void DrawList::pushMarker(DrawCommand::Kind kind) {
  DrawCommand c;
  c.kind = kind;
  commands_.push_back(c);
}

}  // namespace pc
