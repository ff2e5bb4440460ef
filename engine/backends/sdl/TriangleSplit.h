// Cuts triangles for SDL's software renderer into pieces it draws with the right picture.
//
// SDL's software renderer maps textures wrongly across very large triangles (a full-screen
// background shows a seam along its diagonal and a shifted half). Cutting every triangle whose
// on-screen extent exceeds a limit into four at its edge midpoints, recursively, keeps each piece
// small; position, colour and texture coordinates are interpolated linearly, which is exact for
// the affine mapping of a triangle.
//
// It also takes two triangles that share a diagonal and form an axis-aligned rectangle on screen
// and in the texture for a plain rectangle copy, which cannot turn the picture: a sprite turned
// exactly 90 or 270 degrees comes out upright, squeezed into its box. Such "turned" triangles (the
// texture's u running along screen y and v along screen x) are halved through the midpoint of
// their longest side, so no two neighbours form a rectangle any more.
#pragma once

#include <SDL.h>

#include <vector>

namespace pc {

// True when some triangle of the indexed list is wider or taller than `maxExtent` pixels.
bool hasLargeTriangle(const SDL_Vertex* vertices, const int* indices, int indexCount, float maxExtent);

// True when some triangle of the indexed list maps the texture turned a quarter (see above).
bool hasTurnedTriangle(const SDL_Vertex* vertices, const int* indices, int indexCount);

// Appends the triangles of the indexed list to `out` as a plain (non-indexed) triangle list,
// with every triangle no wider and no taller than `maxExtent` pixels and every turned piece
// halved. Pieces wholly outside `visible` (the output) are left out, so a hugely scaled picture
// costs only what shows; cutting stops 8 levels deep, and a triangle with a non-finite corner
// cannot be drawn and is dropped.
void splitForSoftware(const SDL_Vertex* vertices, const int* indices, int indexCount, float maxExtent,
                      const SDL_FRect& visible, std::vector<SDL_Vertex>& out);

}  // namespace pc
