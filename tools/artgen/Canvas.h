// Drawing helpers shared by every artgen module: the palette and the few shapes the game's
// look is made of (rounded shapes with a dark outline, soft gradients, glossy highlights,
// big friendly eyes, soft shadows, sparkles, outlined text).
//
// All helpers draw on a plain Cairo context in pixel units. Path helpers only build a path;
// `fillAndOutline` and friends consume it. Example, a glossy outlined ball:
//
//   artgen::ellipsePath(cr, 50, 50, 40, 40);
//   artgen::fillRadial(cr, 40, 35, 50, artgen::palette::sky.lighter(), artgen::palette::sky);
//   artgen::ellipsePath(cr, 50, 50, 40, 40);
//   artgen::outline(cr);
//   artgen::gloss(cr, 38, 30, 16, 9);
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace artgen {

struct Rgb {
  double r = 0, g = 0, b = 0;

  Rgb lighter(double amount = 0.35) const;  // mixed towards white
  Rgb darker(double amount = 0.3) const;    // mixed towards black
};

constexpr Rgb hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);

namespace palette {
// The line every shape is outlined with: a warm dark brown rather than black.
inline constexpr Rgb ink = hex(0x4a2a1c);
inline constexpr Rgb white = hex(0xffffff);
inline constexpr Rgb cream = hex(0xfff6dc);
inline constexpr Rgb blush = hex(0xff8fa3);
inline constexpr Rgb mouth = hex(0xb8323f);
inline constexpr Rgb tongue = hex(0xff7b8a);
inline constexpr Rgb gold = hex(0xffc933);
inline constexpr Rgb wood = hex(0xc98a4b);
inline constexpr Rgb stone = hex(0x9aa0a8);
inline constexpr Rgb straw = hex(0xf0c75e);
inline constexpr Rgb slime = hex(0x9fa59a);
inline constexpr Rgb jelly = hex(0xff86c8);
inline constexpr Rgb grass = hex(0x8fd16a);
inline constexpr Rgb sky = hex(0x6cc7f5);
}  // namespace palette

// The colour of pet `type` (1 green, 2 red, 3 yellow, 4 purple, 5 blue).
Rgb petColour(int type);

constexpr double kOutlineWidth = 3.5;

void setColour(cairo_t* cr, Rgb colour, double alpha = 1.0);

// Paths (the current path is replaced).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0.0);
void heartPath(cairo_t* cr, double cx, double cy, double size);
// A smooth closed blob through `count` points around (cx, cy): point i lies at angle
// i * 360 / count degrees (0 = right, clockwise on screen) and radius r * scales[i].
void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, const double* scales, int count);

// Deterministic noise in [0, 1) for scattering debris: the same seed gives the same value.
double noise(unsigned seed);

// Fills the current path, keeping it.
void fillFlat(cairo_t* cr, Rgb colour, double alpha = 1.0);
void fillRadial(cairo_t* cr, double cx, double cy, double radius, Rgb inner, Rgb outer, double alpha = 1.0);
void fillVertical(cairo_t* cr, double top, double bottom, Rgb topColour, Rgb bottomColour,
                  double alpha = 1.0);
// Strokes and clears the current path with the ink outline.
void outline(cairo_t* cr, double width = kOutlineWidth, Rgb colour = palette::ink, double alpha = 1.0);

// Fills the current path with a radial body gradient of `base` lit from the upper left, then
// outlines it. The usual way to draw a body part.
void body(cairo_t* cr, Rgb base, double cx, double cy, double radius);

// A round button face of `colour` and radius r at (cx, cy), raised over its own darker lip
// `drop` below it; the caller adds the gloss.
void raisedDisc(cairo_t* cr, double cx, double cy, double r, double drop, Rgb colour);

// A soft white highlight ellipse (the gloss on a round surface).
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.65);
// A soft dark blot fading to nothing at its rim (a shadow under a piece).
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
// A soft coloured glow fading outwards.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha = 0.8);

// A big open eye looking slightly up: white, dark iris, two catch-lights.
void openEye(cairo_t* cr, double cx, double cy, double radius);
// A happy closed eye: an upward arc "^".
void happyEye(cairo_t* cr, double cx, double cy, double radius);
// A pink cheek blot.
void cheek(cairo_t* cr, double cx, double cy, double radius, double alpha = 0.55);
// A small curved smile.
void smile(cairo_t* cr, double cx, double cy, double width);
// A wide open laughing mouth with a tongue.
void openMouth(cairo_t* cr, double cx, double cy, double width, double height);
// Paints a width x height block at the origin pixel by pixel: `shade` gets each pixel's
// centre and returns its straight (not premultiplied) colour and alpha. For shapes whose
// shading follows a distance field (frame bands, jelly), which paths cannot express.
struct Rgba {
  Rgb colour;
  double alpha = 1.0;
};
void paintPixels(cairo_t* cr, int width, int height, const std::function<Rgba(double x, double y)>& shade);

// A four-point twinkle.
void twinkle(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha = 1.0);

// Selects the game's bold rounded face at `size` pixels for the text calls that follow.
void useTextFace(cairo_t* cr, double size);

// Text centred on (cx, cy), shrunk to fit `maxWidth`: an ink rim `rim` wide around a face
// shaded from `top` to `bottom`. A `thicken` above 0 also strokes the face that wide in its own
// shading, making it bolder than the font. Leaves no path behind.
void outlinedText(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth, Rgb top,
                  Rgb bottom, double rim, double thicken = 0);

}  // namespace artgen
