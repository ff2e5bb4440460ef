#include "map/LevelPropGuideLayer.h"

#include "app/UIUtil.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelScene.h"
#include "map/LevelStartParts.h"

using namespace level_start;

bool LevelPropGuideLayer::s_skillSuper = false;
bool LevelPropGuideLayer::s_skillLife = false;
bool LevelPropGuideLayer::s_skillColor = false;

namespace {

constexpr int kSpotlightZ = 100;
constexpr int kSparkZ = 101;
constexpr int kSpeechZ = 1000;
constexpr int kFingerZ = 1001;
constexpr int kCoinZ = 1002;
constexpr int kCoinGiftLevel = 12;  // the guide that gives coins; the others give boosts

constexpr const char* kFreeBoostsText = "You have 2 free boosts! Tap the boost icon if you want to use it.";
constexpr const char* kFreeCoinsText = "Here's 70 free coins! Tap on the purchase button to buy this boost.";
constexpr const char* kStartWithBoostText = "Now start the game with 2 Super Pet!";

// The boost a guide hands out at levels 13, 19 and 24.
int giftBoost(int level) { return level == 19 ? 2 : level == 24 ? 3 : 1; }

// The finger nudges towards the control and back, three times.
void wiggle(pc::Node* finger) {
  finger->stopAllActions();
  finger->runAction(pc::act::sequence({
      pc::act::delay(0.3f),
      pc::act::repeat(pc::act::sequence({pc::act::moveBy(0.2f, {-15, 15}), pc::act::moveBy(0.2f, {15, -15})}),
                      3),
  }));
}

}  // namespace

LevelPropGuideLayer* LevelPropGuideLayer::create(LevelScene* map, LevelPropStartLayer* boostDialog) {
  return pc::makeAutoreleased<LevelPropGuideLayer>(map, boostDialog);
}

bool LevelPropGuideLayer::init(LevelScene* map, LevelPropStartLayer* boostDialog) {
  if (!initDialog(map, kTouchPriority, kTouchPriority - 1)) return false;
  setLevelPropStartLayer(boostDialog);
  UserData* user = UserData::sharedUserData();
  level_ = user->selectedLevel;
  LevelManager::getInstance()->InitLveleData(level_);

  addSpeech(level_);
  giveGift(level_);
  row_ = boost_row::build(this, getMenuButton(), centre(), level_, user->GetUnlockLevel(),
                          [this](pc::Ref* sender) { touchDownAction(sender); });
  for (const boost_row::Slot& slot : row_) {
    if (!slot.icon) continue;
    slot.icon->setEnabled(false);
    slot.buy->setEnabled(false);
  }
  enableGuidedControls(level_);
  if (level_ != kCoinGiftLevel) user->SetLevelUnProp(level_);

  start_ = addButton(getMenuButton(), "UI/LevelStartUI/level_btn_start.png", at(0, -350), kStartTag,
                     [this](pc::Ref* sender) { touchDownAction(sender); });
  start_->setEnabled(false);
  s_skillSuper = s_skillLife = s_skillColor = false;
  return true;
}

bool& LevelPropGuideLayer::flagOf(int boost) {
  return boost == 1 ? s_skillSuper : boost == 2 ? s_skillLife : s_skillColor;
}

// The pet speaks from a plate at the top of the dialog.
void LevelPropGuideLayer::addSpeech(int level) {
  pc::NineSprite* plate = pc::NineSprite::create("UI/tensile_panel.png");
  plate->setContentSize({570, 160});
  plate->setAnchorPoint({0.5f, 0.5f});
  plate->setPosition(at(0, 300));
  addChild(plate, kSpeechZ);
  addSprite(this, "UI/LevelStartUI/pet.png", at(-280, 230), kSpeechZ)->setScale(0.7f);
  text_ = addText(this, level == kCoinGiftLevel ? kFreeCoinsText : kFreeBoostsText, at(0, 300), {430, 76},
                  pc::TextAlign::Center, kTextBrown, kSpeechZ);
  text_->setTag(kTextTag);
}

// Level 12: 70 temporary coins fly from the pet to the map's coins, and the purchase the guide
// leads to starts from no super pet owned, however often the guide is shown. Levels 13, 19 and
// 24: two of the level's boost.
void LevelPropGuideLayer::giveGift(int level) {
  UserData* user = UserData::sharedUserData();
  if (level != kCoinGiftLevel) {
    const int boost = giftBoost(level);
    user->SetPropNum(boost, user->GetPropNum(boost) + 2);
    return;
  }
  user->SetTempGold(kGiftCoins);
  user->SetPropNum(1, 0);
  flyCoins(this, at(-280, 230), coinButtonPosition(getLevelScene(), this), kCoinZ);
  scheduleOnce("gift", 0.8f, [this](float) { updageGold(); });
}

void LevelPropGuideLayer::enableGuidedControls(int level) {
  const boost_row::Slot& slot = row_[giftBoost(level) - 1];
  if (!slot.icon) return;
  slot.icon->setEnabled(true);
  if (level == kCoinGiftLevel) {
    slot.buy->setEnabled(true);
    addSpotlight(slot.buy);
    pointAt(slot.buy);
  } else {
    addSpotlight(slot.icon);
    flySparksTo(slot.icon);
  }
}

// The screen darkens but for a soft hole over `control`.
void LevelPropGuideLayer::addSpotlight(pc::Node* control) {
  const pc::Size window = pc::Director::shared().winSize();
  pc::Sprite* hole = pc::Sprite::create("UI/light_mask.png");
  hole->setTag(kSpotTag);
  spotlight_ = pc::ClippingNode::create(hole);
  spotlight_->setInverted(true);
  spotlight_->setAlphaThreshold(0.05f);
  pc::Sprite* dark = addSprite(spotlight_, "UI/light_mask_bottom.png", {window.width / 2, window.height / 2});
  const pc::Size size = dark->contentSize();
  if (size.width > 0 && size.height > 0)
    dark->setScale(window.width / size.width, window.height / size.height);
  addChild(spotlight_, kSpotlightZ, kSpotlightTag);
  moveSpot(control);
}

void LevelPropGuideLayer::moveSpot(pc::Node* control) {
  pc::Node* hole = spotlight_->stencil();
  const pc::Size holeSize = hole->contentSize(), controlSize = control->contentSize();
  // An oval a little larger than the control, so nothing around it shows through.
  if (holeSize.width > 0 && holeSize.height > 0)
    hole->setScale(controlSize.width * 1.3f / holeSize.width, controlSize.height * 1.5f / holeSize.height);
  hole->setPosition(centreIn(control, this));
}

// The finger's tip (its top-left corner) on the control.
void LevelPropGuideLayer::pointAt(pc::Node* control) {
  auto* finger = dynamic_cast<pc::Sprite*>(childByTag(kFingerTag));
  if (!finger) {
    finger = addSprite(this, "UI/UnlockUI/finger.png", {}, kFingerZ, kFingerTag);
    finger->setAnchorPoint({0, 1});
  }
  finger->setPosition(centreIn(control, this));
  wiggle(finger);
}

// Two sparks grow at the top left and dart to the control.
void LevelPropGuideLayer::flySparksTo(pc::Node* control) {
  const pc::Vec2 from = convertToNodeSpace({100, 900}), to = centreIn(control, this);
  for (float wait : {0.1f, 0.3f}) {
    pc::Sprite* spark = addSprite(this, "eff/shock.png", from, kSparkZ);
    spark->setVisible(false);
    spark->runAction(pc::act::sequence({
        pc::act::delay(wait),
        pc::act::callWithNode([](pc::Node* node) { node->setScale(0); }),
        pc::act::show(),
        pc::act::scaleTo(0.3f, 1),
        pc::act::moveTo(0.2f, to),
        pc::act::removeSelf(),
    }));
  }
}

void LevelPropGuideLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* button = dynamic_cast<pc::Node*>(sender);
  if (!button || isLeaving()) return;
  const int tag = button->tag();
  if (tag == kStartTag) {
    intoTouchDownAction();
  } else if (tag > boost_row::kIconTag && tag <= boost_row::kIconTag + 3) {
    tapIcon(tag - boost_row::kIconTag);
  } else if (tag > boost_row::kBuyTag && tag <= boost_row::kBuyTag + 3) {
    buy(tag - boost_row::kBuyTag);
  }
}

void LevelPropGuideLayer::tapIcon(int boost) {
  if (pc::Node* icon = row_[boost - 1].icon) cancelOrSelectProp(icon, flagOf(boost));
}

// The guide pays with the temporary coins only.
void LevelPropGuideLayer::buy(int boost) {
  UserData* user = UserData::sharedUserData();
  const int price = boost_row::price(boost);
  pc::log("gold:%d,needgold:%d", user->GetUserGold(), price);
  pc::Node* icon = row_[boost - 1].icon;
  if (!icon) return;
  if (user->GetTempGold() < price) {
    if (LevelScene* map = getLevelScene()) map->menuAddGold(nullptr);
    return;
  }
  user->SetTempGold(user->GetTempGold() - price);
  user->SetPropNum(boost, user->GetPropNum(boost) + 1);
  updageGold();
  updatePropNum(boost);
  goldFly(centreIn(icon, this));
  if (!flagOf(boost)) cancelOrSelectProp(icon, false);
}

// The guide's choice follows the icon at once, so the boost dialog below is handed the choice
// just made.
bool LevelPropGuideLayer::cancelOrSelectProp(pc::Node* icon, bool selected) {
  const int boost = icon->tag() - boost_row::kIconTag;
  UserData* user = UserData::sharedUserData();
  if (selected) {
    boost_row::unmark(icon);
  } else {
    if (level_ == kCoinGiftLevel) text_->setString(kStartWithBoostText);
    if (user->GetPropNum(boost) < 1) {
      const int price = boost_row::price(boost);
      if (user->GetTempGold() < price) {
        if (LevelScene* map = getLevelScene()) map->menuAddGold(nullptr);
        return false;
      }
      user->SetTempGold(user->GetTempGold() - price);
      user->SetPropNum(boost, 1);
      goldFly(centreIn(icon, this));
      updatePropNum(boost);
      updageGold();
    }
    boost_row::mark(icon);
  }
  flagOf(boost) = !selected;

  if (user->GetLevelUnProp(level_) != 0) {
    handOver();
    return true;
  }
  // Level 12: the purchase is made; only the start button is left to press.
  const boost_row::Slot& slot = row_[boost - 1];
  slot.icon->setEnabled(false);
  slot.buy->setEnabled(false);
  start_->setEnabled(true);
  if (spotlight_) moveSpot(start_);
  pointAt(start_);
  return true;
}

void LevelPropGuideLayer::handOver() {
  if (!beginLeaving()) return;
  if (boostDialog_) boostDialog_->updateSync(s_skillSuper, s_skillLife, s_skillColor);
  removeFromParent();
}

void LevelPropGuideLayer::updatePropNum(int boost) {
  boost_row::showCount(dynamic_cast<pc::LabelAtlas*>(childByTag(boost_row::kCountTag + boost)), boost);
}

void LevelPropGuideLayer::goldFly(pc::Vec2 target) {
  UIUtil::sharedUIUtil()->playSound(56);
  flyCoins(this, coinButtonPosition(getLevelScene(), this), target, kCoinZ);
}

void LevelPropGuideLayer::intoTouchDownAction() {
  pc::RefPtr<LevelPropGuideLayer> keep(this);  // through its own removal below
  // Leaving for the level, the guide keeps what is left of the gift for the player (see onExit).
  startingLevel_ = true;
  if (!startLevel(s_skillSuper, s_skillLife, s_skillColor)) {
    startingLevel_ = false;
    return;
  }
  if (level_ == kCoinGiftLevel) {
    // The guide has done its work: what is left of the gift is the player's to keep, as the
    // coin label has shown it.
    UserData* user = UserData::sharedUserData();
    user->SetLevelUnProp(kCoinGiftLevel);
    user->SetUserGold(user->GetUserGold() + user->GetTempGold());
    user->SetTempGold(0);
  }
}

void LevelPropGuideLayer::returnTouchDownAction() { removeFromParent(); }

void LevelPropGuideLayer::updageGold() {
  if (LevelScene* map = getLevelScene()) map->updateGold();
}

// Leaving the map by itself (not with the whole map) the guide leaves the coin label right. Left
// before its level starts, the gift is not kept (the next visit gives it again), so the label
// never shows coins that nothing can spend.
void LevelPropGuideLayer::onExit() {
  if (level_ == kCoinGiftLevel && !startingLevel_) UserData::sharedUserData()->SetTempGold(0);
  LevelScene* map = getLevelScene();
  if (map && map->isRunning()) map->updateGold();
  MapDialog::onExit();
}
