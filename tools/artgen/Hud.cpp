// The play screen around the board: top panels, sun badge with the move counter, pause
// button, objective icons, progress bar and star gauges, boost icons, the bonus splash, the
// tutorial finger, panel, guide character and overlays, and the digit atlases of the board,
// the play screen and its dialogs.
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

#include "BoardLooks.h"
#include "Canvas.h"
#include "HudSizes.h"
#include "Modules.h"
#include "Pets.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- digit atlases ----------------------------------------------------------------------

// What the glyph after '9' means in each atlas.
enum class Separator { Colon, Slash, Times };

struct DigitStyle {
  Rgb top, bottom;
  Separator separator;
};

// One glyph of a digit atlas: the same size and baseline for every digit, so numbers line up.
// The face is thickened by stroking the fill colour too, so small digits stay readable.
void drawDigitGlyph(cairo_t* cr, char glyph, int w, int h, const DigitStyle& style) {
  const double thicken = h * 0.07, rim = std::fmax(1.5, h * 0.055);
  const double margin = thicken / 2 + rim + 0.5;
  // Size the face so the widest and the tallest digit fit the cell with room for the rim.
  useTextFace(cr, 100);
  double widest = 0, tallest = 0;
  for (char c = '0'; c <= '9'; ++c) {
    char s[2] = {c, 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    widest = std::fmax(widest, e.width);
    tallest = std::fmax(tallest, e.height);
  }
  const double size = 100 * std::fmin((w - 2 * margin) / widest, (h - 2 * margin) / tallest);
  const double cx = w / 2.0, cy = h / 2.0, textH = tallest * size / 100;
  cairo_new_path(cr);
  if (glyph >= '0' && glyph <= '9') {
    useTextFace(cr, size);
    char s[2] = {glyph, 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy + textH / 2);
    cairo_text_path(cr, s);
  } else {
    const double r = textH * 0.09;
    switch (style.separator) {
      case Separator::Colon:
        cairo_arc(cr, cx, cy - textH * 0.22, r, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy + textH * 0.28, r, 0, 2 * kPi);
        break;
      case Separator::Slash: {
        const double dx = w * 0.14, dy = textH * 0.42, t = w * 0.05;
        cairo_move_to(cr, cx - dx - t, cy + dy);
        cairo_line_to(cr, cx + dx - t, cy - dy);
        cairo_line_to(cr, cx + dx + t, cy - dy);
        cairo_line_to(cr, cx - dx + t, cy + dy);
        cairo_close_path(cr);
        break;
      }
      case Separator::Times: {
        const double arm = std::fmin(w, textH) * 0.26, t = arm * 0.18;
        for (double a : {kPi / 4, -kPi / 4}) {
          cairo_save(cr);
          cairo_translate(cr, cx, cy + textH * 0.1);
          cairo_rotate(cr, a);
          cairo_rectangle(cr, -arm, -t, 2 * arm, 2 * t);
          cairo_restore(cr);
        }
        break;
      }
    }
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, thicken + 2 * rim);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, cy - textH / 2, 0, cy + textH / 2);
  cairo_pattern_add_color_stop_rgb(face, 0, style.top.r, style.top.g, style.top.b);
  cairo_pattern_add_color_stop_rgb(face, 1, style.bottom.r, style.bottom.g, style.bottom.b);
  cairo_set_source(cr, face);
  cairo_set_line_width(cr, thicken);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
}

// ---- shared shapes ----------------------------------------------------------------------

// A round glossy button face of `colour`, filling the picture.
void roundButton(cairo_t* cr, int w, int h, Rgb colour) {
  const double cx = w / 2.0, cy = h / 2.0, r = std::fmin(w, h) / 2.0 - 3;
  raisedDisc(cr, cx, cy, r, 2, colour);
  gloss(cr, cx - r * 0.25, cy - r * 0.5, r * 0.45, r * 0.22);
}

// A pet of `type` whose head has about radius r, drawn like the pieces on the board.
void petHead(cairo_t* cr, double cx, double cy, double r, int type) {
  drawPetPortrait(cr, type, cx, cy, r * 2.4);
}

// A wooden plank with a cream inset: the look of every panel on the play screen.
void plank(cairo_t* cr, double x, double y, double w, double h, double radius) {
  softShadow(cr, x + w / 2, y + h - 2, w / 2, 10, 0.3);
  roundedRectPath(cr, x, y, w, h, radius);
  fillVertical(cr, y, y + h, palette::wood.lighter(0.15), palette::wood.darker(0.15));
  cairo_save(cr);  // a little wood grain along the frame
  cairo_clip_preserve(cr);
  for (double gy = y + 4; gy < y + h; gy += 7) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, gy);
    cairo_curve_to(cr, x + w * 0.3, gy - 2, x + w * 0.6, gy + 2, x + w, gy);
    outline(cr, 1.2, palette::wood.darker(0.35), 0.3);
  }
  cairo_restore(cr);
  roundedRectPath(cr, x, y, w, h, radius);
  outline(cr);
  roundedRectPath(cr, x + 9, y + 9, w - 18, h - 18, radius - 7);
  fillVertical(cr, y + 9, y + h - 9, palette::cream, palette::cream.darker(0.06));
  outline(cr, 2.5, palette::wood.darker(0.3));
}

// ---- play screen pieces -----------------------------------------------------------------

// One top panel: a plank hanging from the top edge. The right panel is the same picture
// mirrored, so nothing in it may read only one way round.
void drawTopPanel(cairo_t* cr, int w, int h) {
  plank(cr, 4, -30, w - 8, h + 30 - 6, 30);
  for (int side : {0, 1}) {  // the ropes it hangs from
    double x = side ? w - 40 : 40;
    ellipsePath(cr, x, 8, 6, 6);
    fillFlat(cr, palette::straw);
    outline(cr, 2.5);
  }
}

// The sun badge at the top centre; the move counter sits in its middle.
void drawSun(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.34;
  glow(cr, cx, cy, w / 2.0, palette::gold, 0.6);
  starPath(cr, cx, cy, w / 2.0 - 4, r * 1.05, 12, kPi / 12);
  fillRadial(cr, cx, cy, w / 2.0, palette::gold.lighter(0.3), hex(0xff9d2e));
  outline(cr);
  ellipsePath(cr, cx, cy, r, r);
  body(cr, palette::gold, cx, cy, r);
  ellipsePath(cr, cx, cy + 3, r * 0.72, r * 0.6);
  fillFlat(cr, hex(0xffa83a), 0.55);
  cairo_new_path(cr);
  gloss(cr, cx - r * 0.3, cy - r * 0.6, r * 0.4, r * 0.16);
}

void drawPause(cairo_t* cr, int w, int h) {
  roundButton(cr, w, h, hex(0x67c23a));
  for (int side : {-1, 1}) {
    roundedRectPath(cr, w / 2.0 + side * w * 0.12 - w * 0.07, h * 0.3, w * 0.14, h * 0.36, 3);
    fillFlat(cr, palette::white);
    outline(cr, 2.5);
  }
}

// The round frame every objective icon sits in.
void iconFrame(cairo_t* cr, int w, int h, Rgb colour) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 3;
  ellipsePath(cr, cx, cy, r, r);
  fillRadial(cr, cx, cy - 4, r, colour.lighter(0.6), colour.lighter(0.2));
  outline(cr);
}

void drawScoreIcon(cairo_t* cr, int w, int h) {
  iconFrame(cr, w, h, palette::sky);
  starPath(cr, w / 2.0, h / 2.0 + 2, w * 0.36, w * 0.17, 5);
  body(cr, palette::gold, w / 2.0, h / 2.0, w * 0.36);
  gloss(cr, w * 0.44, h * 0.38, w * 0.09, w * 0.05);
}

// Jelly levels clear the jelly under the pets: a patch of the board's own jelly on a tile.
void drawJellyIcon(cairo_t* cr, int w, int h) {
  iconFrame(cr, w, h, hex(0xf7e7bd));
  const int size = static_cast<int>(w * 0.62);
  cairo_save(cr);
  cairo_translate(cr, (w - size) / 2.0, (h - size) / 2.0);
  drawJellySquare(cr, size, 2);
  cairo_restore(cr);
  gloss(cr, w * 0.38, h * 0.34, w * 0.1, h * 0.05, 0.5);
}

// Cage levels free the caged pets: a pet behind the board's wooden cage.
void drawCageIcon(cairo_t* cr, int w, int h) {
  iconFrame(cr, w, h, palette::blush);
  petHead(cr, w / 2.0, h * 0.54, w * 0.26, 2);
  const double scale = w * 0.82 / 100;
  cairo_save(cr);
  cairo_translate(cr, (w - 100 * scale) / 2, (h - 100 * scale) / 2);
  cairo_scale(cr, scale, scale);
  drawCage(cr);
  cairo_restore(cr);
}

// Diamond levels: a faceted blue gem.
void drawGemIcon(cairo_t* cr, int w, int h) {
  iconFrame(cr, w, h, palette::gold);
  const double cx = w / 2.0, top = h * 0.28, mid = h * 0.42, bottom = h * 0.78, half = w * 0.3;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - half * 0.55, top);
  cairo_line_to(cr, cx + half * 0.55, top);
  cairo_line_to(cr, cx + half, mid);
  cairo_line_to(cr, cx, bottom);
  cairo_line_to(cr, cx - half, mid);
  cairo_close_path(cr);
  fillVertical(cr, top, bottom, hex(0x9fe7ff), hex(0x2f8fe0));
  outline(cr, 3);
  cairo_move_to(cr, cx - half, mid);
  cairo_line_to(cr, cx + half, mid);
  cairo_move_to(cr, cx - half * 0.2, top);
  cairo_line_to(cr, cx - half * 0.35, mid);
  cairo_line_to(cr, cx, bottom);
  cairo_line_to(cr, cx + half * 0.35, mid);
  cairo_line_to(cr, cx + half * 0.2, top);
  outline(cr, 1.8, palette::ink, 0.6);
  twinkle(cr, cx - half * 0.45, top + 6, 6, palette::white);
}

// The empty frame that holds a scarecrow or a pet colour on the level's icon.
void drawEmptyIcon(cairo_t* cr, int w, int h) { iconFrame(cr, w, h, palette::straw); }

void drawAnimalIcon(cairo_t* cr, int w, int h, int type) {
  softShadow(cr, w / 2.0, h * 0.88, w * 0.3, h * 0.06);
  petHead(cr, w / 2.0, h * 0.58, w * 0.36, type);
}

// The progress bar: a sunken track, the fill that grows over it and the marker at its head.
void drawBarTrack(cairo_t* cr, int w, int h) {
  roundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2.0);
  fillVertical(cr, 0, h, palette::wood.darker(0.45), palette::wood.darker(0.2));
  outline(cr, 3);
}

void drawBarFill(cairo_t* cr, int w, int h) {
  roundedRectPath(cr, 4, 4, w - 8, h - 8, (h - 8) / 2.0);
  fillVertical(cr, 4, h - 4, hex(0xb6f06a), hex(0x4fae2a));
  cairo_new_path(cr);
  roundedRectPath(cr, 9, 6, w - 18, (h - 8) * 0.3, 2);
  fillFlat(cr, palette::white, 0.45);
  cairo_new_path(cr);
}

void drawBarMarker(cairo_t* cr, int w, int h) {
  glow(cr, w / 2.0, h / 2.0, w / 2.0, palette::gold, 0.7);
  starPath(cr, w / 2.0, h / 2.0 + 1, w * 0.4, w * 0.2, 5);
  body(cr, palette::gold, w / 2.0, h / 2.0, w * 0.4);
}

// Star gauges. While the score climbs, pale honey fills the dark empty star from the bottom;
// the earned star is a bigger, shining gold star laid over the gauge. The honey has no shine and
// stays inside the empty star's rim, so a nearly full gauge never reads as a star won.
void drawGaugeEmpty(cairo_t* cr, int w, int h) {
  starPath(cr, w / 2.0, h / 2.0 + 1.5, w / 2.0 - 2.5, w * 0.23, 5);
  fillFlat(cr, palette::wood.darker(0.35), 0.85);
  outline(cr, 3);
}

void drawGaugeHoney(cairo_t* cr, int w, int h) {
  starPath(cr, w / 2.0, h / 2.0 + 1.5, w / 2.0 - 5, w * 0.19, 5);
  fillVertical(cr, 0, h, hex(0xfff3c4), hex(0xf2d27e), 0.95);
  cairo_new_path(cr);
}

void drawGaugeWon(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0 + 1;
  glow(cr, cx, cy, w / 2.0, palette::gold, 0.55);
  starPath(cr, cx, cy, w / 2.0 - 3, w * 0.22, 5);
  body(cr, hex(0xffa514), cx, cy, w / 2.0);
  gloss(cr, w * 0.42, h * 0.38, w * 0.1, w * 0.06, 0.8);
  twinkle(cr, w * 0.8, h * 0.2, w * 0.12, palette::white);
}

// ---- boosts, bonus and tutorial ---------------------------------------------------------

void boostBadge(cairo_t* cr, int w, int h, Rgb colour) {
  glow(cr, w / 2.0, h / 2.0, w / 2.0, palette::gold, 0.5);
  roundButton(cr, w, h, colour);
  ellipsePath(cr, w / 2.0, h / 2.0, w * 0.37, w * 0.37);
  outline(cr, 2.5, palette::white, 0.6);
}

void drawBoostMoves(cairo_t* cr, int w, int h) {
  boostBadge(cr, w, h, hex(0x67c23a));
  outlinedText(cr, "+3", w / 2.0, h * 0.47, h * 0.42, w * 0.62, palette::white, palette::cream, 6);
  for (int k = -1; k <= 1; k += 2) {  // two paw prints for "steps"
    double x = w / 2.0 + k * w * 0.16, y = h * 0.76;
    ellipsePath(cr, x, y, w * 0.045, w * 0.04);
    fillFlat(cr, palette::white, 0.9);
    cairo_new_path(cr);
  }
}

void drawBoostSupergem(cairo_t* cr, int w, int h) {
  boostBadge(cr, w, h, hex(0x9a6ae0));
  petHead(cr, w / 2.0, h * 0.55, w * 0.2, 5);
  for (int side : {-1, 1}) {
    double x = w / 2.0 + side * w * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * w * 0.08, h * 0.55);
    cairo_line_to(cr, x - side * w * 0.02, h * 0.45);
    cairo_line_to(cr, x - side * w * 0.02, h * 0.65);
    cairo_close_path(cr);
    fillFlat(cr, palette::gold);
    outline(cr, 2.5);
  }
  twinkle(cr, w * 0.68, h * 0.28, w * 0.08, palette::white);
}

void drawBoostColourSplash(cairo_t* cr, int w, int h) {
  boostBadge(cr, w, h, hex(0x4aa6f0));
  for (int k = 0; k < 5; ++k) {
    double a = -kPi / 2 + 2 * kPi * k / 5, r = w * 0.2;
    double x = w / 2.0 + r * std::cos(a), y = h / 2.0 + r * std::sin(a);
    ellipsePath(cr, x, y, w * 0.1, w * 0.1);
    body(cr, petColour(k + 1), x, y, w * 0.1);
  }
  ellipsePath(cr, w / 2.0, h / 2.0, w * 0.08, w * 0.08);
  fillFlat(cr, palette::white);
  outline(cr, 2.5);
}

// The splash that announces the end-of-level bonus: a ribbon with sparkles.
void drawBonusSplash(cairo_t* cr, int w, int h) {
  const double cy = h / 2.0;
  for (double x : {0.3, 0.5, 0.7}) glow(cr, w * x, cy, h * 0.5, palette::gold, 0.35);
  for (int side : {-1, 1}) {  // ribbon tails
    double x = w / 2.0 + side * w * 0.4;
    cairo_new_path(cr);
    cairo_move_to(cr, x, cy - h * 0.12);
    cairo_line_to(cr, x + side * w * 0.09, cy - h * 0.12);
    cairo_line_to(cr, x + side * w * 0.06, cy + h * 0.06);
    cairo_line_to(cr, x + side * w * 0.09, cy + h * 0.24);
    cairo_line_to(cr, x, cy + h * 0.24);
    cairo_close_path(cr);
    fillFlat(cr, hex(0xd8433f));
    outline(cr);
  }
  roundedRectPath(cr, w * 0.1, cy - h * 0.24, w * 0.8, h * 0.4, 24);
  fillVertical(cr, cy - h * 0.24, cy + h * 0.16, hex(0xff7a6b), hex(0xe0483f));
  outline(cr);
  outlinedText(cr, "Bonus Time!", w / 2.0, cy - h * 0.04, h * 0.28, w * 0.72, palette::white,
               palette::gold.lighter(0.4), 7);
  const double spots[][3] = {{0.12, 0.18, 14}, {0.86, 0.16, 18}, {0.2, 0.86, 12},
                             {0.8, 0.84, 15},  {0.5, 0.1, 10},   {0.52, 0.9, 11}};
  for (const auto& s : spots) twinkle(cr, w * s[0], h * s[1], s[2], palette::white);
}

// The tutorial finger. Its top-left corner is placed on a cell centre, so the fingertip is there.
void drawFinger(cairo_t* cr, int w, int h) {
  const Rgb skin = hex(0xffd9b8);
  cairo_save(cr);
  cairo_translate(cr, 8, 8);
  cairo_scale(cr, 0.86, 0.86);
  cairo_rotate(cr, -kPi / 5);  // the finger points up and to the left
  softShadow(cr, 30, 78, 30, 12, 0.25);
  roundedRectPath(cr, -11, 0, 22, 64, 11);  // index finger
  body(cr, skin, 0, 30, 40);
  roundedRectPath(cr, -20, 44, 62, 52, 20);  // fist
  body(cr, skin, 10, 66, 40);
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12 + k * 10, 50);
    cairo_line_to(cr, 12 + k * 10, 60);
    outline(cr, 2.2, palette::ink, 0.7);
  }
  roundedRectPath(cr, -16, 90, 56, 22, 6);  // cuff
  fillFlat(cr, palette::sky);
  outline(cr);
  roundedRectPath(cr, -5, 4, 10, 10, 4);  // nail
  fillFlat(cr, palette::white, 0.7);
  cairo_new_path(cr);
  cairo_restore(cr);
  (void)w;
  (void)h;
}

// The speech panel of the talking guide.
void drawTutorialPanel(cairo_t* cr, int w, int h) { plank(cr, 4, 4, w - 8, h - 12, 36); }

// The guide who talks in the tutorial: a chick in a straw hat, waving.
void drawGuide(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h * 0.6, r = w * 0.36;
  softShadow(cr, cx, h - 10, r, 9);
  petHead(cr, cx, cy, r, 3);
  ellipsePath(cr, cx, cy - r * 0.78, r * 1.05, r * 0.22);  // hat brim
  fillVertical(cr, cy - r, cy - r * 0.5, palette::straw.lighter(0.2), palette::straw.darker(0.1));
  outline(cr);
  roundedRectPath(cr, cx - r * 0.55, cy - r * 1.3, r * 1.1, r * 0.55, r * 0.2);
  fillVertical(cr, cy - r * 1.3, cy - r * 0.75, palette::straw.lighter(0.2), palette::straw);
  outline(cr);
  roundedRectPath(cr, cx - r * 0.55, cy - r * 0.95, r * 1.1, r * 0.14, 2);
  fillFlat(cr, hex(0xd8433f));
  outline(cr, 2.5);
}

void drawWhite(cairo_t* cr, int, int) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
}

// The spotlight hole: solid in the middle, soft at the rim.
void drawLightMask(cairo_t* cr, int w, int h) {
  const double r = w / 2.0;
  cairo_pattern_t* p = cairo_pattern_create_radial(r, h / 2.0, 0, r, h / 2.0, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// The dark veil around the spotlight.
void drawLightMaskVeil(cairo_t* cr, int, int) {
  cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 0.65);
  cairo_paint(cr);
}

// The drawing of each picture of this module, by path; the sizes are kPlayScreenPictures'.
std::map<std::string, DrawFn> drawings() {
  std::map<std::string, DrawFn> d = {
      {"UI/GameUI/game_top_bg.png", drawTopPanel},
      {"UI/GameUI/game_sun.png", drawSun},
      {"UI/GameUI/main_btn_pause.png", drawPause},
      {"UI/GameUI/game_score.png", drawScoreIcon},
      {"UI/GameUI/game_jelly.png", drawJellyIcon},
      {"UI/GameUI/game_skull.png", drawCageIcon},
      {"UI/GameUI/game_item.png", drawGemIcon},
      {"UI/GameUI/game_kong.png", drawEmptyIcon},
      {"UI/GameUI/main_schedule_down.png", drawBarTrack},
      {"UI/GameUI/main_schedule.png", drawBarFill},
      {"UI/GameUI/main_schedule_top.png", drawBarMarker},
      {"UI/GameUI/main_star.png", drawGaugeHoney},
      {"UI/GameUI/main_star_down.png", drawGaugeEmpty},
      {"UI/GameUI/main_star_won.png", drawGaugeWon},
      {"UI/GameUI/skill_1.png", drawBoostMoves},
      {"UI/GameUI/skill_2.png", drawBoostSupergem},
      {"UI/GameUI/skill_3.png", drawBoostColourSplash},
      {"UI/imgLastHurrahSplash.png", drawBonusSplash},
      {"UI/finger.png", drawFinger},
      {"UI/GameUI/charTutorialMsg.png", drawTutorialPanel},
      {"UI/GameUI/charTutorialPet.png", drawGuide},
      {"UI/white_bg.png", drawWhite},
      {"UI/light_mask.png", drawLightMask},
      {"UI/light_mask_bottom.png", drawLightMaskVeil},
  };
  for (int type = 1; type <= 5; ++type) {
    char path[64];
    std::snprintf(path, sizeof path, "UI/GameUI/game_animal_%d.png", type);
    d[path] = [type](cairo_t* cr, int w, int h) { drawAnimalIcon(cr, w, h, type); };
  }
  return d;
}

// The look of each atlas of kPlayScreenDigitAtlases, by path.
DigitStyle styleOf(const std::string& path) {
  const Rgb white = palette::white, cream = palette::cream;
  if (path == "UI/GameUI/game_num_2.png") return {white, cream, Separator::Times};
  if (path == "UI/GameUI/main_num_2.png") return {white, cream, Separator::Slash};
  if (path == "UI/main_num_1.png") return {white, hex(0xfff0b0), Separator::Colon};
  return {palette::gold.lighter(0.5), hex(0xffa928), Separator::Colon};  // "UI/TopUI/live_num_time.png"
}

}  // namespace

void addHudArt(ArtCatalog& catalog) {
  catalog.addDrawn(kPlayScreenPictures, drawings());
  for (const GlyphSize& size : kPlayScreenDigitAtlases) {
    const DigitStyle style = styleOf(size.path);
    catalog.atlases.push_back(atlasOf(
        size, [style](cairo_t* cr, char glyph, int w, int h) { drawDigitGlyph(cr, glyph, w, h, style); }));
  }
}

}  // namespace artgen
