// artgen: draws the game's pictures into a resource folder.
//   artgen --out DIR [--jobs N]
#include <CLI/CLI.hpp>

#include "Modules.h"

int main(int argc, char** argv) {
  CLI::App app{"Draws every picture, sheet and atlas of the game"};
  std::string outDir;
  unsigned jobs = 2;
  app.add_option("--out", outDir, "resource folder to write into")->required();
  app.add_option("--jobs", jobs, "drawing threads");
  CLI11_PARSE(app, argc, argv);
  artgen::ArtCatalog catalog;
  artgen::addPetArt(catalog);
  artgen::addBoardArt(catalog);
  artgen::addHudArt(catalog);
  artgen::addEffectsArt(catalog);
  artgen::addDialogArt(catalog);
  artgen::addBackgroundArt(catalog);
  return 0;
}
