// DrawList: what one frame draws, built by visiting the scene and handed to the renderer.
//
// Vertices are in window pixels (origin top-left, y down) with a vertex colour and texture
// coordinates, laid out exactly like SDL_Vertex so a backend can submit them without copying.
// Consecutive triangles with the same texture and blend mode are merged into one batch.
// Clipping is a bracket: beginStencil(), the stencil's triangles, beginClippedContent(), the
// content's triangles, endClip(); clips nest. A clip to a convex quad needs no stencil: between
// pushClipQuad() and popClipQuad() every triangle added is cut to the quad on the way in.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace pc {

using TextureHandle = uint32_t;  // 0 = untextured (solid colour)

struct Vertex {
  float x, y;          // window pixels
  uint8_t r, g, b, a;  // straight (not premultiplied) colour
  float u, v;          // texture coordinates 0..1
};

enum class BlendMode : uint8_t { Alpha, Additive };

struct StencilParams {
  float alphaThreshold = 1;  // stencil pixels with alpha above this count (1 = every drawn pixel)
  bool inverted = false;     // true: content shows where the stencil is NOT
};

struct DrawCommand {
  enum class Kind : uint8_t { Triangles, BeginStencil, BeginContent, EndClip } kind = Kind::Triangles;
  TextureHandle texture = 0;
  BlendMode blend = BlendMode::Alpha;
  // The batch's vertices are vertices()[firstVertex .. firstVertex + vertexCount); its indices,
  // indices()[firstIndex .. firstIndex + indexCount), count from firstVertex, so a backend
  // submits both ranges as they are.
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
  StencilParams stencil;  // for BeginStencil
};

class DrawList {
 public:
  void clear();
  // Appends a textured quad given its four corners in window pixels (bottom-left, bottom-right,
  // top-right, top-left of the source rectangle) and their texture coordinates.
  void addQuad(TextureHandle texture, BlendMode blend, const Vertex corners[4]);
  void addTriangles(TextureHandle texture, BlendMode blend, const Vertex* vertices, uint32_t vertexCount,
                    const int* indices, uint32_t indexCount);
  void beginStencil(StencilParams params);
  void beginClippedContent();
  void endClip();
  // Cuts what is added from now on to the convex quad `corners` (window pixels, either winding),
  // inside any quads already pushed; a quad without area hides everything.
  void pushClipQuad(const std::array<Vec2, 4>& corners);
  void popClipQuad();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  void pushMarker(DrawCommand::Kind kind);
  void addUnclipped(TextureHandle texture, BlendMode blend, const Vertex* vertices, uint32_t vertexCount,
                    const int* indices, uint32_t indexCount);
  void addClipped(TextureHandle texture, BlendMode blend, const Vertex* vertices, const int* indices,
                  uint32_t indexCount);
  // One pushed quad as four edges, each kept side given by a . p + c >= 0.
  struct ClipEdges {
    std::array<Vec2, 4> normal;
    std::array<float, 4> offset;
    bool empty = false;
  };
  std::vector<ClipEdges> clipQuads_;
  std::vector<Vertex> clippedVertices_, polygon_, polygonNext_;  // reused while clipping
  std::vector<int> clippedIndices_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawCommand> commands_;
};

}  // namespace pc
