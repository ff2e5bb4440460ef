// Fuzzes the level file loader: the input is the text of "JSON/level_0001.json", parsed as the
// loader parses the file; the loaded level is then read the way the board reads it (codes,
// sizes, spawn weights, objective, boosts).
#include "FuzzSupport.h"
#include "data/LevelManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  LevelManager* level = LevelManager::getInstance();
  level->loadLevelText(1, std::string(reinterpret_cast<const char*>(data), size));
  const BoardCodes codes = level->GetBoardCodes();
  for (int r = 0; r < codes.rowCount; ++r) {
    for (int c = 0; c < codes.width; ++c) {
      const TileCode tile = LevelManager::decodeTile(codes.tileAt(r, c));
      LevelManager::decodePiece(codes.pieceAt(r, c), tile.letters);
    }
  }
  for (const TransferData& t : codes.transfers) codes.tileAt(codes.exitRow(t), t.exitCol);
  level->GetSpawnChance();
  level->GetRecipeType();
  level->GetItems();
  level->GetStarScore();
  level->GetBoosts();
  return 0;
}
