// The board's other pieces and their animations: bombs in each pet's shape, cages, the
// next-colour badges, stones and scarecrows of strength 1 to 3 with their hit bursts, the
// slime with its tongue, pop and crawl, the colours piece and the diamond.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "BoardLooks.h"
#include "Canvas.h"
#include "Modules.h"
#include "Pets.h"

namespace artgen {

namespace {

// Fills the catalogue with picture entries, each a file path, a size and a callback that draws
// with cairo; nothing is painted while the entries are added. addObstacleArt at the end makes the
// entries and binds a pet type, a strength or a frame index into the callbacks. The draw functions
// above it share no changing state, so a picture depends only on its arguments. Animations go
// through addAnimation, which makes one picture per frame. The stone, straw and slime bursts all
// get their flight paths from the burst template.
constexpr double kPi = std::numbers::pi;
// Side of a board-piece picture. The draw functions mostly use literal coordinates with 50 as the
// middle, so changing this value alone would resize the pictures but not what is drawn in them.
constexpr int kCell = 100;

std::string num(int n) { return std::to_string(n); }

// ---- Bombs, cages, badges -----------------------------------------------------------------

// A pet-shaped bomb: the pet's outline, darkened, with a fuse and a plate for the countdown.
// `urgent` is the look of the last move before it blows: red glow, bigger spark.
void drawBomb(cairo_t* cr, int type, bool urgent) {
  // Painted before the pet, so the red glow shows behind it, and outside the group below, so the
  // darkening doesn't touch it.
  if (urgent) glow(cr, 50, 56, 50, hex(0xff4a2a), 0.75);
  // The pet goes into an offscreen group so that its transparency can serve twice: it is painted
  // once as it is, then the same group masks a dark tint of 28%. Only the pet's own pixels are
  // darkened, and the empty corners stay clear. The popped pattern belongs to this function and
  // must be destroyed.
  cairo_push_group(cr);
  drawPetEars(cr, type, 0);
  drawPetHead(cr, type);
  cairo_pattern_t* silhouette = cairo_pop_group(cr);
  cairo_set_source(cr, silhouette);
  cairo_paint(cr);
  setColour(cr, hex(0x2a2238), 0.28);
  cairo_mask(cr, silhouette);
  cairo_pattern_destroy(silhouette);

  cairo_new_path(cr);  // fuse
  cairo_move_to(cr, 50, 30);
  cairo_curve_to(cr, 52, 18, 62, 18, 66, 9);
  outline(cr, 6);
  cairo_move_to(cr, 50, 30);
  cairo_curve_to(cr, 52, 18, 62, 18, 66, 9);
  outline(cr, 3, palette::wood.lighter(0.2));
  // One number sizes the whole spark: urgent gives a glow of 16.8 and a star of 12 with inner
  // radius 4.8, calm gives 11.2, 8 and 3.2.
  double spark = urgent ? 12 : 8;
  glow(cr, 67, 8, spark * 1.4, palette::gold, 0.9);
  starPath(cr, 67, 8, spark, spark * 0.4, 6);
  fillFlat(cr, urgent ? hex(0xff6b2a) : palette::gold);
  outline(cr, 1.6);

  // Drawn last so that the plate covers the face, leaving a flat disc from 43 to 77 for the
  // number.
  ellipsePath(cr, 50, 60, 17, 17);
  fillFlat(cr, urgent ? hex(0xffd2c4) : palette::cream);
  outline(cr, 3);
  gloss(cr, 30, 44, 8, 5, 0.55);
}

void drawBombRing(cairo_t* cr, int w, int) {
  // The centre and the glows follow the width, but the ring's radius is fixed at 49. At the
  // registered width of 120 the centre is (60, 63) and the 9-wide stroke reaches 53.5 out, to
  // 116.5 at the bottom, just inside the picture.
  double m = w / 2.0;
  glow(cr, m, m + 3, m, palette::white, 1.0);
  glow(cr, m, m + 3, m - 6, hex(0xffb36b), 0.9);
  ellipsePath(cr, m, m + 3, 49, 49);
  outline(cr, 9, hex(0xff7a2a));
  ellipsePath(cr, m, m + 3, 49, 49);
  outline(cr, 4, palette::white);
}

// Adapts drawCage to the callback's signature. The size is ignored because drawCage works in a
// fixed 100 by 100 square.
void drawCagePicture(cairo_t* cr, int, int) { drawCage(cr); }

// The cage of a moving cell: a round steel cage on little wheels.
void drawMovingCage(cairo_t* cr, int, int) {
  Rgb steel = hex(0x7fa7c9);
  // The wheels come first so that the ring drawn later overlaps their tops.
  for (double x : {34.0, 66.0}) {
    ellipsePath(cr, x, 92, 7, 7);
    fillFlat(cr, hex(0x5a6b7a));
    outline(cr, 2.5);
  }
  // The bars are plain rectangles running the full height and width; the circular clip cuts them
  // to the curve of the cage. The restore has to come before the ring is stroked, or the clip
  // would cut off the outer half of its line.
  cairo_save(cr);
  ellipsePath(cr, 50, 50, 44, 44);
  cairo_clip(cr);
  for (double x : {24.0, 76.0}) {
    cairo_rectangle(cr, x - 3.5, 0, 7, kCell);
    fillFlat(cr, steel);
    outline(cr, 2);
  }
  cairo_rectangle(cr, 0, 80, kCell, 7);
  fillFlat(cr, steel);
  outline(cr, 2);
  cairo_restore(cr);
  ellipsePath(cr, 50, 50, 44, 44);
  outline(cr, 9);
  ellipsePath(cr, 50, 50, 44, 44);
  outline(cr, 5, steel.lighter(0.25));
  for (int i = 0; i < 4; ++i) {  // rivets
    // Rivets sit on the ring's centre line at 45, 135, 225 and 315 degrees; the first lands at
    // about (81, 81).
    double a = kPi / 4 + i * kPi / 2;
    ellipsePath(cr, 50 + 44 * std::cos(a), 50 + 44 * std::sin(a), 4, 4);
    fillFlat(cr, steel.lighter(0.5));
    outline(cr, 1.6);
  }
}

void drawNextBadge(cairo_t* cr, int type, int w) {
  // At the registered width of 44 the disc has radius 20, and its 3-wide outline reaches 21.5, so
  // it stays inside the half width of 22.
  double c = w / 2.0;
  ellipsePath(cr, c, c, c - 2, c - 2);
  fillFlat(cr, palette::white);
  outline(cr, 3, petColour(type).darker(0.35));
  drawPetPortrait(cr, type, c, c + 1, w * 0.82);
}

// ---- Stones and scarecrows ----------------------------------------------------------------

void crack(cairo_t* cr, double x, double y, double angle, double length, unsigned seed) {
  // x and y are copies used as a moving pen. Three pieces of length / 3 are chained, and each
  // one's direction strays from the given angle rather than from the previous piece, so the crack
  // zigzags without curling away. A noise value of 0 turns a piece by -0.45 radians, a value of 1
  // by +0.45.
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  for (int i = 1; i <= 3; ++i) {
    double a = angle + (noise(seed + i) - 0.5) * 0.9;
    x += std::cos(a) * length / 3;
    y += std::sin(a) * length / 3;
    cairo_line_to(cr, x, y);
  }
  outline(cr, 2.4, palette::ink, 0.85);
}

// Strength 3 is a big dark boulder; each hit leaves it smaller, paler and more cracked.
void drawStone(cairo_t* cr, int level) {
  static const double shape[9] = {1.0, 0.93, 1.02, 0.95, 1.0, 0.9, 1.03, 0.94, 0.98};
  // Radius 37, 40 or 43 for strength 1, 2 or 3. The blend below runs 0, 0.5, 1 over the same
  // strengths, from pale stone to dark grey. The table of nine factors is shared, so all strengths
  // keep the same lumpy outline.
  double r = 34 + 3 * level;
  Rgb base = mix(palette::stone.lighter(0.2), hex(0x5d6470), (level - 1) / 2.0);
  softShadow(cr, 50, 88, r, 8, 0.35);
  blobPath(cr, 50, 54, r, r * 0.92, shape, 9);
  body(cr, base, 50, 54, r);
  // Pebbles and moss make the strong ones look heavy.
  if (level >= 2) {
    // Three pebbles at strength 2 and four at strength 3. The noise arguments don't involve the
    // level, so the first three stay in place when a hit takes the stone from 3 to 2.
    for (int i = 0; i < level + 1; ++i) {
      double x = 30 + noise(40 + i) * 40, y = 58 + noise(50 + i) * 20;
      ellipsePath(cr, x, y, 4, 3);
      fillFlat(cr, base.darker(0.25));
      // The fill leaves the path in place, which is what lets an outline follow it elsewhere. With
      // no outline here, the path is dropped by hand so that it can't join the next shape.
      cairo_new_path(cr);
    }
  }
  if (level == 3) {
    ellipsePath(cr, 50, 25, 24, 7);
    fillFlat(cr, palette::grass.darker(0.1), 0.95);
    outline(cr, 2);
  }
  // Strength 3 shows one crack, 2 shows two, 1 shows three. They start at (36, 30), (50, 36) and
  // (64, 42); y grows downwards, so kPi / 2 points down and the outer two lean in towards the
  // middle. Existing cracks stay put as new ones appear, because position and seed depend on i
  // alone.
  int cracks = 4 - level;
  for (int i = 0; i < cracks; ++i)
    crack(cr, 50 + (i - 1) * 14, 30 + i * 6, kPi / 2 + (i - 1) * 0.5, 30, 7 * i + 1);
  gloss(cr, 36, 38, 12, 7, 0.4);
}

// Strength 1 is a pole, a head and tufts of hair; 2 adds arms and shirt; 3 swaps the hair for a
// hat. Parts are painted from back to front, so the shirt hides the crossing of pole and stick and
// the head covers the top of the pole.
void drawScarecrow(cairo_t* cr, int level) {
  Rgb pole = palette::wood.darker(0.1);
  softShadow(cr, 50, 93, 26, 6, 0.35);
  roundedRectPath(cr, 46, 36, 8, 58, 3);  // pole
  fillFlat(cr, pole);
  outline(cr, 2.5);
  if (level >= 2) {  // the arm stick with straw hands
    roundedRectPath(cr, 12, 50, 76, 7, 3);
    fillFlat(cr, pole);
    outline(cr, 2.5);
    for (double x : {12.0, 88.0}) {
      for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 53);
        // Straws point away from the body: from x = 12 to 5 on the left and from 88 to 95 on the
        // right, fanned to heights 47, 53 and 59.
        cairo_line_to(cr, x + (x < 50 ? -7 : 7), 53 + i * 6);
        outline(cr, 2.4, palette::straw.darker(0.2));
      }
    }
  }
  if (level >= 2) {  // patched shirt
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 52);
    cairo_line_to(cr, 70, 52);
    cairo_line_to(cr, 66, 82);
    cairo_line_to(cr, 34, 82);
    cairo_close_path(cr);
    fillVertical(cr, 52, 82, hex(0x5aa0e0), hex(0x3a74b8));
    outline(cr);
    roundedRectPath(cr, 52, 62, 10, 10, 2);
    fillFlat(cr, hex(0xf2544b));
    outline(cr, 1.8);
  }
  // Sack head with button eyes and a stitched smile.
  ellipsePath(cr, 50, 34, 20, 19);
  body(cr, hex(0xe8c890), 50, 34, 20);
  for (double x : {43.0, 57.0}) {
    ellipsePath(cr, x, 32, 3.5, 3.5);
    fillFlat(cr, palette::ink);
    cairo_new_path(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 41, 41);
  cairo_curve_to(cr, 45, 46, 55, 46, 59, 41);
  outline(cr, 2);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    double x = 43 + i * 4.7;
    cairo_move_to(cr, x, 41.5);
    cairo_line_to(cr, x, 45.5);
    outline(cr, 1.4);
  }
  if (level == 3) {  // straw hat
    ellipsePath(cr, 50, 20, 30, 7);
    body(cr, palette::straw, 50, 20, 30);
    roundedRectPath(cr, 38, 6, 24, 15, 7);
    body(cr, palette::straw, 50, 12, 14);
    cairo_rectangle(cr, 38, 15, 24, 4);
    fillFlat(cr, hex(0xf2544b));
    cairo_new_path(cr);
  } else {
    for (int i = 0; i < 5; ++i) {  // tufts of straw hair
      cairo_new_path(cr);
      cairo_move_to(cr, 40 + i * 5, 17);
      // The tips are spaced 6 apart but the roots 5, so the tufts spread outwards, and their
      // heights alternate between 9 and 12.
      cairo_line_to(cr, 38 + i * 6, 9 + (i % 2) * 3);
      outline(cr, 2.4, palette::straw.darker(0.15));
    }
  }
}

// Frame k of `frames` of a burst: `count` bits thrown out of (cx, cy), falling and fading.
template <typename Bit>
void burst(int k, int frames, int count, double cx, double cy, double reach, unsigned seed, Bit&& bit) {
  // t runs from 0 at the first frame to 1 at the last, so `frames` must be at least 2 or this
  // divides by zero. Nothing is kept between frames: a bit's angle, distance and spin come from
  // noise of the seed and its index, so separately drawn frames show the same bits further along
  // their way.
  double t = double(k) / (frames - 1);
  for (int i = 0; i < count; ++i) {
    // Each bit gets its own slice of the circle and a random place within it, which keeps the
    // spread even without looking regular.
    double a = 2 * kPi * (i + noise(seed + i)) / count;
    // The square root makes bits shoot out and then slow down: at t = 0.25 they have covered half
    // their distance. The fall of 30 * t * t works the other way, slight at first and 30 points at
    // the end.
    double d = reach * (0.4 + 0.6 * noise(seed + 50 + i)) * std::sqrt(t);
    double x = cx + d * std::cos(a), y = cy + d * std::sin(a) * 0.8 + 30 * t * t;
    if (t == 0) continue;  // nothing has flown out yet
    // The callback receives position, rotation, opacity and index. Opacity is 1 - t * t, so bits
    // stay strong for long (0.75 at half time) and are fully transparent in the last frame.
    bit(x, y, a + t * 4 * (noise(seed + 90 + i) - 0.5), 1 - t * t, i);
  }
}

void drawStoneBurst(cairo_t* cr, int k) {
  // Must match the frame count registered in addObstacleArt, as must the 10 in the next line,
  // which is one less.
  const int frames = 11;
  double t = k / 10.0;
  double cx = 75, cy = 65;  // the stone's centre: the frames sit 10 points below it
  // A white flash in the first three frames, with opacity 0.8, 0.56 and 0.32.
  if (k < 3) {
    starPath(cr, cx, cy, 40 + 20 * t, 12, 8, 0.2);
    fillFlat(cr, palette::white, 0.8 * (1 - t * 3));
    cairo_new_path(cr);
  }
  // Puffs grow from radius 12 to 28 while fading to nothing. They are painted before the chips so
  // that the chips fly in front of the dust.
  for (int i = 0; i < 5; ++i) {  // dust puffs
    double a = 2 * kPi * i / 5 + 0.3;
    double d = 20 + 40 * t;
    double r = 12 + 16 * t;
    ellipsePath(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.6 + 10 * t, r, r * 0.8);
    fillFlat(cr, hex(0xd8d2c8), 0.7 * (1 - t));
    cairo_new_path(cr);
  }
  static const double chip[6] = {1.0, 0.7, 1.1, 0.8, 1.0, 0.6};
  burst(k, frames, 9, cx, cy, 62, 300, [&](double x, double y, double spin, double alpha, int i) {
    double r = 6 + (i % 3) * 2.5;
    // The chip is drawn round the origin of a moved and turned coordinate system; without the save
    // and restore, the shifts would add up from chip to chip.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, spin);
    blobPath(cr, 0, 0, r, r * 0.8, chip, 6);
    fillFlat(cr, palette::stone.darker(0.1 * (i % 3)), alpha);
    outline(cr, 2, palette::ink, alpha);
    cairo_restore(cr);
  });
}

void drawRockChip(cairo_t* cr, int w, int h) {
  static const double chip[6] = {1.0, 0.7, 1.05, 0.8, 0.95, 0.65};
  blobPath(cr, w / 2.0, h / 2.0, w * 0.42, h * 0.36, chip, 6);
  body(cr, palette::stone, w / 2.0, h / 2.0, w * 0.4);
}

void drawStrawBurst(cairo_t* cr, int k, int frames, int w, int h) {
  burst(k, frames, 12, w / 2.0, h / 2.0, 56, 700, [&](double x, double y, double spin, double alpha, int i) {
    // This is half the straw's length, so straws are 18, 24 or 30 long. The line is stroked twice,
    // 5 wide in ink and 2.6 wide in colour, leaving a dark rim of 1.2 on both sides. Of the 12
    // straws, numbers 0, 4 and 8 are red like the shirt patch.
    double len = 9 + (i % 3) * 3;
    cairo_new_path(cr);
    cairo_move_to(cr, x - len * std::cos(spin), y - len * std::sin(spin));
    cairo_line_to(cr, x + len * std::cos(spin), y + len * std::sin(spin));
    outline(cr, 5, palette::ink, alpha);
    cairo_move_to(cr, x - len * std::cos(spin), y - len * std::sin(spin));
    cairo_line_to(cr, x + len * std::cos(spin), y + len * std::sin(spin));
    outline(cr, 2.6, i % 4 ? palette::straw : hex(0xf2544b), alpha);
  });
}

// ---- Slime --------------------------------------------------------------------------------

const double kSlimeShape[10] = {1.0, 1.06, 1.1, 1.04, 1.12, 1.04, 1.1, 1.06, 0.95, 0.92};

void slimeBody(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 1) {
  blobPath(cr, cx, cy, rx, ry, kSlimeShape, 10);
  // The shaded body is called without an opacity, so a fading slime falls back to a flat fill and
  // an outline that both take alpha.
  if (alpha >= 1) {
    body(cr, palette::slime, cx, cy, rx);
  } else {
    fillFlat(cr, palette::slime, alpha);
    outline(cr, kOutlineWidth, palette::ink, alpha);
  }
}

void drawSlimeHead(cairo_t* cr, int, int) {
  softShadow(cr, 50, 90, 38, 8, 0.35);
  slimeBody(cr, 50, 56, 40, 36);
  for (double x : {30.0, 52.0, 72.0}) {  // drips
    ellipsePath(cr, x, 88, 5, 6);
    fillFlat(cr, palette::slime);
    cairo_new_path(cr);
  }
  gloss(cr, 34, 36, 12, 7);
  // Sly half-closed eyes and a grin: it is out to swallow a pet.
  for (double x : {36.0, 64.0}) {
    openEye(cr, x, 50, 10);
    // The eye spans 40 to 60 in height. The clip keeps the lid rectangle inside the eye, so it
    // covers the part down to 47; the lid's edge is stroked after the restore and may stick out a
    // little at the sides.
    cairo_save(cr);
    ellipsePath(cr, x, 50, 8.6, 10);
    cairo_clip(cr);
    cairo_rectangle(cr, x - 12, 38, 24, 9);
    fillFlat(cr, palette::slime.darker(0.15));
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 9, 47);
    cairo_line_to(cr, x + 9, 47);
    outline(cr, 2.4);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 67);
  cairo_curve_to(cr, 44, 74, 56, 74, 64, 67);
  outline(cr, 3);
}

// Tongue frames 1..5: resting tip, out, licking, back.
void drawSlimeTongue(cairo_t* cr, int k) {
  // k counts from 0 here, so both tables need an entry for each registered frame. At k = 2 the
  // reach is 18 and the sway 3, which puts the tip at (53, 91). The root stays at y = 70 between
  // 44 and 56, on the grin of drawSlimeHead when the two pictures are laid over each other.
  static const double reach[5] = {3, 11, 18, 14, 6};
  static const double sway[5] = {0, -4, 3, 8, 2};
  double len = reach[k];
  double tipX = 50 + sway[k], tipY = 70 + len;
  cairo_new_path(cr);
  cairo_move_to(cr, 44, 70);
  cairo_curve_to(cr, 44, tipY, tipX - 6, tipY + 4, tipX, tipY + 3);
  cairo_curve_to(cr, tipX + 6, tipY + 4, 56, tipY, 56, 70);
  cairo_close_path(cr);
  fillFlat(cr, palette::tongue);
  outline(cr, 2.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 71);
  cairo_line_to(cr, (50 + tipX) / 2, tipY - 2);
  outline(cr, 1.6, palette::mouth, 0.7);
}

// Frames 1..10 of a slime popping: it squashes flat, then splats into drops flying out.
void drawSlimePop(cairo_t* cr, int k, int w) {
  double c = w / 2.0;
  // In frames 0 to 3 the body widens from 32 to 56 and flattens from 30 to about 17, while it
  // sinks by 4 a frame and its opacity drops from 1 to 0.34.
  if (k < 4) {
    double squash = 1 + k * 0.25;
    slimeBody(cr, c, c + 4 * k, 32 * squash, 30 / squash, 1 - k * 0.22);
  }
  if (k == 0) return;
  // The burst runs one frame behind the squash over 9 frames. Frame 1 is its empty start, so the
  // first drops appear at k = 2, and at k = 9 they have faded out. 1 + 9 must equal the 10 frames
  // registered.
  burst(k - 1, 9, 10, c, c + 6, 42, 900, [&](double x, double y, double, double alpha, int i) {
    double r = 4 + (i % 3) * 1.5;
    ellipsePath(cr, x, y, r, r * 0.9);
    fillFlat(cr, palette::slime, alpha);
    outline(cr, 2, palette::ink, alpha);
  });
}

// Frames 1..14 of a slime swallowing a pet: a puddle spreads, rises and closes over the cell
// (whose centre sits 20 points above the frame's centre), ending as a slime.
void drawSlimeCrawl(cairo_t* cr, int k, int w, int h) {
  double t = k / 13.0;
  double cx = w / 2.0, cellY = h / 2.0 - 20;
  // Spreading is done at t = 0.5 and rising at t = 0.8, so the puddle first widens and then
  // swells. It goes from 22 by 10 to 42 by 36, close to the 40 by 36 body of drawSlimeHead.
  double rise = std::min(1.0, t * 1.25);
  double rx = 22 + 20 * std::min(1.0, t * 2);
  double ry = 10 + 26 * rise;
  double cy = cellY + 40 - ry;  // the bottom stays on the ground line
  slimeBody(cr, cx, cy, rx, ry);
  for (int i = 0; i < 3; ++i) {  // drips under the moving mass
    double x = cx - 20 + i * 20, y = cellY + 44 + 6 * std::sin(t * 6 + i);
    ellipsePath(cr, x, y, 4, 5);
    fillFlat(cr, palette::slime);
    outline(cr, 1.8);
  }
  // Eyes open in the last four frames, k = 10 to 13. There a grows from about 0.23 to 1 and scales
  // the eyes and pupils, so they start as dots and end at full size.
  if (t > 0.7) {
    double a = (t - 0.7) / 0.3;
    for (double x : {cx - 14, cx + 14}) {
      ellipsePath(cr, x, cy - ry * 0.15, 6 * a, 7 * a);
      fillFlat(cr, palette::white);
      outline(cr, 2, palette::ink, a);
      ellipsePath(cr, x, cy - ry * 0.1, 3 * a, 3.5 * a);
      fillFlat(cr, palette::ink);
      cairo_new_path(cr);
    }
  }
  gloss(cr, cx - rx * 0.4, cy - ry * 0.45, rx * 0.3, ry * 0.2);
}

// ---- Colours piece and diamond ----------------------------------------------------------

// The colours piece joins any pet: a ball of all five colours round a white star.
void drawColours(cairo_t* cr, int, int) {
  softShadow(cr, 50, 90, 34, 7, 0.3);
  for (int i = 0; i < kPetCount; ++i) {
    // Slices start at the top and go clockwise on screen. The arc adds a line from the centre to
    // its own start, and closing the path makes the wedge. Pet types count from 1, hence
    // petColour(i + 1).
    double a0 = -kPi / 2 + i * 2 * kPi / kPetCount, a1 = a0 + 2 * kPi / kPetCount;
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 52);
    cairo_arc(cr, 50, 52, 40, a0, a1);
    cairo_close_path(cr);
    fillFlat(cr, petColour(i + 1));
    cairo_new_path(cr);
  }
  // The wedges have no outlines; one full circle over them carries the highlight and the single
  // outline.
  ellipsePath(cr, 50, 52, 40, 40);
  fillRadial(cr, 36, 36, 56, palette::white, palette::white, 0.0);
  outline(cr);
  gloss(cr, 36, 34, 14, 8, 0.7);
  starPath(cr, 50, 53, 21, 9, 5);
  fillFlat(cr, palette::white);
  outline(cr, 3);
  for (double x : {45.0, 55.0}) {
    ellipsePath(cr, x, 53, 1.9, 2.6);
    fillFlat(cr, palette::ink);
    cairo_new_path(cr);
  }
}

void drawDiamond(cairo_t* cr, int, int) {
  Rgb ice = hex(0x8ff0ff);
  softShadow(cr, 50, 90, 30, 6, 0.3);
  // After cairo_new_path the first cairo_line_to acts as a move, so a facet needs no special first
  // point.
  auto facet = [&](std::initializer_list<std::pair<double, double>> pts, Rgb c) {
    cairo_new_path(cr);
    for (auto [x, y] : pts) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    fillFlat(cr, c);
    outline(cr, 2, palette::ink, 0.6);
  };
  // Facets overlap on purpose and the order matters: the whole crown and the whole lower part come
  // first, then the lighter middle and the white left facet go on top. The full contour is stroked
  // last, over the thin facet lines.
  facet({{30, 22}, {70, 22}, {88, 40}, {12, 40}}, ice.lighter(0.5));
  facet({{12, 40}, {88, 40}, {50, 88}}, ice);
  facet({{30, 40}, {70, 40}, {50, 88}}, ice.lighter(0.3));
  facet({{30, 22}, {50, 22}, {40, 40}, {12, 40}}, palette::white);
  cairo_new_path(cr);
  for (auto [x, y] : {std::pair{30.0, 22.0}, {70.0, 22.0}, {88.0, 40.0}, {50.0, 88.0}, {12.0, 40.0}})
    cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  outline(cr);
  twinkle(cr, 76, 20, 9, palette::white);
  twinkle(cr, 24, 64, 6, palette::white);
}

void addAnimation(ArtCatalog& catalog, const std::string& prefix, int frames, int w, int h,
                  std::function<void(cairo_t*, int k, int w, int h)> draw) {
  // k counts from 0 for the drawing, but file names count from 1. The stored callback copies draw
  // and k because it outlives this call; references would dangle.
  for (int k = 0; k < frames; ++k)
    catalog.pictures.push_back({prefix + num(k + 1) + ".png", w, h,
                                [draw, k](cairo_t* cr, int fw, int fh) { draw(cr, k, fw, fh); }});
}

}  // namespace

// A wooden cage over a caged pet. The side bars pass outside the eyes so the face still
// shows through.
void drawCage(cairo_t* cr) {
  Rgb wood = palette::wood.darker(0.05);
  // No background is filled, so what lies under the cage shows between the bars. The middle bar
  // covers 46.5 to 53.5.
  for (double x : {20.0, 50.0, 80.0}) {
    roundedRectPath(cr, x - 3.5, 8, 7, 84, 3.5);
    fillVertical(cr, 8, 92, wood.lighter(0.3), wood.darker(0.2));
    outline(cr, 2.5);
  }
  // Rails are painted after the bars to hide their ends.
  for (double y : {8.0, 84.0}) {
    roundedRectPath(cr, 6, y, 88, 9, 4.5);
    fillVertical(cr, y, y + 9, wood.lighter(0.35), wood.darker(0.15));
    outline(cr, 2.5);
  }
  roundedRectPath(cr, 6, 6, 88, 88, 16);
  outline(cr, 6);
  roundedRectPath(cr, 6, 6, 88, 88, 16);
  outline(cr, 3, wood.lighter(0.2));
}

void addObstacleArt(ArtCatalog& catalog) {
  const std::string ui = "UI/GameUI/";
  // Takes the callback by value and moves it into the entry. The lambdas below copy type or level
  // for the same reason: the loop variable is gone by the time they run.
  auto picture = [&](const std::string& path, int w, int h, DrawFn draw) {
    catalog.pictures.push_back({path, w, h, std::move(draw)});
  };
  // For type 1 this adds game_bomb_1_1.png, the urgent game_bomb_1_2.png and next_1.png.
  for (int type = 1; type <= kPetCount; ++type) {
    picture(ui + "game_bomb_" + num(type) + "_1.png", kCell, kCell,
            [type](cairo_t* cr, int, int) { drawBomb(cr, type, false); });
    picture(ui + "game_bomb_" + num(type) + "_2.png", kCell, kCell,
            [type](cairo_t* cr, int, int) { drawBomb(cr, type, true); });
    picture(ui + "next_" + num(type) + ".png", 44, 44,
            [type](cairo_t* cr, int w, int) { drawNextBadge(cr, type, w); });
  }
  picture(ui + "game_bomb_guan.png", 120, 120, drawBombRing);
  picture(ui + "game_cell.png", kCell, kCell, drawCagePicture);
  picture(ui + "game_cell_move.png", kCell, kCell, drawMovingCage);
  for (int level = 1; level <= 3; ++level) {
    picture(ui + "game_stone_" + num(level) + ".png", kCell, kCell,
            [level](cairo_t* cr, int, int) { drawStone(cr, level); });
    picture(ui + "game_scarecrow_" + num(level) + ".png", kCell, kCell,
            [level](cairo_t* cr, int, int) { drawScarecrow(cr, level); });
  }
  picture(ui + "game_colours.png", kCell, kCell, drawColours);
  picture(ui + "game_diamond.png", kCell, kCell, drawDiamond);

  const std::string six = "UI/AnimalObj/Animal6/";
  // Frame counts here are tied to constants inside the draw functions: 11 to drawStoneBurst, 10 to
  // drawSlimePop, 14 to drawSlimeCrawl and 5 to the tables of drawSlimeTongue. Change both sides
  // together. This run ends at ston_11.png; ston_20.png below is a single picture outside it.
  addAnimation(catalog, six + "ston_", 11, 150, 150,
               [](cairo_t* cr, int k, int, int) { drawStoneBurst(cr, k); });
  picture(six + "ston_20.png", 28, 28, drawRockChip);
  // The scarecrow's burst serves its hit and its removal; the removal names it 122 x 132.
  addAnimation(catalog, six + "scarecrow_", 6, 122, 132,
               [](cairo_t* cr, int k, int w, int h) { drawStrawBurst(cr, k, 6, w, h); });
  addAnimation(catalog, six + "slime_", 10, 93, 93,
               [](cairo_t* cr, int k, int w, int) { drawSlimePop(cr, k, w); });
  addAnimation(catalog, six + "slime_move_", 14, 113, 120, drawSlimeCrawl);
  picture("UI/AnimalObj/Slime/Slime_head.png", kCell, kCell, drawSlimeHead);
  // The prefix has no trailing underscore, so the files are Slime_tongue1.png to
  // Slime_tongue5.png.
  addAnimation(catalog, "UI/AnimalObj/Slime/Slime_tongue", 5, kCell, kCell,
               [](cairo_t* cr, int k, int, int) { drawSlimeTongue(cr, k); });
}

}  // namespace artgen
