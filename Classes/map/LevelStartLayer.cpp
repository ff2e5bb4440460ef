/*
 * Builds a level's start dialog from the shared level_start pieces and routes its two buttons. The
 * level comes from UserData's selectedLevel, read once in init, so the dialog keeps showing that
 * level. Both buttons share one callback, which tells them apart by tag and runs the choice
 * through an action on the button. Starting goes on to startLevel; closing removes the dialog and
 * then enables the lives shop menu again.
 */
#include "map/LevelStartLayer.h"

#include <cstdio>
#include <string>

#include "app/UIUtil.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"
#include "map/LevelStartParts.h"

using namespace level_start;

LevelStartLayer* LevelStartLayer::create(LevelScene* map) {
  return pc::makeAutoreleased<LevelStartLayer>(map);
}

bool LevelStartLayer::init(LevelScene* map) {
  if (!initDialog(map, kTouchPriority, kTouchPriority - 1)) return false;
  const int level = UserData::sharedUserData()->selectedLevel;
  auto press = [this](pc::Ref* sender) { touchDownAction(sender); };

  UIUtil::addDialogBackdrop(this);
  addSprite(this, "UI/big_panel.png", centre());
  addLevelTitle(this, centre(), level, 360, kLevelNumberTag);
  // The stars land at x = -420 + 210 i, that is -210, 0 and 210 from the centre, with heights 150,
  // 190 and 150.
  addStars(this, centre(), level, -420, 210, 190);
  addBestScore(this, centre(), level, 0);
  addObjective(level);
  pulseForever(
      addButton(getMenuButton(), "UI/LevelStartUI/level_btn_start.png", at(0, -330), kStartTag, press));
  addButton(getMenuButton(), "UI/close_btn.png", at(250, 390), kCloseTag, press);
  return true;
}

// The objective panel: icon, sentence and, from level 4 on, the move limit on a line of its own
// below it (a sentence of two lines keeps clear of it).
void LevelStartLayer::addObjective(int level) {
  LevelManager* definition = LevelManager::getInstance();
  // The level type, target and move limit read below belong to the level loaded here, so this call
  // has to come first.
  definition->InitLveleData(level);
  const int type = definition->GetLevelType();

  pc::NineSprite* panel = pc::NineSprite::create("UI/tensile_panel.png");
  panel->setContentSize({530, 160});
  panel->setAnchorPoint({0.5f, 0.5f});
  panel->setPosition(at(0, -150));
  addChild(panel);
  char icon[64];
  std::snprintf(icon, sizeof icon, "UI/LevelStartUI/level_icon_%d.png", type);
  addSprite(this, icon, at(-180, -150));

  const std::string sentence = objectiveText(*definition);
  if (level <= 3) {
    addText(this, sentence, at(-120, -160), {365, 56}, pc::TextAlign::Left);
    return;
  }
  // Centred on -122 and 64 high, the sentence ends at -154; the moves line, 30 high around -192,
  // starts at -177, which leaves a gap of 23.
  addText(this, sentence, at(-120, -122), {365, 64}, pc::TextAlign::Left);
  char moves[48];
  std::snprintf(moves, sizeof moves, "You have %d moves!", definition->GetMoveLimit());
  addText(this, moves, at(-120, -192), {365, 30}, pc::TextAlign::Left);
}

void LevelStartLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  auto* button = dynamic_cast<pc::Node*>(sender);
  // A sender that is not a node, or a press while the dialog is leaving, still makes the sound but
  // does nothing else.
  if (!button || isLeaving()) return;
  if (button->tag() == kCloseTag) {
    // Set before the action is queued, so another press in the meantime is turned away by the
    // isLeaving() check above.
    beginLeaving();
    button->runAction(pc::act::sequence({pc::act::call([this] { returnTouchDownAction(); })}));
  } else if (button->tag() == kStartTag) {
    button->runAction(pc::act::sequence({pc::act::call([this] { intoTouchDownAction(); })}));
  }
}

void LevelStartLayer::intoTouchDownAction() { startLevel(false, false, false); }

void LevelStartLayer::returnTouchDownAction() {
  removeFromParent();
  enableLivesShopMenu();
}
