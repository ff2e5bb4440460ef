// The level map: building it, its pages, the level buttons and gates, choosing a level, the
// top and bottom bars' buttons and the Back key.
#include "map/LevelScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/MainScene.h"
#include "app/MenuEx.h"
#include "app/UIUtil.h"
#include "data/LevelData.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/Settings.h"
#include "engine/render/LabelAtlas.h"
#include "map/BuyGoldLayer.h"
#include "map/BuyLivesLayer.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelScrollView.h"
#include "map/LevelStart2Layer.h"
#include "map/LevelStartLayer.h"
#include "map/MapPageLoader.h"
#include "map/MapSprites.h"
#include "map/SettingLayer.h"
#include "map/StarLayer.h"
#include "map/UnlockPropLayer.h"

namespace act = pc::act;

int LevelScene::s_selectLevelId = 0;
bool LevelScene::s_intoLevel = false;
bool LevelScene::s_unlockNewLevel = false;

namespace {

std::string format(const char* pattern, int value) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// A pulse for ever: up by 0.2 of scale in 0.8 s and back.
pc::Action* pulse(float scale) {
  return act::forever(act::sequence({act::scaleTo(0.8f, scale + 0.2f), act::scaleTo(0.8f, scale)}));
}

}  // namespace

pc::Scene* LevelScene::scene(int levelId, bool intoLevel, bool unlockNewLevel) {
  s_selectLevelId = levelId;
  s_intoLevel = intoLevel;
  s_unlockNewLevel = unlockNewLevel;
  pc::Scene* scene = pc::Scene::create();
  if (LevelScene* layer = LevelScene::create()) scene->addChild(layer);
  return scene;
}

LevelScene* LevelScene::create() { return pc::makeAutoreleased<LevelScene>(); }

LevelScene::~LevelScene() = default;

std::string LevelScene::pagePath(int index) {
  return index == kPages - 1 ? "UI/LevelUI/map/map_31.png" : format("UI/LevelUI/map/map_%d.jpg", index + 1);
}

std::vector<int> LevelScene::firstPages(int level) {
  if (level == 0) level = UserData::sharedUserData()->GetUnlockLevel() + 1;
  const int n = LevelData::SharedLevelData()->GetUserLevelDataByID(level).page;
  std::vector<int> pages;
  for (int a = n - 2; a <= n; ++a)
    if (a >= 0 && a < kPages) pages.push_back(a);
  return pages;
}

void LevelScene::prefetchAround(int page) {
  for (int a : {page + 2, page - 1})
    if (a >= 0 && a < kPages && !pageNode(a)) pageLoader_->prefetch(pagePath(a));
}

bool LevelScene::init() {
  if (!pc::Layer::init()) return false;
  youMarker = nullptr;
  buyGoldLayer = nullptr;
  buyLivesLayer = nullptr;
  lastOffsetY = 0;
  pageLoader_ = std::make_unique<MapPageLoader>();
  pc::SpriteFrameCache& frames = pc::SpriteFrameCache::shared();
  if (!frames.hasSheet(kLevelUiSheet)) frames.addSheet(kLevelUiSheet);
  LevelData::SharedLevelData();
  catchUpUnlockAnimation();
  curPage = 0;
  InitBG();
  InitTopBar();
  InitBottomBar();
  setTouchEnabled(true, 0, false);
  InitSelectLevel();
  setKeypadEnabled(true);
  schedule("lives", 1.0f, [this](float dt) { updateLivesTime(dt); });
  return true;
}

void LevelScene::onEnter() {
  pc::Layer::onEnter();
  pc::NotificationCenter& centre = pc::NotificationCenter::shared();
  centre.addObserver(this, "AdjustScrollViewMsg", [this](pc::Ref* value) {
    if (auto* page = dynamic_cast<ScrollValue*>(value)) UpScrollViewMsg(page->value);
  });
  centre.addObserver(this, "AdjustScrollViewMsg2", [this](pc::Ref* value) {
    if (auto* offset = dynamic_cast<ScrollValue*>(value)) UpScrollViewMsg2(offset->value);
  });
  centre.addObserver(this, "GoldValueChanged", [this](pc::Ref* object) { goldModify(object); });
}

void LevelScene::onExit() {
  pc::NotificationCenter& centre = pc::NotificationCenter::shared();
  centre.removeObserver(this, "AdjustScrollViewMsg");
  centre.removeObserver(this, "AdjustScrollViewMsg2");
  centre.removeObserver(this, "GoldValueChanged");
  pc::Layer::onExit();
}

float LevelScene::mapScale() const { return pc::Director::shared().winSize().width / 720.0f; }

pc::Vec2 LevelScene::markerPosition(int level) const {
  const UserLevelData row = LevelData::SharedLevelData()->GetUserLevelDataByID(level);
  const float s = mapScale();
  return {(row.x + 80) * s, (1280 - row.y) * s + (row.page - 1) * 1280 * s};
}

pc::Node* LevelScene::pageNode(int index) const {
  return levelLayer ? levelLayer->childByTag(index + kPageTagBase) : nullptr;
}

// The unlock animation due is never one behind the frontier: when the map was not shown after a
// win (the game closed over the win dialog), the one for the new frontier is due instead, or no
// later animation would ever play. Level 1 is open from the start: the first animation is level 2's.
void LevelScene::catchUpUnlockAnimation() {
  UserData* user = UserData::sharedUserData();
  const int due = std::max(user->GetUnlockLevel() + 1, 2);
  if (user->GetMaxLevelAnniValue() < due) user->SetMaxLevelAnniValue(due);
}

// --- background and pages ---

void LevelScene::InitBG() {
  const pc::Size win = pc::Director::shared().winSize();
  for (int i = 0; i < 3; ++i) {
    // One cloud apart as drawn (scaled with the window's height), so the three tile the edge.
    const float scaleY = win.height / 1280;
    pc::Sprite* left = pc::Sprite::create("UI/LevelUI/cloud_left.png");
    const pc::Size size = left->contentSize();
    left->setPosition(size.width / 2, (1.5f - i) * size.height * scaleY);
    left->setScaleY(scaleY);
    addChild(left, 98, kTagLeftCloud + i);
    pc::Sprite* right = pc::Sprite::create("UI/LevelUI/cloud_rigth.png");
    const pc::Size rightSize = right->contentSize();
    right->setPosition(win.width - rightSize.width / 2, (1.5f - i) * rightSize.height * scaleY);
    right->setScaleY(scaleY);
    addChild(right, 98, kTagRightCloud + i);
  }

  scrollView = LevelScrollView::create();
  levelLayer = pc::Node::create();
  int centreLevel = s_selectLevelId;
  if (centreLevel == 0) centreLevel = UserData::sharedUserData()->GetUnlockLevel() + 1;
  const int n = LevelData::SharedLevelData()->GetUserLevelDataByID(centreLevel).page;
  for (int a : firstPages(centreLevel)) addBgByPage(a);
  prefetchAround(n - 1);

  const float s = mapScale();
  levelLayer->setContentSize({win.width, kPages * 1280 * s - 400});
  scrollView->setContent(levelLayer);
  scrollView->SetCurPage(centreLevel);
  scrollView->setViewSize(win);
  scrollView->setTouchPriority(-350);
  scrollView->setBounceable(false);
  scrollView->setPosition(0, 0);
  // The glide of SetCurPage lands on the next frame and wins over this.
  scrollView->setContentOffset({0, 0});
  scrollView->setDirection(pc::ScrollView::Direction::Vertical);
  addChild(scrollView);
}

void LevelScene::addBgByPage(int index) {
  if (index < 0 || index >= kPages) return;
  // A page an animation works on stays as it is.
  if (keptPages_.count(index) && pageNode(index)) return;
  const int number = index + 1;
  const std::string path =
      index == kPages - 1 ? "UI/LevelUI/map/map_31.png" : format("UI/LevelUI/map/map_%d.jpg", number);
  const pc::Size win = pc::Director::shared().winSize();
  const float s = mapScale();
  pc::Sprite* page = pc::Sprite::create(path);
  page->setScale(s);
  const float height = page->contentSize().height * s;
  page->setPosition(win.width / 2, height / 2 + height * index);
  levelLayer->removeChildByTag(index + kPageTagBase);
  levelLayer->addChild(page, 10 - index, index + kPageTagBase);
  if (index == kPages - 1) {
    // The top decoration overlaps the page below it and carries no levels.
    page->setPosition(page->position() - pc::Vec2{0, 400});
    page->setZOrder(10 - index + 2);
    return;
  }

  MenuEx* menu = MenuEx::create();
  menu->setPosition(0, 0);
  menu->setTouchPriority(-340);
  page->addChild(menu, 1, kTagLevelMenu);
  int unlockLevel = UserData::sharedUserData()->GetUnlockLevel();
  if (number % 3 == 0 && number != 30) unlockLevel = addGate(page, menu, number, unlockLevel);
  for (const UserLevelData& row : LevelData::SharedLevelData()->GetMapLevelData(number))
    addLevel(page, menu, index, row, unlockLevel);
}

void LevelScene::removeBgByPage(int index) {
  if (index < 0 || index >= kPages || keptPages_.count(index) || !pageNode(index)) return;
  levelLayer->removeChildByTag(index + kPageTagBase);
  pageLoader_->forget(pagePath(index));
}

void LevelScene::UpScrollViewMsg(int page) {
  if (page == curPage) return;
  // The view shows the page at its bottom and the one above: those two stay, the rest go.
  // Usually that builds one page and drops one; a jump of several pages rebuilds both.
  for (int a = page; a <= page + 1; ++a)
    if (!pageNode(a)) addBgByPage(a);
  for (int a = 0; a < kPages; ++a)
    if ((a < page || a > page + 1) && pageNode(a)) removeBgByPage(a);
  curPage = page;
  prefetchAround(page);
  UserData::sharedUserData()->SetLevelLayerY(static_cast<int>(levelLayer->position().y));
  pc::Settings::shared().setInt("SELECTLEVE", page);
}

void LevelScene::UpScrollViewMsg2(int offsetY) {
  const float y = static_cast<float>(offsetY);
  if (lastOffsetY == 0) lastOffsetY = y;
  const float d = (y - lastOffsetY) * 1.5f;
  for (int i = 0; i < 3; ++i) {
    pc::Node* left = childByTag(kTagLeftCloud + i);
    pc::Node* right = childByTag(kTagRightCloud + i);
    if (!left || !right) return;
    // The three clouds of a side stand one cloud apart and tile a band three clouds tall: a
    // cloud that scrolls out of the band comes back in at its other end, however far one step
    // of a fling moves it. The right side mirrors the left.
    const float h = left->contentSize().height * left->scaleY();
    if (h <= 0) return;
    const float band = 3 * h, low = -h / 2;
    const float moved = std::fmod(left->position().y + d - low, band);
    const float wrapped = low + (moved < 0 ? moved + band : moved);
    left->setPosition(left->position().x, wrapped);
    right->setPosition(right->position().x, wrapped);
  }
  lastOffsetY = y;
}

// --- gates and levels ---

int LevelScene::addGate(pc::Node* page, pc::Node* menu, int pageNumber, int unlockLevel) {
  UserData* user = UserData::sharedUserData();
  LevelData* tables = LevelData::SharedLevelData();
  const int area = pageNumber / 3;
  pc::Sprite* title = mapSprite("UI/LevelUI/map_title.png");
  const pc::Size titleSize = title->contentSize();
  const pc::Vec2 top{titleSize.width / 2, page->contentSize().height - titleSize.height / 2};
  title->setPosition(top);
  page->addChild(title);

  const int last = 20 * area;
  const int starsLast = user->GetLevelStarNum(last);
  const int total = user->GetCountStar();
  const int need = tables->GetWorldsDataByID(area + 1).needStars;
  const bool bought = user->GetUnlockMap(area) != 0;
  const int readLevel = unlockLevel;
  if (total < need && unlockLevel >= last && !bought) {
    // The area's last level was passed without the stars to go on: it stays the frontier.
    // The rest of the page (plate, marker) follows the repaired value, or they would be
    // missing until the page is built again.
    user->SetUnlockLevel(last - 1);
    user->SetMaxLevelAnniValue(last + 2);
    unlockLevel = last - 1;
  }
  const int frontier = unlockLevel + 1;

  // Shut while its own opening animation is due: the map has come back from its area's last
  // level, and the first level behind it is the one to animate.
  const bool animationDue = s_selectLevelId == last + 1 && s_selectLevelId == user->GetMaxLevelAnniValue();
  const bool open = (starsLast > 0 && readLevel + 1 >= last && total >= need && !animationDue) || bought;
  if (open) {
    pc::Sprite* gate = mapSprite("UI/LevelUI/level_big_unlock.png");
    gate->setPosition(top + pc::Vec2{0, 30});
    page->addChild(gate);
    pc::Sprite* plate = mapSprite("UI/LevelUI/map_tip_bottom.png");
    plate->setPosition(top + pc::Vec2{0, -100});
    page->addChild(plate);
    if (bought) {
      pc::Sprite* text = mapSprite("UI/UnlockUI/unlock_txt.png");
      text->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
      plate->addChild(text);
    } else {
      addGateStars(plate, area + 1);
    }
    return unlockLevel;
  }
  pc::Sprite* gate = mapSprite("UI/LevelUI/level_big_lock.png");
  gate->setPosition(top + pc::Vec2{0, 30});
  page->addChild(gate, 0, kTagGateLock);
  if (starsLast > 0 && frontier == last) {
    pc::Sprite* plate = mapSprite("UI/LevelUI/map_tip_bottom.png");
    plate->setPosition(top + pc::Vec2{0, -100});
    page->addChild(plate, 0, kTagGatePlate);
    pc::MenuItemSprite* unlock = UIUtil::sharedUIUtil()->createMenuItemSprite(
        mapSprite("UI/LevelUI/map_btn_unlock.png"), mapSprite("UI/LevelUI/map_btn_unlock.png"), this,
        &LevelScene::intoLockMapLayer);
    unlock->setPosition(plate->position());
    menu->addChild(unlock, 0, kTagGateButton);
  }
  return unlockLevel;
}

void LevelScene::addGateStars(pc::Node* plate, int area) {
  if (auto* sprite = dynamic_cast<pc::Sprite*>(plate)) {
    pc::Sprite* starPlate = mapSprite("UI/LevelUI/map_tip_star_bottom.png");
    sprite->setSpriteFrame(starPlate->spriteFrame());
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d:%d", UserData::sharedUserData()->GetCountStar(),
                LevelData::SharedLevelData()->GetWorldsDataByID(area).needStars);
  pc::LabelAtlas* label = pc::LabelAtlas::create(text, "UI/LevelUI/font_star.png", 20, 30, '0');
  label->setPosition(plate->contentSize().width / 2 + 20, plate->contentSize().height / 2);
  plate->addChild(label);
}

pc::Node* LevelScene::addOpenButton(pc::Node* page, pc::Node* menu, const UserLevelData& row,
                                    pc::Vec2 centre) {
  const std::string image = format("UI/LevelUI/level_on_%d.png", row.image);
  pc::MenuItemSprite* button = UIUtil::sharedUIUtil()->createMenuItemSprite1(
      mapSprite(image), mapSprite(image), this, &LevelScene::menuCallback1, row.id);
  button->setPosition(centre);
  menu->addChild(button, 0, row.id);
  const int stars = UserData::sharedUserData()->GetLevelStarNum(row.id);
  pc::Sprite* starImage =
      mapSprite(format("UI/LevelUI/level_star_%d.png", stars < 0 || stars > 3 ? 0 : stars));
  starImage->setPosition(centre + pc::Vec2{0, 90});
  page->addChild(starImage);
  return button;
}

void LevelScene::addLevel(pc::Node* page, pc::Node* menu, int index, const UserLevelData& row,
                          int unlockLevel) {
  UserData* user = UserData::sharedUserData();
  const int frontier = unlockLevel + 1;
  const int u = row.id;
  pc::Sprite* lock = mapSprite("UI/LevelUI/level_lock.png");
  const pc::Size lockSize = lock->contentSize();
  const pc::Vec2 centre{row.x + lockSize.width / 2, 1240 - row.y - lockSize.height / 2};
  // The new frontier whose unlock animation is due is drawn locked; the animation opens it.
  const bool pending = u == frontier && u == s_selectLevelId && u == user->GetMaxLevelAnniValue();
  if (u <= frontier && !pending) {
    pc::Node* button = addOpenButton(page, menu, row, centre);
    if (unlockLevel == 0 && u == 1) button->runAction(pulse(button->scale()));
  } else {
    lock->setPosition(centre);
    page->addChild(lock, 0, u);
    pc::LabelAtlas* number =
        pc::LabelAtlas::create(std::to_string(u), "UI/LevelUI/map_level_num.png", 36, 50, '0');
    number->setPosition(lockSize.width / 2, lockSize.height / 2 - 20 * mapScale());
    lock->addChild(number);
  }
  if (!youMarker && (u == frontier || unlockLevel == kLevels)) {
    const float s = mapScale();
    youMarker = mapSprite("UI/LevelUI/level_you.png");
    youMarker->setPosition(centre.x * s, (centre.y + 120) * s + index * 1280 * s);
    levelLayer->addChild(youMarker, 100);
  }
}

// --- choosing a level ---

void LevelScene::menuCallback1(pc::Ref* sender) {
  auto* node = dynamic_cast<pc::Node*>(sender);
  if (!node || unlockRunning_) return;
  const int level = node->tag();
  UserData* user = UserData::sharedUserData();
  user->selectedLevel = level;
  const int unlockLevel = user->GetUnlockLevel();
  if (level > unlockLevel + 1 || level > kLevels) return;
  UIUtil::sharedUIUtil()->playSound(47);
  pc::Layer* dialog = nullptr;
  int z = 99;
  const bool introducesBoost = level == 12 || level == 19 || level == 24;
  if (unlockLevel <= 10) {
    dialog = LevelStartLayer::create(this);
  } else if (introducesBoost && user->GetLevelUnProp(level) == 0) {
    dialog = UnlockPropLayer::create(this);
    z = 1000;
  } else if (level >= 12 || user->GetLevelUnProp(12) != 0) {
    dialog = LevelPropStartLayer::create(this);
  } else {
    dialog = LevelStartLayer::create(this);
  }
  if (dialog) addChild(dialog, z, kTagStartDialog);
  user->SetLevelLayerY(static_cast<int>(levelLayer->position().y));
}

// --- bars ---

void LevelScene::InitTopBar() {
  const pc::Size win = pc::Director::shared().winSize();
  UIUtil* ui = UIUtil::sharedUIUtil();
  pc::Sprite* panel = pc::Sprite::create("UI/TopUI/level_lives_bg.png");
  pc::MenuItemSprite* goldButton = ui->createMenuItemSprite(
      pc::Sprite::create("UI/TopUI/level_btn_buy_gold.png"),
      pc::Sprite::create("UI/TopUI/level_btn_buy_gold.png"), this, &LevelScene::menuAddGold);
  const pc::Size panelSize = panel->contentSize();
  const pc::Size goldSize = goldButton->contentSize();
  // The panel and the coin button touch, hang from the top edge and are centred as a pair.
  panel->setPosition(win.width / 2 - goldSize.width / 2, win.height - panelSize.height / 2);
  addChild(panel, 300, kTagLivesPanel);
  InitLives();

  goldButton->setPosition(win.width / 2 + panelSize.width / 2, win.height - panelSize.height / 2);
  pc::Menu* topMenu = pc::Menu::create();
  topMenu->setPosition(0, 0);
  topMenu->setTouchPriority(-510);
  topMenu->addChild(goldButton, 0, kTagGoldButton);
  addChild(topMenu, 301, kTagTopMenu);
  goldLabel = pc::LabelAtlas::create(std::to_string(UserData::sharedUserData()->GetUserGold()),
                                     "UI/TopUI/buy_num.png", 22, 34, '0');
  goldLabel->setScale(0.9f);
  goldLabel->setPosition(BuyGoldLayer::coinLabelPosition(goldSize));
  goldButton->addChild(goldLabel, 1, kTagGoldLabel);
}

void LevelScene::InitBottomBar() {
  UIUtil* ui = UIUtil::sharedUIUtil();
  pc::MenuItemSprite* settings = ui->createMenuItemSprite(
      pc::Sprite::create("UI/LevelUI/map_btn_setting.png"),
      pc::Sprite::create("UI/LevelUI/map_btn_setting.png"), this, &LevelScene::menuAddSetting);
  const pc::Size settingsSize = settings->contentSize();
  settings->setPosition(settingsSize.width / 2 + 20, settingsSize.height / 2 + 130);
  pc::MenuItemSprite* stars =
      ui->createMenuItemSprite(mapSprite("UI/LevelUI/map_btn_star.png"),
                               mapSprite("UI/LevelUI/map_btn_star.png"), this, &LevelScene::menuAddStar);
  const pc::Size starsSize = stars->contentSize();
  stars->setPosition(settingsSize.width + starsSize.width / 2 + 20, starsSize.height / 2 + 130);
  starLabel = pc::LabelAtlas::create(std::to_string(UserData::sharedUserData()->GetCountStar()),
                                     "UI/TopUI/buy_num.png", 22, 34, '0');
  starLabel->setScale(0.9f);
  starLabel->setPosition(starsSize.width / 2, starsSize.height / 2);
  stars->addChild(starLabel, 1);
  MenuEx* menu = MenuEx::create();
  menu->setPosition(0, 0);
  menu->setTouchPriority(-390);
  menu->addChild(settings);
  menu->addChild(stars);
  addChild(menu, 99);
}

void LevelScene::updateGold() {
  UserData* user = UserData::sharedUserData();
  if (goldLabel) goldLabel->setString(std::to_string(user->GetUserGold() + user->GetTempGold()));
}

void LevelScene::goldModify(pc::Ref*) {
  if (goldLabel) goldLabel->setString(std::to_string(UserData::sharedUserData()->GetUserGold()));
}

void LevelScene::menuAddGold(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  if (buyGoldLayer) {
    pc::NotificationCenter::shared().post("notify_close_goldLayer");
    buyGoldLayer->removeFromParent();
    buyGoldLayer = nullptr;
    return;
  }
  buyGoldLayer = BuyGoldLayer::create(this);
  if (!buyGoldLayer) return;
  addChild(buyGoldLayer, 199, kTagGoldShop);
  pc::NotificationCenter::shared().post("notify_open_goldLayer");
}

void LevelScene::menuAddLives(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  if (buyLivesLayer) {
    buyLivesLayer->returnTouchDownAction();
    return;
  }
  buyLivesLayer = BuyLivesLayer::create(this);
  if (!buyLivesLayer) return;
  addChild(buyLivesLayer, 199, kTagLivesShop);
  pc::NotificationCenter::shared().post("notify_open_livesLayer");
}

void LevelScene::menuAddSetting(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  if (SettingLayer* settings = SettingLayer::create(this)) addChild(settings, 301, kTagSettings);
}

void LevelScene::menuAddStar(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  if (StarLayer* stars = StarLayer::create()) addChild(stars, 99, kTagStarPanel);
}

// --- Back ---

void LevelScene::keyBack() {
  // The start banner takes the press itself (it stops, and what it took goes back): the map stays.
  for (pc::Node* child : children())
    if (dynamic_cast<LevelStart2Layer*>(child)) return;
  for (int tag : {kTagGoldShop, kTagLivesShop, kTagStarPanel, kTagSettings, kTagStartDialog}) {
    auto* dialog = dynamic_cast<pc::Layer*>(childByTag(tag));
    if (!dialog) continue;
    // A dialog that listens to the Back key itself hears this press right after the map; the
    // map hands it over only to one that does not, so every dialog acts on a press once.
    if (!dialog->isKeypadEnabled()) dialog->keyBack();
    return;
  }
  pc::Director::shared().replaceScene(MainScene::scene(), 0.2f);
}
