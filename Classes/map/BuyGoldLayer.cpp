/*
 * Shows the coin packs, starts a purchase for the chosen row and celebrates when coins arrive. A
 * press sets busy and waits for a short timer, which then sends it by tag to closing or buying.
 * The result of a purchase comes back separately, as a notification that leads to purchaseSucc,
 * which shows the coins but does not credit them. The levelScene pointer selects the mode: a map
 * is told when the shop goes away, while without one the shop draws its own coin button. Closing
 * by button or by Back ends in close, guarded by closing_.
 */
#include "map/BuyGoldLayer.h"

#include <cstdio>
#include <string>

#include "app/OpJni.h"
#include "app/UIUtil.h"
#include "data/BuyGoldData.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelBitmapFont.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"

namespace {

constexpr int kRows = 5;
constexpr float kActionDelay = 0.1f;
constexpr float kBackCloseDelay = 0.5f;
constexpr const char* kCoinDigits = "UI/TopUI/buy_num.png";  // 22 x 34 glyphs from '0'

std::string text(const char* pattern, int value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

pc::LabelAtlas* coinNumber(int coins) {
  return pc::LabelAtlas::create(text("%d", coins), kCoinDigits, 22, 34, '0');
}

}  // namespace

bool BuyGoldLayer::init(LevelScene* scene) {
  // build tests levelScene to decide on the shop's own coin button, so the pointer has to be in
  // place before the popup is built.
  levelScene = scene;
  return initPopup(-501, -503);
}

void BuyGoldLayer::setPriorityVal(int p) { setPriorities(p + 1, p); }

void BuyGoldLayer::build() {
  observe();
  addBackdrop("UI/big_panel.png", kTagPanel);
  // The shade dims the backdrop, between it and the panel.
  pc::ColorLayer* shade = pc::ColorLayer::create({0, 0, 0, 0});
  addChild(shade, -2);
  for (int row = 0; row < kRows; ++row) addPackRow(row);
  addPicture("UI/BuyUI/buy_font_gold.png", centre() + pc::Vec2{0, 385}, 5);
  addButton("UI/close_btn.png", centre() + pc::Vec2{250, 390}, kTagClose);
  if (!levelScene) initTopGold();
  // The shade was created with alpha 0, so the dimming comes in over half a second, up to 150 of
  // 255.
  shade->runAction(pc::act::fadeTo(0.5f, 150));
}

// Row 0 at the top: the strip, the pack's picture with its coins, the price and the buy button,
// and a badge with the pack's bonus when it has one.
void BuyGoldLayer::addPackRow(int row) {
  // Pack ids and icon pictures count from 1 while rows count from 0, so row 0 shows pack 1.
  const BuyGold pack = BuyGoldData::SharedBuyGoldData()->GetBuyGoldByID(row + 1);
  const pc::Vec2 c = centre();
  pc::Sprite* strip = pc::Sprite::create("UI/BuyUI/buy_strip_1.png");
  // Row 2 is the middle one, 30 below the centre, and the others step by the strip's height plus
  // 10. With a strip 100 high, row 0 lies at +190, row 2 at -30 and row 4 at -250.
  const float y = c.y + (strip->contentSize().height + 10) * static_cast<float>(2 - row) - 30;
  strip->setPosition(c.x, y);
  addChild(strip, 1);
  addButton("UI/BuyUI/buy_btn_gold.png", {c.x + 190, y}, kTagFirstBuy + row);
  addPicture(text("UI/BuyUI/buy_icon_%d.png", row + 1), {c.x - 160, y}, 2);

  pc::LabelAtlas* coins = coinNumber(pack.coins);
  coins->setPosition(c.x - 150, y - 10);
  addChild(coins, 3);
  pc::LabelBitmapFont* price = pc::LabelBitmapFont::create("$ " + pack.priceText, "UI/BuyUI/buy_font.fnt");
  price->setPosition(c.x + 20, y);
  // Prices shrink down the list, from scale 1.5 in row 0 to 1.1 in row 4.
  price->setScale(1 + 0.1f * static_cast<float>(kRows - row));
  addChild(price, 3);
  if (pack.bonus > 0) {
    pc::Sprite* badge = addPicture("UI/BuyUI/buy_discount.png", {c.x - 262, y + 35}, 4);
    // The atlas starts at '0', and ':' and ';' follow '9' in ASCII, so they draw the two glyphs
    // after the digits. A bonus of 20 becomes ":20;".
    pc::LabelAtlas* bonus =
        pc::LabelAtlas::create(text(":%d;", pack.bonus), "UI/BuyUI/buy_num_discount.png", 17, 24, '0');
    bonus->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
    badge->addChild(bonus);
  }
}

// Without a map above it the shop shows the player's coins itself, in the top-right corner.
void BuyGoldLayer::initTopGold() {
  pc::Sprite* normal = pc::Sprite::create("UI/TopUI/level_btn_buy_gold.png");
  pc::MenuItemSprite* button = UIUtil::sharedUIUtil()->createMenuItemSpriteBySprite(
      normal, pc::Sprite::create("UI/TopUI/level_btn_buy_gold.png"), [this](pc::Ref*) {
        // This button calls close directly instead of going through touchDownAction, so neither
        // busy nor the action delay applies to it.
        UIUtil::sharedUIUtil()->playSound(47);
        close();
      });
  const pc::Size win = pc::Director::shared().winSize();
  const pc::Size size = button->contentSize();
  button->setPosition(win.width - 20 - size.width / 2, win.height - 20 - size.height / 2);
  button->setTag(kTagOwnCoinButton);
  getMenuButton()->addChild(button);
  ownCoins_ = coinNumber(UserData::sharedUserData()->GetUserGold());
  ownCoins_->setScale(0.9f);
  ownCoins_->setPosition(coinLabelPosition(size));
  button->addChild(ownCoins_, 5);
}

void BuyGoldLayer::observe() {
  pc::NotificationCenter& center = pc::NotificationCenter::shared();
  center.addObserver(this, "PurchaseSucc", [this](pc::Ref* object) {
    // A notification whose object is not a PurchaseAmount is ignored.
    if (auto* amount = dynamic_cast<PurchaseAmount*>(object)) purchaseSucc(amount->coins());
  });
  center.addObserver(this, "notify_open_livesLayer", [this](pc::Ref* object) { hide(object); });
  center.addObserver(this, "notify_close_livesLayer", [this](pc::Ref* object) { show(object); });
}

void BuyGoldLayer::onExit() {
  // The observers capture this, so they must be gone before the shop can be destroyed.
  pc::NotificationCenter::shared().removeAllObservers(this);
  PopupLayer::onExit();
}

// --- buttons ---

void BuyGoldLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  // The click sounds even when the press is then dropped because an earlier one is still pending.
  if (busy) return;
  busy = true;
  // The tag is read now and copied into the timer, which therefore needs no pointer to the sender
  // later.
  const int tag = static_cast<pc::Node*>(sender)->tag();
  scheduleOnce("action", kActionDelay, [this, tag](float) {
    if (tag == kTagClose) {
      returnTouchDownAction();
    } else if (tag >= kTagFirstBuy && tag < kTagFirstBuy + kRows) {
      // Tags 101 to 105 map to rows 0 to 4: tag 103 buys row 2. The close branch above leaves busy
      // set, so no further press is taken while the shop goes away.
      buyTouchDownAction(tag - kTagFirstBuy);
    } else {
      busy = false;
    }
  });
}

void BuyGoldLayer::returnTouchDownAction() { close(); }

void BuyGoldLayer::buyTouchDownAction(int row) {
  pc::log("%d", row);
  // The row indexes skuIdArr directly, so the product ids must stand in the same order as the
  // packs shown by addPackRow, or the player would be charged for a different pack.
  OpJni::callLaunchPurchaseFlow(skuIdArr[static_cast<std::size_t>(row)]);
  busy = false;  // nothing more until the store answers, if it ever does
}

// The shop stays as it is for half a second, then closes. Hidden under the lives shop it leaves
// the press to that shop, which closes and shows this one again.
void BuyGoldLayer::backPressed() {
  if (closing_ || !isVisible()) return;
  closing_ = true;
  scheduleOnce("back", kBackCloseDelay, [this](float) {
    // Cleared just before the call, because close returns at once while closing_ is set.
    closing_ = false;
    close();
  });
}

void BuyGoldLayer::close() {
  if (closing_) return;
  closing_ = true;
  // Leaving the parent may drop the last reference to the shop, and levelScene is still read after
  // that; this reference keeps the object alive until the method returns.
  pc::RefPtr<BuyGoldLayer> keep(this);
  pc::NotificationCenter::shared().post("notify_close_goldLayer");
  removeFromParent();
  // Clears the map's pointer, which would otherwise dangle once the shop is freed.
  if (levelScene) levelScene->setBuyGoldLayer(nullptr);
}

// --- the celebration ---

void BuyGoldLayer::purchaseSucc(int amount) {
  pc::log("amount = %d", amount);
  // Shows the stored total, not the total plus amount, so the coins have to be credited before the
  // notification is posted.
  if (ownCoins_) ownCoins_->setString(text("%d", UserData::sharedUserData()->GetUserGold()));
  const pc::Director& director = pc::Director::shared();
  const pc::Vec2 origin = director.visibleOrigin();
  const pc::Size visible = director.visibleSize();
  const pc::Vec2 c{origin.x + visible.width / 2, origin.y + visible.height / 2};

  pc::LabelAtlas* coins = coinNumber(amount);
  coins->setScale(1.5f);  // it rises over the rows' own numbers
  coins->setPosition(c + pc::Vec2{0, -10});
  pc::Sprite* coin = pc::Sprite::create("UI/BuyUI/gold_icon.png");
  coin->setScale(1.2f);
  coin->setPosition(c + pc::Vec2{0, 50});
  // The number and the coin run the same sequence, so they move together: 0.5 s fading in, 0.2 s
  // still, 0.5 s rising by 50 and 0.3 s still, then both remove themselves after 1.5 s.
  for (pc::Node* node : {static_cast<pc::Node*>(coins), static_cast<pc::Node*>(coin)}) {
    node->setOpacity(0);
    addChild(node, 100);
    node->runAction(
        pc::act::sequence({pc::act::fadeIn(0.5f), pc::act::delay(0.2f), pc::act::moveBy(0.5f, {0, 50}),
                           pc::act::delay(0.3f), pc::act::removeSelf()}));
  }
  // If the particle file yields no system, the celebration goes on without the shower. A finished
  // shower removes itself, so repeated purchases do not pile up nodes.
  if (pc::ParticleSystem* shower = pc::ParticleSystem::create("UI/BuyUI/gold.plist")) {
    shower->setPosition(c.x, origin.y + visible.height - 200);
    shower->setPositionType(pc::ParticleSystem::PositionType::Relative);
    shower->setBlendAdditive(false);
    shower->setAutoRemoveOnFinish(true);
    addChild(shower, 900);
  }
  UIUtil::sharedUIUtil()->playSound(58);
}
