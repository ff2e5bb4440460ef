/*
 * Paints small cartoon shapes onto a cairo context, each from a few ellipses, pills or polygons
 * that are filled, outlined and often given a highlight. Coordinates are page points with y
 * growing downwards, and most dimensions are fractions of one size, so shapes scale as a whole.
 * Scenery that stands on the ground takes its foot as the position and builds upwards with
 * negative offsets, while clouds, flowers, ponds, buttons and icons are placed by their centre or
 * corner. Parts are painted back to front, because later ones hide the joints of earlier ones.
 */
#include "MapPaint.h"

#include <cmath>
#include <numbers>

namespace artgen::map {

namespace {
constexpr double kPi = std::numbers::pi;
}

void puffyCloud(cairo_t* cr, double cx, double cy, double size, double alpha) {
  // Each row is an offset and a radius, in units of size.
  const double puffs[][3] = {
      {-0.55, 0.1, 0.38}, {-0.2, -0.15, 0.5}, {0.25, -0.05, 0.45}, {0.6, 0.12, 0.32}, {0.0, 0.18, 0.4}};
  cairo_new_path(cr);
  for (const auto& p : puffs) {
    // Without a new sub-path cairo would draw a line from the end of one circle to the start of
    // the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + p[0] * size, cy + p[1] * size, p[2] * size, 0, 2 * kPi);
  }
  // Under the winding rule overlapping circles fill solid; the even-odd rule would leave holes
  // where two of them cross.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColour(cr, hex(0x9cc3e0), alpha);
  cairo_set_line_width(cr, 6);
  // Stroked before filling, so the fill covers the lines where puffs cross and half the stroke's
  // width, leaving about 3 points of rim outside.
  cairo_stroke_preserve(cr);
  fillVertical(cr, cy - size * 0.6, cy + size * 0.6, palette::white, hex(0xe3eff8), alpha);
  cairo_new_path(cr);
}

// For s = 100 the trunk runs from 55 above the foot to 5 below it, and the crown's top is 150
// above. fruit matters just when withFruit is set.
void roundTree(cairo_t* cr, double x, double y, double s, Rgb leaves, Rgb fruit, bool withFruit) {
  softShadow(cr, x, y + s * 0.05, s * 0.55, s * 0.14, 0.3);
  roundedRectPath(cr, x - s * 0.12, y - s * 0.55, s * 0.24, s * 0.6, 5);
  fillFlat(cr, palette::wood.darker(0.15));
  outline(cr, 3);
  const double puffs[][3] = {{0, -1.0, 0.5}, {-0.38, -0.72, 0.38}, {0.38, -0.72, 0.38}, {0, -0.6, 0.42}};
  for (const auto& p : puffs) {
    ellipsePath(cr, x + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s);
    // All puffs share one light centre instead of having their own, so the crown is shaded as a
    // single ball.
    fillRadial(cr, x - s * 0.2, y - s * 1.1, s * 1.2, leaves.lighter(0.25), leaves.darker(0.2));
    outline(cr, 3, leaves.darker(0.55));
  }
  gloss(cr, x - s * 0.15, y - s * 1.18, s * 0.2, s * 0.1, 0.4);
  if (!withFruit) return;
  const double dots[][2] = {{-0.3, -0.8}, {0.22, -1.05}, {0.35, -0.62}, {-0.05, -0.55}};
  for (const auto& d : dots) {
    ellipsePath(cr, x + d[0] * s, y + d[1] * s, s * 0.08, s * 0.08);
    fillFlat(cr, fruit);
    outline(cr, 2);
  }
}

void pineTree(cairo_t* cr, double x, double y, double s, Rgb needles, bool snow) {
  softShadow(cr, x, y + s * 0.04, s * 0.45, s * 0.12, 0.3);
  roundedRectPath(cr, x - s * 0.08, y - s * 0.3, s * 0.16, s * 0.34, 4);
  fillFlat(cr, palette::wood.darker(0.25));
  outline(cr, 3);
  for (int tier = 0; tier < 3; ++tier) {
    // For s = 100 the tiers start 25, 57 and 89 above the foot and are 55 tall, so each covers the
    // top 23 points of the one below.
    const double base = y - s * (0.25 + tier * 0.32), half = s * (0.5 - tier * 0.12);
    cairo_new_path(cr);
    cairo_move_to(cr, x - half, base);
    cairo_line_to(cr, x, base - s * 0.55);
    cairo_line_to(cr, x + half, base);
    cairo_close_path(cr);
    fillVertical(cr, base - s * 0.55, base, needles.lighter(0.2), needles.darker(0.2));
    outline(cr, 3, needles.darker(0.55));
    if (snow) {
      cairo_new_path(cr);
      // The cap ends 0.19 s below the tip of a tier 0.55 s tall, about 0.35 of the way down, which
      // is why 0.35 of the half width puts its corners on the tier's sides.
      cairo_move_to(cr, x - half * 0.35, base - s * 0.36);
      cairo_line_to(cr, x, base - s * 0.55);
      cairo_line_to(cr, x + half * 0.35, base - s * 0.36);
      cairo_close_path(cr);
      fillFlat(cr, palette::white);
      cairo_new_path(cr);
    }
  }
}

void bush(cairo_t* cr, double x, double y, double s, Rgb colour) {
  softShadow(cr, x, y, s * 0.6, s * 0.14, 0.25);
  const double puffs[][3] = {{-0.35, -0.25, 0.32}, {0.0, -0.38, 0.38}, {0.35, -0.25, 0.3}};
  for (const auto& p : puffs) {
    ellipsePath(cr, x + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s * 0.9);
    fillRadial(cr, x - s * 0.2, y - s * 0.6, s, colour.lighter(0.25), colour.darker(0.15));
    outline(cr, 2.5, colour.darker(0.55));
  }
}

void flowerDot(cairo_t* cr, double x, double y, double r, Rgb petal) {
  for (int k = 0; k < 5; ++k) {
    const double a = 2 * kPi * k / 5;
    // Petal centres lie at 0.7 r with a radius of 0.5 r, so the flower reaches 1.2 r: 12 points
    // for r = 10.
    ellipsePath(cr, x + r * 0.7 * std::cos(a), y + r * 0.7 * std::sin(a), r * 0.5, r * 0.5);
    fillFlat(cr, petal);
    outline(cr, 1.5);
  }
  ellipsePath(cr, x, y, r * 0.4, r * 0.4);
  fillFlat(cr, palette::gold);
  outline(cr, 1.5);
}

void rock(cairo_t* cr, double x, double y, double s, Rgb colour) {
  // Six uneven radius factors give the rock its lumpy edge; the count passed to blobPath has to
  // match them.
  const double scales[] = {1.0, 0.85, 0.95, 0.8, 1.05, 0.9};
  blobPath(cr, x, y - s * 0.3, s * 0.55, s * 0.38, scales, 6);
  fillVertical(cr, y - s * 0.7, y, colour.lighter(0.2), colour.darker(0.2));
  outline(cr, 3, colour.darker(0.6));
  gloss(cr, x - s * 0.15, y - s * 0.48, s * 0.16, s * 0.07, 0.45);
}

void hayBale(cairo_t* cr, double x, double y, double s) {
  softShadow(cr, x, y, s * 0.55, s * 0.12, 0.3);
  ellipsePath(cr, x, y - s * 0.4, s * 0.5, s * 0.4);
  fillRadial(cr, x - s * 0.1, y - s * 0.55, s * 0.6, palette::straw.lighter(0.3), palette::straw.darker(0.2));
  outline(cr, 3);
  // The rings keep the bale's own 0.5 to 0.4 proportion, so they look like layers of one roll.
  for (double r : {0.28, 0.14}) {
    ellipsePath(cr, x, y - s * 0.4, s * r, s * r * 0.8);
    outline(cr, 2, palette::straw.darker(0.45));
  }
}

void pond(cairo_t* cr, double x, double y, double rx, double ry) {
  ellipsePath(cr, x, y, rx + 8, ry + 6);
  fillFlat(cr, hex(0x9a8f6a));
  outline(cr, 3);
  ellipsePath(cr, x, y, rx, ry);
  fillRadial(cr, x - rx * 0.3, y - ry * 0.3, rx * 1.2, hex(0x9fe3ff), hex(0x3f9bd6));
  cairo_new_path(cr);
  gloss(cr, x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.15, 0.5);
}

void roundFace(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  // A darker disc 4 points lower shows under the face as the button's thick edge, so the drawing
  // reaches 4 points beyond r at the bottom.
  ellipsePath(cr, cx, cy + 4, r, r);
  fillFlat(cr, colour.darker(0.4));
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  body(cr, colour, cx, cy, r);
  gloss(cr, cx - r * 0.25, cy - r * 0.5, r * 0.45, r * 0.2);
}

void pillFace(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
  // The dark pill ends at y + h and the face at y + h - 6, leaving a 6-point edge below. Captions
  // are therefore centred a little above the middle.
  roundedRectPath(cr, x, y + 5, w, h - 5, (h - 5) / 2);
  fillFlat(cr, colour.darker(0.4));
  cairo_new_path(cr);
  roundedRectPath(cr, x, y, w, h - 6, (h - 6) / 2);
  fillVertical(cr, y, y + h - 6, colour.lighter(0.3), colour.darker(0.1));
  outline(cr, 3.5);
  gloss(cr, x + w * 0.35, y + h * 0.22, w * 0.28, h * 0.1, 0.55);
}

void label(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth, Rgb top,
           Rgb bottom) {
  // Both outline measures follow the requested size: 34 gives a rim of about 7.5.
  outlinedText(cr, text, cx, cy, size, maxWidth, top, bottom, size * 0.22, size * 0.05);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
  ellipsePath(cr, cx, cy, r, r);
  fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, hex(0xfff1a0), hex(0xf0a21c));
  // The lower limits keep lines visible on small coins: r = 12 would give 1.44 and gets 2, while r
  // = 30 gets 3.6.
  outline(cr, std::fmax(2, r * 0.12));
  ellipsePath(cr, cx, cy, r * 0.62, r * 0.62);
  outline(cr, std::fmax(1.5, r * 0.08), hex(0xc07a10));
  starPath(cr, cx, cy, r * 0.42, r * 0.18, 5);
  fillFlat(cr, hex(0xffe066));
  outline(cr, std::fmax(1, r * 0.05), hex(0xc07a10));
  gloss(cr, cx - r * 0.3, cy - r * 0.5, r * 0.35, r * 0.15, 0.6);
}

void heart(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
  heartPath(cr, cx, cy, size);
  fillRadial(cr, cx - size * 0.2, cy - size * 0.25, size * 0.8, colour.lighter(0.35), colour.darker(0.1));
  outline(cr, std::fmax(2, size * 0.06));
  gloss(cr, cx - size * 0.2, cy - size * 0.18, size * 0.13, size * 0.07, 0.6);
}

void star(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  starPath(cr, cx, cy, r, r * 0.48, 5);
  fillRadial(cr, cx - r * 0.2, cy - r * 0.3, r * 1.2, colour.lighter(0.45), colour.darker(0.1));
  outline(cr, std::fmax(2, r * 0.12));
  gloss(cr, cx - r * 0.15, cy - r * 0.35, r * 0.25, r * 0.1, 0.55);
}

void digitGlyph(cairo_t* cr, char glyph, int w, int h, Rgb top, Rgb bottom) {
  const char text[2] = {glyph, 0};
  const double rim = std::fmax(3, h * 0.16);
  // The width limit leaves out one rim so the outline stays within the cell. A 36 x 50 cell has a
  // rim of 8, a text size of 40 and at most 28 points of width.
  outlinedText(cr, text, w / 2.0, h / 2.0, h * 0.8, w - rim, top, bottom, rim, rim * 0.2);
}

}  // namespace artgen::map
