/*
 * Shows the star count a shut area asks for and sells a way past it. A press goes through
 * touchDownAction to closing or to the paid skip. The skip takes the coins, moves the player's
 * progress on by one level and then waits for the coins to land, after which skip2TouchDownAction
 * tells the map and removes the dialog. The charge and the progress are written before that wait,
 * not after it.
 */
#include "map/LockMapLayer.h"

#include <cstdio>

#include "app/UIUtil.h"
#include "data/LevelData.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/render/LabelAtlas.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"
#include "map/LevelStartParts.h"

namespace act = pc::act;

namespace {
constexpr int kCoinZ = 20;
}

LockMapLayer* LockMapLayer::create(LevelScene* map) { return pc::makeAutoreleased<LockMapLayer>(map); }

// Each area spans three pages: pages 1 to 3 give (page + 2) / 3 = 1, and page 4 gives 6 / 3 = 2.
int LockMapLayer::lockedArea() {
  const int frontier = UserData::sharedUserData()->GetUnlockLevel() + 1;
  const int page = LevelData::SharedLevelData()->GetUserLevelDataByID(frontier).page;
  return (page + 2) / 3;
}

bool LockMapLayer::init(LevelScene* map) {
  if (!initDialog(map, -400, -401)) return false;
  addLitPanel(650);
  level_start::addSprite(this, "UI/UnlockUI/map_unlock_panel.png", at(0, 50));
  // Reads as held:needed, for example 35:40. The need comes from the area after the locked one,
  // hence the + 1.
  char text[32];
  std::snprintf(text, sizeof text, "%d:%d", UserData::sharedUserData()->GetCountStar(),
                LevelData::SharedLevelData()->GetWorldsDataByID(lockedArea() + 1).needStars);
  pc::LabelAtlas* stars = pc::LabelAtlas::create(text, "UI/UnlockUI/star_font.png", 30, 48, '0');
  stars->setPosition(at(50, 75));
  addChild(stars);

  auto press = [this](pc::Ref* sender) { touchDownAction(sender); };
  level_start::addButton(getMenuButton(), "UI/close_btn.png", at(220, 300), kTagClose, press);
  pc::MenuItemSprite* skip =
      level_start::addButton(getMenuButton(), "UI/UnlockUI/skip_btn.png", {}, kTagSkip, press);
  // Moved right by half its own width, which can be read only once the button exists.
  skip->setPosition(at(skip->contentSize().width / 2, -200));
  skipButton_ = skip;
  return true;
}

void LockMapLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* node = dynamic_cast<pc::Node*>(sender);
  if (!node || isLeaving()) return;
  if (node->tag() == kTagClose) returnTouchDownAction();
  if (node->tag() == kTagSkip) skipTouchDownAction();
}

void LockMapLayer::returnTouchDownAction() {
  beginLeaving();
  removeFromParent();
}

void LockMapLayer::skipTouchDownAction() {
  if (isLeaving()) return;
  UserData* user = UserData::sharedUserData();
  // Exactly 70 coins are enough; with 69 the shop opens and the dialog stays usable, as
  // beginLeaving has not been called yet.
  if (user->GetUserGold() <= kPrice - 1) {
    if (LevelScene* levelScene = getLevelScene()) levelScene->menuAddGold(nullptr);
    return;
  }
  // Paid: no second charge while the dialog waits to close.
  beginLeaving();
  getMenuButton()->setEnabled(false);
  LevelScene* levelScene = getLevelScene();
  pc::Node* menu = levelScene ? levelScene->childByTag(LevelScene::kTagTopMenu) : nullptr;
  if (pc::Node* goldButton = menu ? menu->childByTag(LevelScene::kTagGoldButton) : nullptr)
    level_start::flyCoins(this, level_start::centreIn(goldButton, this), skipButton_->position(), kCoinZ);
  user->SetUserGold(user->GetUserGold() - kPrice);
  if (levelScene) levelScene->updateGold();
  // Must come before SetUnlockLevel: lockedArea() works from the unlock level, and raising that
  // first could move it on to the next area.
  user->SetUnlockMap(lockedArea());
  user->SetUnlockLevel(user->GetUnlockLevel() + 1);
  user->SetMaxLevelAnniValue(user->GetMaxLevelAnniValue() + 1);
  // Uses the raised value: an unlock level of 20 becomes 21, and level 22 is selected.
  LevelScene::s_selectLevelId = user->GetUnlockLevel() + 1;
  // The 0.8 s match flyCoins, whose third coin arrives after 0.4 + 0.4 s.
  runAction(act::sequence({act::delay(0.8f), act::call([this] { skip2TouchDownAction(); })}));
}

// The map is told first, while the dialog is still attached; without a map the dialog just goes.
void LockMapLayer::skip2TouchDownAction() {
  if (LevelScene* levelScene = getLevelScene()) levelScene->updateUnlockMap();
  removeFromParent();
}
