/*
 * Reads text bitmap font descriptors into glyph, kerning and line metrics, and decodes UTF-8 text
 * into code points. loadBitmapFont is the cached way in: it reads the file and passes the text to
 * parseBitmapFont, which splits each line into a tag and its fields and stores what it recognises.
 * Bad numbers become 0 and lines with bad character codes are dropped, so a font is refused only
 * when it lacks a page file, characters or a positive line height.
 */
#include "BitmapFont.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace pc {

namespace {
// The key=value pairs of one descriptor line ("char id=65 x=2 ..."; values may be quoted).
std::unordered_map<std::string, std::string> fields(const std::string& line, std::string& tag) {
  std::unordered_map<std::string, std::string> out;
  // For "char id=65 x=2" the tag ends at 4, the key "id" starts at 5, and its value "65" ends at
  // 10, where the next round begins. A line without blanks is all tag and has no fields.
  std::size_t i = line.find_first_of(" \t");
  tag = line.substr(0, i);
  while (i != std::string::npos && i < line.size()) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == std::string::npos) break;
    const std::size_t eq = line.find('=', i);
    if (eq == std::string::npos) break;
    const std::string key = line.substr(i, eq - i);
    std::size_t end;
    std::string value;
    if (eq + 1 < line.size() && line[eq + 1] == '"') {
      // A quoted value may contain blanks. If the closing quote is missing, the value takes the
      // rest of the line and the loop ends.
      end = line.find('"', eq + 2);
      value = line.substr(eq + 2, end == std::string::npos ? std::string::npos : end - eq - 2);
      if (end != std::string::npos) ++end;
    } else {
      // Stopping at '\r' keeps the carriage return of a CRLF file out of the last value.
      end = line.find_first_of(" \t\r", eq + 1);
      value = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
    }
    out[key] = value;
    i = end;
  }
  return out;
}

// A number field; missing, not a number, or not finite ("nan", "1e99") reads as 0.
float num(const std::unordered_map<std::string, std::string>& f, const char* key) {
  auto it = f.find(key);
  if (it == f.end()) return 0;
  const float value = std::strtof(it->second.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

// A character code field ("id", "first", "second"): a whole number from 0 to the largest code
// point; anything else is not a character, and its line is skipped.
std::optional<uint32_t> codeField(const std::unordered_map<std::string, std::string>& f, const char* key) {
  auto it = f.find(key);
  if (it == f.end()) return std::nullopt;
  const char* text = it->second.c_str();
  char* end = nullptr;
  // strtoll sets errno on overflow but never resets it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  // Refuses empty text, trailing characters as in "65a", and values out of range such as -1.
  if (end == text || *end != '\0' || errno == ERANGE || value < 0 || value > 0x10FFFF) return std::nullopt;
  return static_cast<uint32_t>(value);
}
}  // namespace

// Decodes the UTF-8 sequence at `i`, which must be inside the text, and moves `i` past it. The
// bytes C3 A9 give 3 from the lead, then 3 * 64 + 41 = 233. `i` moves by at least one byte even on
// malformed input, so a caller's loop ends.
uint32_t nextCodePoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text is read as a single byte with its own value.
  if (i + extra >= text.size()) extra = 0;
  uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is read afresh by the
      // next call.
      ++i;
      return lead;
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  i += 1 + extra;
  return code;
}

std::shared_ptr<BitmapFont> parseBitmapFont(const std::string& text, const std::string& fntPath,
                                            std::string& error) {
  auto font = std::make_shared<BitmapFont>();
  std::istringstream in(text);
  std::string line, tag, pageFile;
  while (std::getline(in, line)) {
    const auto f = fields(line, tag);
    if (tag == "common") {
      font->lineHeight = num(f, "lineHeight");
      font->base = num(f, "base");
    } else if (tag == "page" && num(f, "id") == 0) {
      auto it = f.find("file");
      if (it != f.end()) pageFile = it->second;
    } else if (tag == "char") {
      const auto id = codeField(f, "id");
      if (!id) continue;
      BitmapFont::Char c;
      c.source = Rect(num(f, "x"), num(f, "y"), num(f, "width"), num(f, "height"));
      c.xOffset = num(f, "xoffset");
      c.yOffset = num(f, "yoffset");
      c.xAdvance = num(f, "xadvance");
      font->chars[*id] = c;
    } else if (tag == "kerning") {
      const auto first = codeField(f, "first"), second = codeField(f, "second");
      // The key is an ordered pair: the amount for "AV" says nothing about "VA".
      if (first && second) font->kerning[{*first, *second}] = num(f, "amount");
    }
  }
  if (pageFile.empty() || font->chars.empty() || font->lineHeight <= 0) {
    error = "not a bitmap font descriptor";
    return nullptr;
  }
  // The page name is relative to the descriptor: "fonts/a.fnt" with page "a.png" gives
  // "fonts/a.png".
  const auto slash = fntPath.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : fntPath.substr(0, slash + 1);
  font->pagePath = folder + pageFile;
  TextureCache::shared().load(font->pagePath);  // reports a missing page once, now
  return font;
}

// Returns one shared font per path, or null when the file cannot be read or parsed.
std::shared_ptr<const BitmapFont> loadBitmapFont(const std::string& fntPath) {
  static std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> cache;
  auto it = cache.find(fntPath);
  if (it != cache.end()) return it->second;
  std::string text, error = "file not found";
  std::shared_ptr<BitmapFont> font;
  if (FileUtils::shared().readText(fntPath, text)) font = parseBitmapFont(text, fntPath, error);
  if (!font) log("cannot load bitmap font %s: %s", fntPath.c_str(), error.c_str());
  // Failures are cached as null too, so a bad path is read and logged once and is not tried again
  // later.
  cache[fntPath] = font;
  return font;
}

}  // namespace pc
