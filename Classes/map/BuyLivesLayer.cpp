/*
 * Sells a refill to five lives for coins, and shows either the countdown to the next life or a
 * text saying that lives are full. A purchase checks lives and coins, writes the new values
 * through UserData, refreshes the map's displays and closes the shop a second later. With too few
 * coins it asks the map to open the coin shop instead, and notifications hide and show this layer
 * around that shop. The flags bought_ and closed_ let one instance sell once and close once.
 * updateTime draws the state at the moment of the call and starts no timer of its own.
 */
#include "map/BuyLivesLayer.h"

#include "app/UIUtil.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"

namespace act = pc::act;

namespace {
constexpr pc::Color3B kGrey{200, 200, 200};
}

BuyLivesLayer* BuyLivesLayer::create(LevelScene* map) { return pc::makeAutoreleased<BuyLivesLayer>(map); }

bool BuyLivesLayer::init(LevelScene* map) {
  if (!pc::Layer::init()) return false;
  levelScene_ = map;
  const pc::Size win = pc::Director::shared().winSize();
  const pc::Vec2 centre{win.width / 2, win.height / 2};
  // Places a node relative to the screen centre and returns it, so that a tag can be set in the
  // same statement.
  auto at = [&](pc::Node* node, float dx, float dy, int z = 0) {
    node->setPosition(centre + pc::Vec2{dx, dy});
    addChild(node, z);
    return node;
  };
  UIUtil::addDialogBackdrop(this);
  at(pc::Sprite::create("UI/panel.png"), 0, 0);
  pc::Sprite* strip = pc::Sprite::create("UI/BuyUI/buy_strip_2.png");
  const float stripHeight = strip->contentSize().height;
  // Raised by half its height, the strip rests its lower edge on the centre line. With a strip 100
  // high it sits at +50, and the title and the close button at +160.
  at(strip, 0, stripHeight / 2);
  at(pc::Sprite::create("UI/BuyUI/buy_icon_lives.png"), 0, stripHeight / 2);
  at(pc::Sprite::create("UI/BuyUI/buy_font_lives.png"), 0, stripHeight + 60);
  at(pc::Sprite::create("UI/BuyUI/buy_font_life.png"), -165, -210)->setTag(kTagNextLifeWord);
  pc::LabelAtlas* countdown = pc::LabelAtlas::create("00:00", "UI/TopUI/live_num_time.png", 40, 54, '0');
  at(countdown, -100, -270)->setTag(kTagCountdown);
  pc::LabelTrueType* full =
      pc::LabelTrueType::create(kFullText, "fonts/VAG Rounded LT Pro Thin.ttf", 30, {330, 110},
                                pc::TextAlign::Center, pc::VerticalAlign::Center);
  full->setColor({210, 105, 30});
  at(full, -105, -245)->setTag(kTagFull);
  at(pc::Sprite::create("UI/BuyUI/buy_chicken.png"), 150, -250);

  UIUtil* ui = UIUtil::sharedUIUtil();
  pc::MenuItemSprite* close = ui->createMenuItemSpriteBySprite(pc::Sprite::create("UI/close_btn.png"),
                                                               pc::Sprite::create("UI/close_btn.png"), this,
                                                               &BuyLivesLayer::touchDownAction);
  close->setPosition(centre + pc::Vec2{230, stripHeight + 60});
  pc::MenuItemSprite* buy = ui->createMenuItemSpriteBySprite(pc::Sprite::create("UI/BuyUI/buy_btn_lives.png"),
                                                             pc::Sprite::create("UI/BuyUI/buy_btn_lives.png"),
                                                             this, &BuyLivesLayer::touchDownAction);
  buy->setPosition(centre + pc::Vec2{0, -100});
  buyButton_ = buy;
  menuButton_ = pc::Menu::create();
  menuButton_->setPosition(0, 0);
  menuButton_->setTouchPriority(-503);
  menuButton_->addChild(close, 0, kTagClose);
  menuButton_->addChild(buy, 0, kTagBuy);
  addChild(menuButton_, 10);

  setTouchEnabled(true, -501, true);
  setKeypadEnabled(true);
  // Comes last because updateTime finds the labels by tag and may repaint buyButton_, so all of
  // them must exist by now.
  updateTime();
  return true;
}

void BuyLivesLayer::onEnter() {
  pc::Layer::onEnter();
  pc::NotificationCenter& centre = pc::NotificationCenter::shared();
  // Registered on entering and removed by the same names in onExit; a name added here needs its
  // removal there, since the handlers capture this.
  centre.addObserver(this, "notify_open_goldLayer", [this](pc::Ref* o) { hide(o); });
  centre.addObserver(this, "notify_close_goldLayer", [this](pc::Ref* o) { show(o); });
}

void BuyLivesLayer::onExit() {
  pc::NotificationCenter& centre = pc::NotificationCenter::shared();
  centre.removeObserver(this, "notify_open_goldLayer");
  centre.removeObserver(this, "notify_close_goldLayer");
  pc::Layer::onExit();
}

// Hidden under the coin shop, the shop takes no touches either (its layer and menu go quiet).
void BuyLivesLayer::hide(pc::Ref*) {
  setVisible(false);
  setTouchEnabled(false);
}

void BuyLivesLayer::show(pc::Ref*) {
  setVisible(true);
  // A shop already closed must not start taking touches again when the coin shop goes away.
  if (!closed_) setTouchEnabled(true);
}

void BuyLivesLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* node = dynamic_cast<pc::Node*>(sender);
  if (!node) return;
  if (node->tag() == kTagClose) returnTouchDownAction();
  if (node->tag() == kTagBuy) buyTouchDownAction();
}

void BuyLivesLayer::buyTouchDownAction() {
  UserData* user = UserData::sharedUserData();
  // Five lives are full, so a player with 4 can still buy and gains one. bought_ stops a second
  // press from charging again during the second before the shop closes.
  if (closed_ || bought_ || user->GetUserLives() > 4) return;
  // Exactly kPrice coins are enough. When short, bought_ stays false, so the player can get coins
  // and press again; without a map the press does nothing more.
  if (user->GetUserGold() <= kPrice - 1) {
    if (levelScene_) levelScene_->menuAddGold(nullptr);
    return;
  }
  bought_ = true;
  // Three coins fly from the map's coin button to the buy button.
  if (levelScene_) {
    // A missing menu or coin button costs only the animation; the purchase below goes ahead either
    // way.
    if (pc::Node* menu = levelScene_->childByTag(LevelScene::kTagTopMenu)) {
      if (pc::Node* goldButton = menu->childByTag(LevelScene::kTagGoldButton)) {
        // The coin button belongs to the map's menu, so its middle is taken to world coordinates
        // and then into this layer's, where the coins are added.
        const pc::Vec2 from = convertToNodeSpace(goldButton->convertToWorldSpace(
            {goldButton->contentSize().width / 2, goldButton->contentSize().height / 2}));
        const pc::Vec2 to = buyButton_->position();
        for (int i = 0; i < 3; ++i) {
          pc::Sprite* coin = pc::Sprite::create("UI/BuyUI/gold_icon.png");
          coin->setPosition(from);
          addChild(coin, 20);
          // The coins start at 0, 0.2 and 0.4 s and fly for 0.4 s each, so the last lands at 0.8
          // s, before the layer closes at 1.0 s.
          coin->runAction(act::sequence({act::delay(i * 0.2f), act::moveTo(0.4f, to), act::removeSelf()}));
        }
      }
    }
  }
  UIUtil::sharedUIUtil()->playSound(49);
  user->SetUserGold(user->GetUserGold() - kPrice);
  // The next life is counted from this time, so the refill starts the lives clock afresh.
  user->SetLastUseLifeTime(pc::wallClock().seconds);
  user->SetUserLives(5);
  if (levelScene_) {
    levelScene_->updateLivesNum(5);
    levelScene_->updateGold();
  }
  runAction(act::sequence({act::delay(1.0f), act::call([this] { returnTouchDownAction(); })}));
}

void BuyLivesLayer::returnTouchDownAction() {
  // The close button can be pressed during the second after a purchase; this check keeps the
  // notification from being posted twice.
  if (closed_) return;
  closed_ = true;
  pc::NotificationCenter::shared().post("notify_close_livesLayer");
  // The map's pointer is cleared only if it still refers to this shop, so another instance stored
  // there is left alone.
  if (levelScene_ && levelScene_->getBuyLivesLayer() == this) levelScene_->setBuyLivesLayer(nullptr);
  // Kept as the last step, since it may free the layer and no member may be touched afterwards.
  removeFromParent();
}

void BuyLivesLayer::updateTime() {
  auto* countdown = dynamic_cast<pc::LabelAtlas*>(childByTag(kTagCountdown));
  UserData* user = UserData::sharedUserData();
  // Full lives have no next life to wait for: the shop says they are full instead.
  const bool full = user->GetUserLives() >= 5;
  for (int tag : {kTagCountdown, kTagNextLifeWord})
    if (pc::Node* node = childByTag(tag)) node->setVisible(!full);
  if (pc::Node* fullText = childByTag(kTagFull)) fullText->setVisible(full);
  if (full) {
    if (countdown) countdown->setString("00:00");
    // Only the picture turns grey: the button still takes presses, and buyTouchDownAction turns
    // them down by its own check of the lives.
    if (auto* item = dynamic_cast<pc::MenuItemSprite*>(buyButton_)) {
      pc::Sprite* grey = pc::Sprite::create("UI/BuyUI/buy_btn_lives.png");
      grey->setColor(kGrey);
      item->setNormalImage(grey);
    }
    return;
  }
  if (countdown) countdown->setString(countdownText(user->GetLastUseLifeTime(), pc::wallClock().seconds));
}
