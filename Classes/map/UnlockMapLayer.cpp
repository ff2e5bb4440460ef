/*
 * Builds the new-area popup from the shared dialog parts and, when its button is pressed, closes
 * it and lets the map carry on. Back takes the base class's route instead and ends in
 * backAction().
 */
#include "map/UnlockMapLayer.h"

#include "app/UIUtil.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"
#include "map/LevelStartParts.h"
#include "map/MapSprites.h"

using namespace level_start;

UnlockMapLayer* UnlockMapLayer::create(LevelScene* map) { return pc::makeAutoreleased<UnlockMapLayer>(map); }

bool UnlockMapLayer::init(LevelScene* map) {
  if (!initDialog(map, -1001, -1003)) return false;
  addLitPanel(530);
  addTitle("UI/UnlockUI/un_title_ares.png");
  addSprite(this, "UI/UnlockUI/unlock_light.png", at(0, 50));
  pc::Node* gate = mapSprite("UI/LevelUI/level_big_unlock.png");
  gate->setPosition(at(0, 50));
  addChild(gate);
  const float gateHalf = gate->contentSize().width / 2;
  pc::Sprite* left = addSprite(this, "UI/PauseUI/pet_1.png", {});
  // The pets are placed from the gate's width: a gate 200 wide puts their centres 160 to either
  // side. Half the height is added here, so this pet's lower edge stays 30 above the centre
  // whatever its picture's height.
  left->setPosition(at(-gateHalf - 60, 30 + left->contentSize().height / 2));
  pc::Sprite* right = addSprite(this, "UI/PauseUI/pet_2.png", {});
  right->setPosition(at(gateHalf + 60, 70 - right->contentSize().height / 2));
  addText(this, "All that effort paid off! There's a new area waiting for you!", at(0, -175), {430, 100},
          pc::TextAlign::Center);
  addButton(getMenuButton(), "UI/UnlockUI/unlock_btn_go.png", at(0, -290), kTagGo,
            [this](pc::Ref* sender) { touchDownAction(sender); });
  return true;
}

void UnlockMapLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* node = dynamic_cast<pc::Node*>(sender);
  if (node && node->tag() == kTagGo) returnTouchDownAction();
}

void UnlockMapLayer::returnTouchDownAction() {
  if (!beginLeaving()) return;
  // The removal may drop the last reference, yet getLevelScene() reads a member afterwards; keep
  // holds the layer until the function ends.
  pc::RefPtr<UnlockMapLayer> keep(this);
  removeFromParent();
  if (LevelScene* map = getLevelScene()) map->flyNextLevel();
}
