/*
 * Parses level documents, checks their shape, and writes them back in one fixed layout. parseLevel
 * goes through parseJson and then tests the board: the size first, because the width it yields is
 * what rowsOfCodes measures each row against. formatLevel does no checking and relies on a
 * document with the shape parseLevel accepts. It puts each board row on its own line and hands
 * every value to compact, which takes its key order from orderedKeys, so equal documents give
 * equal text however their keys were ordered on arrival.
 */
#include "LevelText.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

namespace editor {
namespace {

// The keys of a level file in the order the shipped files write them; any other key follows,
// alphabetically.
const std::vector<std::string>& keyOrder() {
  // One flat list serves objects at every depth, so a key has the same rank wherever it appears.
  // Changing the order here changes the text of saved levels.
  static const std::vector<std::string> order = {"board",
                                                 "visibleSize",
                                                 "width",
                                                 "height",
                                                 "tiles",
                                                 "pieces",
                                                 "gemSpawnChance",
                                                 "G",
                                                 "R",
                                                 "Y",
                                                 "P",
                                                 "B",
                                                 "moveLimitObjective",
                                                 "moveLimit",
                                                 "scoreObjective",
                                                 "targetScore",
                                                 "jellyObjective",
                                                 "jellyToRemove",
                                                 "itemObjective",
                                                 "numberOfItemsToBringDown",
                                                 "itemMinValue",
                                                 "itemMaxValue",
                                                 "skullObjective",
                                                 "numberOfSkullPiecesToRemove",
                                                 "diggingObjective",
                                                 "numberOfRowsUnderVisibleBoard",
                                                 "recipeObjective",
                                                 "jsonVersion",
                                                 "recipes",
                                                 "color",
                                                 "count",
                                                 "levelMasteryScore1",
                                                 "levelMasteryScore2",
                                                 "levelMasteryScore3",
                                                 "boosts",
                                                 "preBoostColorSplash",
                                                 "preBoostSupergems",
                                                 "preBoostThreeMoves",
                                                 "enabled"};
  return order;
}

// Sorts by position in keyOrder, then by name. For visibleSize, "width" has rank 2 and "height"
// rank 3, so width is written first although getMemberNames returns the names alphabetically.
std::vector<std::string> orderedKeys(const Json::Value& object) {
  std::vector<std::string> keys = object.getMemberNames();
  const std::vector<std::string>& order = keyOrder();
  auto rank = [&](const std::string& key) {
    // A key missing from the list gets the list's size as its rank, which places it after all
    // known keys; such keys tie with each other and fall through to the name comparison.
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), key) - order.begin());
  };
  std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
  });
  return keys;
}

// One value on one line, with one space after each separator.
std::string compact(const Json::Value& value) {
  // Recurses through objects and arrays, so nested objects get the same key order. An object
  // {"height":9,"width":7} becomes {"width": 7, "height": 9}.
  switch (value.type()) {
    case Json::objectValue: {
      std::string text = "{";
      const std::vector<std::string> keys = orderedKeys(value);
      for (std::size_t i = 0; i < keys.size(); ++i)
        text += (i ? ", " : "") + Json::valueToQuotedString(keys[i].c_str()) + ": " + compact(value[keys[i]]);
      return text + "}";
    }
    case Json::arrayValue: {
      std::string text = "[";
      for (Json::ArrayIndex i = 0; i < value.size(); ++i) text += (i ? ", " : "") + compact(value[i]);
      return text + "]";
    }
    case Json::stringValue:
      return Json::valueToQuotedString(value.asCString());
    default: {
      // Numbers, booleans and null are left to the library's writer; the empty indentation keeps
      // its output on one line.
      Json::StreamWriterBuilder builder;
      builder["indentation"] = "";
      return Json::writeString(builder, value);
    }
  }
}

// Checks one grid and stops at the first fault, leaving its place in error. The caller must have
// checked that width is positive, since it is cast to an unsigned index type below.
bool rowsOfCodes(const Json::Value& rows, const char* name, int width, std::string& error) {
  const std::string grid = std::string("board.") + name;
  if (!rows.isArray() || rows.empty()) {
    error = grid + " must be a non-empty array of rows";
    return false;
  }
  // The row count is bounded before the loop, so an oversized grid is refused without visiting its
  // rows.
  if (rows.size() > static_cast<Json::ArrayIndex>(kMaxRows)) {
    error = grid + " has " + std::to_string(rows.size()) + " rows; the editor takes " + std::to_string(kMaxRows) +
            " at most";
    return false;
  }
  for (Json::ArrayIndex r = 0; r < rows.size(); ++r) {
    const Json::Value& row = rows[r];
    if (!row.isArray() || row.size() != static_cast<Json::ArrayIndex>(width)) {
      error = grid + "[" + std::to_string(r) + "] must be an array of " + std::to_string(width) +
              " codes, as wide as the board";
      return false;
    }
    for (const Json::Value& code : row) {
      // The limit counts bytes, not characters. Only type and length are tested here; whether a
      // code means anything is not.
      if (!code.isString() || code.asString().size() > 16) {
        error = grid + "[" + std::to_string(r) + "] holds a code that is not a short string";
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// On failure value may be partly filled, so callers should use it only when this returns true.
bool parseJson(const std::string& text, Json::Value& value, std::string& error) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  // Caps the nesting depth, which also bounds how deep compact recurses on a document parsed here.
  builder["stackLimit"] = 32;
  // Without this a repeated key would silently keep just one of its values.
  builder["rejectDupKeys"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string parseError;
  if (reader->parse(text.data(), text.data() + text.size(), &value, &parseError)) return true;
  // The parser's message can list many errors, so only its first 200 bytes are passed on.
  error = "not JSON: " + parseError.substr(0, 200);
  return false;
}

bool parseLevel(const std::string& text, Json::Value& doc, std::string& error) {
  if (!parseJson(text, doc, error)) return false;
  // isObject must come first, because looking up a key in an array or a plain value is an error in
  // the library.
  if (!doc.isObject() || !doc["board"].isObject()) {
    error = "a level is an object with a \"board\"";
    return false;
  }
  const Json::Value& board = doc["board"];
  const Json::Value& size = board["visibleSize"];
  const bool whole = size.isObject() && size["width"].isInt() && size["height"].isInt();
  // A missing or non-integer size becomes 0 by 0, so the range test below refuses it with the same
  // message as a size out of range.
  const int width = whole ? size["width"].asInt() : 0, height = whole ? size["height"].asInt() : 0;
  if (width < 1 || width > kMaxColumns || height < 1) {
    error = "board.visibleSize must give a width of 1 to " + std::to_string(kMaxColumns) + " and a height of 1 or more";
    return false;
  }
  if (!rowsOfCodes(board["tiles"], "tiles", width, error) || !rowsOfCodes(board["pieces"], "pieces", width, error))
    return false;
  // Both grids have passed the width test by now, so equal row counts make every tile cell match a
  // piece cell.
  if (board["pieces"].size() != board["tiles"].size()) {
    error = "board.pieces must have as many rows as board.tiles";
    return false;
  }
  // More rows than the visible height are allowed, fewer are not: a height of 9 accepts 12 rows
  // and refuses 8. The cast is safe because rowsOfCodes has capped the count.
  if (static_cast<int>(board["tiles"].size()) < height) {
    error = "board.tiles has fewer rows than are visible";
    return false;
  }
  return true;
}

// Builds the outer braces and the board by hand, since compact would put a whole grid on one line.
std::string formatLevel(const Json::Value& doc) {
  std::ostringstream out;
  out << "{\n \"board\": {\n";
  const Json::Value& board = doc["board"];
  out << "  \"visibleSize\": " << compact(board["visibleSize"]) << ",\n";
  for (const char* key : {"tiles", "pieces"}) {
    const Json::Value& rows = board[key];
    out << "  \"" << key << "\": [\n";
    for (Json::ArrayIndex r = 0; r < rows.size(); ++r)
      out << "   " << compact(rows[r]) << (r + 1 < rows.size() ? ",\n" : "\n");
    out << "  ]" << (std::string(key) == "tiles" ? ",\n" : "\n");
  }
  out << " }";
  // Each remaining key writes its own leading comma, so a document holding only a board ends
  // without a stray one. The board is skipped because it is already written.
  for (const std::string& key : orderedKeys(doc)) {
    if (key == "board") continue;
    // Wrapping the key in a Json::Value lets compact quote and escape it like any other string.
    out << ",\n " << compact(Json::Value(key)) << ": " << compact(doc[key]);
  }
  out << "\n}\n";
  return out.str();
}

}  // namespace editor
