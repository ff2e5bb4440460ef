// Fuzzes the level file loader: the input is "JSON/level_0001.json"; the loaded level is then
// read the way the board reads it (codes, sizes, spawn weights, objective, boosts).
#include "FuzzSupport.h"
#include "LevelManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  folder.write(LevelManager::levelFileName(1), data, size);
  LevelManager* level = LevelManager::getInstance();
  level->InitLveleData(1);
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
