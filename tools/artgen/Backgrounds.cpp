// The level-play backgrounds: farm scenes behind the board, one per background number the
// game scene picks, and the cloud bank that frames the level preview. The board covers the
// middle of the screen, so each scene keeps its detail at the top and bottom edges.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "Canvas.h"
#include "Modules.h"

namespace artgen {
namespace {

// Adds four scene pictures and one cloud strip to the catalogue as stored drawing functions, so
// nothing is painted until a caller runs them. A scene is painted back to front, which makes the
// order of calls the order of depth. The small helpers build a path, fill it and then outline that
// same path, so the rim lies on top of the colour. One seeded generator per picture supplies the
// irregular positions and sizes, and adding, removing or moving a draw shifts every later one in
// that picture.
constexpr double kPi = std::numbers::pi;

// A tiny deterministic generator: flowers and tufts land in the same places on every run.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Unsigned overflow wraps the state modulo 2^32. The low 8 bits are dropped because they
    // repeat soonest in such a generator; the remaining 24 bits divided by 2^24 give a value from
    // 0 up to but not including 1.
    return (state_ >> 8) / 16777216.0;
  }
  double between(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint32_t state_;
};

enum class Landmark { Sunflowers, Orchard, Barn, Windmill };

// The scene table fills this by position, so the order of the fields matters: five colours from
// the sky down to the ground, then the landmark and the seed.
struct Scene {
  Rgb skyTop, skyHorizon, farHills, nearHills, ground;
  Landmark landmark;
  std::uint32_t seed;
};

// A puffy cloud made of overlapping balls, shaded underneath.
void cloud(cairo_t* cr, double cx, double cy, double size, double alpha = 1) {
  // Each row is x offset, y offset and radius as fractions of the size: at size 100 the first ball
  // sits 55 left of and 10 below the centre, with radius 38.
  const double puffs[][3] = {
      {-0.55, 0.1, 0.38}, {-0.2, -0.15, 0.5}, {0.25, -0.05, 0.45}, {0.6, 0.12, 0.32}, {0.0, 0.18, 0.4}};
  for (const auto& p : puffs) {
    ellipsePath(cr, cx + p[0] * size, cy + p[1] * size, p[2] * size, p[2] * size);
    // The gradient spans the whole cloud rather than one ball, so the shading runs on across the
    // overlaps.
    fillVertical(cr, cy - size * 0.6, cy + size * 0.6, palette::white, hex(0xdcebf7), alpha);
    cairo_new_path(cr);
  }
}

// A hill line across the whole width, filled down to the bottom. The shape's sides and bottom
// lie beyond the picture, so only the ridge gets an outline, not the picture's edges.
void hills(cairo_t* cr, int w, int h, double baseY, double amplitude, double waves, double phase,
           Rgb colour) {
  constexpr int kBeyond = 8;
  cairo_new_path(cr);
  cairo_move_to(cr, -kBeyond, h + kBeyond);
  for (int x = -kBeyond; x <= w + kBeyond; x += 8) {
    // The sine is mapped to 0..1, so the ridge stays between baseY - amplitude and baseY: the far
    // hills of a 1280-high picture, with base 640 and amplitude 90, run between 550 and 640.
    // `waves` counts full periods across the width.
    double y = baseY - amplitude * (0.5 + 0.5 * std::sin(x / double(w) * waves * 2 * kPi + phase));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w + kBeyond, h + kBeyond);
  cairo_close_path(cr);
  fillVertical(cr, baseY - amplitude, h, colour.lighter(0.15), colour.darker(0.1));
  outline(cr, 3, colour.darker(0.35), 0.6);
}

void fence(cairo_t* cr, int w, double y) {
  const Rgb wood = palette::wood.lighter(0.2);
  // Rails go first so that the posts cover them. They start 10 pixels outside the picture and end
  // 10 beyond it, which keeps their rounded ends out of sight.
  for (double ry : {y - 38, y - 14}) {
    roundedRectPath(cr, -10, ry, w + 20, 12, 5);
    fillFlat(cr, wood);
    outline(cr, 3);
  }
  for (double x = 18; x < w; x += 64) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 10, y + 20);
    cairo_line_to(cr, x - 10, y - 52);
    cairo_line_to(cr, x, y - 62);
    cairo_line_to(cr, x + 10, y - 52);
    cairo_line_to(cr, x + 10, y + 20);
    cairo_close_path(cr);
    fillVertical(cr, y - 62, y + 20, wood.lighter(0.2), wood);
    outline(cr, 3);
  }
}

void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal) {
  // Petal centres lie 0.7 r out with radius 0.5 r, so neighbours overlap and the flower reaches
  // 1.2 r from its centre. The gold middle comes last to cover the inner ends.
  for (int k = 0; k < 5; ++k) {
    double a = 2 * kPi * k / 5;
    ellipsePath(cr, cx + r * 0.7 * std::cos(a), cy + r * 0.7 * std::sin(a), r * 0.5, r * 0.5);
    fillFlat(cr, petal);
    outline(cr, 2);
  }
  ellipsePath(cr, cx, cy, r * 0.4, r * 0.4);
  fillFlat(cr, palette::gold);
  outline(cr, 2);
}

// (x, y) is the middle of the base, which is 2s wide; the three tips rise 1.6, 1.9 and 1.5 times s
// above it.
void tuft(cairo_t* cr, double x, double y, double s, Rgb colour) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - s, y);
  cairo_curve_to(cr, x - s * 0.8, y - s, x - s * 0.5, y - s * 1.4, x - s * 0.6, y - s * 1.6);
  cairo_curve_to(cr, x - s * 0.1, y - s, x, y - s, x, y - s * 1.9);
  cairo_curve_to(cr, x + s * 0.2, y - s, x + s * 0.5, y - s, x + s * 0.7, y - s * 1.5);
  cairo_curve_to(cr, x + s * 0.6, y - s * 0.8, x + s * 0.9, y - s * 0.4, x + s, y);
  cairo_close_path(cr);
  fillFlat(cr, colour);
  outline(cr, 2, colour.darker(0.45));
}

// (x, y) is the centre of the head, not the foot: the stem hangs 3s below it and is drawn first so
// that the head hides its top.
void sunflower(cairo_t* cr, double x, double y, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + s * 3);
  // The stem is stroked twice, the wider dark line first; the green one is 3 narrower and leaves a
  // 1.5 pixel rim on each side.
  outline(cr, s * 0.25 + 3);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + s * 3);
  outline(cr, s * 0.25, palette::grass.darker(0.2));
  for (int k = 0; k < 12; ++k) {
    double a = 2 * kPi * k / 12;
    ellipsePath(cr, x + s * 0.75 * std::cos(a), y + s * 0.75 * std::sin(a), s * 0.35, s * 0.35);
    fillFlat(cr, palette::gold);
    outline(cr, 2);
  }
  ellipsePath(cr, x, y, s * 0.55, s * 0.55);
  fillRadial(cr, x, y, s * 0.55, hex(0x9a5a2a), hex(0x5e3418));
  outline(cr, 2.5);
}

// y is not the foot of the tree: the trunk runs from 0.2s above it to 0.9s below, so at size 120
// it ends 108 pixels lower.
void tree(cairo_t* cr, double x, double y, double s, bool apples) {
  roundedRectPath(cr, x - s * 0.14, y - s * 0.2, s * 0.28, s * 1.1, 6);
  fillFlat(cr, palette::wood.darker(0.1));
  outline(cr, 3);
  const double puffs[][3] = {{0, -0.75, 0.55}, {-0.45, -0.4, 0.42}, {0.45, -0.4, 0.42}, {0, -0.25, 0.45}};
  for (const auto& p : puffs) {
    ellipsePath(cr, x + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s);
    // All the leaf balls share one gradient centre, up and to the left, so the crown is lit as a
    // single mass.
    fillRadial(cr, x - s * 0.2, y - s * 0.9, s * 1.2, palette::grass.lighter(0.2),
               palette::grass.darker(0.25));
    outline(cr, 3, palette::grass.darker(0.55));
  }
  if (!apples) return;
  const double fruit[][2] = {{-0.3, -0.55}, {0.25, -0.7}, {0.4, -0.3}, {-0.1, -0.25}};
  for (const auto& f : fruit) {
    ellipsePath(cr, x + f[0] * s, y + f[1] * s, s * 0.09, s * 0.09);
    fillFlat(cr, hex(0xe8503f));
    outline(cr, 2);
  }
}

// x is the middle and y the ground line; the walls are 2s wide and 1.45s high.
void barn(cairo_t* cr, double x, double y, double s) {
  const Rgb red = hex(0xd9473c);
  cairo_new_path(cr);
  cairo_move_to(cr, x - s, y);
  cairo_line_to(cr, x - s, y - s * 0.9);
  cairo_line_to(cr, x - s * 0.6, y - s * 1.45);
  cairo_line_to(cr, x + s * 0.6, y - s * 1.45);
  cairo_line_to(cr, x + s, y - s * 0.9);
  cairo_line_to(cr, x + s, y);
  cairo_close_path(cr);
  fillVertical(cr, y - s * 1.45, y, red.lighter(0.15), red.darker(0.1));
  outline(cr, 3.5);
  cairo_new_path(cr);  // the roof's white trim
  cairo_move_to(cr, x - s * 1.08, y - s * 0.86);
  cairo_line_to(cr, x - s * 0.64, y - s * 1.52);
  cairo_line_to(cr, x + s * 0.64, y - s * 1.52);
  cairo_line_to(cr, x + s * 1.08, y - s * 0.86);
  // A 10-wide dark stroke under a 5-wide white one on the same line leaves a 2.5 pixel rim on both
  // sides of the trim.
  outline(cr, 10);
  cairo_move_to(cr, x - s * 1.08, y - s * 0.86);
  cairo_line_to(cr, x - s * 0.64, y - s * 1.52);
  cairo_line_to(cr, x + s * 0.64, y - s * 1.52);
  cairo_line_to(cr, x + s * 1.08, y - s * 0.86);
  outline(cr, 5, palette::white);
  roundedRectPath(cr, x - s * 0.42, y - s * 0.75, s * 0.84, s * 0.75, 4);  // door
  fillFlat(cr, palette::white);
  outline(cr, 3);
  cairo_move_to(cr, x - s * 0.42, y - s * 0.75);
  cairo_line_to(cr, x + s * 0.42, y);
  cairo_move_to(cr, x + s * 0.42, y - s * 0.75);
  cairo_line_to(cr, x - s * 0.42, y);
  outline(cr, 3, red);
  ellipsePath(cr, x, y - s * 1.12, s * 0.16, s * 0.16);  // hay loft
  fillFlat(cr, palette::straw);
  outline(cr, 3);
}

void windmill(cairo_t* cr, double x, double y, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.35, y);
  cairo_line_to(cr, x - s * 0.2, y - s * 1.4);
  cairo_line_to(cr, x + s * 0.2, y - s * 1.4);
  cairo_line_to(cr, x + s * 0.35, y);
  cairo_close_path(cr);
  fillVertical(cr, y - s * 1.4, y, palette::cream, palette::cream.darker(0.12));
  outline(cr, 3.5);
  for (int k = 0; k < 4; ++k) {
    // Saving and restoring around each sail keeps the turns from adding up: the angles are 22.5,
    // 112.5, 202.5 and 292.5 degrees about the top of the tower.
    cairo_save(cr);
    cairo_translate(cr, x, y - s * 1.4);
    cairo_rotate(cr, kPi / 8 + k * kPi / 2);
    roundedRectPath(cr, s * 0.08, -s * 0.12, s * 0.8, s * 0.24, 4);
    fillFlat(cr, palette::wood.lighter(0.3));
    outline(cr, 3);
    cairo_restore(cr);
  }
  ellipsePath(cr, x, y - s * 1.4, s * 0.1, s * 0.1);
  fillFlat(cr, hex(0xd9473c));
  outline(cr, 3);
}

void drawScene(cairo_t* cr, int w, int h, const Scene& scene) {
  Dice dice(scene.seed);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.55);
  cairo_pattern_add_color_stop_rgb(sky, 0, scene.skyTop.r, scene.skyTop.g, scene.skyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, scene.skyHorizon.r, scene.skyHorizon.g, scene.skyHorizon.b);
  cairo_set_source(cr, sky);
  // Covers the whole picture, leaving no transparent pixels for the JPEG. Below 55% of the height
  // the gradient simply continues in the horizon colour.
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this releases only ours.
  cairo_pattern_destroy(sky);

  glow(cr, w * 0.82, h * 0.2, 160, palette::gold.lighter(0.5), 0.55);
  for (int i = 0; i < 5; ++i)
    cloud(cr, dice.between(0, w), dice.between(h * 0.06, h * 0.4), dice.between(60, 110), 0.95);

  hills(cr, w, h, h * 0.5, 90, 1.3, dice.between(0, 6), scene.farHills);
  // The landmark goes between the far and near hills, so it stands on the former and the latter
  // can overlap its foot.
  switch (scene.landmark) {
    case Landmark::Barn:
      barn(cr, w * 0.2, h * 0.6, 110);
      break;
    case Landmark::Windmill:
      windmill(cr, w * 0.78, h * 0.58, 140);
      break;
    case Landmark::Orchard:
      for (int i = 0; i < 4; ++i) tree(cr, w * (0.12 + 0.26 * i), h * 0.55, 120, true);
      break;
    // Sunflowers belong in the foreground and are drawn after the ground, below.
    case Landmark::Sunflowers:
      break;
  }
  hills(cr, w, h, h * 0.68, 70, 0.9, dice.between(0, 6), scene.nearHills);
  hills(cr, w, h, h * 0.82, 22, 1.7, dice.between(0, 6), scene.ground);

  if (scene.landmark == Landmark::Sunflowers) {
    // Heads stand at x = 40, 168, ... 680, every second one 24 lower; the fence drawn next crosses
    // in front of their stems.
    for (int i = 0; i < 6; ++i) sunflower(cr, 40 + i * 128, h * 0.83 + (i % 2) * 24, 34);
  }
  fence(cr, w, h * 0.9);
  const Rgb petals[] = {palette::white, palette::blush, hex(0xb07ce8), palette::sky};
  for (int i = 0; i < 26; ++i) {
    double x = dice.between(0, w), y = dice.between(h * 0.93, h * 0.99);
    // Every third pass gives a flower: 9 flowers and 17 tufts. Since 3 and 4 share no factor, the
    // flowers still go through all four petal colours (indices 0, 3, 2, 1).
    if (i % 3 == 0)
      flower(cr, x, y, dice.between(9, 14), petals[i % 4]);
    else
      tuft(cr, x, y, dice.between(10, 16), scene.ground.lighter(0.1));
  }
}

// The cloud bank over and under the board during the level preview: puffy on both edges.
// The puffs and the band between them are one shape: its outline is stroked first, twice as
// wide, and the fill then covers the inner half, so only the outer silhouette keeps a rim.
void drawCloudBank(cairo_t* cr, int w, int h) {
  Dice dice(5);
  const double mid = h / 2.0;
  cairo_new_path(cr);
  for (int row = 0; row < 2; ++row) {
    for (double x = -40; x < w + 60; x += 95) {
      const double y = row == 0 ? mid - h * 0.18 : mid + h * 0.16;
      const double r = dice.between(52, 70);
      // Without a new sub-path, cairo_arc would join each puff to the previous one with a straight
      // line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + dice.between(-15, 15), y, r, 0, 2 * kPi);
    }
  }
  cairo_rectangle(cr, -10, mid - h * 0.2, w + 20, h * 0.38);
  // Puffs and band overlap; the winding rule fills the overlaps, where even-odd would leave holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColour(cr, hex(0x9cc3e0));
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  fillVertical(cr, 0, h, palette::white, hex(0xdcebf7));
  cairo_new_path(cr);
}

}  // namespace

void addBackgroundArt(ArtCatalog& catalog) {
  const Scene scenes[] = {
      // 1: a sunflower meadow in the morning
      {hex(0x7fd0f7), hex(0xd9f3ff), hex(0xa6dc7a), hex(0x7cc653), hex(0x69b845), Landmark::Sunflowers, 11},
      // 2: an apple orchard under a peach sky
      {hex(0xffb38a), hex(0xffe6b8), hex(0xb7d47a), hex(0x8cc35a), hex(0x78b24c), Landmark::Orchard, 23},
      // 4: the farmyard with its barn, the scene of most levels
      {hex(0x5fbef2), hex(0xc9ecff), hex(0x9ad46e), hex(0x73c04d), hex(0x62b041), Landmark::Barn, 47},
      // 5: lavender fields at dusk
      {hex(0x9b8fe0), hex(0xffc7d6), hex(0xb69be0), hex(0x8fbf62), hex(0x7aa955), Landmark::Windmill, 59},
  };
  // Runs parallel to the scenes above, so both need the same order and length: the third scene
  // becomes game_bg_4.jpg.
  const int numbers[] = {1, 2, 4, 5};
  for (int i = 0; i < 4; ++i) {
    char path[64];
    std::snprintf(path, sizeof path, "UI/GameUI/game_bg_%d.jpg", numbers[i]);
    // The drawing function captures this copy by value, because it outlives the loop and the local
    // table.
    const Scene scene = scenes[i];
    catalog.pictures.push_back(
        {path, 720, 1280, [scene](cairo_t* cr, int w, int h) { drawScene(cr, w, h, scene); }});
  }
  catalog.pictures.push_back({"UI/GameUI/game_cloud.png", 720, 240, drawCloudBank});
}

}  // namespace artgen
