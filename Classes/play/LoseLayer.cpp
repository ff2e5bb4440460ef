#include "play/LoseLayer.h"

#include <cstdio>

#include "app/UIUtil.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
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
    addLine("", 3)->setTag(kTagCoins);
    showCoins();
  }
  // Give up sits lower than it did, to make room for the coins between the two buttons.
  addButton("UI/PauseUI/main_btn_over.png", centre() + pc::Vec2{0, -95}, 2);
  addLine(kGiveUpText, -195);
}

void LoseLayer::onEnter() {
  PopupLayer::onEnter();
  pc::NotificationCenter::shared().addObserver(this, "GoldValueChanged", [this](pc::Ref*) { showCoins(); });
}

void LoseLayer::onExit() {
  pc::NotificationCenter::shared().removeObserver(this, "GoldValueChanged");
  PopupLayer::onExit();
}

// A line of the dialogs' brown text on a light plate (the pets below would show through a bare
// text), dy above the centre.
pc::LabelTrueType* LoseLayer::addLine(const std::string& text, float dy) {
  pc::NineSprite* plate = pc::NineSprite::create("UI/tensile_panel.png");
  plate->setContentSize({560, 52});
  plate->setPosition(centre() + pc::Vec2{0, dy});
  addChild(plate, 4);
  pc::LabelTrueType* line = pc::LabelTrueType::create(text, "fonts/VAG Rounded LT Pro Thin.ttf", 28);
  line->setColor({210, 105, 30});
  line->setPosition(centre() + pc::Vec2{0, dy});
  addChild(line, 5);
  return line;
}

void LoseLayer::showCoins() {
  char text[48];
  std::snprintf(text, sizeof text, kCoinsText, UserData::sharedUserData()->GetUserGold());
  if (auto* coins = dynamic_cast<pc::LabelTrueType*>(childByTag(kTagCoins))) coins->setString(text);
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
