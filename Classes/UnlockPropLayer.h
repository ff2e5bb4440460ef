// UnlockPropLayer: the popup that announces a new boost before its level starts.
#pragma once

#include "engine/core/Layer.h"

class LevelScene;

class UnlockPropLayer : public pc::Layer {
 public:
  static UnlockPropLayer* create(LevelScene* map);
  bool init() override;
};
