/*
 * Makes the dialog as a plain autoreleased layer, ignoring its map.
 */
#include "LevelStartLayer.h"

#include "engine/core/Ref.h"

LevelStartLayer* LevelStartLayer::create(LevelScene*) { return pc::makeAutoreleased<LevelStartLayer>(); }

bool LevelStartLayer::init() { return pc::Layer::init(); }
