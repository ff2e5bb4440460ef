// Board effects: the chain line, the power preview (halo and arrows), beams and bursts, the
// colour change, mud, spirits with their glow and the colour splash. Animations are one
// picture per frame, at the frame sizes the board plays them with.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "Modules.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;

constexpr Rgb kOutline = palette::ink;
constexpr Rgb kWhite = palette::white;
constexpr Rgb kCream = palette::cream;
constexpr Rgb kSun = palette::gold;
constexpr Rgb kOrange = hex(0xfa8e33);
constexpr Rgb kMud = hex(0x734d2b);
constexpr Rgb kMudLight = hex(0x9e7345);

// A tiny deterministic generator: sparks and droplets land in the same places on every run.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }

 private:
  uint32_t state_;
};

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

void fillAndOutline(cairo_t* cr, Rgb fill, double alpha, Rgb line, double width) {
  setColour(cr, fill, alpha);
  cairo_fill_preserve(cr);
  setColour(cr, line, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A lumpy round splat: a circle whose radius wobbles with `lumps` bumps.
void splatPath(cairo_t* cr, double cx, double cy, double radius, int lumps, double depth, double turn) {
  cairo_new_path(cr);
  const int steps = 96;
  for (int i = 0; i <= steps; ++i) {
    double a = 2 * kPi * i / steps;
    double r = radius * (1 + depth * std::cos(lumps * a + turn));
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

using FrameFn = std::function<void(cairo_t*, int w, int h, int frame, int count)>;

// Adds `count` pictures named by `pattern` (one %d, numbered from 1).
void addFrames(ArtCatalog& catalog, const char* pattern, int count, int w, int h, const FrameFn& draw) {
  for (int i = 0; i < count; ++i) {
    char path[128];
    std::snprintf(path, sizeof path, pattern, i + 1);
    catalog.pictures.push_back(
        {path, w, h, [draw, i, count](cairo_t* cr, int pw, int ph) { draw(cr, pw, ph, i, count); }});
  }
}

// The chain line: a bold band, bright yellow along its middle deepening to orange, with an ink
// rim and a white outline, and white chevrons pointing along it. It lies under the pets, so it
// only shows in the gaps between them: it is thick enough to fill those gaps top to bottom and
// its outline keeps it apart from the pets' dark outlines and the gold selection rings. The board
// scrolls three copies side by side under a stencil of the same picture, so the band is uniform
// along its length and the chevrons repeat every quarter of it: the flow has no visible seam.
void drawChainLine(cairo_t* cr, int w, int h) {
  const Rgb middle = hex(0xfff27a), edge = hex(0xff7a1c);
  constexpr double kBody = 11, kRim = 13, kOutlineEnd = 17;  // distances from the middle
  const double mid = h / 2.0, glowWidth = mid - kOutlineEnd;
  paintPixels(cr, w, h, [&](double, double y) -> Rgba {
    const double d = std::abs(y - mid);
    if (d < kBody) return {mix(middle, edge, std::pow(d / kBody, 1.6)), 1};
    if (d < kRim) return {kOutline, 0.9};
    if (d < kOutlineEnd) return {kWhite, 1};
    return {kWhite, 0.7 * (1 - (d - kOutlineEnd) / glowWidth)};
  });
  const double period = w / 4.0;
  cairo_set_line_width(cr, 4.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, kWhite, 0.95);
  for (int k = 0; k < 4; ++k) {
    const double x = period * k + period * 0.3;
    cairo_move_to(cr, x, mid - 6);
    cairo_line_to(cr, x + 8, mid);
    cairo_line_to(cr, x, mid + 6);
  }
  cairo_stroke(cr);
}

// The halo that turns behind a piece whose power is previewed: a glowing ring with rays, open
// in the middle so the piece stays readable.
void drawHalo(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, outer = w / 2.0 - 2;
  cairo_pattern_t* ring = cairo_pattern_create_radial(cx, cy, outer * 0.42, cx, cy, outer);
  cairo_pattern_add_color_stop_rgba(ring, 0, 1, 0.95, 0.6, 0);
  cairo_pattern_add_color_stop_rgba(ring, 0.3, 1, 0.93, 0.55, 0.75);
  cairo_pattern_add_color_stop_rgba(ring, 1, 1, 0.85, 0.3, 0);
  cairo_set_source(cr, ring);
  cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(ring);
  for (int i = 0; i < 12; ++i) {
    double a = 2 * kPi * i / 12, spread = (i % 2 ? 0.07 : 0.11);
    double r0 = outer * 0.55, r1 = outer * (i % 2 ? 0.85 : 0.99);
    cairo_move_to(cr, cx + r0 * std::cos(a - spread), cy + r0 * std::sin(a - spread));
    cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    cairo_line_to(cr, cx + r0 * std::cos(a + spread), cy + r0 * std::sin(a + spread));
    cairo_close_path(cr);
  }
  setColour(cr, kCream, 0.7);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    double a = 2 * kPi * i / 4 + kPi / 4;
    twinkle(cr, cx + outer * 0.7 * std::cos(a), cy + outer * 0.7 * std::sin(a), 8, kWhite, 0.95);
  }
}

// Arrows that say "this clears the row": a pair of heads travelling outwards, looping.
void drawArrowsFrame(cairo_t* cr, int w, int h, int frame, int count) {
  const double cx = w / 2.0, cy = h / 2.0;
  for (int j = 0; j < 2; ++j) {
    double u = std::fmod(double(frame) / count + j * 0.5, 1.0);
    double alpha = std::sin(kPi * u);
    double d = 38 + 24 * u;
    for (int side : {-1, 1}) {
      double base = cx + side * d, tip = cx + side * (d + 22);
      cairo_new_path(cr);
      cairo_move_to(cr, tip, cy);
      cairo_line_to(cr, base, cy - 21);
      cairo_line_to(cr, base + side * 7, cy);
      cairo_line_to(cr, base, cy + 21);
      cairo_close_path(cr);
      fillAndOutline(cr, kCream, alpha, kOrange, 4.5);
    }
  }
}

// The head of a beam: a bright comet flying to the right with its tail behind it.
void drawBeamHead(cairo_t* cr, int w, int h) {
  const double cy = h / 2.0, head = w - h / 2.0;
  cairo_pattern_t* tail = cairo_pattern_create_linear(0, 0, head, 0);
  cairo_pattern_add_color_stop_rgba(tail, 0, 1, 0.85, 0.3, 0);
  cairo_pattern_add_color_stop_rgba(tail, 1, 1, 0.95, 0.7, 0.95);
  cairo_move_to(cr, 0, cy);
  cairo_curve_to(cr, head * 0.5, cy - h * 0.05, head * 0.8, cy - h * 0.3, head, cy - h * 0.3);
  cairo_line_to(cr, head, cy + h * 0.3);
  cairo_curve_to(cr, head * 0.8, cy + h * 0.3, head * 0.5, cy + h * 0.05, 0, cy);
  cairo_set_source(cr, tail);
  cairo_fill(cr);
  cairo_pattern_destroy(tail);
  glow(cr, head, cy, h / 2.0, kSun, 0.9);
  glow(cr, head, cy, h * 0.28, kWhite, 1);
  twinkle(cr, head, cy, h * 0.32, kWhite, 1);
}

// The beam that lies along a cleared row: bright in the middle, soft at both edges and ends.
void drawBeam(cairo_t* cr, int w, int h) {
  cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(across, 0, 1, 0.75, 0.2, 0);
  cairo_pattern_add_color_stop_rgba(across, 0.3, 1, 0.85, 0.35, 0.7);
  cairo_pattern_add_color_stop_rgba(across, 0.45, 1, 1, 0.92, 1);
  cairo_pattern_add_color_stop_rgba(across, 0.55, 1, 1, 0.92, 1);
  cairo_pattern_add_color_stop_rgba(across, 0.7, 1, 0.85, 0.35, 0.7);
  cairo_pattern_add_color_stop_rgba(across, 1, 1, 0.75, 0.2, 0);
  cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, w, 0);
  const double fade = 60.0 / w;
  cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(along, fade, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(along, 1 - fade, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
  cairo_set_source(cr, across);
  cairo_mask(cr, along);
  cairo_pattern_destroy(across);
  cairo_pattern_destroy(along);
}

// The burst where a beam hits a piece: a flash, an expanding ring and sparks, played once.
void drawBurstFrame(cairo_t* cr, int w, int h, int frame, int count) {
  const double t = double(frame) / (count - 1), cx = w / 2.0, cy = h / 2.0;
  const double fade = 1 - t;
  glow(cr, cx, cy, 50 + 90 * t, kSun, 0.9 * fade);
  glow(cr, cx, cy, 40 * (1 - t * 0.7), kWhite, fade);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 30 + 105 * std::sqrt(t), 0, 2 * kPi);
  setColour(cr, kCream, fade);
  cairo_set_line_width(cr, 3 + 12 * fade);
  cairo_stroke(cr);
  Dice dice(17);
  for (int i = 0; i < 12; ++i) {
    double a = 2 * kPi * (i + dice.next() * 0.6) / 12, speed = 0.7 + 0.3 * dice.next();
    double r = 30 + 110 * speed * std::sqrt(t);
    twinkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 12 * fade + 2, i % 3 ? kSun : kWhite,
            clamp01(fade * 1.3));
  }
}

// A changing piece takes a new colour: sparkles of every pet colour swirl round a puff.
void drawChangeFrame(cairo_t* cr, int w, int h, int frame, int count) {
  const double t = double(frame) / (count - 1), cx = w / 2.0, cy = h / 2.0;
  const double swell = std::sin(kPi * t);
  glow(cr, cx, cy, 30 + 30 * swell, kWhite, 0.85 * swell);
  for (int k = 0; k < 5; ++k) {
    double a = 2 * kPi * (t * 0.9 + k / 5.0);
    double r = 18 + 34 * swell;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    glow(cr, x, y, 14, petColour(k + 1), 0.8 * (1 - t * 0.6));
    twinkle(cr, x, y, 9 + 4 * swell, kWhite, 1 - t * 0.7);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 12 + 45 * t, 0, 2 * kPi);
  setColour(cr, kWhite, 0.7 * (1 - t));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// A mud splat: a lumpy brown blob with flying drops that settles and fades.
void drawMudSplatFrame(cairo_t* cr, int w, int h, int frame, int count) {
  const double t = double(frame) / (count - 1), cx = w / 2.0, cy = h / 2.0;
  const double alpha = t < 0.55 ? 1 : 1 - (t - 0.55) / 0.45 * 0.95;
  const double grow = std::sqrt(clamp01(t * 1.6));
  splatPath(cr, cx, cy, 18 + 40 * grow, 7, 0.16, 0.7);
  fillAndOutline(cr, kMud, alpha, kOutline, 3);
  splatPath(cr, cx - 8, cy - 10, 8 + 14 * grow, 5, 0.12, 1.3);
  setColour(cr, kMudLight, alpha * 0.9);
  cairo_fill(cr);
  Dice dice(29);
  for (int i = 0; i < 8; ++i) {
    double a = 2 * kPi * (i + dice.next() * 0.5) / 8, r = 30 + 50 * grow * (0.7 + 0.3 * dice.next());
    double size = 7 + 4 * dice.next();
    cairo_new_path(cr);
    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), size * (1 - 0.4 * t), 0, 2 * kPi);
    fillAndOutline(cr, kMud, alpha, kOutline, 2);
  }
}

// The mud ball a bomb throws at a piece.
void drawMudBall(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  splatPath(cr, cx, cy, w * 0.38, 6, 0.07, 0.4);
  fillAndOutline(cr, kMud, 1, kOutline, 3);
  cairo_new_path(cr);
  cairo_arc(cr, cx - w * 0.12, cy - h * 0.13, w * 0.1, 0, 2 * kPi);
  setColour(cr, kMudLight, 0.95);
  cairo_fill(cr);
}

// The spirit: a little glowing star with a friendly face.
void drawSpirit(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.3;
  glow(cr, cx, cy, w / 2.0, kSun, 0.8);
  starPath(cr, cx, cy + 1, r, r * 0.55, 5);
  setColour(cr, kWhite);
  cairo_fill_preserve(cr);
  setColour(cr, kOrange);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  setColour(cr, kOutline);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * r * 0.22, cy, r * 0.09, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + r * 0.12, r * 0.14, 0.15 * kPi, 0.85 * kPi);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The glow behind a chain piece that will release a spirit: turning rays and a breathing ring.
// Rays alternate long and short, so they turn two spacings per loop: the last frame runs
// smoothly into the first. It reaches over the neighbouring cells, so it stays light enough
// for the chain line under it to show through.
void drawSpiritGlowFrame(cairo_t* cr, int w, int h, int frame, int count) {
  const double t = double(frame) / count, cx = w / 2.0, cy = h / 2.0;
  const int rays = 10;
  const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * t);
  glow(cr, cx, cy, w * 0.5, kSun, 0.3 + 0.15 * pulse);
  for (int i = 0; i < rays; ++i) {
    double a = 2 * kPi * (i + 2 * t) / rays;
    double r0 = w * 0.25, r1 = w * (i % 2 ? 0.42 : 0.49);
    cairo_move_to(cr, cx + r0 * std::cos(a - 0.12), cy + r0 * std::sin(a - 0.12));
    cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    cairo_line_to(cr, cx + r0 * std::cos(a + 0.12), cy + r0 * std::sin(a + 0.12));
    cairo_close_path(cr);
  }
  setColour(cr, kCream, 0.45);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, w * (0.36 + 0.03 * pulse), 0, 2 * kPi);
  setColour(cr, kWhite, 0.3 + 0.3 * pulse);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// The colour splash drawn in white so the board can tint it with the splash colour: a splat
// that bursts open into droplets and sparkles. It plays over the pet that takes the colour, so
// the splat stays see-through: the new pet shows under it.
void drawColourSplashFrame(cairo_t* cr, int w, int h, int frame, int count) {
  const double t = double(frame) / (count - 1), cx = w / 2.0, cy = h / 2.0;
  const Rgb edge{0.78, 0.78, 0.78};
  const double blob = std::sin(kPi * clamp01(t * 1.4));
  if (blob > 0.02) {
    splatPath(cr, cx, cy, 14 + 34 * blob, 8, 0.14, 0.3 + t);
    const double alpha = clamp01(blob * 1.2);
    setColour(cr, kWhite, 0.3 * alpha);
    cairo_fill_preserve(cr);
    setColour(cr, kWhite, alpha);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  Dice dice(41);
  const double spread = std::sqrt(t);
  for (int i = 0; i < 9; ++i) {
    double a = 2 * kPi * (i + dice.next() * 0.4) / 9, r = 20 + 50 * spread * (0.75 + 0.25 * dice.next());
    double size = (6 + 4 * dice.next()) * (1 - 0.6 * t);
    cairo_new_path(cr);
    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), size, 0, 2 * kPi);
    fillAndOutline(cr, kWhite, 1 - t * 0.8, edge, 2);
  }
  for (int i = 0; i < 4; ++i) {
    double a = 2 * kPi * i / 4 + kPi / 4, r = 30 + 30 * t;
    twinkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 10 * std::sin(kPi * t), kWhite, 1);
  }
}

}  // namespace

void addEffectsArt(ArtCatalog& catalog) {
  catalog.pictures.push_back({"xian.png", 100, 40, drawChainLine});
  catalog.pictures.push_back({"eff/halo.png", 160, 160, drawHalo});
  addFrames(catalog, "eff/arrows/arrows%d.png", 10, 180, 180, drawArrowsFrame);
  catalog.pictures.push_back({"eff/diffusion/diffusion_1_1.png", 160, 64, drawBeamHead});
  catalog.pictures.push_back({"eff/diffusion/diffusion.png", 920, 90, drawBeam});
  addFrames(catalog, "eff/diffusion1/diffusion_%d.png", 11, 298, 298, drawBurstFrame);
  addFrames(catalog, "eff/change/change_%d.png", 11, 130, 130, drawChangeFrame);
  addFrames(catalog, "eff/mud/mud_%d.png", 7, 171, 171, drawMudSplatFrame);
  catalog.pictures.push_back({"eff/mud/mud.png", 56, 56, drawMudBall});
  catalog.pictures.push_back({"eff/shock.png", 64, 64, drawSpirit});
  addFrames(catalog, "eff/createshock/shock_%d.png", 13, 188, 188, drawSpiritGlowFrame);
  addFrames(catalog, "eff/Color/Color_%d.png", 13, 150, 150, drawColourSplashFrame);
}

}  // namespace artgen
