// The title screen: the farm picture behind it, the grass strip the pets stand in, the logo,
// the three pets' frames (body bounce 2-8, cheeks 1, eyes open 10 and blinking 9), the play,
// more, share and like buttons, and the raindrop the title's rain is made of.
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

#include "MapPaint.h"
#include "MapSizes.h"
#include "Modules.h"
#include "Pets.h"

namespace artgen {
namespace {

using namespace map;
constexpr double kPi = std::numbers::pi;

// Paints back to front: sky, sun glow, rainbow, clouds, hills, then flowers. Later layers cover
// earlier ones, so moving a step changes what hides what.
void drawTitleBackground(cairo_t* cr, int w, int h) {
  // The gradient stops at 70% of the height, and cairo carries its last colour on below that. The
  // paint is opaque across the whole picture, which a JPEG needs because it has no transparency.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.7);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.42, 0.76, 0.96);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.86, 0.96, 1.0);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  glow(cr, w * 0.8, h * 0.12, 200, palette::gold.lighter(0.5), 0.6);
  // A rainbow behind the logo.
  const Rgb bands[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066),
                       hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // Radii shrink by 22, the same as the line width, so neighbouring bands meet without a gap:
    // the first covers 409 to 431, the next 387 to 409. With y pointing down, the angles from pi
    // to 2 pi give the upper half of the circle.
    cairo_arc(cr, w / 2.0, h * 0.42, 420 - i * 22, kPi, 2 * kPi);
    setColour(cr, bands[i], 0.55);
    cairo_set_line_width(cr, 22);
    cairo_stroke(cr);
  }
  Dice dice(3);
  for (int i = 0; i < 6; ++i)
    puffyCloud(cr, dice.between(0, w), dice.between(h * 0.05, h * 0.35), dice.between(60, 100), 0.95);
  // Hills and a barn in the distance, fields in front.
  const Rgb hills[] = {hex(0xa6dc7a), hex(0x86cc5c), hex(0x6dbb47)};
  for (int layer = 0; layer < 3; ++layer) {
    // Base lines sit at 0.52, 0.62 and 0.72 of the height. The wave lifts a crest by 0 to 50 above
    // its base, which is why the fill below starts at base - 50.
    const double base = h * (0.52 + layer * 0.1);
    cairo_new_path(cr);
    // The shape starts and ends 10 outside the picture, so the outline shows along the crest but
    // not down the sides or along the bottom.
    cairo_move_to(cr, -10, h + 10);
    for (int x = -10; x <= w + 10; x += 8)
      cairo_line_to(cr, x,
                    base - 50 * (0.5 + 0.5 * std::sin(x / double(w) * (1.2 + layer) * 2 * kPi + layer * 2)));
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
    fillVertical(cr, base - 50, h, hills[layer].lighter(0.15), hills[layer].darker(0.1));
    outline(cr, 3, hills[layer].darker(0.35), 0.6);
    // The trees go in with the farthest hill, so the two nearer hills can overlap them.
    if (layer == 0) {
      roundTree(cr, w * 0.12, base - 10, 90, palette::grass, hex(0xe8503f), true);
      roundTree(cr, w * 0.9, base - 30, 110, palette::grass.darker(0.1), hex(0xe8503f), true);
    }
  }
  // The range starts at 0.72 of the height, the base line of the front hill, so flower centres
  // stay on the front field and off the hills behind it.
  for (int i = 0; i < 30; ++i) {
    const Rgb petals[] = {palette::white, palette::blush, hex(0xb07ce8), palette::gold};
    flowerDot(cr, dice.between(0, w), dice.between(h * 0.72, h * 0.9), dice.between(6, 10), petals[i % 4]);
  }
}

// One zigzag path makes the whole strip: blade tips at random heights between 5% and 30%, with
// notches at 38%. The flowers start at 45%, below the notches, so their centres land on solid
// grass.
void drawGrass(cairo_t* cr, int w, int h) {
  Dice dice(9);
  cairo_new_path(cr);
  cairo_move_to(cr, -10, h + 10);
  for (double x = -10; x <= w + 20; x += 18) {
    const double tip = h * dice.between(0.05, 0.3);
    cairo_line_to(cr, x, tip);
    cairo_line_to(cr, x + 9, h * 0.38);
  }
  cairo_line_to(cr, w + 10, h + 10);
  cairo_close_path(cr);
  fillVertical(cr, 0, h, palette::grass.lighter(0.2), palette::grass.darker(0.3));
  outline(cr, 3, palette::grass.darker(0.6));
  for (int i = 0; i < 14; ++i)
    flowerDot(cr, dice.between(10, w - 10), dice.between(h * 0.45, h * 0.85), 9,
              i % 2 ? palette::white : palette::blush);
}

void drawLogo(cairo_t* cr, int w, int h) {
  // A wooden sign with the name, a paw on each side.
  softShadow(cr, w / 2.0, h - 24, w * 0.42, 16, 0.35);
  roundedRectPath(cr, 40, 50, w - 80, h - 100, 46);
  fillVertical(cr, 50, h - 50, palette::wood.lighter(0.25), palette::wood.darker(0.15));
  outline(cr, 5);
  // The inner panel leaves a wooden rim 18 wide at the sides and 16 at the top and bottom.
  roundedRectPath(cr, 58, 66, w - 116, h - 132, 34);
  fillVertical(cr, 66, h - 66, hex(0xfff3c4), hex(0xffd97a));
  outline(cr, 3, palette::wood.darker(0.3));
  outlinedText(cr, "petchain", w / 2.0, h / 2.0 - 6, 120, w - 190, hex(0xff8fb1), hex(0xe8503f), 14, 4);
  for (int side : {-1, 1}) {
    // The paws centre on x = 50 and x = w - 50, so they straddle the sign's side edges at 40 and w
    // - 40.
    const double cx = w / 2.0 + side * (w / 2.0 - 50), cy = h / 2.0;
    ellipsePath(cr, cx, cy + 8, 26, 22);
    fillFlat(cr, palette::blush);
    outline(cr, 3);
    for (int t = 0; t < 3; ++t) {
      ellipsePath(cr, cx + (t - 1) * 16, cy - 22 - (t == 1 ? 6 : 0), 9, 10);
      fillFlat(cr, palette::blush);
      outline(cr, 3);
    }
  }
  for (int i = 0; i < 5; ++i) twinkle(cr, 60 + i * (w - 120) / 4.0, 34 + (i % 2) * 10, 12, palette::gold);
}

// The pets' frames share one 240 x 240 box: the body bounces through frames 2 to 8.
void drawPetBody(cairo_t* cr, int type, int frame) {
  // Half a sine wave over the seven frames: 0 at frame 2, 1 at frame 5 and back to 0 at frame 8,
  // so the bounce starts and ends at the rest size.
  const double phase = std::sin((frame - 2) / 6.0 * kPi);
  const double squash = 1 + 0.06 * phase;
  cairo_save(cr);
  // Cairo applies these transforms to points in reverse order, so the pet's point (50, 100) always
  // lands on (120, 230). The body stretches from that fixed point, at frame 5 by 1.06 in height
  // while its width is divided by 1.06.
  cairo_translate(cr, 120, 230);
  cairo_scale(cr, 2.2 / squash, 2.2 * squash);
  cairo_translate(cr, -50, -100);
  drawPetEars(cr, type, (frame - 2) % 7);
  drawPetHead(cr, type);
  cairo_restore(cr);
}

// Uses the same anchor and scale as the body at rest, so the face lines up with frames 2 and 8.
// Change the numbers in both functions together.
void drawPetFaceFrame(cairo_t* cr, int type, bool blink) {
  cairo_save(cr);
  cairo_translate(cr, 120, 230);
  cairo_scale(cr, 2.2, 2.2);
  cairo_translate(cr, -50, -100);
  drawPetFace(cr, type, blink);
  cairo_restore(cr);
}

// Placed directly in the 240 x 240 box, 50 to either side of the pets' anchor at x = 120, and
// shared by all three pets.
void drawCheeks(cairo_t* cr) {
  cheek(cr, 70, 170, 14, 0.35);
  cheek(cr, 170, 170, 14, 0.35);
}

void drawPlay(cairo_t* cr, int w, int h) {
  roundFace(cr, w / 2.0, h / 2.0 - 4, w / 2.0 - 10, hex(0x6fd14f));
  cairo_new_path(cr);
  // The corners average about 0.51 of the width, so the triangle looks centred although its point
  // reaches further right than its back edge does left.
  cairo_move_to(cr, w * 0.4, h * 0.3);
  cairo_line_to(cr, w * 0.72, h * 0.48);
  cairo_line_to(cr, w * 0.4, h * 0.66);
  cairo_close_path(cr);
  fillFlat(cr, palette::white);
  outline(cr, 5);
}

void drawMore(cairo_t* cr, int w, int h) {
  roundFace(cr, w / 2.0, h / 2.0 - 3, w / 2.0 - 8, hex(0xffb23f));
  for (int i = 0; i < 4; ++i) {
    // The low bit of i picks the column and i / 2 the row, so i = 2 is bottom left. Centres are 28
    // apart and squares 20 wide, leaving gaps of 8.
    const double x = w / 2.0 + (i % 2 ? 14 : -14), y = h / 2.0 - 3 + (i / 2 ? 14 : -14);
    roundedRectPath(cr, x - 10, y - 10, 20, 20, 5);
    fillFlat(cr, palette::white);
    outline(cr, 2.5);
  }
}

void drawShare(cairo_t* cr, int w, int h) {
  roundFace(cr, w / 2.0, h / 2.0 - 3, w / 2.0 - 8, hex(0x4aa6f0));
  const double pts[3][2] = {{w * 0.36, h * 0.46}, {w * 0.64, h * 0.3}, {w * 0.64, h * 0.62}};
  cairo_new_path(cr);
  // One stroke runs from upper right through the left point to lower right. The dots come
  // afterwards to cover its ends and corner.
  cairo_move_to(cr, pts[1][0], pts[1][1]);
  cairo_line_to(cr, pts[0][0], pts[0][1]);
  cairo_line_to(cr, pts[2][0], pts[2][1]);
  outline(cr, 5, palette::white);
  for (const auto& p : pts) {
    ellipsePath(cr, p[0], p[1], 9, 9);
    fillFlat(cr, palette::white);
    outline(cr, 2.5);
  }
}

void drawLike(cairo_t* cr, int w, int h) {
  roundFace(cr, w / 2.0, h / 2.0 - 3, w / 2.0 - 8, hex(0xff6b8b));
  heart(cr, w / 2.0, h / 2.0 - 1, w * 0.45, palette::white);
}

void drawRaindrop(cairo_t* cr, int w, int h) {
  ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1);
  fillRadial(cr, w / 2.0, h / 2.0, w / 2.0, palette::white, palette::white, 0.9);
  // The fill leaves its path in place, so it is cleared here.
  cairo_new_path(cr);
}

}  // namespace

void addTitleArt(ArtCatalog& catalog) {
  const std::map<std::string, DrawFn> drawings = {
      {"UI/MainUI/main_bg.jpg", drawTitleBackground},
      {"UI/MainUI/grass2.png", drawGrass},
      {"UI/MainUI/logo.png", drawLogo},
      {"UI/MainUI/main_play.png", drawPlay},
      {"UI/MainUI/main_more.png", drawMore},
      {"UI/MainUI/main_share.png", drawShare},
      {"UI/MainUI/main_like.png", drawLike},
      {"UI/MainUI/rain.png", drawRaindrop},
  };
  // Drawings are matched to the size list by path, so a key here must equal the listed path
  // exactly.
  catalog.addDrawn(kTitlePictures, drawings);
  for (int folder = 1; folder <= kTitlePetFolders; ++folder) {
    const int type = folder;  // frog, cat, chick
    // Captures by reference, which works because it is called only within this loop pass. The
    // drawings handed to it are kept in the catalogue, so they capture type and frame by value.
    auto add = [&](int frame, DrawFn draw) {
      char path[40];
      std::snprintf(path, sizeof path, "UI/MainUI/%d/%d.png", folder, frame);
      catalog.pictures.push_back({path, kTitlePetSize, kTitlePetSize, std::move(draw)});
    };
    add(1, [](cairo_t* cr, int, int) { drawCheeks(cr); });
    for (int frame = 2; frame <= 8; ++frame)
      add(frame, [type, frame](cairo_t* cr, int, int) { drawPetBody(cr, type, frame); });
    add(9, [type](cairo_t* cr, int, int) { drawPetFaceFrame(cr, type, true); });
    add(10, [type](cairo_t* cr, int, int) { drawPetFaceFrame(cr, type, false); });
  }
}

}  // namespace artgen
