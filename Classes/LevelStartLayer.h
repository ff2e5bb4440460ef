// LevelStartLayer: the level start dialog the map opens when a level is chosen.
#pragma once

#include "engine/core/Layer.h"

class LevelScene;

class LevelStartLayer : public pc::Layer {
 public:
  static LevelStartLayer* create(LevelScene* map);
  bool init() override;
};
