// The board's cells: the two checker tiles and the wall (sheet "UI/MapTiled/MapTiled.plist"), the frame
// pieces of "UI/Piece/" around holes and along the board's edge, the jelly quadrants (sheet
// "UI/sludge/sludge.plist") and their splash, portals, the beam marker and the shadow under
// each piece.
//
// Frame pieces all draw one wooden band kFrameBand pixels thick on the side of the board's
// edge away from the cells, so any combination of them joins up:
//   quarters (50 x 50) of a hole cell: "Piece_C" (clear), "Piece_C_1..4" (band along the top,
//     bottom, left, right side), "Piece_1..4" (band along top+left, top+right, bottom+left,
//     bottom+right, with a rounded hole corner), "Piece_Corner_1..4" (the small square that
//     closes an inside corner at the lower-right, lower-left, upper-right, upper-left);
//   strips outside a plain edge cell, band thick and half a cell long, their cell-side edge on
//     the cell's edge: "Piece_C_3_1" below, "Piece_C_3_2" above, "Piece_C_3_3" right,
//     "Piece_C_3_4" left;
//   caps (band x band) rounding an outside corner of the board: "Piece_C_4_1" top-left,
//     "Piece_C_4_2" top-right, "Piece_C_4_3" bottom-left, "Piece_C_4_4" bottom-right, each
//     sitting diagonally off the corner it rounds.
// Jelly quadrants are 50 x 50: "sludge_%d_1..4" round the upper-left, upper-right, lower-left
// and lower-right corner, "_5" is plain fill, "_6" is an inside corner drawn for the upper-left
// quadrant (turn it for the others).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "BoardLooks.h"
#include "Canvas.h"
#include "Modules.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kCell = 100;
constexpr int kQuarter = kCell / 2;
// 10 points: a 7-column board leaves just 10 points of screen either side of its cells.
constexpr int kFrameBand = 10;
constexpr int kMaxSludgeLayers = 5;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// ---- Cell tiles -------------------------------------------------------------------------

void drawTile(cairo_t* cr, Rgb base) {
  cairo_rectangle(cr, 0, 0, kCell, kCell);
  fillVertical(cr, 0, kCell, base.lighter(0.25), base);
  cairo_new_path(cr);
  // A faint bevel keeps neighbouring tiles apart without drawing grid lines.
  cairo_rectangle(cr, 1, 1, kCell - 2, kCell - 2);
  outline(cr, 2, palette::white, 0.35);
}

// A wall cell ("W"): a brick wall filling the cell, so it reads as solid board (pieces fall past
// it) where a hole ("E") shows the level's picture through the board.
void drawWallTile(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kCell, kCell);
  fillFlat(cr, hex(0x7a5238));  // the mortar
  constexpr int kRows = 3, kGap = 4;
  constexpr double kBrickHeight = double(kCell) / kRows;
  for (int row = 0; row < kRows; ++row) {
    const double top = row * kBrickHeight;
    // Every other row starts half a brick in, as bricks are laid.
    const double shift = row % 2 == 0 ? 0 : -kCell / 4.0;
    for (double left = shift; left < kCell; left += kCell / 2.0) {
      roundedRectPath(cr, left + kGap / 2.0, top + kGap / 2.0, kCell / 2.0 - kGap, kBrickHeight - kGap, 4);
      fillVertical(cr, top, top + kBrickHeight, hex(0xd08a5c), hex(0xa9653e));
      roundedRectPath(cr, left + kGap / 2.0, top + kGap / 2.0, kCell / 2.0 - kGap, kBrickHeight - kGap, 4);
      outline(cr, 1.5, hex(0x5a3624), 0.8);
    }
  }
}

// ---- Frame band -------------------------------------------------------------------------

// Colour of the band at depth `e` measured from its outer rim (0) towards the cells (band).
Rgba bandAt(double e) {
  if (e <= -0.5) return {palette::wood, 0};
  double coverage = clamp01(e + 0.5);
  e = std::min(e, double(kFrameBand));
  if (e < 2.5) return {palette::ink, coverage};
  double t = (e - 2.5) / (kFrameBand - 2.5);
  Rgb c = mix(palette::wood.darker(0.28), palette::wood.lighter(0.35), t);
  if (e > kFrameBand - 2) c = palette::cream;
  return {c, coverage};
}

// Depth into a band whose hole is the quadrant {x >= band, y >= band} with its corner rounded.
double depthOutsideRoundedCorner(double x, double y) {
  const double b = kFrameBand, r = 10, c = b + r;
  if (x < c && y < c) return std::hypot(x - c, y - c) - r;
  return std::max(b - x, b - y);
}

// A frame piece: `depth(x, y)` is how far the pixel lies inside the band.
template <typename Depth>
DrawFn bandPiece(Depth depth) {
  return [depth](cairo_t* cr, int w, int h) {
    paintPixels(cr, w, h, [&](double x, double y) { return bandAt(depth(x, y, double(w), double(h))); });
  };
}

void addFramePieces(ArtCatalog& catalog) {
  const double b = kFrameBand;
  auto quarter = [&](const std::string& name, DrawFn draw) {
    catalog.pictures.push_back({"UI/Piece/" + name + ".png", kQuarter, kQuarter, std::move(draw)});
  };
  quarter("Piece_C", [](cairo_t*, int, int) {});
  quarter("Piece_C_1", bandPiece([b](double, double y, double, double) { return b - y; }));
  quarter("Piece_C_2", bandPiece([b](double, double y, double, double h) { return y - (h - b); }));
  quarter("Piece_C_3", bandPiece([b](double x, double, double, double) { return b - x; }));
  quarter("Piece_C_4", bandPiece([b](double x, double, double w, double) { return x - (w - b); }));
  // Joints: the band turns round the hole's corner; mirror the upper-left one.
  quarter("Piece_1",
          bandPiece([](double x, double y, double, double) { return depthOutsideRoundedCorner(x, y); }));
  quarter("Piece_2", bandPiece([](double x, double y, double w, double) {
            return depthOutsideRoundedCorner(w - x, y);
          }));
  quarter("Piece_3", bandPiece([](double x, double y, double, double h) {
            return depthOutsideRoundedCorner(x, h - y);
          }));
  quarter("Piece_4", bandPiece([](double x, double y, double w, double h) {
            return depthOutsideRoundedCorner(w - x, h - y);
          }));
  // Inside corners: a band-sized square in the named corner of the quarter.
  auto corner = [b](bool right, bool bottom) {
    return bandPiece([=](double x, double y, double w, double h) {
      double dx = right ? x - (w - b) : b - x;
      double dy = bottom ? y - (h - b) : b - y;
      return std::min(dx, dy);
    });
  };
  quarter("Piece_Corner_1", corner(true, true));
  quarter("Piece_Corner_2", corner(false, true));
  quarter("Piece_Corner_3", corner(true, false));
  quarter("Piece_Corner_4", corner(false, false));

  auto piece = [&](const std::string& name, int w, int h, DrawFn draw) {
    catalog.pictures.push_back({"UI/Piece/" + name + ".png", w, h, std::move(draw)});
  };
  const int band = kFrameBand;
  piece("Piece_C_3_1", kQuarter, band, bandPiece([b](double, double y, double, double) { return b - y; }));
  piece("Piece_C_3_2", kQuarter, band, bandPiece([](double, double y, double, double) { return y; }));
  piece("Piece_C_3_3", band, kQuarter, bandPiece([b](double x, double, double, double) { return b - x; }));
  piece("Piece_C_3_4", band, kQuarter, bandPiece([](double x, double, double, double) { return x; }));
  // Caps: the band wraps round the board corner, which sits at the cap's inner corner.
  auto cap = [b](double cornerX, double cornerY) {
    return bandPiece(
        [=](double x, double y, double, double) { return b - std::hypot(x - cornerX, y - cornerY); });
  };
  piece("Piece_C_4_1", band, band, cap(b, b));
  piece("Piece_C_4_2", band, band, cap(0, b));
  piece("Piece_C_4_3", band, band, cap(b, 0));
  piece("Piece_C_4_4", band, band, cap(0, 0));
}

// ---- Jelly ------------------------------------------------------------------------------

// One to five layers: pinks from pale to deep, each warmed a little towards the cream tiles.
Rgb jellyColour(int layers) {
  static const Rgb colours[kMaxSludgeLayers] = {hex(0xfdb8d1), hex(0xfd86bb), hex(0xe955a0), hex(0xc83888),
                                                hex(0xa0246f)};
  return colours[std::clamp(layers, 1, kMaxSludgeLayers) - 1];
}

// Jelly at a pixel `inside` pixels from the jelly's edge (negative: outside). More layers give
// a deeper colour and denser bubbles, so the count reads without colour. The rim stays thin:
// a quadrant next to other jelly is drawn as plain fill, and a heavy rim would stop short there.
// Jelly is opaque inside its shape (only the anti-aliased rim is soft): the board lays a thicker
// cell's edge quadrant over the thinner neighbour's fill, and see-through pictures would add up
// to a darker quarter there.
Rgba jellyAt(int layers, double inside, double x, double y) {
  if (inside <= -0.5) return {palette::white, 0};
  double coverage = clamp01(inside + 0.5);
  Rgb c = jellyColour(layers);
  if (inside < 2.5) c = c.darker(0.3);
  if (layers >= 2) {
    double spacing = layers >= 3 ? 12.5 : 25;
    double gx = std::fmod(x, spacing) - spacing / 2, gy = std::fmod(y, spacing) - spacing / 2;
    double dot = 2.2 + 0.3 * layers;
    if (std::hypot(gx, gy) < dot && inside > 3.5) c = c.lighter(0.65);
  }
  return {c, coverage};
}

// Distance inside a quadrant-sized jelly whose outer corner at (0, 0) is rounded.
double insideRoundedCorner(double x, double y) {
  const double r = 22;
  if (x < r && y < r) return r - std::hypot(x - r, y - r);
  return std::min(x, y);
}

DrawFn jellyPiece(int layers, int piece) {
  return [layers, piece](cairo_t* cr, int w, int h) {
    paintPixels(cr, w, h, [&](double x, double y) {
      double inside = 0;
      switch (piece) {
        case 1:
          inside = insideRoundedCorner(x, y);
          break;
        case 2:
          inside = insideRoundedCorner(w - x, y);
          break;
        case 3:
          inside = insideRoundedCorner(x, h - y);
          break;
        case 4:
          inside = insideRoundedCorner(w - x, h - y);
          break;
        case 5:
          inside = 100;
          break;
        default: {  // inside corner: jelly fills the upper-left corner outside a circle
          const double r = 18;
          inside = (x < r && y < r) ? std::hypot(x - r, y - r) - r : -1;
          break;
        }
      }
      return jellyAt(layers, inside, x, y);
    });
  };
}

Sheet sludgeSheet() {
  Sheet sheet;
  sheet.plistPath = "UI/sludge/sludge.plist";
  for (int layers = 1; layers <= kMaxSludgeLayers; ++layers)
    for (int piece = 1; piece <= 6; ++piece)
      sheet.frames.push_back({"sludge_" + std::to_string(layers) + "_" + std::to_string(piece) + ".png",
                              kQuarter, kQuarter, jellyPiece(layers, piece)});
  return sheet;
}

// Frame k of 6 of a jelly layer splashing off a cell: drops flying out and fading.
void drawSludgeSplash(cairo_t* cr, int k, int size) {
  double t = k / 5.0, c = size / 2.0;
  Rgb pink = jellyColour(2);
  if (k < 3) {
    double r = 30 + 18 * t;
    ellipsePath(cr, c, c, r, r * 0.9);
    fillFlat(cr, pink, 0.55 * (1 - t));
    outline(cr, 3, pink.darker(0.25), 0.8 * (1 - t));
  }
  for (int i = 0; i < 8; ++i) {
    double a = (i * 45 + 10) * kPi / 180;
    double d = 12 + 36 * t;
    double r = (i % 2 ? 4.5 : 6) * (1 - 0.4 * t);
    double x = c + d * std::cos(a), y = c + d * std::sin(a) + 6 * t * t;
    ellipsePath(cr, x, y, r, r);
    fillFlat(cr, pink, 1 - t * 0.8);
    outline(cr, 1.8, pink.darker(0.3), 1 - t * 0.8);
    gloss(cr, x - r * 0.3, y - r * 0.3, r * 0.4, r * 0.3, 0.8 * (1 - t));
  }
}

// ---- Portals, marker, shadow -------------------------------------------------

// A portal mouth lying flat at height `y`; `entry` swirls pieces down, the exit glows out.
void drawPortal(cairo_t* cr, double y, bool entry) {
  Rgb colour = entry ? hex(0x8a5cf6) : hex(0x31c4e8);
  glow(cr, 50, y, 44, colour.lighter(0.4), 0.7);
  ellipsePath(cr, 50, y, 42, 11);
  fillRadial(cr, 50, y, 42, colour.darker(0.5), colour);
  outline(cr, 3.5);
  ellipsePath(cr, 50, y, 35, 7);
  outline(cr, 3, colour.lighter(0.6));
  // Arrows show the way pieces go: down into an entry, down out of an exit.
  double ay = entry ? y - 22 : y + 18;
  for (double x : {32.0, 68.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 7, ay - 4);
    cairo_line_to(cr, x, ay + 4);
    cairo_line_to(cr, x + 7, ay - 4);
    outline(cr, 6, palette::ink, 0.8);
    cairo_move_to(cr, x - 7, ay - 4);
    cairo_line_to(cr, x, ay + 4);
    cairo_line_to(cr, x + 7, ay - 4);
    outline(cr, 3, colour.lighter(0.5));
  }
}

void drawBeamMarker(cairo_t* cr, int, int) {
  roundedRectPath(cr, 3, 3, kCell - 6, kCell - 6, 18);
  fillRadial(cr, 50, 50, 70, hex(0xfff3a0), hex(0xffa928), 0.75);
  outline(cr, 4, palette::white, 0.9);
  roundedRectPath(cr, 8, 8, kCell - 16, kCell - 16, 14);
  outline(cr, 2, hex(0xff8a00), 0.6);
}

void drawPieceShadow(cairo_t* cr, int, int) { softShadow(cr, 50, 86, 38, 11, 0.3); }

}  // namespace

void drawJellySquare(cairo_t* cr, int size, int layers) {
  const double r = size * 0.22;
  paintPixels(cr, size, size, [&](double x, double y) {
    const double dx = std::min(x, size - x), dy = std::min(y, size - y);  // to the nearest sides
    const double inside = dx < r && dy < r ? r - std::hypot(r - dx, r - dy) : std::min(dx, dy);
    return jellyAt(layers, inside, x, y);
  });
}

void addBoardArt(ArtCatalog& catalog) {
  catalog.sheets.push_back(
      {"UI/MapTiled/MapTiled.plist",
       {{"game_map_1.png", kCell, kCell, [](cairo_t* cr, int, int) { drawTile(cr, hex(0xf7e7bd)); }},
        {"game_map_2.png", kCell, kCell, [](cairo_t* cr, int, int) { drawTile(cr, hex(0xecd49d)); }},
        {"game_wall.png", kCell, kCell, [](cairo_t* cr, int, int) { drawWallTile(cr); }}}});
  addFramePieces(catalog);
  catalog.sheets.push_back(sludgeSheet());
  for (int k = 0; k < 6; ++k)
    catalog.pictures.push_back({"UI/AnimalObj/Animal6/sludge" + std::to_string(k + 1) + ".png", 103, 103,
                                [k](cairo_t* cr, int w, int) { drawSludgeSplash(cr, k, w); }});
  catalog.pictures.push_back(
      {"UI/GameUI/game_transfer.png", kCell, kCell, [](cairo_t* cr, int, int) { drawPortal(cr, 88, true); }});
  catalog.pictures.push_back({"UI/GameUI/game_by_transfer.png", kCell, kCell,
                              [](cairo_t* cr, int, int) { drawPortal(cr, 12, false); }});
  catalog.pictures.push_back({"UI/GameUI/game_bomb_down.png", kCell, kCell, drawBeamMarker});
  catalog.pictures.push_back({"UI/GameUI/game_animal_down.png", kCell, kCell, drawPieceShadow});
}

}  // namespace artgen
