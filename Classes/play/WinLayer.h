// WinLayer: the dialog over a won level. When it is shown it gives back the life the level
// took, keeps the better stars and best score, opens the next level (at an area's last level
// only with the stars the next area needs), then shows the stars landing one by one, the score
// counting up and the best score, and offers the map, a replay and the next level.
//
//   addChild(WinLayer::create(stars, score), 2000);   // GameScene, when the level is won
//
// Buttons: 1 back to the map (the next level centred), 2 replay, 3 next level. Back = 1.
#pragma once

#include "app/PopupLayer.h"

namespace pc {
class Node;
}

class WinLayer : public PopupLayer {
 public:
  // Sets s_star and s_score, then makes the dialog.
  static WinLayer* create(int star, int score);
  bool init() override;

  static int s_star;   // stars won, 0 to 3
  static int s_score;  // the level score

  int shownScore = 0;  // what the score counter shows

  void touchDownAction(pc::Ref* sender) override;
  void returnTouchDownAction();
  void restartTouchDownAction();
  void nextTouchDownAction();
  // A star-burst where `node` is, with the star sound.
  void starBlast(pc::Node* node);

  static constexpr int kTagScore = 10000;
  static constexpr int kTagLevelNumber = 10001;
  static constexpr const char* kNewBestText = "New best!";

 protected:
  void build() override;
  void backPressed() override { returnTouchDownAction(); }

 private:
  void storeRecords();
  void storeUnlock(int level);
  void growLevelBadge(float showAfter);
  void addRays();
  void addStars();
  void addScoreCounter();
  void addBestScore(float showAfter);
  void addButtons(float showAfter);
  void countScore();
  // How long the counter takes to reach s_score.
  static float countSeconds();
  void leaveFor(int levelId, bool intoLevel);

  int previousBest_ = 0;  // the level's best score before this win
};
