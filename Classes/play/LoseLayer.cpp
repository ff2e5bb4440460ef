#include "play/LoseLayer.h"

#include "app/UIUtil.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ColorLayer.h"
#include "map/BuyGoldLayer.h"
#include "map/LevelScene.h"
#include "play/GameScene.h"

bool LoseLayer::init(GameScene* scene) {
  gameScene = scene;
  return initPopup(-2000, -2001);
}

void LoseLayer::build() {
  UIUtil::sharedUIUtil()->playSound(52);
  addChild(pc::ColorLayer::create({0, 0, 0, 150}), -1);
  // Moves are sold only for a board they let the player play on: after a loss on a board with no
  // chain and no repair, extra moves would be paid for and could never be used.
  if (!gameScene || gameScene->movesWouldHelp()) {
    addPicture("UI/PauseUI/main_font_continue.png", centre() + pc::Vec2{0, 250});
    addButton("UI/PauseUI/main_btn_line3.png", centre() + pc::Vec2{0, 100}, 1);
  }
  addButton("UI/PauseUI/main_btn_over.png", centre() + pc::Vec2{0, -50}, 2);
}

void LoseLayer::touchDownAction(pc::Ref* sender) {
  auto* button = static_cast<pc::Node*>(sender);
  if (button->tag() == 1) buyMovesTouchDownAction(button);
  if (button->tag() == 2) restartTouchDownAction();
}

void LoseLayer::buyMovesTouchDownAction(pc::Node* button) {
  UserData* user = UserData::sharedUserData();
  UIUtil* ui = UIUtil::sharedUIUtil();
  if (user->GetUserGold() >= kMovesPrice) {
    ui->playSound(49);
    user->SetUserGold(user->GetUserGold() - kMovesPrice);
    pc::RefPtr<LoseLayer> keep(this);
    // The moves fly from the button while it is still on screen, then the dialog goes.
    if (gameScene) gameScene->AddLife(button);
    removeFromParent();
    return;
  }
  ui->playSound(47);
  BuyGoldLayer* shop = BuyGoldLayer::create(nullptr);
  shop->setPriorityVal(kShopMenuPriority);
  pc::Node* host = gameScene ? static_cast<pc::Node*>(gameScene) : parent();
  if (host) host->addChild(shop, kShopZOrder);
}

void LoseLayer::restartTouchDownAction() {
  UIUtil::sharedUIUtil()->playSound(47);
  pc::RefPtr<LoseLayer> keep(this);
  removeFromParent();
  pc::Director::shared().replaceScene(
      LevelScene::scene(UserData::sharedUserData()->selectedLevel, true, false));
}
