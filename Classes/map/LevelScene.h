// LevelScene: the level map. A vertical scroll of 31 stacked page pictures carrying the level
// buttons and locks, the player's marker and a gate at the top of every third page, with clouds
// at the side edges, a top bar (lives and coins) and a bottom bar (settings and stars). Every
// dialog of the map opens in it: start dialogs, shops, area unlock, star overview, settings.
//
//   pc::Director::shared().replaceScene(LevelScene::scene(levelId, intoLevel, false));
//
// The map is built from the tables and the store each time it is entered. Only the pages near
// the view exist (LevelScrollView reports the page at the bottom of the view as it moves);
// the unlock animations keep the pages they work on, building them first when needed.
//
// Files: LevelScene.cpp (building, pages, choosing a level, bars, Back),
// LevelSceneUnlock.cpp (returning from a level and the two unlock animations),
// LevelSceneLives.cpp (lives catch-up, panel and countdown).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Layer.h"

namespace pc {
class Scene;
class Sprite;
class LabelAtlas;
class Slider;
class Menu;
}  // namespace pc
class BuyGoldLayer;
class BuyLivesLayer;
class LevelScrollView;
class MapPageLoader;
struct UserLevelData;

class LevelScene : public pc::Layer {
 public:
  // Stores the arguments in the statics below, then builds the map.
  static pc::Scene* scene(int levelId, bool intoLevel, bool unlockNewLevel);
  static LevelScene* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  static int s_selectLevelId;    // the level to centre on (0: the frontier)
  static bool s_intoLevel;       // open that level's start dialog at once
  static bool s_unlockNewLevel;  // kept for callers; the map does not read it

  // Tags of the map's nodes, for the dialogs and tests.
  static constexpr int kPageTagBase = 50;  // page index a has tag a + 50
  static constexpr int kTagLevelMenu = 10019;
  static constexpr int kTagGateLock = 10018;
  static constexpr int kTagGatePlate = 10020;
  static constexpr int kTagGateButton = 10021;
  static constexpr int kTagLeftCloud = 10012, kTagRightCloud = 10015;
  static constexpr int kTagLivesPanel = 10009, kTagLifeIcon = 10003, kTagLivesTime = 10001,
                       kTagLivesBar = 10002;
  static constexpr int kTagTopMenu = 10011, kTagGoldButton = 10010, kTagGoldLabel = 10008;
  static constexpr int kTagGoldShop = 1001, kTagLivesShop = 1002, kTagStarPanel = 1003, kTagSettings = 1004,
                       kTagStartDialog = 1005;
  static constexpr int kPages = 31;
  static constexpr int kLevels = 180;

  // --- called by the map's dialogs ---
  void updateLivesNum(int lives);
  void updateLivesTime(float);
  void updateGold();
  void goldModify(pc::Ref*);
  void menuAddGold(pc::Ref* sender);
  void menuAddLives(pc::Ref* sender);
  void menuAddSetting(pc::Ref* sender);
  void menuAddStar(pc::Ref* sender);
  void menuCallback1(pc::Ref* sender);
  void intoLockMapLayer(pc::Ref* sender);
  void intoUnlockMapLayer();
  void updateUnlockMap();
  void flyNextLevel();

  virtual BuyGoldLayer* getBuyGoldLayer() const { return buyGoldLayer; }
  virtual void setBuyGoldLayer(BuyGoldLayer* layer) { buyGoldLayer = layer; }
  virtual BuyLivesLayer* getBuyLivesLayer() const { return buyLivesLayer; }
  virtual void setBuyLivesLayer(BuyLivesLayer* layer) { buyLivesLayer = layer; }

  // --- page streaming and parallax (the scroll view's notifications) ---
  void UpScrollViewMsg(int page);
  void UpScrollViewMsg2(int offsetY);

  void keyBack() override;

  // --- reading back (dialogs, tests, tools) ---
  LevelScrollView* getScrollView() const { return scrollView; }
  pc::Sprite* getMarker() const { return youMarker; }
  pc::Node* pageNode(int index) const;  // the page picture of index 0..30, or nullptr
  int getCurPage() const { return curPage; }
  // The marker position of `level` in level-layer coordinates.
  pc::Vec2 markerPosition(int level) const;
  // The map's scale: visible width / 720.
  float mapScale() const;
  // The picture of page index 0..30.
  static std::string pagePath(int index);
  // The page indices the map builds first when it centres on `level` (0: the frontier).
  static std::vector<int> firstPages(int level);

 protected:
  ~LevelScene() override;

 private:
  // The pages the next step of the scroll from `page` would build, decoded ahead.
  void prefetchAround(int page);
  void InitBG();
  void InitTopBar();
  void InitBottomBar();
  void InitLives();
  void InitSelectLevel();
  void catchUpUnlockAnimation();
  void addBgByPage(int index);
  void removeBgByPage(int index);
  // Returns the unlock level the rest of the page uses (repaired when the gate is shut).
  int addGate(pc::Node* page, pc::Node* menu, int pageNumber, int unlockLevel);
  void addLevel(pc::Node* page, pc::Node* menu, int index, const UserLevelData& row, int unlockLevel);
  pc::Node* addOpenButton(pc::Node* page, pc::Node* menu, const UserLevelData& row, pc::Vec2 centre);
  void addGateStars(pc::Node* plate, int area);

  // Pages an animation works on stay until it ends; a missing one is built first.
  pc::Node* keepPage(int index);
  void releasePages();

  void updateUnlockLevel();
  void intoNextLevel();
  void placeMarkerAtLevel(int level);
  // Level taps wait while an unlock animation runs: its end opens a start dialog itself.
  void setUnlockRunning(bool running) { unlockRunning_ = running; }

  int curPage = 0;
  float lastOffsetY = 0;
  pc::Node* levelLayer = nullptr;
  pc::LabelAtlas* livesTimeLabel = nullptr;
  pc::Slider* livesBar = nullptr;
  pc::LabelAtlas* goldLabel = nullptr;
  pc::LabelAtlas* starLabel = nullptr;
  pc::Sprite* youMarker = nullptr;
  BuyGoldLayer* buyGoldLayer = nullptr;
  BuyLivesLayer* buyLivesLayer = nullptr;
  LevelScrollView* scrollView = nullptr;
  std::set<int> keptPages_;
  bool unlockRunning_ = false;
  std::unique_ptr<MapPageLoader> pageLoader_;
};
