// Supergem spirits: released by long chains and lucky short ones, they land on plain animals
// and turn them into supergems.
#include "GameLayer.h"

#include "GameLayerRules.h"

using namespace board;

// Marking the 7th, 13th, ... pieces of a long chain.
void GameLayer::upShockState() {}
void GameLayer::clearShockState() {}
// Released from the marked pieces when a long chain is committed.
void GameLayer::setShock() {}
// Landing, turning plain animals into supergems.
void GameLayer::addShock() {}
// One rising from the end of a shorter chain (the draw that decides it is made).
void GameLayer::releaseSpirit(pc::Vec2) {}
