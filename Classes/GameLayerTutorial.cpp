// The guided tutorial on the board: masks, forbidden pieces, the finger and step advance.
#include "GameLayer.h"

#include "GameLayerRules.h"

using namespace board;

// The next step after an accepted move.
void GameLayer::UpTutorial() {}
// A step's minimum chain length may refuse a chain.
bool GameLayer::CheckTutorial() { return true; }
// Step 1 when the board is built.
void GameLayer::InitTutorial() {}
