// The TrueType faces of the TrueType labels, opened once per (file, size), with requested faces
// mapped to provided ones by "fonts/aliases.txt". Private to the render module.
#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace pc {

// The resource path a label asking for `requested` loads (the alias, or the path itself).
std::string resolveFontAlias(const std::string& requested);
// The open face, or null (logged once per path) when the font cannot be loaded.
TTF_Font* openFont(const std::string& requested, int pixelSize);

}  // namespace pc
