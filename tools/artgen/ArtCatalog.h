// The catalogue of every picture artgen writes.
//
// Each drawing module (pets, board, hud, effects, ...) contributes entries through a
// `void addXxxArt(ArtCatalog&)` function that main() calls. An entry is either a single
// image file or a sprite sheet made of named frames. Drawing functions receive a Cairo
// context already sized to the picture (origin top-left, units = pixels = design points)
// and a cleared, fully transparent surface. Output must be deterministic: no clocks, no
// unseeded randomness.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace artgen {

using DrawFn = std::function<void(cairo_t*, int width, int height)>;
using GlyphFn = std::function<void(cairo_t*, char glyph, int width, int height)>;

// A picture's size as the game lays it out (the *Sizes.h tables, which a test walks too).
struct PictureSize {
  const char* path;
  int width;
  int height;
};

// A digit atlas's glyph size as the game lays it out.
struct GlyphSize {
  const char* path;
  int glyphWidth;
  int glyphHeight;
  const char* glyphs = "0123456789:";  // left to right, starting at '0'
};

struct Picture {
  std::string
      path;  // relative to the resource root, e.g. "UI/GameUI/game_cell.png"; ".jpg" is written as JPEG
  int width = 0;
  int height = 0;
  DrawFn draw;
};

struct SheetFrame {
  std::string name;  // frame name the game asks for, e.g. "Animal_1_head.png"
  int width = 0;
  int height = 0;
  DrawFn draw;
};

struct Sheet {
  std::string plistPath;  // e.g. "UI/AnimalObj/Animal1/animal_1.plist"; the PNG sits beside it
  std::vector<SheetFrame> frames;
};

// A character-map picture: one row of fixed-size glyphs starting at `firstChar`.
struct DigitAtlas {
  std::string path;
  int glyphWidth = 0;
  int glyphHeight = 0;
  std::string glyphs = "0123456789:";  // drawn left to right in this order
  GlyphFn drawGlyph;
};

struct ArtCatalog {
  std::vector<Picture> pictures;
  std::vector<Sheet> sheets;
  std::vector<DigitAtlas> atlases;
  // Any other generated text file (particle definitions, bitmap font descriptors).
  struct TextFile {
    std::string path;
    std::function<std::string()> contents;
  };
  std::vector<TextFile> textFiles;

  // True when a picture or atlas of `path` is listed already (a module that shares a picture
  // with another draws it only when the other did not).
  bool has(const std::string& path) const {
    for (const Picture& p : pictures)
      if (p.path == path) return true;
    for (const DigitAtlas& a : atlases)
      if (a.path == path) return true;
    return false;
  }
  // Adds each picture of `sizes` that `drawings` has a drawing for, in the order of `sizes`.
  void addDrawn(std::span<const PictureSize> sizes, const std::map<std::string, DrawFn>& drawings) {
    for (const PictureSize& size : sizes)
      if (auto it = drawings.find(size.path); it != drawings.end())
        pictures.push_back({size.path, size.width, size.height, it->second});
  }
};

// The atlas of a listed glyph size, each glyph drawn by `drawGlyph`.
inline DigitAtlas atlasOf(const GlyphSize& size, GlyphFn drawGlyph) {
  return {size.path, size.glyphWidth, size.glyphHeight, size.glyphs, std::move(drawGlyph)};
}

}  // namespace artgen
