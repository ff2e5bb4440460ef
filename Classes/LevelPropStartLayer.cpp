/*
 * Makes the dialog as a plain autoreleased layer; create ignores its map.
 */
#include "LevelPropStartLayer.h"

#include "engine/core/Ref.h"

LevelPropStartLayer* LevelPropStartLayer::create(LevelScene*) {
  return pc::makeAutoreleased<LevelPropStartLayer>();
}

bool LevelPropStartLayer::init() { return pc::Layer::init(); }
