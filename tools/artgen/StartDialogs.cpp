// The level start dialogs and what hangs off them: the play and close buttons, the three boost
// tiles with their names, count plates, buy buttons and selected look, the coin, the start
// banner's strip with its pet and thought bubble, the boost unlock popup's ribbon, rays and
// continue button, the guide's pointing finger, and the price digits.
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "Modules.h"
#include "Pets.h"
#include "StartDialogSizes.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kGreen = hex(0x67c23a);
constexpr Rgb kRed = hex(0xe8503f);
constexpr Rgb kOrange = hex(0xf7a23b);
constexpr Rgb kBoostColour[] = {hex(0x9a6ae0), hex(0x67c23a), hex(0x4aa6f0)};  // super, moves, splash
constexpr const char* kBoostName[] = {"Super Pet", "+3 Moves", "Color Splash"};

// ---- finishing touches --------------------------------------------------------------------

// Turns what is drawn so far grey and a little pale: the look of a boost the level does not
// allow. Transparent pixels stay transparent.
void greyOut(cairo_t* cr) {
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* c = cairo_create(copy);
  cairo_set_source_surface(c, target, 0, 0);
  cairo_paint(c);
  cairo_destroy(c);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_mask_surface(cr, copy, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(copy);
}

// ---- buttons and plates -------------------------------------------------------------------

// A glossy pill with a darker lip below it.
void pill(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
  roundedRectPath(cr, x, y + 4, w, h - 4, (h - 4) / 2);
  fillFlat(cr, colour.darker(0.35));
  cairo_new_path(cr);
  roundedRectPath(cr, x, y, w, h - 6, (h - 6) / 2);
  fillVertical(cr, y, y + h - 6, colour.lighter(0.25), colour.darker(0.05));
  outline(cr, 3.5);
  gloss(cr, x + w * 0.35, y + (h - 6) * 0.28, w * 0.25, (h - 6) * 0.13, 0.55);
}

void drawTextButton(cairo_t* cr, int w, int h, Rgb colour, const char* text) {
  pill(cr, 4, 4, w - 8, h - 8, colour);
  outlinedText(cr, text, w / 2.0, h / 2.0 - 4, h * 0.42, w * 0.78, palette::white, palette::cream, 6, 1.5);
}

void drawLevelWord(cairo_t* cr, int w, int h) {
  outlinedText(cr, "Level", w / 2.0, h / 2.0, h * 0.7, w - 8, hex(0xfff2a8), hex(0xffb52e), 7, 1.5);
}

void drawCountPlate(cairo_t* cr, int w, int h, Rgb colour) {
  roundedRectPath(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
  fillVertical(cr, 3, h - 3, colour.lighter(0.2), colour.darker(0.1));
  outline(cr, 3);
  gloss(cr, w * 0.4, h * 0.3, w * 0.22, h * 0.1, 0.5);
}

// A gold coin with a paw print stamped on it.
void coin(cairo_t* cr, double cx, double cy, double r) {
  ellipsePath(cr, cx, cy + r * 0.08, r, r);
  fillFlat(cr, hex(0xc98a1b));
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r * 0.96);
  fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, hex(0xfff1a0), palette::gold);
  outline(cr, std::fmax(2, r * 0.12));
  ellipsePath(cr, cx, cy, r * 0.7, r * 0.67);
  outline(cr, std::fmax(1.2, r * 0.06), hex(0xd99a1e));
  const Rgb stamp = hex(0xe0a020);
  ellipsePath(cr, cx, cy + r * 0.12, r * 0.22, r * 0.18);
  fillFlat(cr, stamp);
  cairo_new_path(cr);
  for (int k = -1; k <= 1; ++k) {
    ellipsePath(cr, cx + k * r * 0.22, cy - r * 0.2 - (k == 0 ? r * 0.06 : 0), r * 0.08, r * 0.1);
    fillFlat(cr, stamp);
    cairo_new_path(cr);
  }
}

void drawBuyButton(cairo_t* cr, int w, int h, bool allowed) {
  pill(cr, 4, 4, w - 8, h - 8, kOrange);
  coin(cr, h * 0.55, h / 2.0 - 3, h * 0.3);
  if (!allowed) greyOut(cr);
}

void drawCheckMark(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 3;
  ellipsePath(cr, cx, cy, r, r);
  body(cr, kGreen, cx, cy, r);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.5, cy);
  cairo_line_to(cr, cx - r * 0.12, cy + r * 0.4);
  cairo_line_to(cr, cx + r * 0.55, cy - r * 0.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  outline(cr, r * 0.5);
  cairo_move_to(cr, cx - r * 0.5, cy);
  cairo_line_to(cr, cx - r * 0.12, cy + r * 0.4);
  cairo_line_to(cr, cx + r * 0.55, cy - r * 0.4);
  outline(cr, r * 0.28, palette::white);
}

// ---- boost tiles --------------------------------------------------------------------------

// The tile's rounded card, leaving the top strip for the count plate.
void tilePath(cairo_t* cr, int w, int h) { roundedRectPath(cr, 8, 18, w - 16, h - 26, 30); }

void drawBoostPicture(cairo_t* cr, int boost, double cx, double cy, double s) {
  switch (boost) {
    case 1: {  // a pet with power arrows on both sides
      drawPetPortrait(cr, 2, cx, cy + s * 0.05, s * 0.95);
      for (int side : {-1, 1}) {
        const double x = cx + side * s * 0.6;
        cairo_new_path(cr);
        cairo_move_to(cr, x + side * s * 0.16, cy);
        cairo_line_to(cr, x - side * s * 0.04, cy - s * 0.2);
        cairo_line_to(cr, x - side * s * 0.04, cy + s * 0.2);
        cairo_close_path(cr);
        fillFlat(cr, palette::gold);
        outline(cr, 2.5);
      }
      twinkle(cr, cx + s * 0.42, cy - s * 0.45, s * 0.12, palette::white);
      break;
    }
    case 2:  // three more moves
      outlinedText(cr, "+3", cx, cy - s * 0.05, s * 0.75, s * 1.2, palette::white, palette::cream, 7, 2);
      for (int k = -1; k <= 1; k += 2) {
        ellipsePath(cr, cx + k * s * 0.25, cy + s * 0.48, s * 0.08, s * 0.07);
        fillFlat(cr, palette::white, 0.9);
        cairo_new_path(cr);
      }
      break;
    default:  // five colours splashing out of one
      for (int k = 0; k < 5; ++k) {
        const double a = -kPi / 2 + 2 * kPi * k / 5, r = s * 0.36;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        ellipsePath(cr, x, y, s * 0.17, s * 0.17);
        body(cr, petColour(k + 1), x, y, s * 0.17);
      }
      ellipsePath(cr, cx, cy, s * 0.14, s * 0.14);
      fillFlat(cr, palette::white);
      outline(cr, 2.5);
      break;
  }
}

void drawBoostTile(cairo_t* cr, int w, int h, int boost, bool allowed) {
  const Rgb colour = kBoostColour[boost - 1];
  softShadow(cr, w / 2.0, h - 8, w * 0.4, 8, 0.3);
  tilePath(cr, w, h);
  fillRadial(cr, w / 2.0, h * 0.4, h * 0.7, colour.lighter(0.45), colour.darker(0.1));
  outline(cr, 4);
  roundedRectPath(cr, 16, 26, w - 32, h - 42, 22);
  outline(cr, 2.5, palette::white, 0.5);
  gloss(cr, w * 0.35, 40, w * 0.22, 8, 0.45);
  drawBoostPicture(cr, boost, w / 2.0, h * 0.56, w * 0.42);
  if (!allowed) greyOut(cr);
}

// The selected look: a warm glowing rim hugging the tile.
void drawSelectedFrame(cairo_t* cr, int w, int h) {
  for (int k = 3; k >= 1; --k) {
    tilePath(cr, w, h);
    outline(cr, 4.0 * k + 2, hex(0xffe36b), 0.18 * (4 - k));
  }
  tilePath(cr, w, h);
  outline(cr, 5, hex(0xffc933));
  tilePath(cr, w, h);
  outline(cr, 1.5, palette::white, 0.9);
}

// A ribbon with the boost's name.
void drawNameRibbon(cairo_t* cr, int w, int h, const char* name, Rgb colour) {
  const double top = 8, bottom = h - 8, inset = 24;
  for (int side : {-1, 1}) {  // folded tails behind the band
    const double x = side < 0 ? 0 : w;
    cairo_new_path(cr);
    cairo_move_to(cr, x, top + 10);
    cairo_line_to(cr, x - side * (inset + 20), top + 10);
    cairo_line_to(cr, x - side * (inset + 20), bottom + 4);
    cairo_line_to(cr, x, bottom + 4);
    cairo_line_to(cr, x - side * 12, (top + bottom) / 2 + 7);
    cairo_close_path(cr);
    fillFlat(cr, colour.darker(0.3));
    outline(cr, 3);
  }
  roundedRectPath(cr, inset, top, w - 2 * inset, bottom - top - 6, 12);
  fillVertical(cr, top, bottom - 6, colour.lighter(0.2), colour.darker(0.1));
  outline(cr, 3.5);
  outlinedText(cr, name, w / 2.0, (top + bottom - 6) / 2, h * 0.5, w - 2 * inset - 24, palette::white,
               palette::cream, 6, 1);
}

// ---- the start banner -----------------------------------------------------------------------

// A sky-blue band across the screen with a cream stitched middle: the objective is written on it.
void drawPetStrip(cairo_t* cr, int w, int h) {
  const double top = 22, bottom = h - 22;
  cairo_rectangle(cr, 0, top + 6, w, bottom - top);
  fillFlat(cr, palette::ink, 0.25);
  cairo_new_path(cr);
  cairo_rectangle(cr, -4, top, w + 8, bottom - top);
  fillVertical(cr, top, bottom, palette::sky.lighter(0.25), palette::sky.darker(0.15));
  outline(cr, 4);
  cairo_rectangle(cr, -4, top + 18, w + 8, bottom - top - 36);
  fillVertical(cr, top + 18, bottom - 18, palette::cream, hex(0xf6e2b8));
  outline(cr, 3, palette::sky.darker(0.35));
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  for (double y : {top + 9, bottom - 9}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  outline(cr, 2, palette::white, 0.8);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The banner's pet, the chick that also guides the player through the boosts.
void drawBannerPet(cairo_t* cr, int w, int h) {
  softShadow(cr, w / 2.0, h - 14, w * 0.32, 10, 0.3);
  drawPetPortrait(cr, 3, w / 2.0, h * 0.55, w * 0.8);
}

// A thought bubble around the objective icon in its middle; the trailing puffs point down to
// the pet on its left.
void drawThoughtBubble(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  const double puffs[][3] = {{-45, 10, 38}, {-15, -30, 40}, {30, -28, 38}, {52, 8, 36},
                             {20, 38, 36},  {-22, 36, 34},  {0, 0, 50}};
  for (int pass = 0; pass < 2; ++pass) {  // the outline of every puff first, then the white over it
    for (const auto& p : puffs) {
      ellipsePath(cr, cx + p[0], cy + p[1], p[2], p[2]);
      if (pass == 0) {
        outline(cr, 7);
      } else {
        fillFlat(cr, palette::white);
        cairo_new_path(cr);
      }
    }
  }
  const double trail[][3] = {{30, h - 30.0, 11}, {14, h - 10.0, 7}};
  for (const auto& t : trail) {
    ellipsePath(cr, t[0], t[1], t[2], t[2]);
    fillFlat(cr, palette::white);
    outline(cr, 3);
  }
}

// ---- the boost unlock popup -----------------------------------------------------------------

void drawTitleRibbon(cairo_t* cr, int w, int h) { drawNameRibbon(cr, w, h, "", kRed); }

void drawNewBoostTitle(cairo_t* cr, int w, int h) {
  outlinedText(cr, "New Boost!", w / 2.0, h / 2.0, h * 0.75, w - 10, hex(0xfff2a8), hex(0xffb52e), 7, 1.5);
}

// Soft golden rays fading towards the rim.
void drawUnlockRays(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
  cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.97, 0.7, 0.9);
  cairo_pattern_add_color_stop_rgba(fade, 0.55, 1, 0.88, 0.45, 0.45);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.85, 0.4, 0);
  const int rays = 16;
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * kPi * i / rays, spread = kPi / rays * 0.55;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a - spread, a + spread);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  ellipsePath(cr, cx, cy, r * 0.45, r * 0.45);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

// ---- the guide's finger -----------------------------------------------------------------------

// A hand pointing up and to the left: the fingertip is the picture's top-left corner.
void drawPointingFinger(cairo_t* cr, int w, int h) {
  const Rgb skin = hex(0xffd9b3);
  cairo_save(cr);
  cairo_translate(cr, 6, 6);
  cairo_rotate(cr, -kPi / 7);
  roundedRectPath(cr, -2, -4, 26, 70, 13);  // the index finger, tip at the origin
  cairo_restore(cr);
  fillVertical(cr, 0, h * 0.6, skin.lighter(0.3), skin);
  outline(cr, 3.5);
  const double cx = w * 0.6, cy = h * 0.7;
  roundedRectPath(cr, cx - w * 0.36, cy - h * 0.22, w * 0.72, h * 0.5, 22);  // the fist
  fillVertical(cr, cy - h * 0.22, cy + h * 0.28, skin, skin.darker(0.08));
  outline(cr, 3.5);
  for (int k = 0; k < 3; ++k) {  // the folded fingers
    const double y = cy - h * 0.12 + k * h * 0.12;
    cairo_move_to(cr, cx + w * 0.05, y);
    cairo_line_to(cr, cx + w * 0.3, y);
  }
  outline(cr, 2.5, skin.darker(0.45));
  cairo_save(cr);
  cairo_translate(cr, 6, 6);
  cairo_rotate(cr, -kPi / 7);
  ellipsePath(cr, 11, 10, 7, 8);  // the nail
  cairo_restore(cr);
  fillFlat(cr, palette::white, 0.7);
  cairo_new_path(cr);
}

std::map<std::string, DrawFn> drawings() {
  std::map<std::string, DrawFn> d;
  d["UI/LevelStartUI/level_btn_start.png"] = [](cairo_t* cr, int w, int h) {
    drawTextButton(cr, w, h, kGreen, "Play!");
  };
  d["UI/UnlockUI/unlock_btn_continue.png"] = [](cairo_t* cr, int w, int h) {
    drawTextButton(cr, w, h, kGreen, "Continue");
  };
  d["UI/LevelStartUI/lv.png"] = drawLevelWord;
  for (int b = 1; b <= 3; ++b) {
    const std::string n = std::to_string(b);
    d["UI/UnlockUI/prop_" + n + ".png"] = [b](cairo_t* cr, int w, int h) {
      drawBoostTile(cr, w, h, b, true);
    };
    d["UI/UnlockUI/prop_" + n + "_1.png"] = [b](cairo_t* cr, int w, int h) {
      drawBoostTile(cr, w, h, b, false);
    };
    d["UI/UnlockUI/prop_name_" + n + ".png"] = [b](cairo_t* cr, int w, int h) {
      drawNameRibbon(cr, w, h, kBoostName[b - 1], kBoostColour[b - 1].darker(0.1));
    };
  }
  d["UI/LevelStartUI/level_num_bottom.png"] = [](cairo_t* cr, int w, int h) {
    drawCountPlate(cr, w, h, kOrange);
  };
  d["UI/LevelStartUI/level_num_bottom_1.png"] = [](cairo_t* cr, int w, int h) {
    drawCountPlate(cr, w, h, palette::stone);
  };
  d["UI/LevelStartUI/level_num_bottom_2.png"] = [](cairo_t* cr, int w, int h) {
    drawCountPlate(cr, w, h, kGreen);
  };
  d["UI/LevelStartUI/level_btn_buy.png"] = [](cairo_t* cr, int w, int h) { drawBuyButton(cr, w, h, true); };
  d["UI/LevelStartUI/level_btn_buy_1.png"] = [](cairo_t* cr, int w, int h) {
    drawBuyButton(cr, w, h, false);
  };
  d["UI/LevelStartUI/level_prop_frame.png"] = drawSelectedFrame;
  d["UI/LevelStartUI/level_prop_select.png"] = drawCheckMark;
  d["UI/LevelStartUI/pet_strip.png"] = drawPetStrip;
  d["UI/LevelStartUI/pet.png"] = drawBannerPet;
  d["UI/LevelStartUI/pet1.png"] = drawThoughtBubble;
  d["UI/UnlockUI/un_title_bottom.png"] = drawTitleRibbon;
  d["UI/UnlockUI/un_title_item.png"] = drawNewBoostTitle;
  d["UI/UnlockUI/unlock_light.png"] = drawUnlockRays;
  d["UI/UnlockUI/finger.png"] = drawPointingFinger;
  return d;
}

}  // namespace

void addStartDialogArt(ArtCatalog& catalog) {
  // A listed picture without a drawing is left out, and the art test reports it missing.
  const std::map<std::string, DrawFn> drawn = drawings();
  catalog.addDrawn(kStartDialogPictures, drawn);
  for (const PictureSize& p : kStartDialogSharedPictures)
    if (!catalog.has(p.path)) catalog.addDrawn({&p, 1}, drawn);
}

}  // namespace artgen
