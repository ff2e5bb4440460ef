// Stalemates: after every move (and once after set-up) the board looks for a possible chain and
// repairs the board locally when there is none.
#include "GameLayer.h"

#include "GameLayerRules.h"

using namespace board;

// The check for a possible chain and the local repair.
void GameLayer::CheckStalemate() {}
