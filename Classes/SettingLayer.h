// SettingLayer: the settings dialog, opened from the title screen and from the map.
#pragma once

#include "engine/core/Layer.h"

class LevelScene;

class SettingLayer : public pc::Layer {
 public:
  static SettingLayer* create();
  static SettingLayer* create(LevelScene* map);
  bool init() override;
};
