// The map on return from a level: which unlock animation is due, the level unlock animation
// (the marker glides from the level just won to the next one, which opens) and the area unlock
// animation (the marker goes to the gate, the gate opens, the new-area popup appears).
//
// MAX_LEVEL_ANNI_VALUE names the next level whose animation is due; it grows by one each time
// the map plays or skips one. The pages an animation touches are kept (and built first when the
// view has moved away) until the animation has ended.
#include "app/UIUtil.h"
#include "data/LevelData.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/ParticleSystem.h"
#include "map/FinaleLayer.h"
#include "map/LevelScene.h"
#include "map/LevelScrollView.h"
#include "map/LockMapLayer.h"
#include "map/MapSprites.h"
#include "map/UnlockMapLayer.h"

namespace act = pc::act;

namespace {

int pageOf(int level) { return LevelData::SharedLevelData()->GetUserLevelDataByID(level).page; }

void burstAt(pc::Node* parent, pc::Vec2 where) {
  pc::ParticleSystem* stars = pc::ParticleSystem::create("UI/PauseUI/Stars.plist");
  if (!stars) return;
  stars->setPosition(where);
  stars->setAutoRemoveOnFinish(true);
  parent->addChild(stars, 1000);
}

}  // namespace

pc::Node* LevelScene::keepPage(int index) {
  if (index < 0 || index >= kPages) return nullptr;
  keptPages_.insert(index);
  if (!pageNode(index)) addBgByPage(index);
  return pageNode(index);
}

void LevelScene::releasePages() {
  keptPages_.clear();
  for (int a = 0; a < kPages; ++a)
    if ((a < curPage || a > curPage + 1) && pageNode(a)) removeBgByPage(a);
}

void LevelScene::placeMarkerAtLevel(int level) {
  if (youMarker) youMarker->setPosition(markerPosition(level));
}

void LevelScene::InitSelectLevel() {
  UserData* user = UserData::sharedUserData();
  const int selected = s_selectLevelId;
  const int frontier = user->GetUnlockLevel() + 1;
  const int due = user->GetMaxLevelAnniValue();
  pc::log("s:%d", selected);
  pc::log("unlockLevel:%d", frontier - 1);
  pc::log("s_selectLevelId:%d", selected);
  pc::log("maxLevelAnni:%d", due);
  if (selected < 1) return;
  if (selected > kLevels) {
    // Back from winning the last level: there is no level or area beyond it to open.
    if (FinaleLayer* finale = FinaleLayer::create(this)) addChild(finale, 99, kTagStartDialog);
    return;
  }
  if (due == selected && frontier == selected && frontier > 20 && frontier % 20 == 1) {
    const int need = LevelData::SharedLevelData()->GetWorldsDataByID(frontier / 20 + 1).needStars;
    if (user->GetCountStar() < need) return;
    user->SetMaxLevelAnniValue(due + 1);
    const int page = pageOf(selected);
    pc::Node* gatePage = keepPage(page - 2);
    keepPage(page - 1);
    if (!youMarker) return;
    setUnlockRunning(true);
    placeMarkerAtLevel(selected - 1);
    const pc::Size win = pc::Director::shared().winSize();
    const float s = mapScale();
    youMarker->runAction(act::sequence({act::delay(0.3f), act::call([this] { updateUnlockMap(); }),
                                        act::moveTo(0.7f, {win.width / 2, (page - 1) * 1280 * s + 70})}));
    if (gatePage)
      if (pc::Node* gate = gatePage->childByTag(kTagGateLock)) burstAt(gatePage, gate->position());
    UIUtil::sharedUIUtil()->playSound(51);
  } else if (due == selected && frontier == selected) {
    user->SetMaxLevelAnniValue(due + 1);
    flyNextLevel();
  } else {
    if (due == frontier) user->SetMaxLevelAnniValue(due + 1);  // the animation is skipped
    if (s_intoLevel) {
      pc::Node* chosen = pc::Node::create();
      chosen->setTag(selected);
      menuCallback1(chosen);
    }
  }
}

void LevelScene::flyNextLevel() {
  const int selected = s_selectLevelId;
  pc::Node* page = keepPage(pageOf(selected) - 1);
  if (!youMarker || !page) {
    setUnlockRunning(false);
    return;
  }
  setUnlockRunning(true);
  if (selected % 20 != 1) placeMarkerAtLevel(selected - 1);
  scrollView->setTouchEnabled(false);
  youMarker->runAction(act::sequence({act::delay(0.3f), act::call([this] { updateUnlockLevel(); }),
                                      act::moveTo(0.8f, markerPosition(selected)), act::delay(0.2f),
                                      act::call([this] { intoNextLevel(); })}));
  const UserLevelData row = LevelData::SharedLevelData()->GetUserLevelDataByID(selected);
  pc::Node* lock = page->childByTag(selected);
  burstAt(page, lock ? lock->position() : pc::Vec2{row.x + 80, 1160 - row.y});
  UIUtil::sharedUIUtil()->playSound(57);
}

void LevelScene::updateUnlockLevel() {
  const int selected = s_selectLevelId;
  pc::Node* page = keepPage(pageOf(selected) - 1);
  if (!page) return;
  pc::Node* menu = page->childByTag(kTagLevelMenu);
  pc::Node* lock = page->childByTag(selected);
  if (!menu || !lock) return;  // already open (the page was built after the level opened)
  const UserLevelData row = LevelData::SharedLevelData()->GetUserLevelDataByID(selected);
  const pc::Size size = lock->contentSize();
  addOpenButton(page, menu, row, {row.x + size.width / 2, 1240 - row.y - size.height / 2});
  lock->removeFromParent();
}

void LevelScene::intoNextLevel() {
  setUnlockRunning(false);
  pc::Node* chosen = pc::Node::create();
  chosen->setTag(s_selectLevelId);
  menuCallback1(chosen);
  scrollView->setTouchEnabled(true);
  releasePages();
}

void LevelScene::updateUnlockMap() {
  UserData* user = UserData::sharedUserData();
  if (s_selectLevelId == 0) s_selectLevelId = user->GetUnlockLevel() + 1;
  const int page = pageOf(s_selectLevelId);
  const int area = (page + 2) / 3;
  pc::Node* gatePage = keepPage(page - 2);
  keepPage(page - 1);
  if (!gatePage) return;
  // From the gate opening to the popup (and on through its marker flight) levels wait.
  setUnlockRunning(true);
  gatePage->removeChildByTag(kTagGatePlate);
  if (pc::Node* menu = gatePage->childByTag(kTagLevelMenu)) menu->removeChildByTag(kTagGateButton);
  pc::Node* lock = gatePage->childByTag(kTagGateLock);
  pc::Vec2 at;
  if (lock) {
    at = lock->position();
  } else {
    pc::Sprite* title = mapSprite("UI/LevelUI/map_title.png");
    at = {title->contentSize().width / 2,
          gatePage->contentSize().height - title->contentSize().height / 2 + 30};
  }
  pc::Sprite* gate = mapSprite("UI/LevelUI/level_big_unlock.png");
  gate->setPosition(at);
  gatePage->addChild(gate);
  pc::Sprite* plate = mapSprite("UI/LevelUI/map_tip_bottom.png");
  plate->setPosition(at - pc::Vec2{0, 130});
  gatePage->addChild(plate);
  if (user->GetUnlockMap(area - 1) == 1) {
    pc::Sprite* text = mapSprite("UI/UnlockUI/unlock_txt.png");
    text->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
    plate->addChild(text);
  } else {
    addGateStars(plate, area);
  }
  if (lock) lock->removeFromParent();
  runAction(act::sequence({act::delay(0.7f), act::call([this] { intoUnlockMapLayer(); })}));
}

void LevelScene::intoLockMapLayer(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  if (LockMapLayer* dialog = LockMapLayer::create(this)) addChild(dialog, 99);
}

void LevelScene::intoUnlockMapLayer() {
  if (UnlockMapLayer* popup = UnlockMapLayer::create(this)) addChild(popup, 100);
}
