// Palette: the codes a designer paints with, each drawn by the game itself. The editor lays
// every code out on one board (a level of its own, shown once through the preview) and the
// page cuts each cell's picture out of that board.
#pragma once

#include <json/json.h>

namespace editor {

// The palette board's level number: its file exists only in the editor's scratch folder.
constexpr int kPaletteLevel = 9999;

// {"entries": [{"layer": "tile"|"piece", "code", "label", "row", "col"}]}: where each code
// stands on the palette board.
Json::Value paletteEntries();

// The palette board as a level document.
Json::Value paletteLevel();

}  // namespace editor
