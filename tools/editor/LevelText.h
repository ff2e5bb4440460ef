// LevelText: a level document as the page sends it, read strictly and written back in the
// layout of the shipped level files: one board row per line, so a level reads like its board
// and a diff shows the cells that changed.
//
//   Json::Value doc;
//   std::string error;
//   if (editor::parseLevel(body, doc, error)) folder.write(6, editor::formatLevel(doc), error);
#pragma once

#include <json/json.h>

#include <string>

namespace editor {

// The largest board the editor takes: wider boards do not fit the screen, and a digging level
// taller than this would keep the player waiting through its preview.
constexpr int kMaxColumns = 9, kMaxRows = 64;

// False with `error` set when `text` is not a JSON object whose board has a "visibleSize" of
// whole numbers and tile and piece rows of exactly that many short strings, as many piece rows
// as tile rows and at least as many as are visible, or when the board is larger than the
// editor takes.
bool parseLevel(const std::string& text, Json::Value& doc, std::string& error);

// A JSON value of a request, read with the same bounds as a level (no deep nesting, no
// duplicate keys); false with `error` set when it is not JSON.
bool parseJson(const std::string& text, Json::Value& value, std::string& error);

// The document as a level file: "board" first ("visibleSize", then "tiles" and "pieces" a row a
// line), then every other key in the document's order, each on one line.
std::string formatLevel(const Json::Value& doc);

}  // namespace editor
