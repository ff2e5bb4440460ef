// The drawing modules of artgen.
//
// Each module adds its pictures, sheets, atlases and text files to the catalogue; main()
// calls every function below once, in this order, before writing anything. A module lives
// in its own file (Pets.cpp, Board.cpp, Obstacles.cpp, Hud.cpp, Effects.cpp, Dialogs.cpp,
// Backgrounds.cpp, TitleArt.cpp, MapPages.cpp, MapWidgets.cpp, StartDialogs.cpp, Shop.cpp) and
// must always define its function, even while it adds nothing.
#pragma once

#include "ArtCatalog.h"

namespace artgen {

void addPetArt(ArtCatalog& catalog);          // the five pets: Animal_%d_* sheets
void addBoardArt(ArtCatalog& catalog);        // tiles, frames, sludge, portals, clouds
void addObstacleArt(ArtCatalog& catalog);     // bombs, cages, stones, scarecrows, slime, gems
void addHudArt(ArtCatalog& catalog);          // play-screen panels, gauges, digits, buttons
void addEffectsArt(ArtCatalog& catalog);      // chain line, beams, bursts, particles
void addDialogArt(ArtCatalog& catalog);       // win, lose, pause and settings dialogs
void addBackgroundArt(ArtCatalog& catalog);   // level-play backgrounds
void addTitleArt(ArtCatalog& catalog);        // title picture, logo, pets, title buttons
void addMapPageArt(ArtCatalog& catalog);      // the 31 map pages with the trail through every level
void addMapWidgetArt(ArtCatalog& catalog);    // map buttons, gates, bars, lives shop, area dialogs
void addStartDialogArt(ArtCatalog& catalog);  // level start dialogs, boost unlock popup and guide
void addShopArt(ArtCatalog& catalog);         // the coin shop, and the pictures screens share; last

}  // namespace artgen
