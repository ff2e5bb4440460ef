/*
 * Lays out text and shows it as one texture stretched over the node's content rectangle. A changed
 * text, font size or box goes through render(), which wraps and measures the lines, sets the
 * content size and line count, and gives the texture a closure that paints the glyphs later. The
 * glyphs are painted white, so the node's colour, applied when drawing, tints them.
 */
#include "engine/render/LabelTrueType.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "FontLibrary.h"
#include "QuadDraw.h"

namespace pc {

LabelTrueType* LabelTrueType::create(const std::string& text, const std::string& fontPath, float fontSize,
                                     Size dimensions, TextAlign align, VerticalAlign verticalAlign) {
  return makeAutoreleased<LabelTrueType>(text, fontPath, fontSize, dimensions, align, verticalAlign);
}

bool LabelTrueType::init(const std::string& text, const std::string& fontPath, float fontSize,
                         Size dimensions, TextAlign align, VerticalAlign verticalAlign) {
  setAnchorPoint({0.5f, 0.5f});
  text_ = text;
  fontPath_ = fontPath;
  fontSize_ = fontSize;
  box_ = dimensions;
  align_ = align;
  verticalAlign_ = verticalAlign;
  // Comes last because it reads all the fields set above.
  render();
  return true;
}

void LabelTrueType::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

void LabelTrueType::setFontSize(float size) {
  fontSize_ = size;
  render();
}

void LabelTrueType::setDimensions(Size box) {
  box_ = box;
  render();
}

namespace {
int textWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  // Text that SDL_ttf cannot measure counts as 0 wide, just like empty text.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks one paragraph into lines no wider than `width` at spaces (a single word wider than the
// box stays whole on its own line); width 0 = no wrapping.
void wrap(TTF_Font* font, const std::string& paragraph, int width, std::vector<std::string>& lines) {
  // Without wrapping the paragraph keeps its spaces as written; the word loop below reduces each
  // run of whitespace to one space.
  if (width <= 0) {
    lines.push_back(paragraph);
    return;
  }
  std::istringstream words(paragraph);
  std::string word, line;
  bool any = false;
  while (words >> word) {
    any = true;
    // Say width is 60, "one two" measures 50 and "one two three" 90: the third word makes the
    // candidate too wide, so "one two" is pushed and "three" opens the next line.
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && textWidth(font, candidate) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  // The last line is still open when the words run out. A paragraph without words adds one empty
  // line, so a blank line in the text keeps its height.
  if (!line.empty() || !any) lines.push_back(line);
}

// Draws a white line rendered by SDL_ttf into the RGBA canvas at (x, y), alpha over.
void blitLine(TTF_Font* font, const std::string& line, int x, int y, int canvasW, int canvasH,
              std::vector<uint8_t>& canvas) {
  if (line.empty()) return;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    const int cy = y + row;
    if (cy < 0 || cy >= canvasH) continue;
    // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
    const auto* src = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch;
    for (int col = 0; col < rgba->w; ++col) {
      const int cx = x + col;
      // Clips what sticks out of the canvas: a centred line wider than its box starts at a
      // negative x.
      if (cx < 0 || cx >= canvasW) continue;
      uint8_t* dst = &canvas[(static_cast<std::size_t>(cy) * canvasW + cx) * 4];
      const uint8_t a = src[col * 4 + 3];
      dst[0] = dst[1] = dst[2] = 255;
      // Coverage lives in alpha alone. Where lines overlap, 128 over an existing 100 gives 128 +
      // 100 * 127 / 255 = 177.
      dst[3] = static_cast<uint8_t>(a + dst[3] * (255 - a) / 255);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}
}  // namespace

// The text is measured now (the layout needs the size) but rasterised only when a backend that
// shows pixels draws it or pixels() asks: a headless play never pays for the glyphs.
void LabelTrueType::render() {
  // The face is opened at a whole size of at least 1: 12.5 becomes 13, and 0 becomes 1.
  TTF_Font* font = openFont(fontPath_, std::max(1, static_cast<int>(std::lround(fontSize_))));
  if (!font) {
    texture_ = nullptr;
    lines_ = 0;
    // Without a font the label still takes up its box, with negative sides counted as 0.
    setContentSize(Size(std::max(0.0f, box_.width), std::max(0.0f, box_.height)));
    return;
  }
  const int boxW = static_cast<int>(std::lround(std::max(0.0f, box_.width)));
  const int boxH = static_cast<int>(std::lround(std::max(0.0f, box_.height)));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text_.find('\n', start);
    wrap(font, text_.substr(start, end == std::string::npos ? std::string::npos : end - start), boxW, lines);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const int skip = TTF_FontLineSkip(font);
  std::vector<int> widths;
  widths.reserve(lines.size());
  for (const auto& l : lines) widths.push_back(textWidth(font, l));
  const int textW = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  // Empty text still yields one empty line from wrap(), so its height and line count are set to 0
  // here.
  const int textH = text_.empty() ? 0 : skip * static_cast<int>(lines.size());
  lines_ = text_.empty() ? 0 : static_cast<int>(lines.size());
  // A box side of 0 fits the text: a 0 x 40 box around text of 75 x 20 gives 75 x 40.
  const int w = boxW > 0 ? boxW : textW;
  const int h = boxH > 0 ? boxH : textH;
  setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
  if (w == 0 || h == 0 || lines_ == 0) {
    texture_ = nullptr;
    return;
  }
  // The share of the spare room that goes before the text. In a width of 100, a line of 60 starts
  // at 0, 20 or 40.
  const float hShare = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? 0.5f : 1;
  const float vShare = verticalAlign_ == VerticalAlign::Top      ? 0
                       : verticalAlign_ == VerticalAlign::Center ? 0.5f
                                                                 : 1;
  // Negative when the lines are taller than the box and not top-aligned; blitLine() then cuts off
  // the rows above the canvas.
  const int top = static_cast<int>(std::lround((h - textH) * vShare));
  std::vector<int> lefts;
  lefts.reserve(lines.size());
  for (int lineW : widths) lefts.push_back(static_cast<int>(std::lround((w - lineW) * hShare)));
  // The open face lives as long as the process, so the texture may paint with it at any time.
  auto paint = [font, top, skip, w, h, lines = std::move(lines),
                lefts = std::move(lefts)](std::vector<uint8_t>& canvas) {
    // blitLine() blends into what is already there, so the canvas must start fully transparent.
    // The closure holds its own copies of the layout and does not touch the label.
    canvas.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
      blitLine(font, lines[i], lefts[i], top + static_cast<int>(i) * skip, w, h, canvas);
    return true;
  };
  // An existing texture is refilled in place and keeps the name taken from the text it was created
  // with.
  if (texture_) {
    texture_->setPixelsLater(w, h, std::move(paint));
  } else {
    texture_ = Texture::createDeferred("label:" + text_, w, h, std::move(paint));
  }
}

void LabelTrueType::draw(const DrawContext& context) {
  if (!texture_ || texture_->isEmpty()) return;
  const Size size = contentSize();
  drawTextureRect(context, texture_.get(), Rect(0, 0, size.width, size.height),
                  Rect(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())));
}

}  // namespace pc
