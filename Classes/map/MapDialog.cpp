/*
 * Gives the dialogs over the map their set-up, their ways of leaving and their common pictures.
 * initDialog() has to run first, since it stores the map and the menu that startLevel() and the
 * subclasses' buttons use. One flag, set through beginLeaving(), is shared by Back and the start
 * of a level, so whichever comes first wins.
 */
#include "map/MapDialog.h"

#include "app/UIUtil.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/render/NineSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/BuyLivesLayer.h"
#include "map/LevelScene.h"
#include "map/LevelStart2Layer.h"
#include "map/LevelStartParts.h"

bool MapDialog::initDialog(LevelScene* map, int touchPriority, int menuPriority) {
  if (!pc::Layer::init()) return false;
  setLevelScene(map);
  pc::Menu* menu = pc::Menu::create();
  menu->setPosition(0, 0);
  menu->setTouchPriority(menuPriority);
  setMenuButton(menu);
  addChild(menu, kMenuZ);
  setTouchEnabled(true, touchPriority, true);
  setKeypadEnabled(true);
  return true;
}

void MapDialog::setMenuButton(pc::Menu* menu) { menu_ = menu; }

void MapDialog::keyBack() {
  if (!beginLeaving()) return;
  // The flag is set at the press, not when the timer fires, so a start asked for during the wait
  // is refused.
  scheduleOnce("back", kBackDelay, [this](float) { backAction(); });
}

bool MapDialog::beginLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  return true;
}

bool MapDialog::startLevel(bool super, bool life, bool color) {
  LevelScene* map = levelScene_;
  // The flag is only read here: the path without lives returns with the dialog still open, and it
  // must stay able to start or close later.
  if (!map || isLeaving()) return false;
  if (UserData::sharedUserData()->GetUserLives() <= 0) {
    map->menuAddLives(nullptr);
    return false;
  }
  beginLeaving();
  // The removal may release the last reference to this dialog, so from here on only the local map
  // and the parameters are used, no member.
  removeFromParent();
  map->addChild(LevelStart2Layer::create(map, super, life, color), LevelStart2Layer::kMapZ);
  return true;
}

void MapDialog::enableLivesShopMenu() {
  BuyLivesLayer* shop = levelScene_ ? levelScene_->getBuyLivesLayer() : nullptr;
  if (pc::Menu* menu = shop ? shop->getMenuButton() : nullptr) menu->setEnabled(true);
}

pc::Vec2 MapDialog::centre() const {
  const pc::Size size = pc::Director::shared().winSize();
  return {size.width / 2, size.height / 2};
}

pc::Vec2 MapDialog::at(float dx, float dy) const { return centre() + pc::Vec2{dx, dy}; }

void MapDialog::addLitPanel(float width) {
  UIUtil::addDialogBackdrop(this);
  pc::NineSprite* panel = pc::NineSprite::create("UI/tensile_panel.png");
  panel->setContentSize({width, 770});
  panel->setPosition(centre());
  addChild(panel);
  level_start::addSprite(this, "UI/light_mask.png", at(0, 50))->setScale(3);
}

void MapDialog::addTitle(const std::string& path) {
  level_start::addSprite(this, "UI/UnlockUI/un_title_bottom.png", at(0, 280));
  level_start::addSprite(this, path, at(0, 300));
}
