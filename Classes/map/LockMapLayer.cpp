#include "map/LockMapLayer.h"

#include <cstdio>

#include "app/UIUtil.h"
#include "data/LevelData.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/NineSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"

namespace act = pc::act;

LockMapLayer* LockMapLayer::create(LevelScene* map) { return pc::makeAutoreleased<LockMapLayer>(map); }

int LockMapLayer::lockedArea() {
  const int frontier = UserData::sharedUserData()->GetUnlockLevel() + 1;
  const int page = LevelData::SharedLevelData()->GetUserLevelDataByID(frontier).page;
  return (page + 2) / 3;
}

bool LockMapLayer::init(LevelScene* map) {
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
  panel->setContentSize({650, 770});
  at(panel, 0, 0);
  at(pc::Sprite::create("UI/light_mask.png"), 0, 50)->setScale(3);
  at(pc::Sprite::create("UI/UnlockUI/map_unlock_panel.png"), 0, 50);
  char text[32];
  std::snprintf(text, sizeof text, "%d:%d", UserData::sharedUserData()->GetCountStar(),
                LevelData::SharedLevelData()->GetWorldsDataByID(lockedArea() + 1).needStars);
  at(pc::LabelAtlas::create(text, "UI/UnlockUI/star_font.png", 30, 48, '0'), 50, 75);

  UIUtil* ui = UIUtil::sharedUIUtil();
  pc::MenuItemSprite* close = ui->createMenuItemSpriteBySprite(pc::Sprite::create("UI/close_btn.png"),
                                                               pc::Sprite::create("UI/close_btn.png"), this,
                                                               &LockMapLayer::touchDownAction);
  close->setPosition(centre + pc::Vec2{220, 300});
  pc::MenuItemSprite* skip = ui->createMenuItemSpriteBySprite(pc::Sprite::create("UI/UnlockUI/skip_btn.png"),
                                                              pc::Sprite::create("UI/UnlockUI/skip_btn.png"),
                                                              this, &LockMapLayer::touchDownAction);
  skip->setPosition(centre + pc::Vec2{skip->contentSize().width / 2, -200});
  skipButton_ = skip;
  menuButton_ = pc::Menu::create();
  menuButton_->setPosition(0, 0);
  menuButton_->setTouchPriority(-401);
  menuButton_->addChild(close, 0, kTagClose);
  menuButton_->addChild(skip, 0, kTagSkip);
  addChild(menuButton_, 10);
  setTouchEnabled(true, -400, true);
  setKeypadEnabled(true);
  return true;
}

void LockMapLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* node = dynamic_cast<pc::Node*>(sender);
  if (!node || closing_) return;
  if (node->tag() == kTagClose) returnTouchDownAction();
  if (node->tag() == kTagSkip) skipTouchDownAction();
}

void LockMapLayer::returnTouchDownAction() {
  closing_ = true;
  removeFromParent();
}

void LockMapLayer::keyBack() {
  if (closing_) return;
  closing_ = true;
  runAction(act::sequence({act::delay(0.5f), act::removeSelf()}));
}

void LockMapLayer::skipTouchDownAction() {
  if (closing_) return;
  UserData* user = UserData::sharedUserData();
  if (user->GetUserGold() <= kPrice - 1) {
    if (levelScene_) levelScene_->menuAddGold(nullptr);
    return;
  }
  // Paid: no second charge while the dialog waits to close.
  closing_ = true;
  menuButton_->setEnabled(false);
  if (levelScene_) {
    if (pc::Node* menu = levelScene_->childByTag(LevelScene::kTagTopMenu)) {
      if (pc::Node* goldButton = menu->childByTag(LevelScene::kTagGoldButton)) {
        const pc::Vec2 from = convertToNodeSpace(goldButton->convertToWorldSpace(
            {goldButton->contentSize().width / 2, goldButton->contentSize().height / 2}));
        for (int i = 0; i < 3; ++i) {
          pc::Sprite* coin = pc::Sprite::create("UI/BuyUI/gold_icon.png");
          coin->setPosition(from);
          addChild(coin, 20);
          coin->runAction(act::sequence(
              {act::delay(i * 0.2f), act::moveTo(0.4f, skipButton_->position()), act::removeSelf()}));
        }
      }
    }
  }
  user->SetUserGold(user->GetUserGold() - kPrice);
  if (levelScene_) levelScene_->updateGold();
  user->SetUnlockMap(lockedArea());
  user->SetUnlockLevel(user->GetUnlockLevel() + 1);
  user->SetMaxLevelAnniValue(user->GetMaxLevelAnniValue() + 1);
  LevelScene::s_selectLevelId = user->GetUnlockLevel() + 1;
  runAction(act::sequence({act::delay(0.8f), act::call([this] { skip2TouchDownAction(); })}));
}

void LockMapLayer::skip2TouchDownAction() {
  if (levelScene_) levelScene_->updateUnlockMap();
  removeFromParent();
}
