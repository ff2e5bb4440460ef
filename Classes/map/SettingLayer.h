// SettingLayer: the settings dialog, opened from the title screen and from the map: the music
// and sound-effect volumes, each a slider from 0 to 100 that applies and stores its value at
// once (start-up restores both).
//
//   addChild(SettingLayer::create(this), 301, 1004);   // the map
//   addChild(SettingLayer::create(), 301);             // the title screen
//
// Button 1 closes it on the next frame; the Back key closes it at once. Asking a closing dialog
// to close again changes nothing, so a Back press that reaches it twice (directly and through
// the map) closes it once.
#pragma once

#include "app/PopupLayer.h"

class LevelScene;

class SettingLayer : public PopupLayer {
 public:
  static SettingLayer* create();
  static SettingLayer* create(LevelScene* map);
  bool init() override { return initPopup(-600, -601); }

  LevelScene* getLevelScene() const { return levelScene; }
  void setLevelScene(LevelScene* map) { levelScene = map; }

  void touchDownAction(pc::Ref* sender) override;
  void returnTouchDownAction();

 protected:
  void build() override;
  void backPressed() override { returnTouchDownAction(); }

 private:
  LevelScene* levelScene = nullptr;  // the map that opened it; none from the title screen
  bool closing_ = false;
};
