// The dialogs over the play screen and the settings: the win, lose, pause and settings dialogs
// with their backdrop, panels, level badge, objective pictures, stars, light rays, titles (the
// coin shop's too), buttons and volume sliders, and the star-burst particle
// definition the win dialog plays.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "Modules.h"
#include "ShopSizes.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;
// These accents carry meaning across the dialogs: green marks the ways onward (next, resume, buy
// moves), berry the ways out (back, give up), blue the replay button and the pause title, and the
// ribbon red the level badge and the win title. Changing one recolours all its users together.
constexpr Rgb kRibbon = hex(0xe8503f);
constexpr Rgb kLeaf = hex(0x67c23a);
constexpr Rgb kBerry = hex(0xef6b4c);
constexpr Rgb kBlue = hex(0x4aa6f0);

// ---- text -------------------------------------------------------------------------------

// Dialog text: a heavier rim than the play screen's and a face thickened by a quarter of it.
void dialogText(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth, Rgb top,
                Rgb bottom, double rim = 7) {
  // The thickening follows the rim, so the default rim of 7 widens the face by 1.75 and a rim of 9
  // by 2.25.
  outlinedText(cr, text, cx, cy, size, maxWidth, top, bottom, rim, rim * 0.25);
}

// ---- panels and backdrop ----------------------------------------------------------------

// A wooden frame with a cream inset, the look of every panel.
void plank(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The shadow goes down first, so the frame covers its upper part and just the lower edge shows
  // below the wood.
  softShadow(cr, x + w / 2, y + h - 4, w / 2, 18, 0.35);
  roundedRectPath(cr, x, y, w, h, radius);
  fillVertical(cr, y, y + h, palette::wood.lighter(0.15), palette::wood.darker(0.15));
  outline(cr, 4.5);
  // The inset starts 14 in from each side, hence 28 off both dimensions. Its corner radius is 10
  // less than the frame's, so callers must pass a radius well above 10; the 54 used by the big
  // panels gives 44.
  roundedRectPath(cr, x + 14, y + 14, w - 28, h - 28, radius - 10);
  fillVertical(cr, y + 14, y + h - 14, palette::cream, palette::cream.darker(0.07));
  outline(cr, 3, palette::wood.darker(0.3));
  gloss(cr, x + w * 0.3, y + 30, w * 0.22, 10, 0.5);
}

// Leaves 6 pixels free on the left, top and right but 10 at the bottom, where the shadow needs the
// room. The margins and the radius are in pixels, so panels of different sizes get a rim of the
// same thickness.
void drawBigPanel(cairo_t* cr, int w, int h) { plank(cr, 6, 6, w - 12, h - 16, 54); }

// The stretchable panel: plain cream with a soft brown rim; corners stay inside a third.
void drawTensilePanel(cairo_t* cr, int w, int h) {
  // On the 96 pixel picture the corners end at 3 + 26 = 29, inside the first third of 32. A larger
  // radius or margin would push the curve into the part that gets stretched.
  roundedRectPath(cr, 3, 3, w - 6, h - 6, 26);
  fillFlat(cr, hex(0xfbe7c0));
  outline(cr, 3.5, palette::wood.darker(0.2));
}

// The backdrop behind the win and pause dialogs: a warm sunburst that hides the board.
void drawBackdrop(cairo_t* cr, int w, int h) {
  // At 720 by 1280 the centre is (360, 576) and the gradient radius 896. The farthest corner is
  // about 791 away, so the colour is still changing there and no flat band appears.
  const double cx = w / 2.0, cy = h * 0.45;
  cairo_pattern_t* sky = cairo_pattern_create_radial(cx, cy, 0, cx, cy, h * 0.7);
  cairo_pattern_add_color_stop_rgb(sky, 0, 1.0, 0.86, 0.55);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.86, 0.5, 0.3);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Stepping by two fills every other one of 24 sectors: 12 wedges of 15 degrees with equal gaps.
  // Their length is the full picture height, which takes them past the corners. They are gathered
  // in one path and filled once, so the faint white stays even where they meet.
  for (int i = 0; i < 24; i += 2) {
    double a0 = 2 * kPi * i / 24, a1 = 2 * kPi * (i + 1) / 24, r = h;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
    cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
    cairo_close_path(cr);
  }
  setColour(cr, palette::white, 0.1);
  cairo_fill(cr);
  // The first two numbers are fractions of the width and height, the third a size in pixels. The
  // first entry lands at (72, 102) on the 720 by 1280 picture.
  const double dots[][3] = {{0.1, 0.08, 16}, {0.88, 0.12, 12}, {0.06, 0.55, 10},
                            {0.93, 0.6, 14}, {0.15, 0.93, 12}, {0.82, 0.94, 16}};
  for (const auto& d : dots) twinkle(cr, w * d[0], h * d[1], d[2], palette::white, 0.6);
}

// ---- badge and objective pictures -------------------------------------------------------

// The small picture of each objective kind, drawn in a circle of radius r.
void objectiveSymbol(cairo_t* cr, int levelType, double cx, double cy, double r) {
  // Any type without a case of its own gets the star. That includes 105, which addDialogArt
  // registers along with 100 to 104.
  switch (levelType) {
    case 100: {  // free the caged pets: a heart behind bars
      heartPath(cr, cx, cy + r * 0.05, r * 1.1);
      body(cr, palette::blush.darker(0.1), cx, cy, r);
      // The bars come after the heart so that they cross in front of it, at -0.45r, 0 and 0.45r
      // from the middle.
      for (int k = -1; k <= 1; ++k) {
        roundedRectPath(cr, cx + k * r * 0.45 - r * 0.08, cy - r * 0.8, r * 0.16, r * 1.6, 3);
        fillFlat(cr, palette::stone.lighter(0.3));
        outline(cr, 2.5);
      }
      break;
    }
    case 101: {  // diamonds to the bottom: a gem above an arrow
      // The gem ends at 0.35r below the centre and the arrow starts at 0.5r, which keeps a gap
      // between them once both are outlined.
      const double top = cy - r * 0.75, mid = cy - r * 0.4, bottom = cy + r * 0.35;
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r * 0.35, top);
      cairo_line_to(cr, cx + r * 0.35, top);
      cairo_line_to(cr, cx + r * 0.65, mid);
      cairo_line_to(cr, cx, bottom);
      cairo_line_to(cr, cx - r * 0.65, mid);
      cairo_close_path(cr);
      fillVertical(cr, top, bottom, hex(0x9fe7ff), hex(0x2f8fe0));
      outline(cr, 3);
      // An open path on purpose: two strokes meeting in a point, with nothing to fill. It begins
      // without a fresh path because the gem's outline has already used up the previous one.
      cairo_move_to(cr, cx - r * 0.3, cy + r * 0.5);
      cairo_line_to(cr, cx, cy + r * 0.85);
      cairo_line_to(cr, cx + r * 0.3, cy + r * 0.5);
      outline(cr, 4, kLeaf.darker(0.2));
      break;
    }
    case 102: {  // splat the slime guards: a straw hat on a stick
      // Painted from back to front: the brim hides the top of the stick, and the crown then covers
      // the rear half of the brim.
      roundedRectPath(cr, cx - r * 0.08, cy - r * 0.2, r * 0.16, r * 1.0, 3);
      fillFlat(cr, palette::wood);
      outline(cr, 2.5);
      ellipsePath(cr, cx, cy - r * 0.25, r * 0.8, r * 0.2);
      fillFlat(cr, palette::straw);
      outline(cr, 3);
      roundedRectPath(cr, cx - r * 0.42, cy - r * 0.8, r * 0.84, r * 0.55, r * 0.2);
      fillFlat(cr, palette::straw.lighter(0.2));
      outline(cr, 3);
      break;
    }
    case 103: {  // clear the gray slime: a wobbly blob
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r * 0.8, cy + r * 0.5);
      cairo_curve_to(cr, cx - r * 0.9, cy - r * 0.6, cx - r * 0.2, cy - r * 0.8, cx, cy - r * 0.7);
      cairo_curve_to(cr, cx + r * 0.3, cy - r * 0.8, cx + r * 0.9, cy - r * 0.6, cx + r * 0.8, cy + r * 0.5);
      // The two curves draw just the sides and the top; closing the path adds the straight base
      // the blob sits on.
      cairo_close_path(cr);
      body(cr, palette::slime, cx, cy, r);
      for (int side : {-1, 1}) {
        ellipsePath(cr, cx + side * r * 0.25, cy - r * 0.1, r * 0.1, r * 0.13);
        fillFlat(cr, palette::ink);
        // The fill leaves its path in place, so it is dropped here. Otherwise the eye could be
        // caught up in whatever is painted next.
        cairo_new_path(cr);
      }
      break;
    }
    case 104:  // groups of one colour: the five pet colours
      for (int k = 0; k < 5; ++k) {
        // The first disc is at the top and the others follow clockwise, 72 degrees apart.
        // Neighbouring centres are about 0.59r apart and two radii make 0.6r, so the discs just
        // touch. petColour is numbered from 1, hence k + 1.
        double a = -kPi / 2 + 2 * kPi * k / 5, x = cx + r * 0.5 * std::cos(a), y = cy + r * 0.5 * std::sin(a);
        ellipsePath(cr, x, y, r * 0.3, r * 0.3);
        body(cr, petColour(k + 1), x, y, r * 0.3);
      }
      break;
    default:  // reach the score: a star
      starPath(cr, cx, cy + r * 0.06, r * 0.9, r * 0.42, 5);
      body(cr, palette::gold, cx, cy, r);
      gloss(cr, cx - r * 0.2, cy - r * 0.3, r * 0.2, r * 0.12);
      break;
  }
}

// The level badge: a rosette whose middle holds the level number.
void drawLevelBadge(cairo_t* cr, int w, int h) {
  // The centre is raised by 4 to make room for the tails. At 130 pixels r is 59 and cy 61, so the
  // longest tail point, 1.12r down, reaches 127 and still fits with its outline.
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = w / 2.0 - 6;
  // The tails are painted before the rosette, which then hides where they are attached.
  for (int side : {-1, 1}) {  // ribbon tails below the rosette
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * r * 0.2, cy + r * 0.5);
    cairo_line_to(cr, cx + side * r * 0.65, cy + r * 1.05);
    cairo_line_to(cr, cx + side * r * 0.35, cy + r * 0.95);
    cairo_line_to(cr, cx + side * r * 0.3, cy + r * 1.12);
    cairo_line_to(cr, cx - side * r * 0.05, cy + r * 0.6);
    cairo_close_path(cr);
    fillFlat(cr, kRibbon.darker(0.1));
    outline(cr, 3);
  }
  cairo_new_path(cr);
  // The cosine makes 16 scallops, with the radius swinging between about 0.81r and 0.91r. The 96
  // steps give each scallop six points; a count that is not a multiple of 16 would make them
  // uneven. With no current point, the first line_to acts as a move_to, so the new path above is
  // required.
  for (int i = 0; i <= 96; ++i) {
    double a = 2 * kPi * i / 96, rr = r * 0.86 * (1 + 0.06 * std::cos(16 * a));
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  body(cr, kRibbon, cx, cy, r);
  ellipsePath(cr, cx, cy, r * 0.6, r * 0.6);
  fillRadial(cr, cx, cy - r * 0.2, r * 0.7, palette::cream, hex(0xf6d9a8));
  outline(cr, 3);
}

// The objective picture laid over the badge: a small token on the badge's lower rim, so the
// number in the middle stays readable.
void drawBadgeObjective(cairo_t* cr, int w, int h, int levelType) {
  // Positions are fractions of the picture, which shares the badge's 130 pixel size so that the
  // two line up. The token is centred at y = 104 with radius 19.5, so it starts at 84.5, well
  // below the badge's centre at 61.
  const double cx = w / 2.0, cy = h * 0.8, r = w * 0.15;
  ellipsePath(cr, cx, cy, r, r);
  fillFlat(cr, palette::white);
  outline(cr, 3);
  objectiveSymbol(cr, levelType, cx, cy, r * 0.8);
}

// The objective reminder of the pause dialog.
void drawObjectiveIcon(cairo_t* cr, int w, int h, int levelType) {
  // The symbol gets 0.62 of the disc's radius, a smaller share than the 0.8 on the badge token. At
  // 90 pixels that is still larger: about 25 against 16.
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
  ellipsePath(cr, cx, cy, r, r);
  fillRadial(cr, cx, cy - r * 0.3, r, palette::white, hex(0xfde9c4));
  outline(cr);
  objectiveSymbol(cr, levelType, cx, cy, r * 0.62);
}

// ---- win dialog -------------------------------------------------------------------------

// Light rays behind the stars; two sets turn against each other.
void drawRays(cairo_t* cr, int w, int h, int rays, double spread) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
  // The alpha drops to zero exactly at radius r, so the straight outer ends of the rays never show
  // as an edge.
  cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.97, 0.75, 0.85);
  cairo_pattern_add_color_stop_rgba(fade, 0.6, 1, 0.9, 0.5, 0.4);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.85, 0.4, 0);
  for (int i = 0; i < rays; ++i) {
    // Spread is the share of each ray's slot that is lit. With 12 rays and 0.5, a slot is 30
    // degrees and a ray 15; with 18 and 0.3, they are 20 and 6. At 1 the gaps would close.
    double a = 2 * kPi * i / rays, half = kPi / rays * spread;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a - half), cy + r * std::sin(a - half));
    cairo_line_to(cr, cx + r * std::cos(a + half), cy + r * std::sin(a + half));
    cairo_close_path(cr);
  }
  // One fill for the whole path keeps the light even near the centre, where separately filled rays
  // would add up.
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

void drawLight(cairo_t* cr, int w, int h) { glow(cr, w / 2.0, h / 2.0, w / 2.0, hex(0xfff2b0), 0.9); }

// A title on a ribbon.
void drawTitle(cairo_t* cr, int w, int h, const char* text, Rgb ribbon) {
  const double cy = h / 2.0;
  for (int side : {-1, 1}) {
    // The tails start 40 pixels from the edge while the band painted over them starts at 30, so
    // their inner ends are hidden. At a width of 380 the right tail runs from 340 to 374, leaving
    // 6 pixels for its outline.
    double x = w / 2.0 + side * (w / 2.0 - 40);
    cairo_new_path(cr);
    cairo_move_to(cr, x, cy - h * 0.18);
    cairo_line_to(cr, x + side * 34, cy - h * 0.18);
    // The notch lies halfway between the tail's top at -0.18h and its bottom at 0.3h.
    cairo_line_to(cr, x + side * 20, cy + h * 0.06);
    cairo_line_to(cr, x + side * 34, cy + h * 0.3);
    cairo_line_to(cr, x, cy + h * 0.3);
    cairo_close_path(cr);
    fillFlat(cr, ribbon.darker(0.2));
    outline(cr, 3.5);
  }
  roundedRectPath(cr, 30, cy - h * 0.36, w - 60, h * 0.6, 22);
  fillVertical(cr, cy - h * 0.36, cy + h * 0.24, ribbon.lighter(0.25), ribbon);
  outline(cr, 4);
  // The band runs from -0.36h to 0.24h around cy, so its middle, and the text's, is at -0.06h. The
  // width limit leaves 25 pixels of ribbon on both sides; being fixed, these margins need a title
  // much wider than 110.
  dialogText(cr, text, w / 2.0, cy - h * 0.06, h * 0.42, w - 110, palette::white, palette::gold.lighter(0.5));
}

// The three stars of the win dialog; the outer ones lean outwards.
void drawDialogStar(cairo_t* cr, int w, int h, int index, bool full) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 8;
  // The star is drawn around the origin so that the rotation turns it about its own centre. The
  // matching restore keeps the shift and the tilt out of later drawing.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The index runs from 1 to 3: star 1 turns by -0.2 radians, about 11 degrees to the left, star 2
  // stays upright and star 3 turns right by the same amount.
  cairo_rotate(cr, (index - 2) * 0.2);
  if (full) glow(cr, 0, 0, r + 6, palette::gold, 0.45);
  starPath(cr, 0, r * 0.06, r, r * 0.5, 5);
  // Both branches start from the star path just built: the full look gives it a gold body, the
  // empty one a brown hollow with a faint inner star.
  if (full) {
    body(cr, palette::gold, 0, 0, r);
    starPath(cr, 0, r * 0.06, r * 0.62, r * 0.31, 5);
    fillFlat(cr, palette::gold.lighter(0.4), 0.6);
    // Drops the inner star's path, which the fill keeps, before the gloss is added.
    cairo_new_path(cr);
    gloss(cr, -r * 0.25, -r * 0.3, r * 0.22, r * 0.12);
  } else {
    fillRadial(cr, 0, 0, r, hex(0xb07a4a), hex(0x8a5a34));
    outline(cr, 4);
    starPath(cr, 0, r * 0.1, r * 0.7, r * 0.35, 5);
    outline(cr, 2.5, palette::ink, 0.35);
  }
  cairo_restore(cr);
}

// The medal beside the best score.
void drawScoreMedal(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0 + 4, r = w * 0.34;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    // Both ribbons end inside the disc painted afterwards, so their lower edges are hidden. Each
    // also crosses the middle by 0.1r, which puts the red one, drawn second, over the blue one.
    cairo_move_to(cr, cx + side * r * 0.2, cy - r * 1.3);
    cairo_line_to(cr, cx + side * r * 0.75, cy - r * 1.3);
    cairo_line_to(cr, cx + side * r * 0.3, cy - r * 0.4);
    cairo_line_to(cr, cx - side * r * 0.1, cy - r * 0.5);
    cairo_close_path(cr);
    fillFlat(cr, side < 0 ? kBlue : kRibbon);
    outline(cr, 2.5);
  }
  ellipsePath(cr, cx, cy, r, r);
  body(cr, palette::gold, cx, cy, r);
  starPath(cr, cx, cy + 1, r * 0.6, r * 0.28, 5);
  fillFlat(cr, palette::white, 0.9);
  outline(cr, 2);
}

// ---- buttons ----------------------------------------------------------------------------

void roundButton(cairo_t* cr, int w, int h, Rgb colour) {
  // Half the shorter side keeps the disc inside a picture that is not square. The symbols the
  // callers add are mostly scaled by the width alone, so they expect square pictures such as the
  // 130 by 130 ones registered below.
  const double cx = w / 2.0, cy = h / 2.0, r = std::fmin(w, h) / 2.0 - 4;
  raisedDisc(cr, cx, cy, r, 3, colour);
  gloss(cr, cx - r * 0.2, cy - r * 0.55, r * 0.45, r * 0.2);
}

void whiteShape(cairo_t* cr) {
  // Works on the path the caller has just built: the fill keeps it and the outline then strokes
  // the same shape.
  fillFlat(cr, palette::white);
  outline(cr, 4);
}

void drawBackButton(cairo_t* cr, int w, int h) {  // back to the map: a little house
  roundButton(cr, w, h, kBerry);
  const double cx = w / 2.0, cy = h / 2.0, s = w * 0.2;
  cairo_new_path(cr);
  // Roof and walls form one path, so no line divides them. The eaves reach 1.25s out and step back
  // to the walls at 0.85s.
  cairo_move_to(cr, cx - s * 1.25, cy - s * 0.05);
  cairo_line_to(cr, cx, cy - s * 1.2);
  cairo_line_to(cr, cx + s * 1.25, cy - s * 0.05);
  cairo_line_to(cr, cx + s * 0.85, cy - s * 0.05);
  cairo_line_to(cr, cx + s * 0.85, cy + s * 1.0);
  cairo_line_to(cr, cx - s * 0.85, cy + s * 1.0);
  cairo_line_to(cr, cx - s * 0.85, cy - s * 0.05);
  cairo_close_path(cr);
  whiteShape(cr);
  // The door ends at the same height as the walls, and a shade of the button's own colour makes it
  // look like an opening.
  roundedRectPath(cr, cx - s * 0.28, cy + s * 0.3, s * 0.56, s * 0.7, 4);
  fillFlat(cr, kBerry.darker(0.1));
  outline(cr, 2.5);
}

void drawReplayButton(cairo_t* cr, int w, int h) {  // play again: a round arrow
  roundButton(cr, w, h, kBlue);
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.2;
  cairo_new_path(cr);
  // The arc sweeps clockwise from -63 to 261 degrees, leaving a gap of 36 degrees near the top for
  // the arrow.
  cairo_arc(cr, cx, cy, r, -kPi * 0.35, kPi * 1.45);
  setColour(cr, palette::ink);
  // The same arc is stroked twice, first in ink 8 pixels wider and then in white, which leaves a
  // rim of 4 on both sides. The first stroke has to preserve the path for the second.
  cairo_set_line_width(cr, w * 0.11 + 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::white);
  cairo_set_line_width(cr, w * 0.11);
  cairo_stroke(cr);
  // Finds the point where the arc starts, to hang the arrow head on. The head's corners are
  // offsets along the picture's axes, not along the arc, so a new start angle also needs new
  // offsets.
  const double a = -kPi * 0.35, tx = cx + r * std::cos(a), ty = cy + r * std::sin(a);
  cairo_new_path(cr);
  cairo_move_to(cr, tx + w * 0.15, ty - w * 0.02);
  cairo_line_to(cr, tx - w * 0.05, ty - w * 0.14);
  cairo_line_to(cr, tx - w * 0.03, ty + w * 0.12);
  cairo_close_path(cr);
  whiteShape(cr);
}

void playTriangle(cairo_t* cr, double cx, double cy, double s) {
  // The shape reaches 0.7s to the left of cx but a full s to the right, so callers choose cx to
  // balance it by eye rather than passing the middle of its box.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.7, cy - s);
  cairo_line_to(cr, cx + s, cy);
  cairo_line_to(cr, cx - s * 0.7, cy + s);
  cairo_close_path(cr);
  whiteShape(cr);
}

void drawNextButton(cairo_t* cr, int w, int h) {  // next level: two arrow heads
  roundButton(cr, w, h, kLeaf);
  // At 130 pixels the heads span about 36 to 74 and 65 to 103. The second overlaps the tip of the
  // first and must be drawn after it.
  playTriangle(cr, w * 0.4, h / 2.0, w * 0.17);
  playTriangle(cr, w * 0.62, h / 2.0, w * 0.17);
}

void drawResumeButton(cairo_t* cr, int w, int h) {  // back to the game: one play arrow
  roundButton(cr, w, h, kLeaf);
  // Set right of the middle because most of a triangle's area is near its flat side: at 130 pixels
  // its centre of area comes to about 66, close to the button's middle at 65.
  playTriangle(cr, w * 0.54, h / 2.0, w * 0.22);
}

// A wide pill button.
void pillButton(cairo_t* cr, int w, int h, Rgb colour) {
  // The dark shape sits lower than the face and shows as a lip below it. At a height of 130 it
  // ends at 126 and the face at 118, so 8 pixels remain visible. A radius of half the height makes
  // the ends round.
  roundedRectPath(cr, 4, 10, w - 8, h - 14, (h - 14) / 2.0);
  fillFlat(cr, colour.darker(0.35));
  cairo_new_path(cr);
  roundedRectPath(cr, 4, 4, w - 8, h - 16, (h - 16) / 2.0);
  fillVertical(cr, 4, h - 12, colour.lighter(0.3), colour.darker(0.05));
  outline(cr, 4.5);
  gloss(cr, w * 0.35, h * 0.22, w * 0.25, h * 0.08, 0.55);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
  ellipsePath(cr, cx, cy, r, r);
  body(cr, palette::gold, cx, cy, r);
  ellipsePath(cr, cx, cy, r * 0.62, r * 0.62);
  outline(cr, 2.5, palette::ink, 0.5);
}

void drawBuyMovesButton(cairo_t* cr, int w, int h) {
  pillButton(cr, w, h, kLeaf);
  // Labels sit slightly above the picture's middle because the pill's face does too, with the lip
  // taking up the space below.
  const double cy = h / 2.0 - 6;
  // The move count and the price are painted into the picture as fixed text, so they must be
  // edited here whenever the offer changes.
  dialogText(cr, "+3 Moves", w * 0.38, cy, h * 0.34, w * 0.5, palette::white, palette::cream);
  roundedRectPath(cr, w * 0.68, cy - h * 0.22, w * 0.27, h * 0.44, h * 0.22);
  fillFlat(cr, kLeaf.darker(0.3), 0.8);
  cairo_new_path(cr);
  // At 420 by 130 the coin ends near x = 329 and the widest price the limit allows starts near
  // 332, so a longer number should stay clear of the coin.
  coin(cr, w * 0.73, cy, h * 0.17);
  dialogText(cr, "70", w * 0.86, cy, h * 0.3, w * 0.14, palette::gold.lighter(0.5), palette::gold);
}

void drawGiveUpButton(cairo_t* cr, int w, int h) {
  pillButton(cr, w, h, kBerry);
  dialogText(cr, "Give Up", w / 2.0, h / 2.0 - 6, h * 0.36, w * 0.7, palette::white, palette::cream);
}

void drawContinueText(cairo_t* cr, int w, int h) {
  // The first line gets the larger size and a rim of 9; the second is smaller and narrower, so it
  // reads as a follow-up.
  dialogText(cr, "Out of moves!", w / 2.0, h * 0.32, h * 0.36, w - 20, palette::white,
             palette::gold.lighter(0.4), 9);
  dialogText(cr, "Keep playing?", w / 2.0, h * 0.75, h * 0.24, w * 0.7, palette::cream,
             palette::gold.lighter(0.2), 7);
}

// ---- volume -----------------------------------------------------------------------------

void drawMusicIcon(cairo_t* cr, int w, int h) {
  roundButton(cr, w, h, hex(0xb07ce8));
  // Coordinates are laid out on a 90 unit grid, so s is 1 at the registered size and scales the
  // notes for any other width.
  const double s = w / 90.0;
  cairo_new_path(cr);  // two beamed notes
  cairo_move_to(cr, 36 * s, 60 * s);
  cairo_line_to(cr, 36 * s, 28 * s);
  cairo_line_to(cr, 62 * s, 22 * s);
  cairo_line_to(cr, 62 * s, 54 * s);
  outline(cr, 9 * s);
  // The path is built again because the first outline used it up. White at 4 over ink at 9 leaves
  // a rim of 2.5 on both sides.
  cairo_move_to(cr, 36 * s, 60 * s);
  cairo_line_to(cr, 36 * s, 28 * s);
  cairo_line_to(cr, 62 * s, 22 * s);
  cairo_line_to(cr, 62 * s, 54 * s);
  outline(cr, 4 * s, palette::white);
  for (double x : {30.0, 56.0}) {
    // The heads are centred 6 units left of their stems at 36 and 62, and 8 units of half width
    // make them overlap the stems. The test on x picks the lower position for the left note,
    // matching the slanted beam.
    ellipsePath(cr, x * s, (x < 40 ? 61 : 55) * s, 8 * s, 6.5 * s);
    whiteShape(cr);
  }
}

void drawSoundIcon(cairo_t* cr, int w, int h) {
  roundButton(cr, w, h, hex(0xff9d2e));
  const double s = w / 90.0;
  cairo_new_path(cr);  // a speaker with two waves
  cairo_move_to(cr, 22 * s, 37 * s);
  cairo_line_to(cr, 32 * s, 37 * s);
  cairo_line_to(cr, 46 * s, 25 * s);
  cairo_line_to(cr, 46 * s, 63 * s);
  cairo_line_to(cr, 32 * s, 51 * s);
  cairo_line_to(cr, 22 * s, 51 * s);
  cairo_close_path(cr);
  whiteShape(cr);
  for (double r : {10.0, 19.0}) {
    cairo_new_path(cr);
    // Each wave covers 45 degrees above and below the speaker's axis at y = 44. The fresh path
    // matters: with a current point left over, the arc would be joined to it by a line.
    cairo_arc(cr, 48 * s, 44 * s, r * s, -kPi / 4, kPi / 4);
    outline(cr, 8 * s);
    cairo_arc(cr, 48 * s, 44 * s, r * s, -kPi / 4, kPi / 4);
    outline(cr, 3.5 * s, palette::white);
  }
}

void drawSliderTrack(cairo_t* cr, int w, int h) {
  roundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
  fillVertical(cr, 0, h, palette::wood.darker(0.4), palette::wood.darker(0.15));
  outline(cr, 3.5);
}

void drawSliderFill(cairo_t* cr, int w, int h) {
  // The fill is inset by 5 where the track uses 2, in a picture of the same size, so the track's
  // rim stays visible around it when the two are laid over each other.
  roundedRectPath(cr, 5, 5, w - 10, h - 10, (h - 10) / 2.0);
  fillVertical(cr, 5, h - 5, palette::gold.lighter(0.3), hex(0xff9d2e));
  cairo_new_path(cr);
  roundedRectPath(cr, 12, 7, w - 24, (h - 10) * 0.3, 3);
  fillFlat(cr, palette::white, 0.45);
  cairo_new_path(cr);
}

void drawSliderKnob(cairo_t* cr, int w, int h) {  // a paw-print bead
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
  // The shadow is centred low on the bead and painted first, so just its lower part shows beneath.
  softShadow(cr, cx, cy + r * 0.8, r * 0.8, r * 0.25);
  ellipsePath(cr, cx, cy, r, r);
  body(cr, palette::white, cx, cy, r);
  ellipsePath(cr, cx, cy + r * 0.2, r * 0.3, r * 0.24);
  fillFlat(cr, kBerry);
  cairo_new_path(cr);
  for (int k = -1; k <= 1; ++k) {
    // Three toes 0.3r apart, the middle one raised by a further 0.08r so that they form an arch
    // over the pad.
    ellipsePath(cr, cx + k * r * 0.3, cy - r * 0.25 - (k == 0 ? r * 0.08 : 0), r * 0.12, r * 0.14);
    fillFlat(cr, kBerry);
    cairo_new_path(cr);
  }
}

// ---- particles --------------------------------------------------------------------------

void drawParticleStar(cairo_t* cr, int w, int h) {
  // Star and glow are plain white, leaving the gold to the start and end colours given in
  // starsParticles.
  glow(cr, w / 2.0, h / 2.0, w / 2.0, palette::white, 0.5);
  starPath(cr, w / 2.0, h / 2.0 + 1, w * 0.42, w * 0.19, 5);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
}

// The boost star burst uses this one at its own colours: a gold star with a white heart.
void drawBurstStar(cairo_t* cr, int w, int h) {
  starPath(cr, w / 2.0, h / 2.0 + 1, w / 2.0 - 2, w * 0.22, 5);
  fillRadial(cr, w / 2.0, h / 2.0, w / 2.0, palette::white, palette::gold);
  outline(cr, 2);
}

// The win dialog's star burst: gold and white stars thrown out in all directions, falling.
std::string starsParticles() {
  // The XML declaration must be the very first thing in the document, so the text starts right
  // after the opening bracket. An emission rate of 260 over 0.15 seconds gives 39 stars, just
  // under the limit of 40. An angle of 90 with a variance of 180 covers the full circle, and the
  // end colour's zero alpha fades the stars out.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>textureFileName</key><string>Stars.png</string>
  <key>maxParticles</key><integer>40</integer>
  <key>duration</key><real>0.15</real>
  <key>emissionRate</key><real>260</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>180</real>
  <key>speed</key><real>260</real>
  <key>speedVariance</key><real>90</real>
  <key>gravityX</key><real>0</real>
  <key>gravityY</key><real>-420</real>
  <key>radialAccel</key><real>0</real>
  <key>radialAccelVariance</key><real>0</real>
  <key>tangentialAccel</key><real>0</real>
  <key>tangentialAccelVariance</key><real>0</real>
  <key>life</key><real>0.8</real>
  <key>lifeVariance</key><real>0.25</real>
  <key>startSize</key><real>34</real>
  <key>startSizeVariance</key><real>10</real>
  <key>endSize</key><real>10</real>
  <key>endSizeVariance</key><real>4</real>
  <key>startSpin</key><real>0</real>
  <key>startSpinVariance</key><real>90</real>
  <key>endSpin</key><real>180</real>
  <key>endSpinVariance</key><real>90</real>
  <key>startColor</key><string>1,0.88,0.35,1</string>
  <key>startColorVariance</key><string>0,0.1,0.3,0</string>
  <key>endColor</key><string>1,0.97,0.8,0</string>
  <key>endColorVariance</key><string>0,0,0,0</string>
  <key>positionVarianceX</key><real>20</real>
  <key>positionVarianceY</key><real>20</real>
  <key>additive</key><false/>
</dict>
</plist>
)";
}

void addPicture(ArtCatalog& catalog, const char* path, int w, int h, DrawFn draw) {
  // The drawing function is moved into the entry along with any values a lambda has captured.
  catalog.pictures.push_back({path, w, h, std::move(draw)});
}

}  // namespace

void addDialogArt(ArtCatalog& catalog) {
  // Nothing is painted here: each entry pairs a path and a size with the function that draws it,
  // which receives that size as w and h.
  addPicture(catalog, "UI/layer_bg.jpg", 720, 1280, drawBackdrop);
  addPicture(catalog, "UI/big_panel.png", 620, 900, drawBigPanel);
  addPicture(catalog, "UI/panel.png", 560, 720, drawBigPanel);
  addPicture(catalog, "UI/tensile_panel.png", 96, 96, drawTensilePanel);
  addPicture(catalog, "UI/star.png", 40, 40, drawBurstStar);
  addPicture(catalog, "UI/PauseUI/Stars.png", 32, 32, drawParticleStar);
  // The definition names its texture as Stars.png, the picture registered just above in the same
  // folder. Renaming or moving one means changing both. The function itself is registered, not its
  // text.
  catalog.textFiles.push_back({"UI/PauseUI/Stars.plist", starsParticles});

  addPicture(catalog, "UI/PauseUI/pause_level_type.png", 130, 130, drawLevelBadge);
  // Two pictures per type, twelve in all: type 103 gives level_icon1_103.png for the badge and
  // level_icon_103.png for the pause dialog. The lambdas capture the type by value because they
  // run after the loop variable is gone.
  for (int type = 100; type <= 105; ++type) {
    char path[64];
    std::snprintf(path, sizeof path, "UI/LevelStartUI/level_icon1_%d.png", type);
    addPicture(catalog, path, 130, 130,
               [type](cairo_t* cr, int w, int h) { drawBadgeObjective(cr, w, h, type); });
    std::snprintf(path, sizeof path, "UI/LevelStartUI/level_icon_%d.png", type);
    addPicture(catalog, path, 90, 90,
               [type](cairo_t* cr, int w, int h) { drawObjectiveIcon(cr, w, h, type); });
  }

  // The two sets differ in ray count and width, so they do not simply line up when they are laid
  // over each other.
  addPicture(catalog, "UI/PauseUI/light_1.png", 640, 640,
             [](cairo_t* cr, int w, int h) { drawRays(cr, w, h, 12, 0.5); });
  addPicture(catalog, "UI/PauseUI/light_2.png", 640, 640,
             [](cairo_t* cr, int w, int h) { drawRays(cr, w, h, 18, 0.3); });
  addPicture(catalog, "UI/PauseUI/light.png", 420, 420, drawLight);
  addPicture(catalog, "UI/PauseUI/win_title.png", 380, 120,
             [](cairo_t* cr, int w, int h) { drawTitle(cr, w, h, "Well Done!", kRibbon); });
  addPicture(catalog, "UI/PauseUI/pause_title.png", 380, 120,
             [](cairo_t* cr, int w, int h) { drawTitle(cr, w, h, "Paused", kBlue); });
  // Path and size come from the shared table, and the position alone decides which title is drawn:
  // entry 0 gets the settings text, entry 1 the shop's. Reordering the table would swap them.
  const PictureSize& settingsTitle = kSettingsPictures[0];
  addPicture(catalog, settingsTitle.path, settingsTitle.width, settingsTitle.height,
             [](cairo_t* cr, int w, int h) { drawTitle(cr, w, h, "Settings", hex(0xb07ce8)); });
  const PictureSize& shopTitle = kSettingsPictures[1];
  addPicture(catalog, shopTitle.path, shopTitle.width, shopTitle.height,
             [](cairo_t* cr, int w, int h) { drawTitle(cr, w, h, "Coin Shop", hex(0xf0a020)); });

  for (int i = 1; i <= 3; ++i) {
    // Look 1 is the full star and look 2 the empty one, so level_star3_2.png is the empty
    // right-hand star. That makes six pictures.
    for (int look = 1; look <= 2; ++look) {
      char path[64];
      std::snprintf(path, sizeof path, "UI/LevelStartUI/level_star%d_%d.png", i, look);
      addPicture(catalog, path, 150, 150,
                 [i, look](cairo_t* cr, int w, int h) { drawDialogStar(cr, w, h, i, look == 1); });
    }
  }
  addPicture(catalog, "UI/LevelStartUI/level_score_star.png", 76, 76, drawScoreMedal);

  addPicture(catalog, "UI/PauseUI/pause_back.png", 130, 130, drawBackButton);
  addPicture(catalog, "UI/PauseUI/pause_refresh.png", 130, 130, drawReplayButton);
  addPicture(catalog, "UI/PauseUI/pause_next.png", 130, 130, drawNextButton);
  addPicture(catalog, "UI/PauseUI/pause_next2.png", 130, 130, drawResumeButton);

  addPicture(catalog, "UI/PauseUI/main_font_continue.png", 600, 170, drawContinueText);
  addPicture(catalog, "UI/PauseUI/main_btn_line3.png", 420, 130, drawBuyMovesButton);
  addPicture(catalog, "UI/PauseUI/main_btn_over.png", 420, 130, drawGiveUpButton);

  addPicture(catalog, "UI/PauseUI/music.png", 90, 90, drawMusicIcon);
  addPicture(catalog, "UI/PauseUI/sound.png", 90, 90, drawSoundIcon);
  // Track and fill must keep the same size, since their insets are measured from the same edges.
  // The knob is taller than the bar, 56 against 34, so it stands out above and below.
  addPicture(catalog, "UI/PauseUI/pause_progress_1.png", 320, 34, drawSliderTrack);
  addPicture(catalog, "UI/PauseUI/pause_progress_2.png", 320, 34, drawSliderFill);
  addPicture(catalog, "UI/PauseUI/pause_progress_3.png", 56, 56, drawSliderKnob);
}

}  // namespace artgen
