// PauseLayer: the dialog of the play screen's pause button: what the level asks for, the music
// and sound volumes, and the ways on: back to the map, restart (the map with the level's start
// dialog open) or resume.
//
//   addChild(PauseLayer::create(), 1000);   // GameScene's pause button
//
// Buttons: 1 back to the map, 2 restart, 3 resume. Back = 1. The objective reminder reads the
// level file again; the running level keeps its own objective (GameScene holds its target).
#pragma once

#include "app/PopupLayer.h"

class PauseLayer : public PopupLayer {
 public:
  static PauseLayer* create() { return pc::makeAutoreleased<PauseLayer>(); }
  bool init() override { return initPopup(-600, -602); }

  void touchDownAction(pc::Ref* sender) override;
  void returnTouchDownAction();
  void restartTouchDownAction();
  void resumeTouchDownAction();

  // The reminder text of an objective kind (100 to 105) with its target number.
  static std::string objectiveText(int levelType, int target);

 protected:
  void build() override;
  void backPressed() override { returnTouchDownAction(); }

 private:
  void addObjectiveReminder();
};
