/*
 * Lists the codes a level is painted with and lays them out, seven to a row, on a board that is
 * itself a level. paletteEntries tells where each code stands and paletteLevel builds the document
 * that puts it there. Both derive the place from the index in the one shared list, so reordering
 * the list moves pictures and entries together.
 */
#include "Palette.h"

#include <string>
#include <vector>

namespace editor {
namespace {

constexpr int kColumns = 7;

// A code alone does not name an entry: piece D2 is listed twice, as a scarecrow on X and as a
// stone on A, and only the ground tells them apart. For tiles the ground is empty and the board
// ignores it.
struct Entry {
  const char* layer;  // "tile" or "piece"
  const char* code;
  const char* label;
  const char* ground;  // the tile a piece is shown on
};

// Tiles first (shown without a piece), then pieces on the ground they need.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> list = {
      {"tile", "X", "cell", ""},
      {"tile", "E", "empty cell (starts without a piece; falls stop under it)", ""},
      {"tile", "W", "wall", ""},
      {"tile", "w", "wall (falls stop under it)", ""},
      {"tile", "A", "stone ground (a D piece on it is a stone)", ""},
      {"tile", "J", "jelly, one layer", ""},
      {"tile", "J2", "jelly, two layers", ""},
      {"tile", "J3", "jelly, three layers", ""},
      {"tile", "", "no cell", ""},
      {"piece", "@", "random pet", "X"},
      {"piece", "G", "green pet", "X"},
      {"piece", "R", "red pet", "X"},
      {"piece", "Y", "yellow pet", "X"},
      {"piece", "P", "pink pet", "X"},
      {"piece", "B", "blue pet", "X"},
      {"piece", "@M", "random pet in a moving cell", "X"},
      {"piece", "@C", "changing pet", "X"},
      {"piece", "@B5", "bomb, countdown 5", "X"},
      {"piece", "G2", "caged pet, two hits", "X"},
      {"piece", "G3", "caged pet, three hits", "X"},
      {"piece", "*", "colours piece (links with any colour)", "X"},
      {"piece", "D", "scarecrow, strength 1", "X"},
      {"piece", "D2", "scarecrow, strength 2", "X"},
      {"piece", "D3", "scarecrow, strength 3", "X"},
      {"piece", "D1", "stone, strength 1", "A"},
      {"piece", "D2", "stone, strength 2", "A"},
      {"piece", "D3", "stone, strength 3", "A"},
      {"piece", "#", "slime", "X"},
      {"piece", "I", "diamond", "X"},
      {"piece", " ", "no piece", "X"},
  };
  return list;
}

}  // namespace

Json::Value paletteEntries() {
  Json::Value list(Json::arrayValue);
  for (std::size_t i = 0; i < entries().size(); ++i) {
    const Entry& entry = entries()[i];
    Json::Value item;
    item["layer"] = entry.layer;
    item["code"] = entry.code;
    item["label"] = entry.label;
    item["ground"] = entry.ground;
    // Entry 9, the random pet after nine tiles, gets row 9 / 7 = 1 and column 9 % 7 = 2;
    // paletteLevel finds it again as 1 * 7 + 2.
    item["row"] = static_cast<int>(i) / kColumns;
    item["col"] = static_cast<int>(i) % kColumns;
    list.append(item);
  }
  Json::Value palette;
  palette["entries"] = list;
  return palette;
}

Json::Value paletteLevel() {
  // Rounds up to whole rows and adds one: 30 entries give 36 / 7 = 5, then 6 rows, which leaves
  // cells 30 to 41 as filler. Without the extra row, a list that filled its rows exactly would
  // have no room for the chain.
  const int rows = static_cast<int>((entries().size() + kColumns - 1) / kColumns) + 1;
  Json::Value tiles(Json::arrayValue), pieces(Json::arrayValue);
  for (int r = 0; r < rows; ++r) {
    Json::Value tileRow(Json::arrayValue), pieceRow(Json::arrayValue);
    for (int c = 0; c < kColumns; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * kColumns + c);
      if (i < entries().size()) {
        const Entry& entry = entries()[i];
        const bool tile = std::string(entry.layer) == "tile";
        tileRow.append(tile ? entry.code : entry.ground);
        pieceRow.append(tile ? " " : entry.code);
      } else {
        // The last row holds a chain of three, so the board never needs a repair that would
        // recolour the pets shown above it.
        tileRow.append("X");
        pieceRow.append("G");
      }
    }
    tiles.append(tileRow);
    pieces.append(pieceRow);
  }
  Json::Value doc;
  doc["board"]["visibleSize"]["width"] = kColumns;
  // The visible height equals the row count, so every entry is in view in a single picture.
  doc["board"]["visibleSize"]["height"] = rows;
  doc["board"]["tiles"] = tiles;
  doc["board"]["pieces"] = pieces;
  for (const char* colour : {"G", "R", "Y", "P", "B"}) doc["gemSpawnChance"][colour] = 20;
  doc["moveLimitObjective"]["moveLimit"] = 99;
  doc["scoreObjective"]["targetScore"] = 1000000;
  doc["levelMasteryScore1"] = 1000000;
  doc["levelMasteryScore2"] = 2000000;
  doc["levelMasteryScore3"] = 3000000;
  return doc;
}

}  // namespace editor
