// The coin shop and what shows coins: the pack strips, coin piles, buy button, price font, bonus
// badge, coin digits, the shop's coin button, the flying coin and the coin shower the shop plays
// when coins arrive; and the close button. The pictures other screens share (ShopSizes.h) are
// drawn only when no earlier module drew them, so main() calls this module last.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>

#include "Canvas.h"
#include "Modules.h"
#include "ShopSizes.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kLeaf = hex(0x67c23a);
constexpr Rgb kRibbon = hex(0xe8503f);
constexpr Rgb kCoinEdge = hex(0xd9951c);

// ---- coins ------------------------------------------------------------------------------

// A coin seen from the front: a gold disc with a rim and a paw stamped in the middle.
void coinFace(cairo_t* cr, double cx, double cy, double r) {
  ellipsePath(cr, cx, cy + r * 0.1, r, r);
  fillFlat(cr, kCoinEdge);
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  body(cr, palette::gold, cx, cy, r);
  ellipsePath(cr, cx, cy, r * 0.7, r * 0.7);
  outline(cr, std::fmax(1.5, r * 0.08), kCoinEdge.darker(0.15), 0.8);
  ellipsePath(cr, cx, cy + r * 0.14, r * 0.2, r * 0.16);
  fillFlat(cr, kCoinEdge.darker(0.1));
  cairo_new_path(cr);
  for (int k = -1; k <= 1; ++k) {
    ellipsePath(cr, cx + k * r * 0.2, cy - r * 0.16 - (k == 0 ? r * 0.06 : 0), r * 0.08, r * 0.1);
    fillFlat(cr, kCoinEdge.darker(0.1));
    cairo_new_path(cr);
  }
  gloss(cr, cx - r * 0.3, cy - r * 0.45, r * 0.3, r * 0.14);
}

// A coin lying flat: an ellipse with its edge showing below.
void flatCoin(cairo_t* cr, double cx, double cy, double r) {
  const double ry = r * 0.42, edge = r * 0.22;
  roundedRectPath(cr, cx - r, cy, 2 * r, edge, 0);
  ellipsePath(cr, cx, cy + edge, r, ry);
  fillFlat(cr, kCoinEdge);
  outline(cr, 2.5);
  cairo_rectangle(cr, cx - r, cy, 2 * r, edge);
  fillFlat(cr, kCoinEdge);
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, ry);
  fillRadial(cr, cx - r * 0.3, cy - ry * 0.4, r, palette::gold.lighter(0.4), palette::gold);
  outline(cr, 2.5);
  ellipsePath(cr, cx, cy, r * 0.62, ry * 0.62);
  outline(cr, 1.8, kCoinEdge, 0.8);
}

void drawGoldIcon(cairo_t* cr, int w, int h) { coinFace(cr, w / 2.0, h / 2.0 - 2, w / 2.0 - 5); }

void drawShowerCoin(cairo_t* cr, int w, int h) {
  // White inside so the particle colours tint it; the definition gives it gold.
  ellipsePath(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
  fillRadial(cr, w * 0.4, h * 0.35, w / 2.0, palette::white, hex(0xe8e8e8));
  outline(cr, 2, hex(0x8a6a3a));
  ellipsePath(cr, w / 2.0, h / 2.0, w * 0.3, h * 0.3);
  outline(cr, 1.5, hex(0xb09060), 0.8);
}

// Piles that grow with the pack: a few coins, a stack, stacks, a sack, a chest.
void drawPack(cairo_t* cr, int w, int h, int pack) {
  const double base = h - 34;
  softShadow(cr, w / 2.0, base + 8, w * 0.42, 10, 0.3);
  auto stack = [&](double x, int coins, double r) {
    for (int k = 0; k < coins; ++k) flatCoin(cr, x, base - k * r * 0.34, r);
  };
  switch (pack) {
    case 1:
      stack(w * 0.38, 2, 22);
      coinFace(cr, w * 0.64, base - 22, 20);
      break;
    case 2:
      stack(w * 0.3, 3, 20);
      stack(w * 0.58, 5, 20);
      coinFace(cr, w * 0.8, base - 14, 16);
      break;
    case 3:
      stack(w * 0.24, 4, 19);
      stack(w * 0.5, 7, 19);
      stack(w * 0.76, 5, 19);
      break;
    case 4: {  // a sack spilling coins
      const double cx = w * 0.5, top = 14;
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 18, top + 18);
      cairo_curve_to(cr, cx - 58, top + 40, cx - 56, base + 6, cx - 20, base + 6);
      cairo_line_to(cr, cx + 20, base + 6);
      cairo_curve_to(cr, cx + 56, base + 6, cx + 58, top + 40, cx + 18, top + 18);
      cairo_close_path(cr);
      body(cr, hex(0xc9925a), cx, base - 30, 60);
      roundedRectPath(cr, cx - 22, top + 10, 44, 12, 6);
      fillFlat(cr, hex(0x9a6a3a));
      outline(cr, 2.5);
      coinFace(cr, cx, base - 26, 17);
      stack(w * 0.16, 3, 15);
      stack(w * 0.86, 2, 15);
      break;
    }
    default: {  // a chest brimming over
      const double x0 = w * 0.14, x1 = w * 0.86, top = base - 46;
      for (int k = 0; k < 7; ++k) coinFace(cr, x0 + 14 + k * (x1 - x0 - 28) / 6.0, top - 6 - (k % 2) * 8, 14);
      roundedRectPath(cr, x0, top, x1 - x0, base - top + 6, 8);
      fillVertical(cr, top, base + 6, palette::wood.lighter(0.1), palette::wood.darker(0.25));
      outline(cr, 3);
      cairo_rectangle(cr, x0 + 2, top + 14, x1 - x0 - 4, 8);
      fillFlat(cr, palette::gold.darker(0.15));
      outline(cr, 2);
      roundedRectPath(cr, w / 2.0 - 9, top + 10, 18, 22, 4);
      fillFlat(cr, palette::gold);
      outline(cr, 2.5);
      twinkle(cr, w * 0.82, top - 18, 9, palette::white);
      break;
    }
  }
  if (pack >= 3) twinkle(cr, w * 0.14, 16, 8, palette::white, 0.9);
}

// ---- strips, buttons, badge, coin button ------------------------------------------------

void drawStrip(cairo_t* cr, int w, int h) {
  roundedRectPath(cr, 4, 6, w - 8, h - 8, 24);
  fillFlat(cr, palette::wood.darker(0.3), 0.35);
  cairo_new_path(cr);
  roundedRectPath(cr, 4, 2, w - 8, h - 10, 24);
  fillVertical(cr, 2, h - 8, hex(0xfffaf0), hex(0xf6dfb4));
  outline(cr, 3, palette::wood.darker(0.2));
  // A soft well behind the coin pile on the left.
  ellipsePath(cr, 125, h / 2.0 - 4, 86, 44);
  fillFlat(cr, palette::gold.lighter(0.55), 0.6);
  cairo_new_path(cr);
}

void drawBuyButton(cairo_t* cr, int w, int h) {
  roundedRectPath(cr, 4, 10, w - 8, h - 14, (h - 14) / 2.0);
  fillFlat(cr, kLeaf.darker(0.35));
  cairo_new_path(cr);
  roundedRectPath(cr, 4, 4, w - 8, h - 16, (h - 16) / 2.0);
  fillVertical(cr, 4, h - 12, kLeaf.lighter(0.3), kLeaf.darker(0.05));
  outline(cr, 4);
  gloss(cr, w * 0.38, h * 0.24, w * 0.24, h * 0.08, 0.55);
  outlinedText(cr, "Buy", w / 2.0, h / 2.0 - 5, h * 0.42, w * 0.7, palette::white, palette::cream, 6, 1.5);
}

void drawBonusBadge(cairo_t* cr, int w, int h) {  // a red rosette tag
  const double cx = w / 2.0, cy = h / 2.0;
  cairo_new_path(cr);
  for (int i = 0; i <= 120; ++i) {
    const double a = 2 * kPi * i / 120, bump = 1 + 0.07 * std::cos(14 * a);
    cairo_line_to(cr, cx + (w / 2.0 - 4) * bump * std::cos(a), cy + (h / 2.0 - 4) * bump * std::sin(a));
  }
  cairo_close_path(cr);
  fillVertical(cr, 0, h, kRibbon.lighter(0.2), kRibbon.darker(0.1));
  outline(cr, 3);
  gloss(cr, cx - w * 0.1, h * 0.24, w * 0.26, h * 0.07, 0.5);
}

// The counter of coins: a plank with a coin on the left and a plus on the right. The plank
// fills the top of the picture, where the map and the shop put the count.
void drawCoinButton(cairo_t* cr, int w, int h) {
  const double top = 6, bottom = h - 22, middle = (top + bottom) / 2;
  roundedRectPath(cr, 18, top, w - 30, bottom - top, (bottom - top) / 2.0);
  fillVertical(cr, top, bottom, palette::wood.darker(0.45), palette::wood.darker(0.3));
  outline(cr, 3.5);
  coinFace(cr, 34, middle, 28);
  const double px = w - 30, py = middle;
  ellipsePath(cr, px, py, 20, 20);
  body(cr, kLeaf, px, py, 20);
  cairo_rectangle(cr, px - 11, py - 3.5, 22, 7);
  cairo_rectangle(cr, px - 3.5, py - 11, 7, 22);
  fillFlat(cr, palette::white);
  cairo_new_path(cr);
}

// ---- digits and the price font ----------------------------------------------------------

// One glyph of the shop's digit pictures, centred in its cell. `shown` is what to draw for the
// glyph ('+' or '%' stand in for ':' and ';' in the bonus digits).
// The face is sized so an '8' fills a cell `sizingWidth` wide (narrow glyphs share the size of
// the wide ones).
void drawGlyph(cairo_t* cr, const char* shown, int w, int h, Rgb top, Rgb bottom, int sizingWidth = 0) {
  const double rim = std::fmax(1.5, h * 0.06), thicken = h * 0.06, margin = rim + thicken / 2 + 0.5;
  useTextFace(cr, 100);
  cairo_text_extents_t eight;
  cairo_text_extents(cr, "8", &eight);
  const int sizing = sizingWidth > 0 ? sizingWidth : w;
  const double size = 100 * std::fmin((sizing - 2 * margin) / eight.width, (h - 2 * margin) / eight.height);
  useTextFace(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, shown, &e);
  const double textH = eight.height * size / 100;
  // Wide glyphs ('%', '$') shrink to their cell.
  const double squeeze = std::fmin(1.0, (w - 2 * margin) / std::fmax(1.0, e.width));
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0 + textH / 2);
  cairo_scale(cr, squeeze, 1);
  cairo_move_to(cr, -e.x_bearing - e.width / 2, 0);
  cairo_text_path(cr, shown);
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, thicken + 2 * rim);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, h / 2.0 - textH / 2, 0, h / 2.0 + textH / 2);
  cairo_pattern_add_color_stop_rgb(face, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(face, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, face);
  cairo_set_line_width(cr, thicken);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
}

DigitAtlas digits(const GlyphSize& size, Rgb top, Rgb bottom) {
  return atlasOf(size, [top, bottom](cairo_t* cr, char glyph, int w, int h) {
    const char shown[2] = {glyph == ':' ? '+' : glyph == ';' ? '%' : glyph, 0};
    drawGlyph(cr, shown, w, h, top, bottom);
  });
}

// The price font: one row of cells in the order of kPriceGlyphs; narrow glyphs advance less.
int priceAdvance(char c) { return c == ' ' ? 10 : c == '.' ? 11 : kPriceCell.width - 2; }

void drawPriceGlyph(cairo_t* cr, char glyph, int w, int h) {
  if (glyph == ' ') return;
  const int used = glyph == '.' ? priceAdvance('.') + 2 : w;
  const char shown[2] = {glyph, 0};
  drawGlyph(cr, shown, used, h, hex(0xfff3c0), hex(0xffa928), w);
}

std::string priceFont() {
  const std::string glyphs = kPriceGlyphs;
  std::ostringstream fnt;
  const int w = kPriceCell.width, h = kPriceCell.height;
  fnt << "info face=\"price\" size=" << h << "\n";
  fnt << "common lineHeight=" << h << " base=" << h - 6 << " scaleW=" << w * glyphs.size() << " scaleH=" << h
      << " pages=1\n";
  fnt << "page id=0 file=\"buy_font.png\"\n";
  fnt << "chars count=" << glyphs.size() << "\n";
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const char c = glyphs[i];
    const int width = c == '.' ? priceAdvance('.') + 2 : c == ' ' ? 0 : w;
    fnt << "char id=" << int(c) << " x=" << i * w << " y=0 width=" << width << " height=" << h
        << " xoffset=0 yoffset=0 xadvance=" << priceAdvance(c) << " page=0 chnl=15\n";
  }
  return fnt.str();
}

// The coin shower: gold coins tossed up from a point near the top, tumbling down.
std::string goldShower() {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>textureFileName</key><string>gold_coin.png</string>
  <key>maxParticles</key><integer>60</integer>
  <key>duration</key><real>0.4</real>
  <key>emissionRate</key><real>150</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>70</real>
  <key>speed</key><real>380</real>
  <key>speedVariance</key><real>140</real>
  <key>gravityX</key><real>0</real>
  <key>gravityY</key><real>-900</real>
  <key>radialAccel</key><real>0</real>
  <key>radialAccelVariance</key><real>0</real>
  <key>tangentialAccel</key><real>0</real>
  <key>tangentialAccelVariance</key><real>0</real>
  <key>life</key><real>1.6</real>
  <key>lifeVariance</key><real>0.3</real>
  <key>startSize</key><real>42</real>
  <key>startSizeVariance</key><real>10</real>
  <key>endSize</key><real>-1</real>
  <key>endSizeVariance</key><real>0</real>
  <key>startSpin</key><real>0</real>
  <key>startSpinVariance</key><real>180</real>
  <key>endSpin</key><real>360</real>
  <key>endSpinVariance</key><real>180</real>
  <key>startColor</key><string>1,0.82,0.25,1</string>
  <key>startColorVariance</key><string>0,0.08,0.1,0</string>
  <key>endColor</key><string>1,0.9,0.4,0.2</string>
  <key>endColorVariance</key><string>0,0,0,0</string>
  <key>positionVarianceX</key><real>60</real>
  <key>positionVarianceY</key><real>10</real>
  <key>additive</key><false/>
</dict>
</plist>
)";
}

// A red button with a white cross.
void drawCloseButton(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = std::fmin(w, h) / 2.0 - 4;
  raisedDisc(cr, cx, cy, r, 3, kRibbon);
  gloss(cr, cx - r * 0.2, cy - r * 0.55, r * 0.45, r * 0.2);
  const double arm = w * 0.2;
  // Both strokes in one path: the ink under both, then the white over both.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - arm, cy - 1 - arm);
  cairo_line_to(cr, cx + arm, cy - 1 + arm);
  cairo_move_to(cr, cx + arm, cy - 1 - arm);
  cairo_line_to(cr, cx - arm, cy - 1 + arm);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, w * 0.13 + 8);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::white);
  cairo_set_line_width(cr, w * 0.13);
  cairo_stroke(cr);
}

DrawFn drawFor(const std::string& path) {
  if (path == "UI/close_btn.png") return drawCloseButton;
  if (path == "UI/BuyUI/buy_strip_1.png") return drawStrip;
  if (path == "UI/BuyUI/buy_btn_gold.png") return drawBuyButton;
  if (path == "UI/BuyUI/buy_discount.png") return drawBonusBadge;
  if (path == "UI/BuyUI/gold_icon.png") return drawGoldIcon;
  if (path == "UI/BuyUI/gold_coin.png") return drawShowerCoin;
  if (path == "UI/TopUI/level_btn_buy_gold.png") return drawCoinButton;
  for (int pack = 1; pack <= 5; ++pack) {
    char name[48];
    std::snprintf(name, sizeof name, "UI/BuyUI/buy_icon_%d.png", pack);
    if (path == name) return [pack](cairo_t* cr, int w, int h) { drawPack(cr, w, h, pack); };
  }
  return {};
}

}  // namespace

void addShopArt(ArtCatalog& catalog) {
  for (const PictureSize& p : kShopPictures)
    catalog.pictures.push_back({p.path, p.width, p.height, drawFor(p.path)});
  catalog.atlases.push_back(digits(kShopDigitAtlases[0], palette::white, palette::cream));
  for (const PictureSize& p : kSharedPictures)
    if (!catalog.has(p.path)) catalog.pictures.push_back({p.path, p.width, p.height, drawFor(p.path)});
  if (!catalog.has(kSharedDigitAtlas.path))
    catalog.atlases.push_back(digits(kSharedDigitAtlas, palette::white, palette::gold.lighter(0.3)));
  DigitAtlas price;
  price.path = "UI/BuyUI/buy_font.png";
  price.glyphWidth = kPriceCell.width;
  price.glyphHeight = kPriceCell.height;
  price.glyphs = kPriceGlyphs;
  price.drawGlyph = drawPriceGlyph;
  catalog.atlases.push_back(price);
  catalog.textFiles.push_back({"UI/BuyUI/buy_font.fnt", priceFont});
  catalog.textFiles.push_back({"UI/BuyUI/gold.plist", goldShower});
}

}  // namespace artgen
