// Shapes shared by the title and map modules of artgen: a seeded dice for scattering scenery,
// the scenery itself (trees, bushes, flowers, rocks, bales), puffy clouds, round and pill
// buttons, outlined labels on them, a coin, a heart and a five-point star.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Canvas.h"

namespace artgen::map {

// A tiny deterministic generator: scenery lands in the same places on every run.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }
  double between(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint32_t state_;
};

void puffyCloud(cairo_t* cr, double cx, double cy, double size, double alpha = 1);
void roundTree(cairo_t* cr, double x, double y, double s, Rgb leaves, Rgb fruit, bool withFruit);
void pineTree(cairo_t* cr, double x, double y, double s, Rgb needles, bool snow);
void bush(cairo_t* cr, double x, double y, double s, Rgb colour);
void flowerDot(cairo_t* cr, double x, double y, double r, Rgb petal);
void rock(cairo_t* cr, double x, double y, double s, Rgb colour);
void hayBale(cairo_t* cr, double x, double y, double s);
void pond(cairo_t* cr, double x, double y, double rx, double ry);

// A glossy round button filling a circle of radius r.
void roundFace(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A glossy pill button filling the rectangle.
void pillFace(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
// Light text with an ink rim, centred, shrunk to `maxWidth`.
void label(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth,
           Rgb top = palette::white, Rgb bottom = palette::cream);
void coin(cairo_t* cr, double cx, double cy, double r);
void heart(cairo_t* cr, double cx, double cy, double size, Rgb colour);
void star(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// One glyph of a digit atlas: the character in light outlined figures.
void digitGlyph(cairo_t* cr, char glyph, int w, int h, Rgb top, Rgb bottom);

}  // namespace artgen::map
