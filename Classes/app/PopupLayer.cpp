/*
 * Gives a modal dialog its touch order, its button menu and the common pieces of its layout.
 * initPopup must run before the dialog enters the scene, because addButton fills the menu made
 * there; the first onEnter then calls build, where the add helpers are used. Presses come back
 * through touchDownAction, slider moves through slidelCallback to applyVolume.
 */
#include "app/PopupLayer.h"

#include "app/UIUtil.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Slider.h"

bool PopupLayer::initPopup(int dialogPriority, int menuPriority) {
  if (!Layer::init()) return false;
  pc::Menu* menu = pc::Menu::create();
  // At the origin the menu's coordinates equal the layer's, so addButton and addPicture can share
  // positions taken from centre().
  menu->setPosition(0, 0);
  setMenuButton(menu);
  // Runs after setMenuButton, because setPriorities passes over a menu that does not exist yet.
  setPriorities(dialogPriority, menuPriority);
  setKeypadEnabled(true);
  return true;
}

void PopupLayer::setMenuButton(pc::Menu* menu) {
  // The old menu leaves with its buttons, and the new one keeps its own touch priority until
  // setPriorities is called again.
  if (menuButton_) menuButton_->removeFromParent();
  menuButton_ = menu;
  if (menu) addChild(menu, 50);
}

void PopupLayer::setPriorities(int dialog, int menu) {
  setTouchEnabled(true, dialog, true);
  if (menuButton_) menuButton_->setTouchPriority(menu);
}

void PopupLayer::onEnter() {
  Layer::onEnter();
  pc::log("popup on onEnter.");
  // A dialog taken off and added again enters a second time; the flag keeps build from adding its
  // children twice.
  if (built_) return;
  built_ = true;
  build();
}

void PopupLayer::onExit() {
  pc::log("popup on exit.");
  Layer::onExit();
}

void PopupLayer::keyBack() {
  pc::log("Android- KeyBackClicked!");
  backPressed();
}

void PopupLayer::keyMenu() { pc::log("Android- keyMenuClicked!"); }

pc::Vec2 PopupLayer::centre() {
  const pc::Size win = pc::Director::shared().winSize();
  return {win.width / 2, win.height / 2};
}

void PopupLayer::addBackdrop(const std::string& panel, int panelTag) {
  UIUtil::addDialogBackdrop(this, -2);
  pc::Sprite* board = addPicture(panel, centre(), -1);
  if (panelTag >= 0) board->setTag(panelTag);
}

pc::Sprite* PopupLayer::addPicture(const std::string& path, pc::Vec2 at, int zOrder) {
  pc::Sprite* sprite = pc::Sprite::create(path);
  sprite->setPosition(at);
  addChild(sprite, zOrder);
  return sprite;
}

pc::MenuItemSprite* PopupLayer::addButton(const std::string& path, pc::Vec2 at, int tag) {
  // Normal and pressed looks need a sprite each, since createMenuItemSpriteBySprite tints the
  // second; one shared sprite would show the tint at rest.
  pc::MenuItemSprite* button = UIUtil::sharedUIUtil()->createMenuItemSpriteBySprite(
      pc::Sprite::create(path), pc::Sprite::create(path),
      [this](pc::Ref* sender) { touchDownAction(sender); });
  button->setPosition(at);
  button->setTag(tag);
  menuButton_->addChild(button);
  return button;
}

pc::Slider* PopupLayer::addVolumeSlider(int tag, pc::Vec2 at) {
  pc::Slider* slider =
      pc::Slider::create("UI/PauseUI/pause_progress_1.png", "UI/PauseUI/pause_progress_2.png",
                         "UI/PauseUI/pause_progress_3.png");
  slider->setRange(0, 100);
  UserData* user = UserData::sharedUserData();
  slider->setValue(static_cast<float>(tag == kMusicSlider ? user->GetMusicValue() : user->GetSoundValue()));
  // Set after the start value, which is already stored.
  slider->setValueChangedCallback([this](pc::Slider* sender) { slidelCallback(sender); });
  // A fixed priority: setPriorities moves the layer and its menu but leaves sliders at -602.
  slider->setTouchPriority(kSliderPriority);
  slider->setPosition(at);
  slider->setTag(tag);
  addChild(slider, 10);
  return slider;
}

void PopupLayer::slidelCallback(pc::Ref* sender) {
  if (auto* slider = dynamic_cast<pc::Slider*>(sender)) applyVolume(slider);
}

// The stored setting loses its fraction while the engine keeps it: 72.6 stores 72 but plays at
// 0.726, and a slider built later starts from the stored number.
void PopupLayer::applyVolume(pc::Slider* slider) {
  const float value = slider->value();
  UserData* user = UserData::sharedUserData();
  if (slider->tag() == kMusicSlider) {
    user->SetMusicValue(static_cast<int>(value));
    pc::Audio::shared().setMusicVolume(value / 100);
  } else if (slider->tag() == kSoundSlider) {
    user->SetSoundValue(static_cast<int>(value));
    pc::Audio::shared().setEffectsVolume(value / 100);
  }
}

pc::Sprite* PopupLayer::addLevelBadge(int numberTag) {
  // Measured from the window centre: in a 720 by 1280 window the badge sits at (140, 1045).
  pc::Sprite* badge = addPicture("UI/PauseUI/pause_level_type.png", centre() + pc::Vec2{-220, 405}, 10);
  const pc::Vec2 middle{badge->contentSize().width / 2, badge->contentSize().height / 2};
  const std::string icon =
      "UI/LevelStartUI/level_icon1_" + std::to_string(LevelManager::getInstance()->GetLevelType()) + ".png";
  pc::Sprite* objective = pc::Sprite::create(icon);
  objective->setPosition(middle);
  badge->addChild(objective);
  pc::LabelAtlas* number = pc::LabelAtlas::create(std::to_string(UserData::sharedUserData()->selectedLevel),
                                                  "UI/main_num_1.png", 26, 36, '0');
  number->setScale(0.8f);
  number->setPosition(middle);
  badge->addChild(number, 1, numberTag);
  return badge;
}
