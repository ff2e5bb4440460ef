/*
 * Makes the popup as a plain autoreleased layer, ignoring its map.
 */
#include "UnlockPropLayer.h"

#include "engine/core/Ref.h"

UnlockPropLayer* UnlockPropLayer::create(LevelScene*) { return pc::makeAutoreleased<UnlockPropLayer>(); }

bool UnlockPropLayer::init() { return pc::Layer::init(); }
