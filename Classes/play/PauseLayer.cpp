/*
 * Lays out the pause dialog and carries out its buttons. build() places the panel, the objective
 * reminder, the volume sliders and the tagged buttons; a press then arrives in touchDownAction,
 * which picks the way on by the tag. Two ways replace the running scene with the map, the third
 * only takes the dialog off. The reminder and both map exits depend on the selected level kept in
 * UserData.
 */
#include "play/PauseLayer.h"

#include <cstdio>

#include "app/UIUtil.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"

namespace {

// The pattern may hold one %d and no other conversion. A result over 95 characters is cut short,
// not overrun.
std::string text(const char* pattern, int value) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

}  // namespace

// The skull and jelly sentences ignore the target; a type without a case of its own reads as a
// points level.
std::string PauseLayer::objectiveText(int levelType, int target) {
  switch (levelType) {
    case SkullLevel:
      return "Free the captured Pet!";
    case ItemLevel:
      return text("Bring %d diamonds to the bottom!", target);
    case DiggingLevel:
      return text("Splat %d slime guards!", target);
    case JellyLevel:
      return "Clear all the gray slime!";
    case RecipeLevel:
      return text("Find %d Pet groups of the same color!", target);
    default:
      return text("Reach %d points!", target);
  }
}

void PauseLayer::build() {
  addBackdrop("UI/big_panel.png");
  addLevelBadge();
  addPicture("UI/PauseUI/pause_title.png", centre() + pc::Vec2{0, 355}, 5);
  addObjectiveReminder();

  addPicture("UI/PauseUI/music.png", centre() + pc::Vec2{-220, 20}, 5);
  addPicture("UI/PauseUI/sound.png", centre() + pc::Vec2{-220, -130}, 5);
  addVolumeSlider(kMusicSlider, centre() + pc::Vec2{60, 20});
  addVolumeSlider(kSoundSlider, centre() + pc::Vec2{60, -130});

  addButton("UI/PauseUI/pause_back.png", centre() + pc::Vec2{-190, -350}, 1);
  addButton("UI/PauseUI/pause_refresh.png", centre() + pc::Vec2{0, -350}, 2);
  pc::MenuItemSprite* resume = addButton("UI/PauseUI/pause_next2.png", centre() + pc::Vec2{190, -350}, 3);
  const float scale = resume->scale();
  // Both ends are absolute, taken from the scale read above, so the pulse cannot drift: from 1.0
  // it swings between 1.15 and 0.9, 1.6 seconds a round.
  resume->runAction(pc::act::forever(
      pc::act::sequence({pc::act::scaleTo(0.8f, scale + 0.15f), pc::act::scaleTo(0.8f, scale - 0.1f)})));
}

// What the level asks for, read from its file again; the sentence may use the plate's whole
// width right of the icon, so it wraps only when it must.
void PauseLayer::addObjectiveReminder() {
  LevelManager* levels = LevelManager::getInstance();
  // Must run before the getters below, which read the level it loads.
  levels->InitLveleData(UserData::sharedUserData()->selectedLevel);
  pc::NineSprite* panel = pc::NineSprite::create("UI/tensile_panel.png");
  panel->setContentSize({530, 160});
  panel->setPosition(centre() + pc::Vec2{0, 185});
  addChild(panel, 4);
  addPicture(text("UI/LevelStartUI/level_icon_%d.png", levels->GetLevelType()),
             centre() + pc::Vec2{-180, 185}, 5);
  pc::LabelTrueType* reminder = pc::LabelTrueType::create(
      objectiveText(levels->GetLevelType(), levels->GetTargetNumber()), "fonts/VAG Rounded LT Pro Thin.ttf",
      28, {365, 120}, pc::TextAlign::Left, pc::VerticalAlign::Center);
  reminder->setColor({210, 105, 30});
  reminder->setAnchorPoint({0, 0.5f});
  // Anchored at its left edge, the 365 wide box runs from -120 to 245, 20 short of the plate's
  // right edge at 265.
  reminder->setPosition(centre() + pc::Vec2{-120, 175});
  addChild(reminder, 5);
}

void PauseLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  switch (static_cast<pc::Node*>(sender)->tag()) {
    case 1:
      returnTouchDownAction();
      break;
    case 2:
      restartTouchDownAction();
      break;
    case 3:
      resumeTouchDownAction();
      break;
    default:
      break;
  }
}

void PauseLayer::returnTouchDownAction() {
  // Leaving the parent may drop the last reference, so this one keeps the layer alive until the
  // method returns.
  pc::RefPtr<PauseLayer> keep(this);
  removeFromParent();
  pc::Director::shared().replaceScene(
      LevelScene::scene(UserData::sharedUserData()->selectedLevel, false, false));
}

void PauseLayer::restartTouchDownAction() {
  removeAllChildren();
  // The true asks for the level's start dialog on the map; returnTouchDownAction passes false
  // there.
  pc::Director::shared().replaceScene(
      LevelScene::scene(UserData::sharedUserData()->selectedLevel, true, false));
}

// Needs no extra reference, as nothing touches the layer after the removal.
void PauseLayer::resumeTouchDownAction() { removeFromParent(); }
