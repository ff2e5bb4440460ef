/*
 * Announces the boost tied to the selected level, then opens the boost dialog on the map. init()
 * turns the level into a boost number, which picks both pictures. Continue and Back each pass
 * beginLeaving() before returnTouchDownAction(), so the next dialog opens once.
 */
#include "map/UnlockPropLayer.h"

#include <cstdio>
#include <string>

#include "app/UIUtil.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelScene.h"
#include "map/LevelStartParts.h"

using namespace level_start;

UnlockPropLayer* UnlockPropLayer::create(LevelScene* map) {
  return pc::makeAutoreleased<UnlockPropLayer>(map);
}

int UnlockPropLayer::boostIntroducedAt(int level) {
  switch (level) {
    case 12:
      return 1;
    case 19:
      return 2;
    case 24:
      return 3;
    default:
      return 0;
  }
}

bool UnlockPropLayer::init(LevelScene* map) {
  if (!initDialog(map, kTouchPriority, kTouchPriority - 2)) return false;
  const int level = UserData::sharedUserData()->selectedLevel;
  // Level 19 gives 2, so the pictures are prop_2.png and prop_name_2.png. Create the popup only
  // for a level where this is not 0.
  const int boost = boostIntroducedAt(level);
  pc::log("levelId:%d", level);
  pc::log("prop..:%d", boost);

  addLitPanel(530);
  addTitle("UI/UnlockUI/un_title_item.png");
  // The light behind the boost turns slowly while the popup is up.
  addSprite(this, "UI/UnlockUI/unlock_light.png", at(0, 100))
      ->runAction(pc::act::forever(pc::act::rotateBy(6, 360)));
  char path[64];
  std::snprintf(path, sizeof path, "UI/UnlockUI/prop_%d.png", boost);
  addSprite(this, path, at(0, 100));
  std::snprintf(path, sizeof path, "UI/UnlockUI/prop_name_%d.png", boost);
  addSprite(this, path, at(0, -50));
  addText(this, "Congratulations!", at(0, -135), {}, pc::TextAlign::Center);
  addText(this, "Unlocked a new boost!", at(0, -175), {}, pc::TextAlign::Center);
  addButton(getMenuButton(), "UI/UnlockUI/unlock_btn_continue.png", at(0, -290), kContinueTag,
            [this](pc::Ref* sender) { touchDownAction(sender); });
  return true;
}

void UnlockPropLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* button = dynamic_cast<pc::Node*>(sender);
  // beginLeaving() stands last because it sets the flag: a sender with another tag must not use up
  // the one chance to leave.
  if (button && button->tag() == kContinueTag && beginLeaving()) returnTouchDownAction();
}

void UnlockPropLayer::returnTouchDownAction() {
  // The map is read before the removal, which may destroy this layer. The flag is not checked
  // here, so a new caller has to go through beginLeaving() first.
  LevelScene* map = getLevelScene();
  removeFromParent();
  if (map) map->addChild(LevelPropStartLayer::create(map), kBoostDialogZ);
}
