// The five pets (1 frog, 2 cat, 3 chick, 4 bunny, 5 bear), drawn layer by layer.
//
// A pet piece on the board is four stacked 100 x 100 frames sharing one centre: ears (behind),
// head, face, and a selection ring behind them all. Other pictures that show a pet (bombs,
// next-colour badges, objective icons) draw a whole portrait:
//
//   artgen::drawPetPortrait(cr, 2, 50, 50, 60);  // a 60-pixel cat centred at (50, 50)
#pragma once

#include <cairo.h>

namespace artgen {

constexpr int kPetCount = 5;

void drawPetEars(cairo_t* cr, int type, int frame);  // frame 0..6 of the idle wiggle
void drawPetHead(cairo_t* cr, int type);
void drawPetFace(cairo_t* cr, int type, bool selected);

// Ears, head and normal (or selected) face, scaled so the 100-pixel cell becomes `size`.
void drawPetPortrait(cairo_t* cr, int type, double cx, double cy, double size, bool selected = false);

}  // namespace artgen
