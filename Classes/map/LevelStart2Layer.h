// LevelStart2Layer: the start banner. A strip with the pet and the level's objective drops in
// from the top, holds for a moment and leaves downwards; then the level starts with the chosen
// boosts. As it appears it takes a life (starting the lives clock when lives were full) and one
// of each chosen boost from the player's stock.
//
//   map->addChild(LevelStart2Layer::create(map, super, life, color), LevelStart2Layer::kMapZ);
//
// It claims every touch at -500 while it runs. Back stops it: the life and the boosts it took
// are given back, half a second later it is gone, the level is not started and the map stays.
#pragma once

#include "map/MapDialog.h"

namespace pc {
class Node;
}

class LevelStart2Layer : public MapDialog {
 public:
  // Stores the three flags in the statics first.
  static LevelStart2Layer* create(LevelScene* map, bool super, bool life, bool color);
  bool init(LevelScene* map);

  static bool s_skillSuper, s_skillLife, s_skillColor;  // the boosts handed to the level

  static constexpr int kTouchPriority = -500;
  static constexpr int kMapZ = 301;
  static constexpr int kStripTag = 1;
  static constexpr float kRunSeconds = 2.05f;  // from appearing to the start of the level

  void onEnter() override;
  void keyBack() override;
  // Removes the banner and replaces the running scene by the level with the chosen boosts.
  void intoTouchDownAction();

 protected:
  void backAction() override;

 private:
  void spend();
  void refund();
  pc::Node* strip_ = nullptr;
  bool spent_ = false;
};
