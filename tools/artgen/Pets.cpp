// The pet sheets "UI/AnimalObj/Animal%d/animal_%d.plist": for each pet its ears (7 wiggle
// frames), head, normal and selected faces, selection ring and 8 removal frames. The pets
// differ in outline as well as colour (dome eyes, pointed ears, tuft, long ears, round ears)
// so a player who cannot tell the colours apart can still match them.
#include "Pets.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "Modules.h"

namespace artgen {

namespace {

// Builds one sprite sheet per pet and draws the pictures in it. addPetArt() adds a sheet for each
// type, and petSheet() fills it with named frames whose stored callbacks call the drawing
// functions when a frame is painted. Ears, head and face share one 100-pixel coordinate space with
// its midline at x = 50, so they line up when stacked; moving a feature in one layer usually means
// moving its partner in another. drawPetPortrait() stacks the same three layers directly, under a
// scale.
constexpr double kPi = std::numbers::pi;
constexpr int kCell = 100;
// Also the length of the wiggle tables below. Raising it without adding values leaves zeros at the
// end of each table, which are rest poses.
constexpr int kEarFrames = 7;
constexpr int kRemovalFrames = 8;
constexpr int kRemovalSize = 150;
constexpr int kRingSize = 120;

double radians(double degrees) { return degrees * kPi / 180; }

// Rotates what `draw` draws by `degrees` around (px, py).
template <typename Draw>
void rotated(cairo_t* cr, double px, double py, double degrees, Draw&& draw) {
  // Cairo applies the latest transform to points first, so the pivot moves to the origin, the turn
  // happens there, and the pivot moves back. With y pointing down, positive degrees turn
  // clockwise.
  cairo_save(cr);
  cairo_translate(cr, px, py);
  cairo_rotate(cr, radians(degrees));
  cairo_translate(cr, -px, -py);
  draw();
  cairo_restore(cr);
}

// Idle wiggles: one value per ear frame, starting and ending at rest.
constexpr double kTwitch[kEarFrames] = {0, -9, -16, -8, 2, 5, 0};
constexpr double kSway[kEarFrames] = {0, 10, 17, 8, -7, -10, 0};
constexpr double kFlop[kEarFrames] = {0, 14, 30, 40, 30, 14, 0};
// Pixels of vertical shift, where negative is up; the other tables hold degrees.
constexpr double kBob[kEarFrames] = {0, -2, -4, -3, -1, 1, 0};

// Where each pet's eyes sit and how large they are.
struct FaceLayout {
  // eyeDx and cheekDx are distances either side of x = 50; the y values are absolute in the cell.
  // faceOf() fills the fields by position, so their order matters.
  double eyeDx, eyeY, eyeR, mouthY, cheekDx, cheekY;
};

FaceLayout faceOf(int type) {
  switch (type) {
    case 1:
      // Puts the eyes at x = 31 and 69, the centres of the two domes in drawPetEars(). Move both
      // together or the eyes slide off the domes.
      return {19, 33, 10.5, 62, 29, 64};
    case 2:
      return {16, 54, 11, 70, 27, 68};
    case 3:
      return {15, 49, 10.5, 70, 27, 66};
    case 4:
      return {15, 62, 10, 75, 27, 74};
    default:
      return {17, 52, 10, 72, 28, 67};
  }
}

// Traces one outline twice, full size and then inset by 7 for the pink inside. `s` mirrors it
// about x = 50: the outer base corner is at x = 14 for the left ear and 86 for the right, and the
// inset moves the left one to 21.
void catEar(cairo_t* cr, Rgb c, bool left) {
  double s = left ? 1 : -1;
  auto path = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50 - s * (36 - inset), 44 - inset * 0.4);
    cairo_curve_to(cr, 50 - s * (38 - inset * 0.6), 24, 50 - s * (36 - inset * 0.4), 10 + inset,
                   50 - s * (31 - inset * 0.3), 7 + inset * 1.2);
    cairo_curve_to(cr, 50 - s * (24 - inset * 0.2), 9 + inset, 50 - s * (14 + inset * 0.3), 18 + inset,
                   50 - s * (8 + inset), 28 + inset * 0.3);
    cairo_close_path(cr);
  };
  path(0);
  body(cr, c, 50 - s * 28, 22, 26);
  path(7);
  fillFlat(cr, palette::blush.lighter(0.2));
  // fillFlat() leaves the path in place, which beak() relies on to outline what it filled, so the
  // path is dropped here before anything else is drawn.
  cairo_new_path(cr);
}

void bunnyEar(cairo_t* cr, Rgb c, double x) {
  ellipsePath(cr, x, 25, 9.5, 22);
  body(cr, c, x, 22, 22);
  ellipsePath(cr, x, 27, 4.5, 15);
  fillFlat(cr, palette::blush.lighter(0.15));
  cairo_new_path(cr);
}

void bearEar(cairo_t* cr, Rgb c, double x) {
  ellipsePath(cr, x, 25, 14, 14);
  body(cr, c, x, 25, 14);
  ellipsePath(cr, x, 26, 7.5, 7.5);
  fillFlat(cr, c.lighter(0.55));
  cairo_new_path(cr);
}

// The pivot (50, 22) lies just inside the top of the chick's head, which starts at y = 19, so the
// feather's base stays covered by the head at the angles used.
void chickFeather(cairo_t* cr, Rgb c, double angle) {
  rotated(cr, 50, 22, angle, [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 26);
    cairo_curve_to(cr, 37, 17, 40, 5, 50, 1);
    cairo_curve_to(cr, 58, 6, 62, 17, 50, 26);
    cairo_close_path(cr);
    body(cr, c.darker(0.05), 48, 10, 12);
  });
}

void frogDome(cairo_t* cr, Rgb c, double x, double dy) {
  ellipsePath(cr, x, 34 + dy, 17, 16);
  body(cr, c, x, 32 + dy, 17);
}

}  // namespace

// `frame` indexes the wiggle tables directly, so it must be 0 to kEarFrames - 1.
void drawPetEars(cairo_t* cr, int type, int frame) {
  Rgb c = petColour(type);
  switch (type) {
    case 1:
      frogDome(cr, c, 31, kBob[frame]);
      // The shifted index keeps the domes out of step: at frame 0 this one takes kBob[3] = -3
      // while the other rests, and frame 5 wraps round to kBob[1].
      frogDome(cr, c, 69, kBob[(frame + 3) % kEarFrames]);
      break;
    case 2:
      rotated(cr, 26, 36, kTwitch[frame], [&] { catEar(cr, c, true); });
      catEar(cr, c, false);
      break;
    case 3:
      // The side feathers lean 28 degrees and take 60% of the sway; the middle one takes all of it
      // and is drawn last, on top. Frame 2 gives -17.8, 38.2 and 17 degrees.
      chickFeather(cr, c, -28 + kSway[frame] * 0.6);
      chickFeather(cr, c, 28 + kSway[frame] * 0.6);
      chickFeather(cr, c, kSway[frame]);
      break;
    case 4:
      // The ears rest at -10 and 10 degrees. The left barely moves (-5.2 at frame 2) while the
      // right flops as far as 50 at frame 3. Both pivots lie inside the head, which hides the
      // joints.
      rotated(cr, 36, 44, -10 - kTwitch[frame] * 0.3, [&] { bunnyEar(cr, c, 36); });
      rotated(cr, 64, 44, 10 + kFlop[frame], [&] { bunnyEar(cr, c, 64); });
      break;
    default:
      // Turning about the middle of the head slides the ears along its edge instead of tilting
      // them in place. Opposite signs keep them symmetrical: at frame 2 both move 5.95 degrees
      // towards the top.
      rotated(cr, 50, 57, kSway[frame] * 0.35, [&] { bearEar(cr, c, 20); });
      rotated(cr, 50, 57, -kSway[frame] * 0.35, [&] { bearEar(cr, c, 80); });
      break;
  }
}

void drawPetHead(cairo_t* cr, int type) {
  Rgb c = petColour(type);
  switch (type) {
    case 1:  // a wide frog face with a pale chin
      ellipsePath(cr, 50, 62, 43, 31);
      body(cr, c, 50, 60, 43);
      ellipsePath(cr, 50, 79, 27, 11);
      fillFlat(cr, c.lighter(0.55), 0.9);
      cairo_new_path(cr);
      gloss(cr, 32, 49, 12, 6, 0.45);
      break;
    case 2:
      ellipsePath(cr, 50, 59, 41, 36);
      body(cr, c, 50, 59, 41);
      gloss(cr, 34, 36, 12, 7);
      break;
    case 3:  // round chick with two little wings
      // The wings go first so that the body, painted afterwards, covers their inner parts.
      ellipsePath(cr, 15, 68, 8.5, 14);
      body(cr, c.darker(0.08), 15, 68, 14);
      ellipsePath(cr, 85, 68, 8.5, 14);
      body(cr, c.darker(0.08), 85, 68, 14);
      ellipsePath(cr, 50, 58, 39, 39);
      body(cr, c, 50, 58, 39);
      gloss(cr, 35, 35, 12, 7);
      break;
    case 4:
      ellipsePath(cr, 50, 65, 41, 31);
      body(cr, c, 50, 65, 41);
      gloss(cr, 34, 46, 12, 6);
      break;
    default:  // bear with a pale muzzle
      ellipsePath(cr, 50, 58, 41, 37);
      body(cr, c, 50, 58, 41);
      ellipsePath(cr, 50, 72, 17, 13);
      fillFlat(cr, c.lighter(0.65));
      outline(cr, 2.2, palette::ink, 0.5);
      gloss(cr, 34, 36, 12, 7);
      break;
  }
}

namespace {

void normalMouth(cairo_t* cr, int type, const FaceLayout& f) {
  switch (type) {
    case 1:
      smile(cr, 50, f.mouthY, 30);
      break;
    case 2:
    case 4: {  // the little "w" mouth under a pink nose
      ellipsePath(cr, 50, f.mouthY - 5, 4, 3);
      fillFlat(cr, palette::blush.darker(0.1));
      cairo_new_path(cr);
      smile(cr, 45, f.mouthY - 2, 10);
      smile(cr, 55, f.mouthY - 2, 10);
      break;
    }
    case 3:
      break;  // the beak is the mouth
    default:
      ellipsePath(cr, 50, f.mouthY - 7, 6, 4.5);
      fillFlat(cr, palette::ink);
      cairo_new_path(cr);
      smile(cr, 50, f.mouthY - 2, 14);
      break;
  }
}

// `y` is roughly the line where the halves meet. Opening drops the lower tip from y + 8 to y + 15
// and lifts the upper tip from y + 4 to y + 1.9, showing the mouth ellipse painted before them.
void beak(cairo_t* cr, double y, bool open) {
  Rgb orange = hex(0xff9a2e);
  double gap = open ? 7 : 0;
  if (open) {
    ellipsePath(cr, 50, y + 2, 7, 5);
    fillFlat(cr, palette::mouth);
    cairo_new_path(cr);
  }
  cairo_new_path(cr);  // upper half
  cairo_move_to(cr, 40, y - 1);
  cairo_curve_to(cr, 44, y - 9, 56, y - 9, 60, y - 1);
  cairo_line_to(cr, 50, y + 4 - gap * 0.3);
  cairo_close_path(cr);
  fillFlat(cr, orange);
  outline(cr, 2.4);
  cairo_new_path(cr);  // lower half
  cairo_move_to(cr, 43, y + 1 + gap * 0.4);
  cairo_line_to(cr, 57, y + 1 + gap * 0.4);
  cairo_line_to(cr, 50, y + 8 + gap);
  cairo_close_path(cr);
  fillFlat(cr, orange.darker(0.1));
  outline(cr, 2.4);
}

void whiskers(cairo_t* cr, const FaceLayout& f) {
  for (double s : {-1.0, 1.0}) {
    for (int i = 0; i < 2; ++i) {
      cairo_new_path(cr);
      // The upper whisker rises 3 pixels outwards and the lower one is level: with mouthY = 70
      // they run from 64 to 61 and from 70 to 70.
      cairo_move_to(cr, 50 + s * 22, f.mouthY - 6 + i * 6);
      cairo_line_to(cr, 50 + s * 36, f.mouthY - 9 + i * 9);
      outline(cr, 1.8, palette::ink, 0.8);
    }
  }
}

}  // namespace

void drawPetFace(cairo_t* cr, int type, bool selected) {
  FaceLayout f = faceOf(type);
  double cheekAlpha = selected ? 0.8 : 0.5;
  cheek(cr, 50 - f.cheekDx, f.cheekY, 8, cheekAlpha);
  cheek(cr, 50 + f.cheekDx, f.cheekY, 8, cheekAlpha);
  if (type == 2) whiskers(cr, f);
  if (selected) {
    // Joy at a glance: eyes squeezed shut and a wide open laugh.
    happyEye(cr, 50 - f.eyeDx, f.eyeY + 2, f.eyeR * 0.85);
    happyEye(cr, 50 + f.eyeDx, f.eyeY + 2, f.eyeR * 0.85);
    if (type == 3) {
      beak(cr, f.mouthY - 4, true);
    } else {
      double y = type == 1 ? f.mouthY - 2 : f.mouthY - 3;
      if (type == 5) {
        // normalMouth() is not called for a selected face, so the bear's nose is drawn here, a
        // pixel higher than usual, and the mouth moves down a pixel to make room.
        ellipsePath(cr, 50, f.mouthY - 8, 6, 4.5);
        fillFlat(cr, palette::ink);
        cairo_new_path(cr);
        y += 1;
      }
      openMouth(cr, 50, y, type == 1 ? 30 : 18, type == 1 ? 12 : 10);
      if (type == 4) {  // bunny teeth
        roundedRectPath(cr, 46, y - 0.5, 8, 6, 1.5);
        fillFlat(cr, palette::white);
        outline(cr, 1.6);
      }
    }
    twinkle(cr, 86, 22, 7, palette::white);
    twinkle(cr, 14, 30, 5, palette::white);
  } else {
    openEye(cr, 50 - f.eyeDx, f.eyeY, f.eyeR);
    openEye(cr, 50 + f.eyeDx, f.eyeY, f.eyeR);
    if (type == 3) beak(cr, f.mouthY - 4, false);
    normalMouth(cr, type, f);
    if (type == 1) {  // nostrils
      for (double x : {45.0, 55.0}) {
        ellipsePath(cr, x, 51, 1.6, 1.2);
        fillFlat(cr, palette::ink, 0.7);
        cairo_new_path(cr);
      }
    }
  }
}

void drawPetPortrait(cairo_t* cr, int type, double cx, double cy, double size, bool selected) {
  cairo_save(cr);
  // Translating before scaling keeps the offset in the caller's units. For size 60 at (50, 50) the
  // origin goes to (20, 20) and the scale is 0.6, so the cell's middle lands at 20 + 30 = 50.
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, size / kCell, size / kCell);
  // Back to front: the head must cover the ear bases and the face must lie over the head. Ear
  // frame 0 is used for a still picture.
  drawPetEars(cr, type, 0);
  drawPetHead(cr, type);
  drawPetFace(cr, type, selected);
  cairo_restore(cr);
}

namespace {

// The ring behind a selected pet: a bright halo in the pet's colour with a gold rim. The rim
// hugs the pet and stays inside its cell, so the chain line under the pets still shows in the
// gaps between two selected neighbours; only the soft glow and the twinkles reach past it.
void drawRing(cairo_t* cr, int type) {
  Rgb c = petColour(type);
  double m = kRingSize / 2.0;
  // With half of the 5-pixel stroke the rim reaches 44.5 from (60, 63), so its lowest point is
  // 107.5. A 100-pixel cell centred in this picture ends at 110.
  constexpr double kRimRadius = 42;
  glow(cr, m, m + 3, 50, palette::white, 1.0);
  glow(cr, m, m + 3, 44, c.lighter(0.5), 0.9);
  ellipsePath(cr, m, m + 3, kRimRadius, kRimRadius);
  outline(cr, 5, palette::gold);
  ellipsePath(cr, m, m + 3, kRimRadius, kRimRadius);
  outline(cr, 2.5, palette::white);
  for (int i = 0; i < 4; ++i) {
    double a = radians(-60 + i * 90);
    twinkle(cr, m + kRimRadius * std::cos(a), m + 3 + kRimRadius * std::sin(a), 7, palette::white);
  }
}

// Frame k of 8 of a pet popping: a flash, a widening ring, and stars flying out.
void drawRemoval(cairo_t* cr, int type, int k) {
  Rgb c = petColour(type);
  // Dividing by 7 makes the last frame reach t = 1 exactly.
  double t = double(k) / (kRemovalFrames - 1);
  double cx = kRemovalSize / 2.0, cy = kRemovalSize / 2.0;
  // Only frames 0 to 3 have t below 0.5; beyond that the alpha would turn negative.
  if (t < 0.5) glow(cr, cx, cy, 44 * (1 - t), palette::white, 0.95 * (1 - 2 * t));
  double ringR = 26 + 44 * t;
  ellipsePath(cr, cx, cy, ringR, ringR);
  outline(cr, 12 * (1 - t) + 2, c.lighter(0.3), 1 - 0.75 * t);
  for (int i = 0; i < 8; ++i) {
    double angle = radians(i * 45 + 22.5 + t * 30);
    // Stars travel from 18 to 70 pixels out. At t = 1 a large one would reach 76, past the
    // picture's half-width of 75, but 1 - t * t has faded it to nothing by then.
    double dist = 18 + 52 * t;
    double size = (i % 2 ? 9 : 12) * (1 - 0.5 * t);
    double x = cx + dist * std::cos(angle), y = cy + dist * std::sin(angle);
    starPath(cr, x, y, size, size * 0.45, 5, angle);
    fillFlat(cr, i % 2 ? palette::white : c.lighter(0.15), 1 - t * t);
    outline(cr, 1.8, palette::ink, 0.6 * (1 - t * t));
  }
}

Sheet petSheet(int type) {
  std::string n = std::to_string(type);
  std::string prefix = "Animal_" + n + "_";
  Sheet sheet;
  sheet.plistPath = "UI/AnimalObj/Animal" + n + "/animal_" + n + ".plist";
  auto add = [&](const std::string& name, int size, DrawFn draw) {
    sheet.frames.push_back({prefix + name + ".png", size, size, std::move(draw)});
  };
  // The callbacks outlive this function, so they capture `type` and the frame number by value.
  add("head", kCell, [type](cairo_t* cr, int, int) { drawPetHead(cr, type); });
  for (int f = 0; f < kEarFrames; ++f)
    add("ear_" + std::to_string(f + 1), kCell,
        [type, f](cairo_t* cr, int, int) { drawPetEars(cr, type, f); });
  add("expression_1", kCell, [type](cairo_t* cr, int, int) { drawPetFace(cr, type, false); });
  add("expression_2", kCell, [type](cairo_t* cr, int, int) { drawPetFace(cr, type, true); });
  add("guan", kRingSize, [type](cairo_t* cr, int, int) { drawRing(cr, type); });
  // File names count from 1 while drawing counts from 0, so k = 0 for pet 2 becomes
  // "Animal_2_1.png".
  for (int k = 0; k < kRemovalFrames; ++k)
    add(std::to_string(k + 1), kRemovalSize, [type, k](cairo_t* cr, int, int) { drawRemoval(cr, type, k); });
  return sheet;
}

}  // namespace

void addPetArt(ArtCatalog& catalog) {
  // Types start at 1 to match the switch cases. A type above 5 would fall into the bear's default
  // branches, yet drawPetFace() tests for 5 itself, so a new pet needs its own case throughout.
  for (int type = 1; type <= kPetCount; ++type) catalog.sheets.push_back(petSheet(type));
}

}  // namespace artgen
