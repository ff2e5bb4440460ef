/*
 * Builds the start dialog with its boost row and turns each button press, told apart by tag, into
 * a purchase, a mark, a start or a close. Three static flags hold the player's choice: init clears
 * them, tapIcon, buy and updateSync change them, and intoTouchDownAction passes them to
 * startLevel. cancelOrSelectProp changes the icon's mark and, for a boost not owned, the stored
 * coins and count, but leaves the flag to its caller. At some levels create also puts a guide on
 * the map, which hands its own choice back through updateSync.
 */
#include "map/LevelPropStartLayer.h"

#include <cstdio>
#include <string>

#include "app/UIUtil.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelPropGuideLayer.h"
#include "map/LevelScene.h"
#include "map/LevelStartParts.h"

using namespace level_start;

bool LevelPropStartLayer::s_skillSuper = false;
bool LevelPropStartLayer::s_skillLife = false;
bool LevelPropStartLayer::s_skillColor = false;

namespace {
constexpr int kCoinZ = 11;
// The map adds this dialog at 99, so 100 keeps the guide above it although the guide is added
// first.
constexpr int kGuideZ = 100;
}  // namespace

// addGuide runs only after init has succeeded, because the guide keeps a pointer to this dialog
// and later calls updateSync, which needs the finished row.
LevelPropStartLayer* LevelPropStartLayer::create(LevelScene* map) {
  LevelPropStartLayer* dialog = pc::makeAutoreleased<LevelPropStartLayer>(map);
  if (dialog) dialog->addGuide();
  return dialog;
}

bool LevelPropStartLayer::init(LevelScene* map) {
  if (!initDialog(map, kTouchPriority, kTouchPriority - 1)) return false;
  UserData* user = UserData::sharedUserData();
  const int level = user->selectedLevel;
  LevelManager* definition = LevelManager::getInstance();
  // The level's definition is loaded into the shared LevelManager first; the type icon and the
  // objective text below are read from it.
  definition->InitLveleData(level);
  auto press = [this](pc::Ref* sender) { touchDownAction(sender); };

  UIUtil::addDialogBackdrop(this);
  addSprite(this, "UI/big_panel.png", centre());
  addSprite(this, "UI/PauseUI/pause_level_type.png", at(-220, 405));
  char typeIcon[64];
  std::snprintf(typeIcon, sizeof typeIcon, "UI/LevelStartUI/level_icon1_%d.png", definition->GetLevelType());
  addSprite(this, typeIcon, at(-220, 405));
  pc::LabelAtlas* number = pc::LabelAtlas::create(std::to_string(level), "UI/main_num_1.png", 26, 36, '0');
  number->setPosition(at(-220, 405));
  number->setScale(0.8f);
  addChild(number);
  // The title and the objective, as in the plain start dialog, fitted above the boost row.
  addLevelTitle(this, centre(), level, 395, kLevelNumberTag);
  addStars(this, centre(), level, -400, 200, 290);
  addText(this, objectiveText(*definition), at(0, 150), {460, 40}, pc::TextAlign::Center);
  addBestScore(this, centre(), level, 75);

  // Boost n sits in slot n - 1. A slot can be without an icon, so code that uses one tests it
  // first.
  row_ = boost_row::build(this, getMenuButton(), centre(), level, user->GetUnlockLevel(), press);
  // The flags are static and outlive the dialog; without this reset the choice made in an earlier
  // dialog would carry over to this level while its icons start unmarked.
  s_skillSuper = s_skillLife = s_skillColor = false;

  pulseForever(
      addButton(getMenuButton(), "UI/LevelStartUI/level_btn_start.png", at(0, -350), kStartTag, press));
  addButton(getMenuButton(), "UI/close_btn.png", at(250, 390), kCloseTag, press);
  return true;
}

// Returns a reference, so callers write the flag through it. Any number other than 1 or 2 selects
// the third flag; callers pass 1 to 3.
bool& LevelPropStartLayer::flagOf(int boost) {
  return boost == 1 ? s_skillSuper : boost == 2 ? s_skillLife : s_skillColor;
}

void LevelPropStartLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* button = dynamic_cast<pc::Node*>(sender);
  if (!button || isLeaving()) return;
  const int tag = button->tag();
  if (tag == kCloseTag) {
    // Leaving is set before the close is queued, so a press that comes before the removal stops at
    // the isLeaving() test above. Start does not set it here, because startLevel can refuse and
    // the dialog then stays in use.
    beginLeaving();
    button->runAction(pc::act::sequence({pc::act::call([this] { returnTouchDownAction(); })}));
  } else if (tag == kStartTag) {
    button->runAction(pc::act::sequence({pc::act::call([this] { intoTouchDownAction(); })}));
  } else if (tag > boost_row::kIconTag && tag <= boost_row::kIconTag + 3) {
    // The tag's offset is the boost number: icon tag 102 gives boost 2, which is row_[1].
    tapIcon(tag - boost_row::kIconTag);
  } else if (tag > boost_row::kBuyTag && tag <= boost_row::kBuyTag + 3) {
    buy(tag - boost_row::kBuyTag);
  }
}

void LevelPropStartLayer::tapIcon(int boost) {
  pc::Node* icon = row_[boost - 1].icon;
  if (!icon) return;
  bool& flag = flagOf(boost);
  // The flag's present value tells cancelOrSelectProp which way to go, and it flips only on
  // success. When the coins are short the flag stays false, matching the icon that was not marked.
  if (cancelOrSelectProp(icon, flag)) flag = !flag;
}

// A purchase always leaves the boost marked. With none owned the purchase goes through the
// marking step, which may buy one itself: the coins and count read before it are the ones
// stored after, so the boost is paid once.
void LevelPropStartLayer::buy(int boost) {
  boost_row::Slot& slot = row_[boost - 1];
  LevelScene* map = getLevelScene();
  UserData* user = UserData::sharedUserData();
  const int gold = user->GetUserGold(), owned = user->GetPropNum(boost), price = boost_row::price(boost);
  if (!slot.icon || !map) return;
  if (gold < price) {
    map->menuAddGold(nullptr);
    return;
  }
  // With 200 coins, a price of 70 and none owned, this call stores 130 coins and a count of 1, and
  // the two lines below store the same 130 and 1 again. Using freshly read values there would
  // charge 70 twice.
  if (owned == 0) tapIcon(boost);
  user->SetUserGold(gold - price);
  user->SetPropNum(boost, owned + 1);
  map->updateGold();
  updatePropNum(boost);
  goldFly(centreIn(slot.icon, this));
  // Reached unmarked when the boost was already owned, say 2 before and 3 now: the count is at
  // least 1, so this marks the icon without another purchase.
  if (!flagOf(boost) && cancelOrSelectProp(slot.icon, false)) flagOf(boost) = true;
}

// The icon must come from the boost row, since its tag yields the boost number. Unmarking gives no
// coins back: a boost bought while marking stays owned.
bool LevelPropStartLayer::cancelOrSelectProp(pc::Node* icon, bool selected) {
  if (selected) {
    boost_row::unmark(icon);
    return true;
  }
  const int boost = icon->tag() - boost_row::kIconTag;
  UserData* user = UserData::sharedUserData();
  if (user->GetPropNum(boost) < 1) {
    const int gold = user->GetUserGold(), price = boost_row::price(boost);
    LevelScene* map = getLevelScene();
    // Tested before anything is stored, so a refused purchase leaves coins, count and mark as they
    // were.
    if (gold < price) {
      if (map) map->menuAddGold(nullptr);
      return false;
    }
    // The new coins are stored before map->updateGold() below, which reads them back for the map's
    // label.
    user->SetUserGold(gold - price);
    user->SetPropNum(boost, 1);
    goldFly(centreIn(icon, this));
    updatePropNum(boost);
    if (map) map->updateGold();
  }
  boost_row::mark(icon);
  return true;
}

void LevelPropStartLayer::updatePropNum(int boost) {
  boost_row::showCount(dynamic_cast<pc::LabelAtlas*>(childByTag(boost_row::kCountTag + boost)), boost);
}

// Called by the guide as it hands over. The flags are copied outright, so the icons are marked
// through cancelOrSelectProp directly; going through tapIcon would see a set flag and unmark the
// icon instead. At level 19, for example, the guide gives two of boost 2 and passes false, true,
// false: only row_[1] is marked, and nothing is bought because the count is already above zero.
void LevelPropStartLayer::updateSync(bool super, bool life, bool color) {
  s_skillSuper = super;
  s_skillLife = life;
  s_skillColor = color;
  pc::log("%d,%d,%d", super, life, color);
  const bool chosen[] = {super, life, color};
  for (int boost = 1; boost <= 3; ++boost)
    if (chosen[boost - 1] && row_[boost - 1].icon && row_[boost - 1].allowed)
      cancelOrSelectProp(row_[boost - 1].icon, false);
  // The guide may have given boosts since this row was built: every count shown is read again.
  for (int boost = 1; boost <= 3; ++boost) updatePropNum(boost);
}

void LevelPropStartLayer::goldFly(pc::Vec2 target) {
  UIUtil::sharedUIUtil()->playSound(56);
  flyCoins(this, coinButtonPosition(getLevelScene(), this), target, kCoinZ);
}

// Creating the guide has effects at once: its init gives the gift and, except at level 12, records
// the level as done. A later dialog for level 13, 19 or 24 therefore stops at the GetLevelUnProp
// test and gives nothing more.
void LevelPropStartLayer::addGuide() {
  UserData* user = UserData::sharedUserData();
  const int level = user->selectedLevel;
  const bool guided = level == 12 || level == 13 || level == 19 || level == 24;
  LevelScene* map = getLevelScene();
  if (!guided || user->GetLevelUnProp(level) != 0 || !map) return;
  map->addChild(LevelPropGuideLayer::create(map, this), kGuideZ);
}

// Runs from the queued action, so the flags are read at that moment and not when the button was
// pressed.
void LevelPropStartLayer::intoTouchDownAction() { startLevel(s_skillSuper, s_skillLife, s_skillColor); }

void LevelPropStartLayer::returnTouchDownAction() {
  removeFromParent();
  enableLivesShopMenu();
}
