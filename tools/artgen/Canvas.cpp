/*
 * Draws the shared shapes, shading, faces and text on a Cairo context, whose current path and
 * source are the state that passes between calls. Path builders replace the current path, the fill
 * helpers paint it and keep it, and outline strokes and clears it, so a shape is built, filled,
 * then outlined. The soft blots go through one gradient helper and consume the path they build.
 * Distance-field art skips paths and is computed pixel by pixel into a temporary image.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr const char* kFace = "Comfortaa";
}  // namespace

Rgb Rgb::lighter(double amount) const { return mix(*this, palette::white, amount); }
Rgb Rgb::darker(double amount) const { return mix(*this, Rgb{0, 0, 0}, amount); }

// Interpolates linearly without clamping: t = 0 gives a, t = 1 gives b, and values outside that
// range overshoot the two colours.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb petColour(int type) {
  switch (type) {
    case 1:
      return hex(0x5ccf4a);  // frog green
    case 2:
      return hex(0xf2544b);  // cat red
    case 3:
      return hex(0xffd23a);  // chick yellow
    case 4:
      return hex(0xb07ce8);  // bunny purple
    case 5:
      return hex(0x4aa6f0);  // bear blue
    default:
      return palette::white;
  }
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The radius is capped at half the shorter side so opposite arcs cannot overlap: a 40 x 10 box
// asked for radius 8 gets 5 and becomes a pill. Cairo joins successive arcs with straight lines,
// which supplies the four sides.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  radius = std::fmin(radius, std::fmin(w, h) / 2);
  cairo_new_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  // The scale applies only while the unit circle is being added. Restoring it keeps the path but
  // lets a later stroke have even width all round. Both radii must be non-zero, since Cairo puts
  // the context into an error state on a scale of 0.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double radius = (i % 2 == 0) ? outer : inner;
    // Vertices alternate between the two radii, half a point's angle apart: 4 points give 8
    // vertices at 45 degree steps. With y pointing down, the -kPi / 2 puts the first outer tip
    // straight up; turn is in radians.
    double angle = turn - kPi / 2 + i * kPi / points;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + s);
  cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.8, cy - s * 1.3, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s);
  cairo_close_path(cr);
}

void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, const double* scales, int count) {
  auto point = [&](int i, double& x, double& y) {
    // Wraps neighbours round the closed loop. C++ keeps the sign of a negative remainder, hence
    // the added count: with 8 points, i = -1 gives 7 and i = 9 gives 1. The count must be above 0.
    int k = (i % count + count) % count;
    double a = 2 * kPi * k / count;
    x = cx + rx * scales[k] * std::cos(a);
    y = cy + ry * scales[k] * std::sin(a);
  };
  cairo_new_path(cr);
  double x0, y0;
  point(0, x0, y0);
  cairo_move_to(cr, x0, y0);
  // Catmull-Rom through the points, as Bezier segments.
  for (int i = 0; i < count; ++i) {
    double xa, ya, xb, yb, xc, yc, xd, yd;
    point(i - 1, xa, ya);
    point(i, xb, yb);
    point(i + 1, xc, yc);
    point(i + 2, xd, yd);
    // Each control point lies a sixth of the way along the chord between its end point's two
    // neighbours. Adjoining segments share that direction, so the outline has no kink where they
    // meet.
    cairo_curve_to(cr, xb + (xc - xa) / 6, yb + (yc - ya) / 6, xc - (xd - xb) / 6, yc - (yd - yb) / 6, xc,
                   yc);
  }
  cairo_close_path(cr);
}

double noise(unsigned seed) {
  uint32_t h = seed * 0x9e3779b9u + 0x7f4a7c15u;
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  // Keeps the top 24 bits of the hash and divides by 2 to the 24th, so the largest result stays
  // just below 1.
  return (h >> 8) / double(1u << 24);
}

void fillFlat(cairo_t* cr, Rgb colour, double alpha) {
  setColour(cr, colour, alpha);
  cairo_fill_preserve(cr);
}

void fillRadial(cairo_t* cr, double cx, double cy, double radius, Rgb inner, Rgb outer, double alpha) {
  // The gradient's end colour continues past the radius, so a path reaching further out is still
  // filled. The context takes its own reference to the pattern, which is why ours can be dropped
  // right after the fill.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void fillVertical(cairo_t* cr, double top, double bottom, Rgb topColour, Rgb bottomColour, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, topColour.r, topColour.g, topColour.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottomColour.r, bottomColour.g, bottomColour.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, double width, Rgb colour, double alpha) {
  setColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void body(cairo_t* cr, Rgb base, double cx, double cy, double radius) {
  // Lit from the upper left: the light centre sits up and left of the shape's centre.
  fillRadial(cr, cx - radius * 0.35, cy - radius * 0.4, radius * 1.5, base.lighter(0.45), base.darker(0.12));
  outline(cr);
}

void raisedDisc(cairo_t* cr, double cx, double cy, double r, double drop, Rgb colour) {
  // The lip goes down first, so the face covers all of it but the crescent showing below.
  ellipsePath(cr, cx, cy + drop, r, r);
  fillFlat(cr, colour.darker(0.35));
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy - 1, r - 1, r - 1);
  body(cr, colour, cx, cy - 1, r);
}

namespace {

// Fills an ellipse with a radial gradient from `colour` at `alpha` in the middle to clear at
// the rim; `middle` sets how far out the colour stays strong.
void radialBlot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb colour, double alpha,
                double middle) {
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
  // At the fraction middle of the way out, 70% of the alpha is left; it then falls to 0 at the
  // rim, so the blot has no visible edge.
  cairo_pattern_add_color_stop_rgba(p, middle, colour.r, colour.g, colour.b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_matrix_t m;  // maps the unit circle onto the ellipse
  cairo_matrix_init_translate(&m, cx, cy);
  cairo_matrix_scale(&m, rx, ry);
  // Cairo wants the map from drawing space to pattern space, the reverse of the one just built.
  // Inverted, the rim point (cx + rx, cy) lands on (1, 0), where the gradient is clear. A zero
  // radius would leave nothing to invert.
  cairo_matrix_invert(&m);
  cairo_pattern_set_matrix(p, &m);
  ellipsePath(cr, cx, cy, rx, ry);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  radialBlot(cr, cx, cy, rx, ry, palette::white, alpha, 0.4);
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  radialBlot(cr, cx, cy, rx, ry, hex(0x3a2418), alpha, 0.5);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
  radialBlot(cr, cx, cy, radius, radius, colour, alpha, 0.5);
}

void openEye(cairo_t* cr, double cx, double cy, double radius) {
  ellipsePath(cr, cx, cy, radius * 0.86, radius);
  fillFlat(cr, palette::white);
  outline(cr, 2.5);
  // The iris sits low and inward so the pet seems to look at the player.
  double ir = radius * 0.62;
  ellipsePath(cr, cx, cy + radius * 0.18, ir * 0.9, ir);
  fillRadial(cr, cx, cy + radius * 0.3, ir, hex(0x5a3a2a), hex(0x1e120c));
  cairo_new_path(cr);
  ellipsePath(cr, cx - ir * 0.35, cy - ir * 0.05, ir * 0.38, ir * 0.42);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  ellipsePath(cr, cx + ir * 0.35, cy + ir * 0.55, ir * 0.16, ir * 0.16);
  fillFlat(cr, palette::white, 0.9);
  // Fills keep their path, so without this the last catch-light would stay behind for the next
  // call to draw on.
  cairo_new_path(cr);
}

void happyEye(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_path(cr);
  // The ends sit 0.35 radius below cy and the curve peaks 0.475 radius above it: for radius 10,
  // 3.5 below and 4.75 above.
  cairo_move_to(cr, cx - radius, cy + radius * 0.35);
  cairo_curve_to(cr, cx - radius * 0.6, cy - radius * 0.75, cx + radius * 0.6, cy - radius * 0.75,
                 cx + radius, cy + radius * 0.35);
  outline(cr, 4.2);
}

void cheek(cairo_t* cr, double cx, double cy, double radius, double alpha) {
  radialBlot(cr, cx, cy, radius, radius * 0.7, palette::blush, alpha, 0.5);
}

void smile(cairo_t* cr, double cx, double cy, double width) {
  double h = width * 0.45;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - width / 2, cy);
  // Two mirrored curves meet in a raised cusp at the middle: for width 20, h is 9 and the cusp
  // lies 1.8 below the corners.
  cairo_curve_to(cr, cx - width / 4, cy + h, cx, cy + h, cx, cy + h * 0.2);
  cairo_curve_to(cr, cx, cy + h, cx + width / 4, cy + h, cx + width / 2, cy);
  outline(cr, 2.6);
}

void openMouth(cairo_t* cr, double cx, double cy, double width, double height) {
  // Built twice, because clipping consumes the path and the tongue then replaces it.
  auto path = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - width / 2, cy);
    cairo_curve_to(cr, cx - width / 2, cy + height * 1.3, cx + width / 2, cy + height * 1.3, cx + width / 2,
                   cy);
    cairo_close_path(cr);
  };
  path();
  fillFlat(cr, palette::mouth);
  cairo_save(cr);
  // The tongue reaches 1.45 heights down but the mouth only 0.975, so the clip trims it to the
  // lip. It is lifted before the outline, which would otherwise lose its outer half.
  cairo_clip(cr);
  ellipsePath(cr, cx, cy + height * 1.0, width * 0.32, height * 0.45);
  fillFlat(cr, palette::tongue);
  cairo_restore(cr);
  path();
  outline(cr, 2.6);
}

void paintPixels(cairo_t* cr, int width, int height, const std::function<Rgba(double x, double y)>& shade) {
  cairo_surface_t* block = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(block);
  unsigned char* data = cairo_image_surface_get_data(block);
  const int stride = cairo_image_surface_get_stride(block);
  auto channel = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by the stride in bytes, which Cairo chooses and which may exceed width * 4.
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      Rgba p = shade(x + 0.5, y + 0.5);
      double a = std::clamp(p.alpha, 0.0, 1.0);
      // ARGB32 holds colours already multiplied by alpha, one native 32-bit word per pixel: white
      // at alpha 0.5 becomes 0x80808080.
      row[x] = channel(a) << 24 | channel(p.colour.r * a) << 16 | channel(p.colour.g * a) << 8 |
               channel(p.colour.b * a);
    }
  }
  // Cairo must be told that the pixels were changed behind its back before the surface is used as
  // a source.
  cairo_surface_mark_dirty(block);
  cairo_set_source_surface(cr, block, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(block);
}

void twinkle(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
  starPath(cr, cx, cy, radius, radius * 0.28, 4);
  fillFlat(cr, colour, alpha);
  cairo_new_path(cr);
}

void useTextFace(cairo_t* cr, double size) {
  cairo_select_font_face(cr, kFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

void outlinedText(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth, Rgb top,
                  Rgb bottom, double rim, double thicken) {
  useTextFace(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  if (e.width > maxWidth) {
    // Text width grows roughly in step with size, so size 40 measuring 300 against a limit of 200
    // drops to about 26.7. The extents are measured again because centring and shading use them.
    useTextFace(cr, size * maxWidth / e.width);
    cairo_text_extents(cr, text, &e);
  }
  cairo_new_path(cr);
  // Centres the visible ink, not the advance or baseline: with a bearing of 2 and width 40 the pen
  // starts at cx - 22 and the ink runs from cx - 20 to cx + 20.
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_text_path(cr, text);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, rim);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Half the rim's width falls inside the letters and is covered by the fill that follows, so
  // filling first would thin the face.
  cairo_stroke_preserve(cr);
  fillVertical(cr, cy - e.height / 2, cy + e.height / 2, top, bottom);
  if (thicken > 0) {
    // This stroke covers part of the rim, so thicken must stay below rim for ink to show: a rim of
    // 8 with thicken 2 leaves 3 pixels outside the face.
    cairo_set_line_width(cr, thicken);  // the source is still the face's shading
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

}  // namespace artgen
