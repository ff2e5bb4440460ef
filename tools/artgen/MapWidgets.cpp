// The map's widgets: level buttons, locks, stars, the marker, gates and their plates (the
// sheet "UI/LevelUI/level_ui.plist", frames named by their paths), the side clouds, the map's
// digit fonts, the top bar's lives panel and hearts, the bottom bar's buttons, the star
// overview, the lives shop and the area unlock dialogs.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>

#include "MapPaint.h"
#include "MapSizes.h"
#include "Modules.h"
#include "Pets.h"

namespace artgen {
namespace {

using namespace map;
// Turns picture paths into drawing functions and registers them, with their sizes, in the art
// catalogue. Control starts in addMapWidgetArt, which walks the size tables and asks drawingFor
// for the function behind each path; nothing is painted at that point, the functions are stored
// and take a cairo context and a pixel size when they run. The drawings layer shapes from back to
// front, and they share the colours below plus a few larger pieces, such as the gate that also
// appears inside two panels. Many offsets are fixed pixels rather than fractions of the size, so a
// changed table entry can need changes in its drawing too.
constexpr double kPi = std::numbers::pi;
constexpr Rgb kGreen = hex(0x6fd14f);
constexpr Rgb kBlue = hex(0x4aa6f0);
constexpr Rgb kOrange = hex(0xffa928);
constexpr Rgb kRed = hex(0xff5c6c);
constexpr Rgb kStarGold = hex(0xffd43b);
// Unearned stars are drawn in this dull tone instead of being left out, so the row of three keeps
// its shape whatever the score.
constexpr Rgb kEmpty = hex(0xc9b89a);

// ---- level buttons and locks (160 x 160, a 60-point face in the middle) ----------------

constexpr double kFace = 56;  // radius of a level button's face: three digits of 36 fit across

// At 160 x 160 the face is centred on (80, 80) and the shadow on y 130, six pixels above the
// face's lower edge, so only its lower part shows. The pale ring has radius 46, ten pixels inside
// the face.
void drawLevelButton(cairo_t* cr, int w, int h, Rgb colour) {
  softShadow(cr, w / 2.0, h / 2.0 + kFace - 6, kFace, 12, 0.35);
  roundFace(cr, w / 2.0, h / 2.0, kFace, colour);
  ellipsePath(cr, w / 2.0, h / 2.0, kFace - 10, kFace - 10);
  outline(cr, 3, palette::white, 0.6);
}

// Uses the same face and shadow geometry as drawLevelButton, so a level keeps its place and size
// when its picture changes from locked to open.
void drawLock(cairo_t* cr, int w, int h) {
  softShadow(cr, w / 2.0, h / 2.0 + kFace - 6, kFace, 12, 0.35);
  roundFace(cr, w / 2.0, h / 2.0, kFace, hex(0xa7a9b4));
  // A small padlock on top, clear of the number in the middle.
  const double cx = w / 2.0, top = h / 2.0 - kFace - 22;
  // cairo_arc joins the current point to the start of the arc with a line, so a leftover path
  // would add a stray stroke to the shackle.
  cairo_new_path(cr);
  // With y growing downwards, going from pi to 2 pi passes over the top, which gives the upper
  // half circle. At height 160, top is 2, so the shackle peaks at y 7 and the body spans 18 to 46,
  // across the face's upper edge at 24.
  cairo_arc(cr, cx, top + 18, 13, kPi, 2 * kPi);
  outline(cr, 7);
  // The same arc is stroked twice: 4 pixels of grey over 7 pixels leaves a rim of 1.5 pixels on
  // each side.
  cairo_arc(cr, cx, top + 18, 13, kPi, 2 * kPi);
  outline(cr, 4, hex(0xd0d3da));
  roundedRectPath(cr, cx - 19, top + 16, 38, 28, 6);
  fillVertical(cr, top + 16, top + 44, palette::gold.lighter(0.3), palette::gold.darker(0.15));
  outline(cr, 3);
  ellipsePath(cr, cx, top + 29, 4, 5);
  fillFlat(cr, palette::ink);
  // fillFlat keeps its path so that an outline can follow; with no outline here, the path is
  // dropped by hand before the next drawing starts.
  cairo_new_path(cr);
}

// Fills from the left: with earned = 2 the stars at w/2 - 44 and w/2 are gold and the one at w/2 +
// 44 is empty. The middle star is larger and sits ten pixels higher than its neighbours.
void drawLevelStars(cairo_t* cr, int w, int h, int earned) {
  for (int i = 0; i < 3; ++i) {
    const double cx = w / 2.0 + (i - 1) * 44, cy = h / 2.0 + (i == 1 ? -6 : 4);
    star(cr, cx, cy, i == 1 ? 21 : 18, i < earned ? kStarGold : kEmpty);
  }
}

// The tail is painted first so that the disc covers its flat upper edge. The disc ends at y = 2r +
// 6, which is w - 6, and the tip is at h - 4, so the picture must be clearly taller than wide for
// the point to show.
void drawMarker(cairo_t* cr, int w, int h) {
  // A map pin holding the chick, pointing down at the level.
  const double cx = w / 2.0, r = w / 2.0 - 6;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, h - 4);
  cairo_line_to(cr, cx - r * 0.7, r + 22);
  cairo_line_to(cr, cx + r * 0.7, r + 22);
  cairo_close_path(cr);
  fillFlat(cr, kRed.darker(0.1));
  outline(cr, 3.5);
  ellipsePath(cr, cx, r + 6, r, r);
  body(cr, kRed, cx, r + 6, r);
  ellipsePath(cr, cx, r + 6, r * 0.78, r * 0.78);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
  // Type 3 is the chick. Its cell is 1.7 r wide against 1.56 r for the white disc, so the portrait
  // may lap slightly over the red ring.
  drawPetPortrait(cr, 3, cx, r + 8, r * 1.7);
}

// ---- gates ---------------------------------------------------------------------------

void drawTitleBand(cairo_t* cr, int w, int h) {
  // A hedge along the top of the page with a wooden arch frame in the middle.
  Dice dice(4);
  // The bushes start left of the picture and run past its right edge, so the hedge has no bare
  // ends. The step of 46 is less than the narrowest bush, 64 pixels across, so neighbours overlap.
  for (double x = -20; x < w + 40; x += 46) {
    const double r = dice.between(32, 42);
    ellipsePath(cr, x, h * 0.45, r, r * 0.9);
    fillRadial(cr, x - 10, h * 0.3, r * 1.4, palette::grass.lighter(0.15), palette::grass.darker(0.3));
    outline(cr, 3, palette::grass.darker(0.6));
  }
  for (int i = 0; i < 12; ++i)
    flowerDot(cr, dice.between(10, w - 10), dice.between(h * 0.3, h * 0.6), 7,
              i % 2 ? palette::white : palette::blush);
}

// Posts and arch are common to both states; only what fills the opening depends on `open`. The
// drawing works from its own origin, which lets drawStarPanel and drawUnlockPanel place it with a
// translation and a size of their choice.
void drawGate(cairo_t* cr, int w, int h, bool open) {
  const double cx = w / 2.0;
  softShadow(cr, cx, h - 10, w * 0.45, 14, 0.35);
  for (int side : {-1, 1}) {  // posts
    // Each post is centred 26 pixels from its side and is 40 wide, so the left one covers x 6 to
    // 46, just short of the opening that begins at 48.
    const double px = cx + side * (w / 2.0 - 26);
    roundedRectPath(cr, px - 20, 30, 40, h - 40, 10);
    fillVertical(cr, 30, h - 10, palette::wood.lighter(0.2), palette::wood.darker(0.2));
    outline(cr, 3.5);
    ellipsePath(cr, px, 30, 24, 16);
    fillFlat(cr, palette::wood.lighter(0.35));
    outline(cr, 3);
  }
  // Arch.
  cairo_new_path(cr);
  cairo_arc(cr, cx, 80, w / 2.0 - 30, kPi, 2 * kPi);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, 26);
  cairo_stroke(cr);
  // cairo_stroke clears the path, so the arc is built again for the wood. A 19-pixel stroke over
  // the 26-pixel ink one leaves 3.5 pixels of ink on both edges.
  cairo_arc(cr, cx, 80, w / 2.0 - 30, kPi, 2 * kPi);
  setColour(cr, palette::wood.lighter(0.1));
  cairo_set_line_width(cr, 19);
  cairo_stroke(cr);
  // The opening between the posts, shared by both states. Its sides are fixed at 48 pixels, so a
  // 200-pixel gate has an opening of 104.
  const double left = 48, right = w - 48, top = 80, bottom = h - 16;
  if (open) {
    // Doors swung aside, a bright path through.
    glow(cr, cx, (top + bottom) / 2, (right - left) * 0.45, palette::gold.lighter(0.5), 0.7);
    for (int side : {-1, 1}) {
      const double edge = side < 0 ? left : right;
      cairo_new_path(cr);
      cairo_move_to(cr, edge, top + 10);
      // Subtracting side * 34 moves inwards on both sides: to the right of the left edge, to the
      // left of the right edge. The inner edge is shorter than the hinge edge, which makes the
      // leaf look turned. Two leaves take 68 pixels, so a gate 200 wide keeps 36 clear between
      // them.
      cairo_line_to(cr, edge - side * 34, top + 26);
      cairo_line_to(cr, edge - side * 34, bottom - 6);
      cairo_line_to(cr, edge, bottom);
      cairo_close_path(cr);
      fillVertical(cr, top, bottom, palette::wood.lighter(0.35), palette::wood);
      outline(cr, 3);
    }
    star(cr, cx, top + 10, 20, kStarGold);
  } else {
    // Five planks share the opening equally, each drawn 4 pixels narrower than its share to leave
    // a gap. For a 200-pixel gate the share is 20.8 and the plank 16.8.
    for (int i = 0; i < 5; ++i) {
      const double x = left + (right - left) * i / 5.0;
      roundedRectPath(cr, x + 2, top + 6, (right - left) / 5.0 - 4, bottom - top - 6, 6);
      fillVertical(cr, top, bottom, palette::wood.lighter(0.3), palette::wood.darker(0.1));
      outline(cr, 3);
    }
    // The crossbar goes over the planks and reaches 6 pixels past the opening on each side, so its
    // ends overlap the posts.
    roundedRectPath(cr, left - 6, (top + bottom) / 2 - 12, right - left + 12, 24, 8);
    fillFlat(cr, palette::wood.darker(0.25));
    outline(cr, 3);
    // Padlock.
    const double ly = (top + bottom) / 2 + 6;
    cairo_new_path(cr);
    cairo_arc(cr, cx, ly - 18, 20, kPi, 2 * kPi);
    outline(cr, 10);
    cairo_arc(cr, cx, ly - 18, 20, kPi, 2 * kPi);
    outline(cr, 6, hex(0xd0d3da));
    // Painted after the shackle so that the body hides the shackle's open ends, which stop at ly -
    // 18, two pixels below the body's upper edge.
    roundedRectPath(cr, cx - 30, ly - 20, 60, 48, 9);
    fillVertical(cr, ly - 20, ly + 28, palette::gold.lighter(0.3), palette::gold.darker(0.2));
    outline(cr, 3.5);
    ellipsePath(cr, cx, ly + 2, 6, 8);
    fillFlat(cr, palette::ink);
    cairo_new_path(cr);
  }
}

// A corner radius of half the height turns both rectangles into pills. The inner one leaves 8
// pixels of wood above and below and 10 at the sides; the star has a fixed place at the left end,
// whatever the width.
void drawPlate(cairo_t* cr, int w, int h, bool withStar) {
  roundedRectPath(cr, 6, 6, w - 12, h - 14, (h - 14) / 2.0);
  fillVertical(cr, 6, h - 8, palette::wood.lighter(0.3), palette::wood.darker(0.1));
  outline(cr, 3.5);
  roundedRectPath(cr, 16, 14, w - 32, h - 30, (h - 30) / 2.0);
  fillFlat(cr, palette::cream);
  outline(cr, 2.5, palette::wood.darker(0.3));
  if (withStar) star(cr, 46, h / 2.0 - 3, 22, kStarGold);
}

void drawUnlockButton(cairo_t* cr, int w, int h) {
  pillFace(cr, 4, 4, w - 8, h - 8, kGreen);
  label(cr, "Open", w / 2.0, h / 2.0 - 4, 34, w - 40);
}

void drawStarButton(cairo_t* cr, int w, int h) {
  pillFace(cr, 30, 14, w - 40, h - 22, kBlue);
  star(cr, 40, h / 2.0, 34, kStarGold);
}

// ---- top and bottom bars ---------------------------------------------------------------

void drawLivesPanel(cairo_t* cr, int w, int h) {
  // The panel starts 30 pixels above the picture and its corner radius is also 30, so the upper
  // corners fall wholly outside and the panel looks as if it hangs from the top edge. Its bottom
  // lies at h - 6.
  roundedRectPath(cr, 4, -30, w - 8, h + 24, 30);
  fillVertical(cr, 0, h, hex(0xfff3d6), hex(0xf5d9a8));
  outline(cr, 4);
  // A slot at fixed x 150 to 360; only its height follows the picture, so a narrower panel would
  // cut it off.
  roundedRectPath(cr, 150, h / 2.0 - 26, 210, 52, 26);
  fillFlat(cr, hex(0xe8c89a));
  cairo_new_path(cr);
}

// Full and empty differ in colour alone, so exchanging one picture for the other does not shift
// the heart.
void drawLifeIcon(cairo_t* cr, int w, int h, bool full) {
  heart(cr, w / 2.0, h / 2.0 + 1, w * 0.86, full ? kRed : hex(0xd8cfc4));
}

// The lives bar is a slider turned a quarter to the left, so its fill rises from the bottom:
// its pictures are drawn a quarter turn to the right, to stand upright on the map.
void drawBigHeart(cairo_t* cr, int w, int h, int kind) {
  cairo_save(cr);
  // Cairo applies the last transform to the points first: move the centre to the origin, turn,
  // move back. A positive angle turns clockwise because y grows downwards. The shapes still use
  // the unturned w and h, which fits a square picture.
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, kPi / 2);
  cairo_translate(cr, -w / 2.0, -h / 2.0);
  if (kind == 3) {  // the shine laid over the bar
    gloss(cr, w * 0.34, h * 0.36, w * 0.13, h * 0.08, 0.7);
  } else {
    // Kind 2 is the full heart; kind 1 takes the pale colour and serves as the empty one. Both
    // have the same outline, so they cover each other exactly.
    heart(cr, w / 2.0, h / 2.0 + 4, w * 0.9, kind == 2 ? kRed : hex(0xe2d6ca));
  }
  cairo_restore(cr);
}

void drawLivesButton(cairo_t* cr, int w, int h) {
  roundFace(cr, w / 2.0, h / 2.0 - 2, w / 2.0 - 5, kGreen);
  label(cr, "+", w / 2.0, h / 2.0 - 4, 48, 48);
}

void drawSettingsButton(cairo_t* cr, int w, int h) {
  roundFace(cr, w / 2.0, h / 2.0 - 3, w / 2.0 - 8, hex(0x9b8fe0));
  const double cx = w / 2.0, cy = h / 2.0 - 3;
  cairo_new_path(cr);
  // Each step adds two points at one radius, 11.25 degrees apart, and the radius alternates
  // between 30 and 22. Sixteen steps of 22.5 degrees therefore give eight teeth, with the flanks
  // formed by the lines that join one step to the next.
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8, r = i % 2 ? 22 : 30;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + r * std::cos(a + kPi / 16), cy + r * std::sin(a + kPi / 16));
    cairo_line_to(cr, cx + r * std::cos(a + kPi / 8), cy + r * std::sin(a + kPi / 8));
  }
  cairo_close_path(cr);
  fillFlat(cr, palette::white);
  outline(cr, 3);
  ellipsePath(cr, cx, cy, 10, 10);
  // The hub is painted in the button's face colour so that it looks like a hole; change both
  // colours together.
  fillFlat(cr, hex(0x9b8fe0));
  outline(cr, 3);
}

// Three side clouds stack into one edge: the puffs at the top and bottom of the picture are
// halves of one puff, so the pictures join without a seam.
void drawSideCloud(cairo_t* cr, int w, int h, bool left) {
  const double edge = left ? -20 : w + 20;
  for (int i = 0; i <= 6; ++i) {
    const double y = h * i / 6.0;
    // i % 6 gives the first and last puff the same radius, 58 + 14 * sin(0) = 58, and both are
    // even, so neither gets the 18-pixel shift. That equality is what makes stacked pictures join;
    // changing the number of puffs means changing the 6 here as well and keeping it even.
    const double r = 58 + 14 * std::sin((i % 6) * 1.7);
    ellipsePath(cr, edge + (left ? 1 : -1) * (r * 0.5 + (i % 2) * 18), y, r, r);
    fillVertical(cr, y - r, y + r, palette::white, hex(0xe3eff8), 0.95);
    cairo_new_path(cr);
  }
}

// Dark text on a light panel, centred on (cx, cy).
void panelText(cairo_t* cr, const char* text, double cx, double cy, double size) {
  // The face and size must be set before measuring, since the extents are those of the current
  // font.
  useTextFace(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // Subtracting the bearings centres the inked box rather than the baseline. Lines with descenders
  // therefore sit on a slightly different baseline from lines without them, even at equal cy.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  setColour(cr, palette::ink);
  cairo_show_text(cr, text);
  cairo_new_path(cr);
}

// The content is placed at fixed heights from the top: text from 190 to 358, stars around 500, the
// gate from 600 to 800. Only the frame and the closing line follow h, so the panel needs a height
// of roughly 900 or more to keep them apart.
void drawStarPanel(cairo_t* cr, int w, int h) {
  roundedRectPath(cr, 6, 6, w - 12, h - 16, 50);
  fillVertical(cr, 6, h - 10, palette::wood.lighter(0.15), palette::wood.darker(0.15));
  outline(cr, 4.5);
  roundedRectPath(cr, 22, 22, w - 44, h - 48, 36);
  fillFlat(cr, palette::cream);
  outline(cr, 3, palette::wood.darker(0.3));
  label(cr, "Stars", w / 2.0, 90, 64, w - 120, hex(0xfff1a0), kOrange);
  const char* lines[] = {"Win levels to earn", "up to three stars each.", "Stars open the gates",
                         "to new areas."};
  for (int i = 0; i < 4; ++i) panelText(cr, lines[i], w / 2.0, 190 + i * 56, 34);
  for (int i = 0; i < 3; ++i)
    star(cr, w / 2.0 + (i - 1) * 110, 500 + (i == 1 ? -20 : 0), i == 1 ? 52 : 42, kStarGold);
  cairo_save(cr);
  // The arch rises above the gate's own origin: at width 260 its radius is 100 around y 80, and
  // with half the 26-pixel stroke it starts 33 pixels higher, near y 567 of the panel. Leave that
  // band free.
  cairo_translate(cr, w / 2.0 - 130, 600);
  drawGate(cr, 260, 200, true);
  cairo_restore(cr);
  panelText(cr, "Tap to close", w / 2.0, h - 60, 30);
}

// ---- shops and unlock dialogs ---------------------------------------------------------

void drawStrip(cairo_t* cr, int w, int h) {
  roundedRectPath(cr, 6, 6, w - 12, h - 14, 40);
  fillVertical(cr, 6, h - 8, hex(0xffe8b0), hex(0xffc766));
  outline(cr, 4);
  // Dividing by 5.0 spreads six sparkles over the full span, from x 40 to w - 40, alternating
  // between y 30 and h - 30.
  for (int i = 0; i < 6; ++i)
    twinkle(cr, 40 + i * (w - 80) / 5.0, 30 + (i % 2) * (h - 60), 10, palette::white);
}

// The two darker hearts come first so that the larger one in front covers their inner halves. The
// number is painted into the picture and does not follow any value at run time.
void drawLivesIcon(cairo_t* cr, int w, int h) {
  heart(cr, w / 2.0 - 30, h / 2.0 + 10, 90, kRed.darker(0.1));
  heart(cr, w / 2.0 + 30, h / 2.0 + 10, 90, kRed.darker(0.1));
  heart(cr, w / 2.0, h / 2.0 - 4, 110, kRed);
  label(cr, "5", w / 2.0, h / 2.0 - 8, 48, 60);
}

void drawWordPicture(cairo_t* cr, int w, int h, const char* text, Rgb top, Rgb bottom) {
  label(cr, text, w / 2.0, h / 2.0, h * 0.75, w - 16, top, bottom);
}

// Word, coin and price are centred at 36, 68 and 84 percent of the width. The price is part of the
// painted picture, so a new price means editing the text passed in drawingFor.
void drawPriceButton(cairo_t* cr, int w, int h, Rgb colour, const char* word, const char* price) {
  pillFace(cr, 4, 4, w - 8, h - 8, colour);
  label(cr, word, w * 0.36, h / 2.0 - 4, h * 0.36, w * 0.5);
  coin(cr, w * 0.68, h / 2.0 - 4, h * 0.2);
  label(cr, price, w * 0.84, h / 2.0 - 4, h * 0.32, w * 0.22);
}

void drawChicken(cairo_t* cr, int w, int h) { drawPetPortrait(cr, 3, w / 2.0, h / 2.0, w * 0.95); }

void drawUnlockPanel(cairo_t* cr, int w, int h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0 - 100, 0);
  drawGate(cr, 200, 150, false);
  cairo_restore(cr);
  // The star count sits right of centre, 25 points above the middle.
  roundedRectPath(cr, w / 2.0 - 70, h / 2.0 - 60, 240, 70, 35);
  fillFlat(cr, hex(0x8a5a34));
  outline(cr, 3);
  star(cr, w / 2.0 - 70, h / 2.0 - 25, 40, kStarGold);
  panelText(cr, "Collect stars to open", w / 2.0, h - 90, 34);
  panelText(cr, "the gate, or open it now", w / 2.0, h - 44, 30);
}

// Both tails are subpaths of one path, so a single fill and outline serve them. The notch lies
// halfway between 20 and h - 10, that is at (h + 10) / 2. The tails reach x 60 and the band starts
// at 40, so the band, painted last, hides their inner ends.
void drawRibbon(cairo_t* cr, int w, int h) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 20);
  cairo_line_to(cr, 60, 20);
  cairo_line_to(cr, 60, h - 10);
  cairo_line_to(cr, 0, h - 10);
  cairo_line_to(cr, 22, (h + 10) / 2.0);
  cairo_close_path(cr);
  cairo_move_to(cr, w, 20);
  cairo_line_to(cr, w - 60, 20);
  cairo_line_to(cr, w - 60, h - 10);
  cairo_line_to(cr, w, h - 10);
  cairo_line_to(cr, w - 22, (h + 10) / 2.0);
  cairo_close_path(cr);
  fillFlat(cr, kRed.darker(0.25));
  outline(cr, 3.5);
  roundedRectPath(cr, 40, 4, w - 80, h - 24, 14);
  fillVertical(cr, 4, h - 20, kRed.lighter(0.2), kRed.darker(0.1));
  outline(cr, 4);
}

void drawRays(cairo_t* cr, int w, int h) {
  for (int i = 0; i < 16; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0, h / 2.0);
    const double a = i * kPi / 8;
    // With the centre as current point, the arc first adds a line out to its start, and closing
    // the path completes the wedge. Each wedge is 11.25 degrees wide and the next begins 22.5
    // degrees on, so rays and gaps are equal.
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0, a, a + kPi / 16);
    cairo_close_path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, w / 2.0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.95, 0.6, 0.8);
    // The ray fades to nothing exactly at the arc's radius, so no hard rim shows.
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this releases only the one taken at
    // creation; without it each ray would leak a pattern.
    cairo_pattern_destroy(fade);
  }
}

void drawGoButton(cairo_t* cr, int w, int h) {
  pillFace(cr, 4, 4, w - 8, h - 8, kGreen);
  label(cr, "Go!", w / 2.0, h / 2.0 - 4, h * 0.5, w - 40);
}

void drawPetPicture(cairo_t* cr, int w, int h, int type) {
  drawPetPortrait(cr, type, w / 2.0, h / 2.0, w * 0.95);
}

void addAtlas(ArtCatalog& catalog, const GlyphSize& size, Rgb top, Rgb bottom) {
  // The colours are captured by value because the catalogue keeps the function and calls it after
  // addAtlas has returned.
  catalog.atlases.push_back(atlasOf(size, [top, bottom](cairo_t* cr, char glyph, int w, int h) {
    digitGlyph(cr, glyph, w, h, top, bottom);
  }));
}

// Looks a path up by exact comparison, spelling included. Functions that take only a context and a
// size are returned as they are; those with a further parameter are wrapped in a lambda that fixes
// it.
DrawFn drawingFor(const std::string& path) {
  auto words = [](const char* text, Rgb top, Rgb bottom) {
    // The capture copies the `text` pointer, not its characters. That holds for the string
    // literals used below, which live as long as the program; a pointer into a temporary string
    // would dangle by the time the picture is drawn.
    return [=](cairo_t* cr, int w, int h) { drawWordPicture(cr, w, h, text, top, bottom); };
  };
  const Rgb sun = hex(0xfff1a0);
  if (path == "UI/LevelUI/level_on_1.png")
    return [](cairo_t* cr, int w, int h) { drawLevelButton(cr, w, h, kGreen); };
  if (path == "UI/LevelUI/level_on_2.png")
    return [](cairo_t* cr, int w, int h) { drawLevelButton(cr, w, h, kOrange); };
  if (path == "UI/LevelUI/level_lock.png") return drawLock;
  // The number in the name is the count of gold stars: level_star_2.png gets two gold and one
  // empty. `stars` is captured by value, since the loop variable is gone when the drawing runs.
  for (int stars = 0; stars <= 3; ++stars)
    if (path == "UI/LevelUI/level_star_" + std::to_string(stars) + ".png")
      return [stars](cairo_t* cr, int w, int h) { drawLevelStars(cr, w, h, stars); };
  if (path == "UI/LevelUI/level_you.png") return drawMarker;
  if (path == "UI/LevelUI/map_title.png") return drawTitleBand;
  if (path == "UI/LevelUI/level_big_lock.png")
    return [](cairo_t* cr, int w, int h) { drawGate(cr, w, h, false); };
  if (path == "UI/LevelUI/level_big_unlock.png")
    return [](cairo_t* cr, int w, int h) { drawGate(cr, w, h, true); };
  if (path == "UI/LevelUI/map_tip_bottom.png")
    return [](cairo_t* cr, int w, int h) { drawPlate(cr, w, h, false); };
  if (path == "UI/LevelUI/map_tip_star_bottom.png")
    return [](cairo_t* cr, int w, int h) { drawPlate(cr, w, h, true); };
  if (path == "UI/LevelUI/map_btn_unlock.png") return drawUnlockButton;
  if (path == "UI/LevelUI/map_btn_star.png") return drawStarButton;
  if (path == "UI/UnlockUI/unlock_txt.png") return words("Opened!", sun, kOrange);
  if (path == "UI/LevelUI/cloud_left.png")
    return [](cairo_t* cr, int w, int h) { drawSideCloud(cr, w, h, true); };
  if (path == "UI/LevelUI/cloud_rigth.png")
    return [](cairo_t* cr, int w, int h) { drawSideCloud(cr, w, h, false); };
  if (path == "UI/LevelUI/map_btn_setting.png") return drawSettingsButton;
  if (path == "UI/LevelUI/star_panel.png") return drawStarPanel;
  if (path == "UI/TopUI/level_lives_bg.png") return drawLivesPanel;
  if (path == "UI/TopUI/level_lives_1.png")
    return [](cairo_t* cr, int w, int h) { drawLifeIcon(cr, w, h, false); };
  if (path == "UI/TopUI/level_lives_2.png")
    return [](cairo_t* cr, int w, int h) { drawLifeIcon(cr, w, h, true); };
  for (int kind = 1; kind <= 3; ++kind)
    if (path == "UI/TopUI/level_big_lives_" + std::to_string(kind) + ".png")
      return [kind](cairo_t* cr, int w, int h) { drawBigHeart(cr, w, h, kind); };
  if (path == "UI/TopUI/level_btn_buy_live.png") return drawLivesButton;
  if (path == "UI/BuyUI/buy_strip_2.png") return drawStrip;
  if (path == "UI/BuyUI/buy_icon_lives.png") return drawLivesIcon;
  if (path == "UI/BuyUI/buy_font_lives.png") return words("More Lives", sun, kOrange);
  if (path == "UI/BuyUI/buy_btn_lives.png")
    return [](cairo_t* cr, int w, int h) { drawPriceButton(cr, w, h, kGreen, "Refill", "100"); };
  if (path == "UI/BuyUI/buy_font_life.png") return words("Next life in", palette::white, palette::cream);
  if (path == "UI/BuyUI/buy_chicken.png") return drawChicken;
  if (path == "UI/UnlockUI/map_unlock_panel.png") return drawUnlockPanel;
  if (path == "UI/UnlockUI/skip_btn.png")
    return [](cairo_t* cr, int w, int h) { drawPriceButton(cr, w, h, kOrange, "Open", "70"); };
  if (path == "UI/UnlockUI/un_title_bottom.png") return drawRibbon;
  if (path == "UI/UnlockUI/un_title_ares.png") return words("New Area!", sun, kOrange);
  if (path == "UI/UnlockUI/unlock_light.png") return drawRays;
  if (path == "UI/UnlockUI/unlock_btn_go.png") return drawGoButton;
  // The number in these file names is not the pet type: pet_1 shows type 4, the bunny, and pet_2
  // shows type 5, the bear.
  if (path == "UI/PauseUI/pet_1.png") return [](cairo_t* cr, int w, int h) { drawPetPicture(cr, w, h, 4); };
  if (path == "UI/PauseUI/pet_2.png") return [](cairo_t* cr, int w, int h) { drawPetPicture(cr, w, h, 5); };
  // A path added to one of the size tables without a drawing here stops the run while the
  // catalogue is being built, instead of leaving an empty picture.
  throw std::logic_error("no drawing for " + path);
}

}  // namespace

// Runs before addShopArt, which adds a shared picture only when the catalogue lacks its path; a
// path registered here therefore keeps this module's drawing.
void addMapWidgetArt(ArtCatalog& catalog) {
  Sheet sheet{kLevelUiSheetPath, {}};
  for (const PictureSize& p : kMapSheetFrames)
    sheet.frames.push_back({p.path, p.width, p.height, drawingFor(p.path)});
  // push_back copies the sheet, so the frames have to be complete by now; later changes to the
  // local one would not reach the catalogue.
  catalog.sheets.push_back(sheet);
  for (const PictureSize& p : kMapPictures)
    catalog.pictures.push_back({p.path, p.width, p.height, drawingFor(p.path)});
  // Colours are tied to the table by index, so reordering kMapDigitAtlases would give the digits
  // each other's style.
  addAtlas(catalog, kMapDigitAtlases[0], palette::white, hex(0xfff0b0));  // level numbers
  addAtlas(catalog, kMapDigitAtlases[1], hex(0xfff1a0), kOrange);         // gate star count
  addAtlas(catalog, kMapDigitAtlases[2], hex(0xfff1a0), kOrange);         // lock dialog stars
}

}  // namespace artgen
