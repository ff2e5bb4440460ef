/*
 * Builds a congratulation dialog on the map and closes it in two steps: the button's callback,
 * touchDownAction, checks the press and queues an action, and that action calls
 * returnTouchDownAction, which removes the dialog.
 */
#include "map/FinaleLayer.h"

#include <cmath>
#include <cstdio>

#include "app/UIUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/Sprite.h"
#include "map/LevelStartParts.h"

using namespace level_start;

FinaleLayer* FinaleLayer::create(LevelScene* map) { return pc::makeAutoreleased<FinaleLayer>(map); }

bool FinaleLayer::init(LevelScene* map) {
  if (!initDialog(map, kTouchPriority, kTouchPriority - 1)) return false;
  UIUtil::addDialogBackdrop(this);
  addSprite(this, "UI/panel.png", centre());
  // The three stars of a level won in full, over the words, and two pets cheering below them.
  for (int i = 1; i <= 3; ++i) {
    char star[48];
    std::snprintf(star, sizeof star, "UI/LevelStartUI/level_star%d_1.png", i);
    // The middle star stands highest: i = 1, 2, 3 gives x = -150, 0, 150 and y = 110, 150, 110.
    addSprite(this, star, at(-300 + 150.0f * i, 150 - std::abs(80 - 40.0f * i)))->setScale(0.8f);
  }
  addText(this, kTitle, at(0, 10), {460, 50}, pc::TextAlign::Center)->setFontSize(40);
  addText(this, kText, at(0, -80), {480, 100}, pc::TextAlign::Center);
  addSprite(this, "UI/PauseUI/pet_1.png", at(-130, -230));
  addSprite(this, "UI/PauseUI/pet_2.png", at(130, -230));
  addButton(getMenuButton(), "UI/close_btn.png", at(230, 270), kCloseTag,
            [this](pc::Ref* sender) { touchDownAction(sender); });
  return true;
}

void FinaleLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* button = dynamic_cast<pc::Node*>(sender);
  // The order matters: beginLeaving() is reached only for the close button, so a press from
  // another sender cannot put the dialog into its leaving state.
  if (!button || button->tag() != kCloseTag || !beginLeaving()) return;
  button->runAction(pc::act::sequence({pc::act::call([this] { returnTouchDownAction(); })}));
}

void FinaleLayer::returnTouchDownAction() { removeFromParent(); }
