// The 31 map pages. The pages stack into one tall picture: a trail winds up through every level
// button of "CSV/Point.csv" (read from the authored tables, so the buttons always sit on the
// trail) and through the gate at the top of every third page, on ground whose colour and
// scenery change with each area of three pages. Colours and scenery are laid out on the whole
// map at once, so the pages meet without a seam. Page 31 is the sky above the last area.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "MapPaint.h"
#include "Modules.h"

namespace artgen {
namespace {

using namespace map;

constexpr double kPageHeight = 1280;
constexpr int kPages = 31;
// Page 31 starts at 30 * 1280 - 400 = 38000, below page 30's top edge at 38400, and the map ends
// at 39280. drawPage and scatter both subtract this value and have to agree on it.
constexpr double kTopPageDrop = 400;  // page 31 overlaps page 30 by this much
// The gate of page 3 stands at 2 * 1280 + 1230 = 3790 on the map. The trail's waypoints and the
// clearance in roomFor both use it, so scenery stays off the spot the trail passes through.
constexpr double kGateY = 1230;       // the gate's centre on its page, from the page bottom

struct Point {
  double x, y;  // map points: y up from the bottom of page 1
};

// Level button centres from the level table, in level order, with their pages.
struct LevelSpot {
  int level, page;
  Point centre;
};

// Splits each row at commas with no regard for quotes; the image field is read just to step past
// it. An empty or non-numeric field counts as 0, and a file that cannot be opened throws. With x
// 280 and y 600 on page 2 the centre is (360, 1280 + 1160 - 600) = (360, 1840).
std::vector<LevelSpot> readLevelSpots(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the level table " + path);
  std::vector<LevelSpot> spots;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    // The carriage return goes first, so that a blank line of a file with Windows line ends also
    // passes as empty below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::stringstream fields(line);
    std::string id, x, y, image, page;
    std::getline(fields, id, ',');
    std::getline(fields, x, ',');
    std::getline(fields, y, ',');
    std::getline(fields, image, ',');
    std::getline(fields, page, ',');
    const int p = std::atoi(page.c_str());
    // The game centres a 160-point button at (x + 80, 1240 - y - 80) on its page.
    spots.push_back({std::atoi(id.c_str()),
                     p,
                     {std::atof(x.c_str()) + 80, (p - 1) * kPageHeight + 1160 - std::atof(y.c_str())}});
  }
  return spots;
}

// Catmull-Rom through the waypoints, sampled finely enough to stroke as a polyline.
std::vector<Point> smoothTrail(const std::vector<Point>& w) {
  std::vector<Point> out;
  for (size_t i = 0; i + 1 < w.size(); ++i) {
    // Each span needs a neighbour on both sides; at the two ends the end point stands in for the
    // missing one.
    const Point p0 = w[i == 0 ? 0 : i - 1], p1 = w[i], p2 = w[i + 1], p3 = w[std::min(i + 2, w.size() - 1)];
    for (int s = 0; s < 24; ++s) {
      const double t = s / 24.0, t2 = t * t, t3 = t2 * t;
      auto blend = [&](double a, double b, double c, double d) {
        return 0.5 *
               (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  // A span stops at t = 23/24, since its end is the next span's t = 0. The last span has no
  // successor, so its end is added here.
  out.push_back(w.back());
  return out;
}

struct Theme {
  Rgb ground;
  enum Kind { Meadow, Orchard, Farm, Lavender, Autumn, Lake, Snow, Canyon, Candy, Sky } kind;
};

// Indexed by area - 1, so the order here is the order of the areas going up the map. areaAt clamps
// to 1..10 to stay inside the table: 38400 / 3840 + 1 = 11 becomes 10.
const Theme kThemes[] = {
    {hex(0x8fd16a), Theme::Meadow},   {hex(0x9ed86f), Theme::Orchard}, {hex(0xb8d46c), Theme::Farm},
    {hex(0xa9c27e), Theme::Lavender}, {hex(0xd9b25a), Theme::Autumn},  {hex(0x7fc98a), Theme::Lake},
    {hex(0xe4f0f8), Theme::Snow},     {hex(0xe7c48b), Theme::Canyon},  {hex(0xf5c3da), Theme::Candy},
    {hex(0xcfe9ff), Theme::Sky},
};

// Area 1..10 of a map height (pages 28-31 belong to the sky above the last area).
int areaAt(double y) { return std::clamp(int(y / (3 * kPageHeight)) + 1, 1, 10); }

// The ground colour, blended across the 600 points around each area's upper edge.
Rgb groundAt(double y) {
  const int area = areaAt(y);
  const Rgb here = kThemes[area - 1].ground;
  const double seam = area * 3 * kPageHeight;
  // Area 10 has no area above it, and kThemes[area] would read past the table; the check for area
  // 1 below guards the other end.
  if (area < 10 && y > seam - 300) return mix(here, kThemes[area].ground, (y - (seam - 300)) / 600 * 0.5);
  const double below = (area - 1) * 3 * kPageHeight;
  if (area > 1 && y < below + 300) return mix(kThemes[area - 2].ground, here, 0.5 + (y - below) / 600 * 0.5);
  return here;
}

// The meaning of size and at depends on the kind: trees stand on the point, while patches, ponds
// and clouds are centred on it. accent is read for FruitTree alone, and Bale, Pond and Cloud
// ignore colour.
struct Prop {
  enum Kind { Tree, FruitTree, Pine, SnowPine, Bush, Flower, Rock, Bale, Pond, Cloud, Patch } kind;
  Point at;
  double size;
  Rgb colour, accent;
};

// The constructor does all the work in a fixed order: spots, then the trail through them, then
// scenery that keeps clear of both. After that drawPage just reads, so pages can be drawn in any
// order and agree where they meet.
class MapLayout {
 public:
  explicit MapLayout(const std::string& tablePath) : spots_(readLevelSpots(tablePath)) {
    // Starting 80 points below page 1 puts the trail's round end out of sight. Waypoints follow
    // the order of the rows, so a table out of level order would make the trail double back.
    std::vector<Point> waypoints{{360, -80}};
    for (const LevelSpot& s : spots_) {
      waypoints.push_back(s.centre);
      // Every twentieth level up to 180 is followed by a gate. Level 40 gives page 6 and a
      // waypoint at 5 * 1280 + 1230 = 7630.
      if (s.level % 20 == 0 && s.level / 20 <= 9) {
        const int gatePage = s.level / 20 * 3;
        waypoints.push_back({360, (gatePage - 1) * kPageHeight + kGateY});
      }
    }
    // The table's levels do not shape the trail from page 28 on; these five points do, ending at
    // 34560 + 2700 = 37260, low on page 30.
    const double top = 27 * kPageHeight;
    for (Point p : {Point{210, top + 500}, Point{520, top + 1050}, Point{250, top + 1650},
                    Point{360, top + 2300}, Point{360, top + 2700}})
      waypoints.push_back(p);
    trail_ = smoothTrail(waypoints);
    scatter();
  }

  void drawPage(cairo_t* cr, int index) const {
    // index counts from 0, so the last page is 30 and base is the map height of the page's bottom
    // edge.
    const double base = index == kPages - 1 ? index * kPageHeight - kTopPageDrop : index * kPageHeight;
    // Turns map heights, which grow upwards, into cairo's, which grow downwards. On page 3 the
    // gate at 3790 lands at 1280 - (3790 - 2560) = 50.
    auto toPage = [base](Point p) { return Point{p.x, kPageHeight - (p.y - base)}; };
    // Ground: rows of colour from the map-wide function.
    for (int row = 0; row < kPageHeight; row += 8) {
      cairo_rectangle(cr, 0, row, 720, 8);
      setColour(cr, groundAt(base + kPageHeight - row - 4));
      cairo_fill(cr);
    }
    // The margin lets a prop rooted on a neighbouring page draw the part that reaches over the
    // edge. It has to exceed the largest prop: a snow pine of 110 rises about 158 points above its
    // foot.
    auto near = [base](double y, double margin) {
      return y > base - margin && y < base + kPageHeight + margin;
    };
    for (const Prop& prop : props_)
      if (prop.kind == Prop::Patch && near(prop.at.y, 200)) drawProp(cr, prop, toPage(prop.at));
    // Patches lie under the trail and other scenery over it, hence two passes through props_ with
    // the trail between them.
    drawTrail(cr, toPage, base);
    for (const Prop& prop : props_)
      if (prop.kind != Prop::Patch && near(prop.at.y, 260)) drawProp(cr, prop, toPage(prop.at));
    if (index == kPages - 1) drawSkyTop(cr);
    // Level spots: a flat stone under each button, so a button reads as part of the trail.
    for (const LevelSpot& s : spots_) {
      if (!near(s.centre.y, 100)) continue;
      const Point p = toPage(s.centre);
      // The stone spans 26 to 74 points below the centre; a button's face has a radius of 56, so
      // its lower rim stays visible.
      ellipsePath(cr, p.x, p.y + 50, 70, 24);
      fillFlat(cr, hex(0x6b4a2c), 0.35);
      cairo_new_path(cr);
    }
  }

 private:
  void drawTrail(cairo_t* cr, const std::function<Point(Point)>& toPage, double base) const {
    // Rebuilt before each stroke because cairo_stroke consumes the path. dy moves the whole trail
    // down the page, for the shadow.
    auto path = [&](double dy) {
      cairo_new_path(cr);
      bool started = false;
      for (const Point& q : trail_) {
        // Points far off the page are skipped, and the pen is lifted so that a trail leaving and
        // returning is not joined by a straight line across the page.
        if (q.y < base - 300 || q.y > base + kPageHeight + 300) {
          started = false;
          continue;
        }
        const Point p = toPage(q);
        if (!started) {
          cairo_move_to(cr, p.x, p.y + dy);
          started = true;
        } else {
          cairo_line_to(cr, p.x, p.y + dy);
        }
      }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Four strokes from wide to narrow, each leaving a rim of the one before: the 66-point sand on
    // the 80-point brown shows 7 points of brown on each side.
    path(6);
    setColour(cr, palette::ink, 0.25);
    cairo_set_line_width(cr, 84);
    cairo_stroke(cr);
    path(0);
    setColour(cr, hex(0x8a5a34));
    cairo_set_line_width(cr, 80);
    cairo_stroke(cr);
    path(0);
    setColour(cr, hex(0xf3d9a4));
    cairo_set_line_width(cr, 66);
    cairo_stroke(cr);
    path(0);
    // Round caps add half the line width at both ends, so a dash of 16 shows as 28 with a gap of
    // 18. The dash belongs to the context and is switched off afterwards, or later outlines would
    // be dashed too.
    const double dashes[] = {16, 30};
    cairo_set_dash(cr, dashes, 2, 0);
    setColour(cr, hex(0xfff1cf));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }

  // Scenery everywhere the trail, the buttons and the gates leave room.
  void scatter() {
    // The seed fixes the whole layout. Adding or removing a single draw anywhere below changes all
    // the scenery that follows it.
    Dice dice(77);
    const double top = kPages * kPageHeight - kTopPageDrop;
    // Three patches per band of 160 points, with no room check because they go under everything. A
    // quarter of them on average get neither the lighter nor the darker shade and match the
    // ground.
    for (double y = 0; y < top; y += 160) {
      for (int k = 0; k < 3; ++k)
        props_.push_back(
            {Prop::Patch,
             {dice.between(0, 720), y + dice.between(0, 160)},
             dice.between(60, 140),
             groundAt(y).lighter(dice.next() < 0.5 ? 0.12 : 0).darker(dice.next() < 0.5 ? 0.08 : 0),
             {}});
    }
    // Tries a prop at about a third of the heights. One without room is dropped, not moved, so
    // crowded stretches stay barer.
    for (double y = 40; y < top; y += 10) {
      if (dice.next() > 0.32) continue;
      const Point at{dice.between(20, 700), y};
      const int area = areaAt(y);
      // The dice is used before the room check, so moving a button can remove or admit props
      // without shifting the later candidates.
      Prop prop = pick(kThemes[area - 1].kind, at, dice);
      if (!roomFor(prop)) continue;
      props_.push_back(prop);
    }
    // Back to front: higher props first, so lower ones overlap them.
    std::stable_sort(props_.begin(), props_.end(),
                     [](const Prop& a, const Prop& b) { return a.at.y > b.at.y; });
  }

  Prop pick(Theme::Kind theme, Point at, Dice& dice) const {
    // One draw picks the kind against rising limits: in the meadow 25% trees, 25% bushes, 10%
    // rocks and the remaining 40% flowers.
    const double r = dice.next();
    const Rgb petals[] = {palette::white, palette::blush, hex(0xb07ce8), palette::gold, hex(0x74c0fc)};
    // Drawn even when the prop has no petals. next() stays below 1, so the index is 0 to 4; 0.7
    // gives 3, gold.
    const Rgb petal = petals[int(dice.next() * 5) % 5];
    switch (theme) {
      case Theme::Meadow:
        if (r < 0.25) return {Prop::Tree, at, dice.between(70, 100), palette::grass, {}};
        if (r < 0.5) return {Prop::Bush, at, dice.between(40, 60), palette::grass.darker(0.05), {}};
        if (r < 0.6) return {Prop::Rock, at, dice.between(30, 45), palette::stone, {}};
        return {Prop::Flower, at, dice.between(8, 12), petal, {}};
      case Theme::Orchard:
        if (r < 0.4) return {Prop::FruitTree, at, dice.between(75, 100), palette::grass, hex(0xe8503f)};
        if (r < 0.55) return {Prop::Bush, at, dice.between(40, 55), palette::grass, {}};
        return {Prop::Flower, at, dice.between(8, 12), palette::gold, {}};
      case Theme::Farm:
        if (r < 0.25) return {Prop::Bale, at, dice.between(45, 65), {}, {}};
        if (r < 0.45) return {Prop::Tree, at, dice.between(70, 95), palette::grass.darker(0.1), {}};
        if (r < 0.6) return {Prop::Bush, at, dice.between(40, 55), palette::grass, {}};
        return {Prop::Flower, at, dice.between(8, 11), petal, {}};
      case Theme::Lavender:
        if (r < 0.3) return {Prop::Bush, at, dice.between(40, 55), hex(0x9b7fd4), {}};
        if (r < 0.45) return {Prop::Tree, at, dice.between(70, 90), hex(0x7fbf62), {}};
        return {Prop::Flower, at, dice.between(8, 12), hex(0xb07ce8), {}};
      case Theme::Autumn:
        if (r < 0.35) return {Prop::Tree, at, dice.between(70, 100), hex(0xf08c2e), {}};
        if (r < 0.5) return {Prop::Rock, at, dice.between(32, 44), hex(0xff9a2e), {}};
        if (r < 0.65) return {Prop::Bush, at, dice.between(40, 55), hex(0xc8552e), {}};
        return {Prop::Flower, at, dice.between(8, 11), hex(0xffd43b), {}};
      case Theme::Lake:
        if (r < 0.12) return {Prop::Pond, at, dice.between(70, 110), {}, {}};
        if (r < 0.35) return {Prop::Rock, at, dice.between(30, 48), palette::stone, {}};
        if (r < 0.6) return {Prop::Bush, at, dice.between(40, 55), hex(0x4fb38a), {}};
        return {Prop::Flower, at, dice.between(8, 11), palette::white, {}};
      case Theme::Snow:
        if (r < 0.4) return {Prop::SnowPine, at, dice.between(80, 110), hex(0x3f8f6a), {}};
        if (r < 0.6) return {Prop::Rock, at, dice.between(30, 44), hex(0xa9b9cc), {}};
        return {Prop::Flower, at, dice.between(7, 10), hex(0xd0ebff), {}};
      case Theme::Canyon:
        if (r < 0.35) return {Prop::Rock, at, dice.between(35, 55), hex(0xc9734a), {}};
        if (r < 0.6) return {Prop::Pine, at, dice.between(50, 70), hex(0x5a9e4b), {}};
        return {Prop::Flower, at, dice.between(7, 10), hex(0xff8787), {}};
      case Theme::Candy:
        if (r < 0.35) return {Prop::FruitTree, at, dice.between(70, 95), hex(0xff8fc8), palette::white};
        if (r < 0.55) return {Prop::Bush, at, dice.between(40, 55), hex(0xc39bff), {}};
        return {Prop::Flower, at, dice.between(8, 12), petal, {}};
      case Theme::Sky:
        return {Prop::Cloud, at, dice.between(r < 0.5 ? 60 : 40, r < 0.5 ? 110 : 60), {}, {}};
    }
    return {Prop::Flower, at, 8, petal, {}};
  }

  // Clear of the trail, the level buttons and their stars, the gates, and other big props.
  bool roomFor(const Prop& p) const {
    // Half-width a prop is taken to need: 60 for a tree of 80. It must then stand 104 from each
    // trail point, where the trail itself reaches 42.
    const double reach = p.kind == Prop::Flower ? 14 : p.size * 0.75;
    for (const Point& q : trail_)
      if (std::hypot(q.x - p.at.x, q.y - p.at.y) < 44 + reach) return false;
    // The box reaches further up than down from a button's centre. For a tree of 80 it is 155 to
    // each side, 150 below and 200 above.
    for (const LevelSpot& s : spots_)
      if (std::abs(s.centre.x - p.at.x) < 95 + reach && p.at.y > s.centre.y - 90 - reach &&
          p.at.y < s.centre.y + 140 + reach)
        return false;
    // The keep-out box is centred 60 points below the gate's centre. At the first gate a flower is
    // refused between 3516 and 3944, which runs on into page 4.
    for (int gatePage = 3; gatePage <= 27; gatePage += 3) {
      const double gy = (gatePage - 1) * kPageHeight + kGateY;
      if (std::abs(p.at.x - 360) < 170 + reach && std::abs(p.at.y - gy + 60) < 200 + reach) return false;
    }
    // Flowers skip the spacing test and are ignored by it, so they may grow close to or under
    // bigger props.
    if (p.kind == Prop::Flower) return true;
    for (const Prop& other : props_) {
      if (other.kind == Prop::Patch || other.kind == Prop::Flower) continue;
      if (std::hypot(other.at.x - p.at.x, other.at.y - p.at.y) < (other.size + p.size) * 0.7) return false;
    }
    return true;
  }

  // at is the position on the page; p.at still holds map points and must not be used for drawing.
  static void drawProp(cairo_t* cr, const Prop& p, Point at) {
    switch (p.kind) {
      case Prop::Patch:
        ellipsePath(cr, at.x, at.y, p.size, p.size * 0.55);
        fillFlat(cr, p.colour, 0.5);
        cairo_new_path(cr);
        break;
      case Prop::Tree:
        roundTree(cr, at.x, at.y, p.size, p.colour, {}, false);
        break;
      case Prop::FruitTree:
        roundTree(cr, at.x, at.y, p.size, p.colour, p.accent, true);
        break;
      case Prop::Pine:
        pineTree(cr, at.x, at.y, p.size, p.colour, false);
        break;
      case Prop::SnowPine:
        pineTree(cr, at.x, at.y, p.size, p.colour, true);
        break;
      case Prop::Bush:
        bush(cr, at.x, at.y, p.size, p.colour);
        break;
      case Prop::Flower:
        flowerDot(cr, at.x, at.y, p.size, p.colour);
        break;
      case Prop::Rock:
        rock(cr, at.x, at.y, p.size, p.colour);
        break;
      case Prop::Bale:
        hayBale(cr, at.x, at.y, p.size);
        break;
      case Prop::Pond:
        pond(cr, at.x, at.y, p.size, p.size * 0.5);
        break;
      case Prop::Cloud:
        puffyCloud(cr, at.x, at.y, p.size, 0.9);
        break;
    }
  }

  // The top of the map: a rainbow over the end of the trail.
  static void drawSkyTop(cairo_t* cr) {
    const Rgb bands[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066),
                         hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
    // With y pointing down, the arc from pi to 2 pi is the upper half. Radii shrink by 24, the
    // line width, so the bands touch without overlapping.
    for (int i = 0; i < 6; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, 360, 900, 330 - i * 24, std::numbers::pi, 2 * std::numbers::pi);
      setColour(cr, bands[i], 0.8);
      cairo_set_line_width(cr, 24);
      cairo_stroke(cr);
    }
    glow(cr, 600, 220, 140, palette::gold.lighter(0.4), 0.7);
    ellipsePath(cr, 600, 220, 70, 70);
    fillRadial(cr, 580, 200, 80, hex(0xfff3a0), palette::gold);
    outline(cr, 4);
  }

  std::vector<LevelSpot> spots_;
  std::vector<Point> trail_;
  std::vector<Prop> props_;
};

}  // namespace

void addMapPageArt(ArtCatalog& catalog) {
  // Built once and held by every page's drawing function, which keeps it alive after this function
  // returns. A failure to read the table surfaces here, before any page is added.
  auto layout = std::make_shared<MapLayout>(PETCHAIN_POINT_TABLE);
  for (int index = 0; index < kPages; ++index) {
    char path[48];
    std::snprintf(path, sizeof path,
                  index == kPages - 1 ? "UI/LevelUI/map/map_%d.png" : "UI/LevelUI/map/map_%d.jpg", index + 1);
    catalog.pictures.push_back(
        {path, 720, 1280, [layout, index](cairo_t* cr, int, int) { layout->drawPage(cr, index); }});
  }
}

}  // namespace artgen
