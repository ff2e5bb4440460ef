/*
 * Shows one picture over the map, with a menu item as large as the window catching the taps. Taps
 * and Back meet in playTouchDownAction(), whose flag lets a single removal be queued.
 */
#include "map/StarLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

namespace act = pc::act;

StarLayer* StarLayer::create() { return pc::makeAutoreleased<StarLayer>(); }

bool StarLayer::init() {
  if (!pc::Layer::init()) return false;
  const pc::Size win = pc::Director::shared().winSize();
  pc::MenuItem* cover = pc::MenuItem::create([this](pc::Ref* sender) { touchDownAction(sender); });
  cover->setContentSize(win);
  cover->setPosition(win.width / 2, win.height / 2);
  menuButton_ = pc::Menu::create();
  menuButton_->setPosition(0, 0);
  // One below the layer's own -600, so the menu is offered a touch before the layer swallows it.
  menuButton_->setTouchPriority(-601);
  menuButton_->addChild(cover, 0, 1);
  addChild(menuButton_);
  pc::Sprite* panel = pc::Sprite::create("UI/LevelUI/star_panel.png");
  panel->setAnchorPoint({0, 0});
  panel->setPosition(45, 220);
  addChild(panel);
  setPosition(0, 0);
  setTouchEnabled(true, -600, true);
  setKeypadEnabled(true);
  return true;
}

void StarLayer::touchDownAction(pc::Ref*) {
  pc::log("aa");
  playTouchDownAction();
}

void StarLayer::playTouchDownAction() {
  if (closing_) return;
  closing_ = true;
  // Even with no delay the removal is left to the action, so the menu item still exists when its
  // callback returns.
  runAction(act::sequence({act::delay(0), act::removeSelf()}));
}
