// BuyGoldLayer: the coin shop: packs bought through the host's store.
#pragma once

#include "engine/core/Layer.h"

class LevelScene;

class BuyGoldLayer : public pc::Layer {
 public:
  static BuyGoldLayer* create(LevelScene* scene);
  bool init() override;
};
