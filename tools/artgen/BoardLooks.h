// Looks of the board that other pictures show too: the play screen's objective icons show the
// board's jelly and its cages, drawn by the same code so they stay alike when the board's art
// changes.
//
//   artgen::drawJellySquare(cr, 40, 2);   // a 40-pixel square of two-layer jelly at the origin
//   artgen::drawCage(cr);                 // a cage over the 100 x 100 cell at the origin
#pragma once

#include <cairo.h>

namespace artgen {

// A square of jelly of `layers` layers (1..5), `size` pixels across, at the origin, its corners
// rounded like the outer corners of a jelly cell: the colour, rim and bubbles of the board's.
void drawJellySquare(cairo_t* cr, int size, int layers);

// The wooden cage of a caged pet ("UI/GameUI/game_cell.png") over the 100 x 100 cell at the origin.
void drawCage(cairo_t* cr);

}  // namespace artgen
