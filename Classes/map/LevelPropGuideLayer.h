// LevelPropGuideLayer: the guided first use of a boost, over the boost dialog. At level 12 the
// player is given 70 temporary coins and led to buy the super pet and start with it; at levels
// 13, 19 and 24 the player is given 2 of the level's boost and led to mark it, after which the
// boost dialog below takes over with the same choice. The screen is darkened except for the one
// control the player is meant to press.
//
//   map->addChild(LevelPropGuideLayer::create(map, boostDialog), 100);   // LevelPropStartLayer::addGuide
//
// "LEVEL_UNPROP_%d" of the level records that the guide has done its work: at 13, 19 and 24 as
// soon as it shows (the gift is given once), at 12 only when the level is started from it.
// Touches at -410 (buttons -411); Back removes it 0.5 s later.
#pragma once

#include <array>

#include "map/BoostRow.h"
#include "map/MapDialog.h"

namespace pc {
class ClippingNode;
class LabelTrueType;
class Node;
class Ref;
class Sprite;
}  // namespace pc
class LevelPropStartLayer;

class LevelPropGuideLayer : public MapDialog {
 public:
  static LevelPropGuideLayer* create(LevelScene* map, LevelPropStartLayer* boostDialog);
  bool init(LevelScene* map, LevelPropStartLayer* boostDialog);

  static bool s_skillSuper, s_skillLife, s_skillColor;  // the guide's own choice

  static constexpr int kTouchPriority = -410;
  enum Tag {
    kStartTag = 2,
    kTextTag = 1000,
    kSpotlightTag = 1101,  // the darkened screen
    kSpotTag = 1102,       // the hole in it (the clipping stencil)
    kFingerTag = 1201,
  };
  static constexpr int kGiftCoins = 70;

  void setLevelPropStartLayer(LevelPropStartLayer* dialog) { boostDialog_ = dialog; }

  // Every button: sound 47, then by tag: start (2), icons (101..103), buy buttons (201..203).
  void touchDownAction(pc::Ref* sender);
  // Marks (selected = false) or unmarks the boost of `icon`, then hands over to the boost
  // dialog (13, 19, 24) or points at the start button (12). False when it opened the coin shop.
  bool cancelOrSelectProp(pc::Node* icon, bool selected);
  void updatePropNum(int boost);
  void goldFly(pc::Vec2 target);
  void intoTouchDownAction();
  void returnTouchDownAction();
  void updageGold();  // the map's coin label: stored coins plus the temporary ones

  void onExit() override;
  static bool& flagOf(int boost);
  // The pictures the darkening hole and the finger point at (for tests and screenshots).
  pc::ClippingNode* spotlight() const { return spotlight_; }

 protected:
  void backAction() override { returnTouchDownAction(); }

 private:
  void addSpeech(int level);
  void giveGift(int level);
  void enableGuidedControls(int level);
  void addSpotlight(pc::Node* control);
  void moveSpot(pc::Node* control);
  void pointAt(pc::Node* control);
  void flySparksTo(pc::Node* control);
  void tapIcon(int boost);
  void buy(int boost);
  void handOver();

  LevelPropStartLayer* boostDialog_ = nullptr;  // below this guide, on the same map
  std::array<boost_row::Slot, 3> row_{};
  pc::MenuItemSprite* start_ = nullptr;
  pc::ClippingNode* spotlight_ = nullptr;
  pc::LabelTrueType* text_ = nullptr;
  int level_ = 0;
  bool startingLevel_ = false;  // leaving for the level (the rest of the gift is kept)
};
