// The parsed form of a `.fnt` bitmap font, cached by path. Private to the render module.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace pc {

struct BitmapFont {
  struct Char {
    Rect source;  // in the page picture, pixels, top-left origin
    float xOffset = 0, yOffset = 0, xAdvance = 0;
  };
  float lineHeight = 0, base = 0;
  std::string pagePath;  // the page picture, loaded through the texture cache when drawn
  std::map<uint32_t, Char> chars;
  std::map<std::pair<uint32_t, uint32_t>, float> kerning;

  const Char* find(uint32_t code) const {
    auto it = chars.find(code);
    return it == chars.end() ? nullptr : &it->second;
  }
  float kern(uint32_t first, uint32_t second) const {
    auto it = kerning.find({first, second});
    return it == kerning.end() ? 0 : it->second;
  }
};

// Parses the descriptor text; the page path is resolved relative to `fntPath`'s folder.
std::shared_ptr<BitmapFont> parseBitmapFont(const std::string& text, const std::string& fntPath,
                                            std::string& error);
// The cached font of `fntPath`; null (logged once per path) when missing or malformed.
std::shared_ptr<const BitmapFont> loadBitmapFont(const std::string& fntPath);

// Decodes the next UTF-8 code point of `text` at `i` (advancing i); malformed bytes read as themselves.
uint32_t nextCodePoint(const std::string& text, std::size_t& i);

}  // namespace pc
