/*
 * Collects drawing in three growing arrays: vertices, indices and the commands that refer to
 * ranges of them. Consecutive triangles with the same texture and blend mode are merged into one
 * command, while stencil and clip markers sit between them in call order.
 */
#include "engine/render/DrawList.h"

#include <cassert>

namespace pc {

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void DrawList::addTriangles(TextureHandle texture, BlendMode blend, const Vertex* vertices,
                            uint32_t vertexCount, const int* indices, uint32_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  const auto base = static_cast<uint32_t>(vertices_.size());
  DrawCommand* batch = commands_.empty() ? nullptr : &commands_.back();
  // Only the last command can be extended, so a marker in between starts a new batch and keeps
  // clipped and unclipped triangles apart.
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
  // Indices count from the batch's first vertex, not from the start of the array: with a batch
  // starting at vertex 8 and base 12, the offset is 4 and index 2 is stored as 6.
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

void DrawList::pushMarker(DrawCommand::Kind kind) {
  DrawCommand c;
  c.kind = kind;
  commands_.push_back(c);
}

}  // namespace pc
