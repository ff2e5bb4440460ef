#include "map/MapDialog.h"

#include "engine/core/Director.h"
#include "engine/ui/Menu.h"
#include "map/BuyLivesLayer.h"
#include "map/LevelScene.h"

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
  scheduleOnce("back", kBackDelay, [this](float) { backAction(); });
}

bool MapDialog::beginLeaving() {
  if (leaving_) return false;
  leaving_ = true;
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
