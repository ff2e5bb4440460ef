/*
 * Creates a plain layer and keeps no reference to the scene.
 */
#include "BuyGoldLayer.h"

#include "engine/core/Ref.h"

BuyGoldLayer* BuyGoldLayer::create(LevelScene*) { return pc::makeAutoreleased<BuyGoldLayer>(); }

bool BuyGoldLayer::init() { return pc::Layer::init(); }
