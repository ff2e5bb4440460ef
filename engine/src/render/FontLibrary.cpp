#include "FontLibrary.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace pc {

namespace {
std::map<std::string, std::string> readAliases() {
  std::map<std::string, std::string> aliases;
  std::string text;
  if (!FileUtils::shared().readText("fonts/aliases.txt", text)) return aliases;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) continue;
    aliases[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return aliases;
}
}  // namespace

std::string resolveFontAlias(const std::string& requested) {
  // Read on each lookup that misses the open-face cache; labels are made far less often than drawn.
  const auto aliases = readAliases();
  auto it = aliases.find(requested);
  return it == aliases.end() ? requested : it->second;
}

namespace {
// The open faces, closed (and SDL_ttf shut down) when the process ends. Each font file is read
// into memory once and its faces read from there: a face reading glyphs from the file would seek
// and read it each time a label wants a glyph it has not loaded yet.
struct OpenFaces {
  std::map<std::pair<std::string, int>, TTF_Font*> faces;
  std::map<std::string, std::vector<uint8_t>> files;  // by full path; outlive their faces
  ~OpenFaces() {
    for (auto& [key, font] : faces) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
  }
};
}  // namespace

TTF_Font* openFont(const std::string& requested, int pixelSize) {
  static OpenFaces openFaces;
  static std::set<std::string> reported;
  auto& open = openFaces.faces;
  const auto key = std::make_pair(requested, pixelSize);
  if (auto it = open.find(key); it != open.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (reported.insert(requested).second) log("cannot load font %s: %s", requested.c_str(), TTF_GetError());
    return nullptr;
  }
  const std::string provided = resolveFontAlias(requested);
  const std::string full = FileUtils::shared().fullPath(provided);
  const char* failure = "file not found";
  TTF_Font* font = nullptr;
  if (!full.empty()) {
    std::vector<uint8_t>& bytes = openFaces.files[full];
    if (bytes.empty() && !FileUtils::shared().readBytes(full, bytes)) bytes.clear();
    if (bytes.empty()) {
      failure = "the file cannot be read";
    } else {
      font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
      if (!font) failure = TTF_GetError();
    }
  }
  if (!font) {
    if (reported.insert(requested).second) log("cannot load font %s: %s", requested.c_str(), failure);
    return nullptr;
  }
  open[key] = font;
  return font;
}

}  // namespace pc
