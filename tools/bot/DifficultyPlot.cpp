/*
 * Draws one chart twice, to an SVG surface and to an image surface saved as PNG, through the same
 * draw(), so both show the same content. Frame turns levels and win rates into pixels for all the
 * helpers. Later strokes cover earlier ones, so draw() goes from the white background through
 * bands and grid to the curves. Colour, line width and dash stay set in the cairo context from one
 * step to the next, so a step must set what it needs and switch dashes off again.
 */
#include "DifficultyPlot.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>

#include "Bands.h"

namespace bot {

namespace {

constexpr double kWidth = 1800, kHeight = 640;
// The margins leave a plot area of 1700 by 510 pixels.
constexpr double kLeft = 70, kRight = 30, kTop = 50, kBottom = 80;

struct Frame {
  int firstLevel, lastLevel;
  // Each level owns an equal slot and x() gives its centre. For levels 1 to 100 a slot is 17
  // pixels, so level 1 sits at 78.5 and its left edge, x(0.5), at 70. The max keeps the divisor
  // above zero.
  double x(double level) const {
    const double span = std::max(1, lastLevel - firstLevel + 1);
    return kLeft + (level - firstLevel + 0.5) / span * (kWidth - kLeft - kRight);
  }
  // Cairo's y grows downwards, so the rate is flipped: 1 gives 50, 0.5 gives 305 and 0 gives 560.
  static double y(double rate) { return kTop + (1 - rate) * (kHeight - kTop - kBottom); }
};

// Splits 0xRRGGBB into cairo's 0 to 1 channels: 0xff8c00 becomes 1.0, about 0.55 and 0.
void colour(cairo_t* cr, unsigned rgb, double alpha = 1) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0,
                        alpha);
}

void text(cairo_t* cr, double x, double y, const char* s, double size, double alignX = 0) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, s, &extents);
  // alignX is the share of the text width placed left of x: 0 starts at x, 0.5 centres on it, 1
  // ends there. y is the baseline.
  cairo_move_to(cr, x - extents.width * alignX, y);
  cairo_show_text(cr, s);
}

void band(cairo_t* cr, const Frame& f, double fromLevel, double toLevel, double low, double high,
          unsigned rgb) {
  colour(cr, rgb, 0.22);
  // Half a level is added on both sides, so a band over a single level is still one slot wide.
  const double x0 = f.x(fromLevel - 0.5), x1 = f.x(toLevel + 0.5);
  // The higher rate has the smaller y, so it gives the top edge and the height comes out positive.
  cairo_rectangle(cr, x0, Frame::y(high), x1 - x0, Frame::y(low) - Frame::y(high));
  cairo_fill(cr);
}

void rule(cairo_t* cr, double rate, unsigned rgb, bool dashed, const char* label) {
  colour(cr, rgb);
  const double dash[] = {6, 4};
  // A dash count of 0 means a solid line.
  cairo_set_dash(cr, dash, dashed ? 2 : 0, 0);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, kLeft, Frame::y(rate));
  cairo_line_to(cr, kWidth - kRight, Frame::y(rate));
  cairo_stroke(cr);
  // Without this reset a dashed rule would leave later lines dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  text(cr, kWidth - kRight - 4, Frame::y(rate) - 4, label, 12, 1);
}

unsigned personaColour(Persona persona) {
  switch (persona) {
    case Persona::Greedy:
      return 0x1f4e9a;
    case Persona::Careful:
      return 0x2e8b57;
    case Persona::Random:
      return 0x999999;
    case Persona::Human:
      return 0xc2185b;
  }
  return 0;
}

void draw(cairo_t* cr, const std::vector<LevelStats>& stats, const LevelLabels& labels) {
  // With no stats the range stays at level 1 alone, and the axes are still drawn.
  Frame f{1, 1};
  if (!stats.empty()) {
    f.firstLevel = std::min_element(stats.begin(), stats.end(), [](auto& a, auto& b) {
                     return a.level < b.level;
                   })->level;
    f.lastLevel = std::max_element(stats.begin(), stats.end(), [](auto& a, auto& b) {
                    return a.level < b.level;
                  })->level;
  }
  colour(cr, 0xffffff);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  // The design bands: the first levels easy, every area's last level hard.
  band(cr, f, f.firstLevel, std::min(kFirstLevels, f.lastLevel), kFirstLevelsRate, 1.0, 0x3cb371);
  // Area ends are the multiples of kLevelsPerArea. Counting from the first one keeps them right
  // when the plotted range starts in the middle of an area.
  for (int end = kLevelsPerArea; end <= f.lastLevel; end += kLevelsPerArea)
    if (end >= f.firstLevel) band(cr, f, end, end, kFinaleLow, kFinaleHigh, 0xff8c00);
  band(cr, f, f.firstLevel, f.lastLevel, 0, kFloor, 0xdc143c);

  // Axes, grid and area boundaries.
  char label[64];
  colour(cr, 0xdddddd);
  cairo_set_line_width(cr, 1);
  for (int pct = 0; pct <= 100; pct += 10) {
    cairo_move_to(cr, kLeft, Frame::y(pct / 100.0));
    cairo_line_to(cr, kWidth - kRight, Frame::y(pct / 100.0));
  }
  // The grid lines were gathered into one path, so a single stroke draws them all.
  cairo_stroke(cr);
  colour(cr, 0x333333);
  for (int pct = 0; pct <= 100; pct += 20) {
    std::snprintf(label, sizeof label, "%d %%", pct);
    text(cr, kLeft - 8, Frame::y(pct / 100.0) + 4, label, 12, 1);
  }
  for (int start = 1; start <= f.lastLevel; start += kLevelsPerArea) {
    // Skips areas that end before the plotted range. An area that began earlier but reaches into
    // it has its line moved to the left edge by the max below.
    if (start + kLevelsPerArea - 1 < f.firstLevel) continue;
    const double x = f.x(std::max(start, f.firstLevel) - 0.5);
    colour(cr, 0x666666);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x, kTop);
    cairo_line_to(cr, x, kHeight - kBottom);
    cairo_stroke(cr);
    std::snprintf(label, sizeof label, "area %d", start / kLevelsPerArea + 1);
    text(cr, x + 4, kTop - 8, label, 12);
  }
  rule(cr, kHardRate, 0x8b4513, true, "35 %: never two in a row below");
  rule(cr, kFloor, 0xdc143c, false, "5 %: floor");

  // Level numbers every ten, tutorial and boost marks.
  colour(cr, 0x333333);
  // Up to 30 levels are all numbered. From 31 on only multiples of ten are, plus the first level:
  // 1 to 100 shows 1, 10, 20 and so on.
  const int numberEvery = f.lastLevel - f.firstLevel < 30 ? 1 : 10;
  for (int level = f.firstLevel; level <= f.lastLevel; ++level) {
    if (level % numberEvery == 0 || level == f.firstLevel) {
      std::snprintf(label, sizeof label, "%d", level);
      text(cr, f.x(level), kHeight - kBottom + 18, label, 11, 0.5);
    }
    if (labels.tutorials.count(level)) {
      colour(cr, 0x6a0dad);
      text(cr, f.x(level), kHeight - kBottom + 36, "T", 12, 0.5);
    }
    if (labels.boosts.count(level)) {
      colour(cr, 0xb8860b);
      text(cr, f.x(level), kHeight - kBottom + 52, "B", 12, 0.5);
    }
    // Puts the grey back after a T or B mark, for the next level's number.
    colour(cr, 0x333333);
  }
  text(cr, kLeft, kHeight - 10, "level  (T tutorial, B new boost; shaded: target bands)", 13);
  text(cr, kLeft, 22, "Win rate per level", 18);

  // Each persona's curve: the interval as a bar, the rate as a dot joined by a line.
  // The target curve the levels are tuned to.
  if (!labels.targets.empty()) {
    colour(cr, 0x000000, 0.7);
    const double dash[] = {3, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.5);
    bool first = true;
    for (const auto& [level, target] : labels.targets) {
      // Targets outside the plotted range are skipped, so the flag, not the position in the list,
      // tells which point opens the line.
      if (level < f.firstLevel || level > f.lastLevel) continue;
      if (first)
        cairo_move_to(cr, f.x(level), Frame::y(target));
      else
        cairo_line_to(cr, f.x(level), Frame::y(target));
      first = false;
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  // Drawing order decides what stays visible where curves cross: greedy comes last and lies on
  // top.
  for (Persona persona : {Persona::Random, Persona::Careful, Persona::Human, Persona::Greedy}) {
    std::vector<const LevelStats*> points;
    for (const LevelStats& s : stats)
      if (s.persona == persona) points.push_back(&s);
    if (points.empty()) continue;
    // The line joins the points in sequence, so unsorted levels would make it run back and forth.
    std::sort(points.begin(), points.end(), [](auto* a, auto* b) { return a->level < b->level; });
    // The interval bars are faint, so the line and dots drawn over them in the same colour stand
    // out.
    colour(cr, personaColour(persona), 0.35);
    cairo_set_line_width(cr, 2);
    for (const LevelStats* s : points) {
      cairo_move_to(cr, f.x(s->level), Frame::y(s->winLow));
      cairo_line_to(cr, f.x(s->level), Frame::y(s->winHigh));
    }
    cairo_stroke(cr);
    colour(cr, personaColour(persona));
    cairo_set_line_width(cr, 1.5);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double x = f.x(points[i]->level), y = Frame::y(points[i]->winRate);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    for (const LevelStats* s : points) {
      // The end angle is just over two pi, which closes the arc into a full dot.
      cairo_arc(cr, f.x(s->level), Frame::y(s->winRate), 3, 0, 6.2832);
      cairo_fill(cr);
    }
  }
  // Legend.
  double lx = kWidth - kRight - 580;
  if (!labels.targets.empty()) {
    colour(cr, 0x000000, 0.7);
    text(cr, lx, 22, "- - target", 13);
    lx += 110;
  }
  for (Persona persona : {Persona::Greedy, Persona::Human, Persona::Careful, Persona::Random}) {
    // A persona without results takes no legend slot. With the target entry there are at most five
    // slots of 110 pixels, 550 of the 580 set aside.
    if (std::none_of(stats.begin(), stats.end(), [&](auto& s) { return s.persona == persona; })) continue;
    colour(cr, personaColour(persona));
    cairo_arc(cr, lx, 18, 4, 0, 6.2832);
    cairo_fill(cr);
    text(cr, lx + 8, 22, personaName(persona), 13);
    lx += 110;
  }
}

}  // namespace

bool drawDifficulty(const std::vector<LevelStats>& stats, const LevelLabels& labels,
                    const std::string& svgPath, const std::string& pngPath, std::string& error) {
  cairo_surface_t* svg = cairo_svg_surface_create(svgPath.c_str(), kWidth, kHeight);
  cairo_t* cr = cairo_create(svg);
  draw(cr, stats, labels);
  cairo_destroy(cr);
  // Finishing writes out the remaining SVG data, so the status is read only afterwards, when a
  // failed write can show in it.
  cairo_surface_finish(svg);
  const bool svgOk = cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(svg);

  // This format has no transparency; draw() paints the whole surface white first.
  cairo_surface_t* png =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kWidth), static_cast<int>(kHeight));
  cr = cairo_create(png);
  draw(cr, stats, labels);
  cairo_destroy(cr);
  const bool pngOk = cairo_surface_write_to_png(png, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(png);
  // The PNG is attempted even when the SVG failed, but if both fail only the SVG is named. On
  // success the error text is left untouched.
  if (!svgOk)
    error = "cannot write " + svgPath;
  else if (!pngOk)
    error = "cannot write " + pngPath;
  return svgOk && pngOk;
}

}  // namespace bot
