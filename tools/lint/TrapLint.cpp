// The trap check of a level file: every way its board can turn the level unwinnable (Traps.h),
// reported at the cell it concerns.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "JsonPlace.h"
#include "Lint.h"
#include "Traps.h"
#include "data/LevelManager.h"

namespace lint {

void Linter::checkTraps(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The board is read exactly as the game reads it.
  const int level = numberedFile(std::filesystem::path(path).filename().string(), "level_");
  LevelManager::getInstance()->loadLevelText(level, text.str());
  for (const traps::Trap& trap : traps::findTraps(traps::loadedLevelFacts())) {
    const std::string place =
        trap.row < 0 ? std::string("document") : element(element("board.tiles", trap.row), trap.col);
    report(path, place, trap.text());
  }
}

}  // namespace lint
