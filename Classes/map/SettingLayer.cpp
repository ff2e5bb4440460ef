/*
 * Builds the settings popup and closes it; the map pointer is optional and plays no part in
 * either. Both ways of closing meet in returnTouchDownAction(), where closing_ lets only the first
 * through.
 */
#include "map/SettingLayer.h"

#include "app/UIUtil.h"
#include "engine/core/Ref.h"

SettingLayer* SettingLayer::create() { return pc::makeAutoreleased<SettingLayer>(); }

SettingLayer* SettingLayer::create(LevelScene* map) {
  SettingLayer* layer = create();
  if (layer) layer->setLevelScene(map);
  return layer;
}

void SettingLayer::build() {
  addBackdrop("UI/panel.png");
  const pc::Vec2 title = centre() + pc::Vec2{0, 250};
  addPicture("UI/PauseUI/settings_title.png", title, 5);
  addButton("UI/close_btn.png", title + pc::Vec2{230, 20}, 1);
  addPicture("UI/PauseUI/music.png", centre() + pc::Vec2{-220, 20}, 5);
  addPicture("UI/PauseUI/sound.png", centre() + pc::Vec2{-220, -130}, 5);
  addVolumeSlider(kMusicSlider, centre() + pc::Vec2{60, 20});
  addVolumeSlider(kSoundSlider, centre() + pc::Vec2{60, -130});
}

void SettingLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  // Tag 1 is the one build() gives the close button. The close is scheduled, so the dialog and its
  // button outlast the callback in progress.
  if (static_cast<pc::Node*>(sender)->tag() == 1)
    scheduleOnce("close", 0, [this](float) { returnTouchDownAction(); });
}

void SettingLayer::returnTouchDownAction() {
  if (closing_) return;
  closing_ = true;
  removeFromParent();
}
