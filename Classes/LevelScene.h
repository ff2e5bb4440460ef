// LevelScene: the level map. A vertical scroll of map pages with the level buttons, the area
// gates, the lives panel and the coin and settings buttons; every dialog of the map opens in it.
//
//   pc::Director::shared().replaceScene(LevelScene::scene(levelId, intoLevel, false));
#pragma once

#include "engine/core/Layer.h"

namespace pc {
class Scene;
}
class BuyGoldLayer;
class BuyLivesLayer;

class LevelScene : public pc::Layer {
 public:
  // Stores the arguments in the statics below, then builds the map.
  static pc::Scene* scene(int levelId, bool intoLevel, bool unlockNewLevel);
  static LevelScene* create();
  bool init() override;

  static int s_selectLevelId;    // the level to centre on (0: the frontier)
  static bool s_intoLevel;       // open that level's start dialog at once
  static bool s_unlockNewLevel;  // kept for callers; the map does not read it

  // --- called by the map's dialogs ---
  void updateLivesNum(int lives);
  void updateGold();
  void menuAddGold(pc::Ref* sender);
  void menuAddLives(pc::Ref* sender);
  void setBuyLivesLayer(BuyLivesLayer* layer) { buyLivesLayer = layer; }
  BuyLivesLayer* getBuyLivesLayer() const { return buyLivesLayer; }
  void setBuyGoldLayer(BuyGoldLayer* layer) { buyGoldLayer = layer; }
  BuyGoldLayer* getBuyGoldLayer() const { return buyGoldLayer; }
  void updateUnlockMap();
  void flyNextLevel();
 private:
  BuyLivesLayer* buyLivesLayer = nullptr;
  BuyGoldLayer* buyGoldLayer = nullptr;
};
