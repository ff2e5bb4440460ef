// LevelPropStartLayer: the start dialog once boosts exist. Besides the level's number, stars and
// best score it shows up to three boosts with their owned counts and prices: tapping a boost's
// icon marks it for the level (buying one first when none is owned), its buy button buys one
// more and marks it. Start hands the marked boosts to the start banner; nothing is spent here.
//
//   map->addChild(LevelPropStartLayer::create(map), 99, 1005);   // create also adds the boost
//                                                                 // guide at levels 12, 13, 19, 24
//
// Coins short: the coin shop opens through the map. No life: the lives shop. Touches at -400
// (buttons -401); Back closes it 0.5 s later.
#pragma once

#include <array>

#include "map/BoostRow.h"
#include "map/MapDialog.h"

namespace pc {
class Node;
class Ref;
}  // namespace pc

class LevelPropStartLayer : public MapDialog {
 public:
  // Builds the dialog and runs addGuide.
  static LevelPropStartLayer* create(LevelScene* map);
  bool init(LevelScene* map);

  static bool s_skillSuper, s_skillLife, s_skillColor;  // the choice being made

  static constexpr int kTouchPriority = -400;
  enum Tag { kCloseTag = 1, kStartTag = 2, kLevelNumberTag = 10001 };

  // Every button: sound 47, then by tag: close (1) and start (2) on the next frame, icons
  // (101..103), buy buttons (201..203); a boost the level does not allow (301..303) does nothing.
  void touchDownAction(pc::Ref* sender);
  void intoTouchDownAction();
  void returnTouchDownAction();

  // Marks (selected = false) or unmarks (true) the boost of `icon`; marking a boost owned 0
  // times buys one first, and opens the coin shop instead when the coins are short. False when
  // it opened the coin shop.
  bool cancelOrSelectProp(pc::Node* icon, bool selected);
  void updatePropNum(int boost);
  // Marks the boosts the guide chose, here too.
  void updateSync(bool super, bool life, bool color);
  // Coins fly from the map's coin button to `target` (this dialog's space).
  void goldFly(pc::Vec2 target);
  // The boost guide over this dialog, at levels 12, 13, 19 and 24 until it has done its work.
  void addGuide();

  // The selection flag of boost 1, 2 or 3.
  static bool& flagOf(int boost);

 protected:
  void backAction() override { returnTouchDownAction(); }

 private:
  void tapIcon(int boost);
  void buy(int boost);
  std::array<boost_row::Slot, 3> row_{};
};
