#include "map/UnlockMapLayer.h"

#include "app/UIUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"
#include "map/MapSprites.h"

namespace act = pc::act;

UnlockMapLayer* UnlockMapLayer::create(LevelScene* map) { return pc::makeAutoreleased<UnlockMapLayer>(map); }

bool UnlockMapLayer::init(LevelScene* map) {
  if (!pc::Layer::init()) return false;
  levelScene_ = map;
  const pc::Size win = pc::Director::shared().winSize();
  const pc::Vec2 centre{win.width / 2, win.height / 2};
  auto at = [&](pc::Node* node, float dx, float dy) {
    node->setPosition(centre + pc::Vec2{dx, dy});
    addChild(node);
    return node;
  };
  at(UIUtil::createDialogBackdrop(), 0, 0);
  pc::NineSprite* panel = pc::NineSprite::create("UI/tensile_panel.png");
  panel->setContentSize({530, 770});
  at(panel, 0, 0);
  at(pc::Sprite::create("UI/light_mask.png"), 0, 50)->setScale(3);
  at(pc::Sprite::create("UI/UnlockUI/un_title_bottom.png"), 0, 280);
  at(pc::Sprite::create("UI/UnlockUI/un_title_ares.png"), 0, 300);
  at(pc::Sprite::create("UI/UnlockUI/unlock_light.png"), 0, 50);
  pc::Node* gate = at(mapSprite("UI/LevelUI/level_big_unlock.png"), 0, 50);
  const float gateHalf = gate->contentSize().width / 2;
  pc::Sprite* left = pc::Sprite::create("UI/PauseUI/pet_1.png");
  at(left, -gateHalf - 60, 30 + left->contentSize().height / 2);
  pc::Sprite* right = pc::Sprite::create("UI/PauseUI/pet_2.png");
  at(right, gateHalf + 60, 70 - right->contentSize().height / 2);
  pc::LabelTrueType* text = pc::LabelTrueType::create(
      "All that effort paid off! There's a new area waiting for you!", "fonts/VAG Rounded LT Pro Thin.ttf",
      28, {430, 100}, pc::TextAlign::Center, pc::VerticalAlign::Center);
  text->setColor({210, 105, 30});
  at(text, 0, -175);

  pc::MenuItemSprite* go = UIUtil::sharedUIUtil()->createMenuItemSpriteBySprite(
      pc::Sprite::create("UI/UnlockUI/unlock_btn_go.png"),
      pc::Sprite::create("UI/UnlockUI/unlock_btn_go.png"), this, &UnlockMapLayer::touchDownAction);
  go->setPosition(centre + pc::Vec2{0, -290});
  menuButton_ = pc::Menu::create();
  menuButton_->setPosition(0, 0);
  menuButton_->setTouchPriority(-1003);
  menuButton_->addChild(go, 0, kTagGo);
  addChild(menuButton_, 10);
  setTouchEnabled(true, -1001, true);
  setKeypadEnabled(true);
  return true;
}

void UnlockMapLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* node = dynamic_cast<pc::Node*>(sender);
  if (node && node->tag() == kTagGo) returnTouchDownAction();
}

void UnlockMapLayer::returnTouchDownAction() {
  if (closing_) return;
  closing_ = true;
  pc::RefPtr<UnlockMapLayer> keep(this);
  removeFromParent();
  if (levelScene_) levelScene_->flyNextLevel();
}

void UnlockMapLayer::keyBack() {
  if (closing_) return;
  closing_ = true;
  runAction(act::sequence({act::delay(0.5f), act::removeSelf()}));
}
