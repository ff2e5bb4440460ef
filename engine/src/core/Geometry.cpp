/*
 * Computes vector length and composes and inverts 2D affine maps, with x' = a*x + c*y + tx.
 */
#include "engine/core/Geometry.h"

#include <cassert>
#include <cmath>

namespace pc {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

// Applies this map first, then outer: scale 2 then shift 10 takes x = 3 to 16, not 26.
Affine Affine::then(const Affine& outer) const {
  const Affine& o = outer;
  return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
          o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, 0, 0};  // a node scaled to zero maps everything to its origin
  const float k = 1.0f / det;
  // Undoes the shift after unscaling: scale 2 with tx = 10 gives scale 0.5 with tx = -5.
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace pc
