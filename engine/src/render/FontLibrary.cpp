#include "FontLibrary.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <sstream>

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
// The open faces, closed (and SDL_ttf shut down) when the process ends.
struct OpenFaces {
  std::map<std::pair<std::string, int>, TTF_Font*> faces;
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
  TTF_Font* font = full.empty() ? nullptr : TTF_OpenFont(full.c_str(), pixelSize);
  if (!font) {
    if (reported.insert(requested).second)
      log("cannot load font %s: %s", requested.c_str(), full.empty() ? "file not found" : TTF_GetError());
    return nullptr;
  }
  open[key] = font;
  return font;
}

}  // namespace pc
