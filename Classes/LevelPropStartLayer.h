// LevelPropStartLayer: the boost dialog of the level start: up to three boosts to buy and choose.
#pragma once

#include "engine/core/Layer.h"

class LevelScene;

class LevelPropStartLayer : public pc::Layer {
 public:
  static LevelPropStartLayer* create(LevelScene* map);
  bool init() override;
};
