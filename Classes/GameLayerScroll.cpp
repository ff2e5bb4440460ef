// Levels taller than the board: the preview pan before play and the digging scroll.
#include "GameLayer.h"

#include "GameLayerRules.h"

using namespace board;

// The preview pan of a level taller than the board.
void GameLayer::Preview() {}
// Digging down one row when no scarecrow stands above the bottom.
void GameLayer::checkMapMove() {}
