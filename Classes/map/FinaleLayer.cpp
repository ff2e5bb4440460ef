#include "map/FinaleLayer.h"

#include "app/UIUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/LabelTrueType.h"
#include "map/LevelStartParts.h"

using namespace level_start;

FinaleLayer* FinaleLayer::create(LevelScene* map) { return pc::makeAutoreleased<FinaleLayer>(map); }

bool FinaleLayer::init(LevelScene* map) {
  if (!initDialog(map, kTouchPriority, kTouchPriority - 1)) return false;
  UIUtil::addDialogBackdrop(this);
  addSprite(this, "UI/panel.png", centre());
  addSprite(this, "UI/PauseUI/pet_1.png", at(-150, 150));
  addSprite(this, "UI/PauseUI/pet_2.png", at(150, 150));
  addText(this, kTitle, at(0, 20), {430, 40}, pc::TextAlign::Center);
  addText(this, kText, at(0, -60), {430, 100}, pc::TextAlign::Center);
  addButton(getMenuButton(), "UI/close_btn.png", at(230, 270), kCloseTag,
            [this](pc::Ref* sender) { touchDownAction(sender); });
  return true;
}

void FinaleLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* button = dynamic_cast<pc::Node*>(sender);
  if (!button || button->tag() != kCloseTag || !beginLeaving()) return;
  button->runAction(pc::act::sequence({pc::act::call([this] { returnTouchDownAction(); })}));
}

void FinaleLayer::returnTouchDownAction() { removeFromParent(); }
