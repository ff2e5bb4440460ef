// Preview: a level drawn as the game draws it — its play screen run headless until the player
// could first draw, then one frame on the software renderer, written as a PNG. Beside the
// picture it tells where each visible cell's centre landed, in picture pixels, so a page can
// put marks or crop pieces over it.
//
//   editor::PreviewRequest request{.level = 6, .resourceFolders = {"scratch", "Resources"}, .png = "6.png"};
//   Json::Value where = editor::renderPreview(request);   // {"width", "height", "cells": [...]}
//
// It runs the engine, one per process: the editor calls it in a child (`petchain-editor preview`).
#pragma once

#include <json/json.h>

#include <cstdint>

#include <string>
#include <vector>

namespace editor {

struct PreviewRequest {
  int level = 1;
  std::vector<std::string> resourceFolders;
  std::string png;
  int64_t seed = 1;
  // Draws the board as it is set up, before a piece falls or the level banner shows: every
  // cell as the file describes it (the palette's pictures).
  bool asSetUp = false;
};

// {"width", "height", "rowOffset", "cells": [{"row", "col", "x", "y"}]}, or {"error"} when the
// level cannot be shown (its file rows counted from the top of the file).
Json::Value renderPreview(const PreviewRequest& request);

}  // namespace editor
