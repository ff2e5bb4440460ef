#include "map/LevelStart2Layer.h"

#include <cstdio>

#include "app/UIUtil.h"
#include "data/BoardTypes.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "map/LevelStartParts.h"
#include "play/GameScene.h"

using namespace level_start;

bool LevelStart2Layer::s_skillSuper = false;
bool LevelStart2Layer::s_skillLife = false;
bool LevelStart2Layer::s_skillColor = false;

namespace {
constexpr int kMaxLives = 5;
}

LevelStart2Layer* LevelStart2Layer::create(LevelScene* map, bool super, bool life, bool color) {
  s_skillSuper = super;
  s_skillLife = life;
  s_skillColor = color;
  return pc::makeAutoreleased<LevelStart2Layer>(map);
}

bool LevelStart2Layer::init(LevelScene* map) {
  if (!initDialog(map, kTouchPriority, kTouchPriority - 1)) return false;
  const pc::Size window = pc::Director::shared().winSize();
  LevelManager* definition = LevelManager::getInstance();
  definition->InitLveleData(UserData::sharedUserData()->selectedLevel);

  UIUtil::addDialogBackdrop(this);
  pc::Sprite* strip = addSprite(this, "UI/LevelStartUI/pet_strip.png", {}, 0, kStripTag);
  strip->setScaleX(window.width / 720);
  const float h = strip->contentSize().height;
  addSprite(strip, "UI/LevelStartUI/pet.png", {120, h / 2 + 50});
  addSprite(strip, "UI/LevelStartUI/pet1.png", {220, h / 2 + 150});
  char icon[64];
  std::snprintf(icon, sizeof icon, "UI/LevelStartUI/level_icon_%d.png", definition->GetLevelType());
  addSprite(strip, icon, {220, h / 2 + 150});
  // Long sentences wrap before the screen's edge.
  addText(strip, objectiveText(*definition), {235, h / 2}, {720 - 235 - 20, 0}, pc::TextAlign::Left);

  // Drops in with a little bounce, holds, bounces and leaves downwards: 2.05 s in all.
  const float x = window.width / 2, middle = window.height / 2;
  strip->setPosition(x, window.height + h);
  strip->runAction(pc::act::sequence({
      pc::act::delay(0.1f),
      pc::act::moveTo(0.1f, {x, middle - 20}),
      pc::act::moveTo(0.02f, {x, middle}),
      pc::act::delay(1.7f),
      pc::act::moveTo(0.02f, {x, middle + 30}),
      pc::act::moveTo(0.01f, {x, middle}),
      pc::act::moveTo(0.1f, {x, -h - 200}),
      pc::act::call([this] { intoTouchDownAction(); }),
  }));
  strip_ = strip;
  return true;
}

void LevelStart2Layer::onEnter() {
  MapDialog::onEnter();
  spend();
}

// A life and one of each chosen boost go the moment the banner shows; the lives clock starts
// running when the lives were full.
void LevelStart2Layer::spend() {
  if (spent_) return;
  spent_ = true;
  UserData* user = UserData::sharedUserData();
  const int lives = user->GetUserLives();
  if (lives == kMaxLives) user->SetLastUseLifeTime(pc::wallClock().seconds);
  user->SetUserLives(lives - 1);
  const bool chosen[] = {s_skillSuper, s_skillLife, s_skillColor};
  for (int boost = 1; boost <= 3; ++boost)
    if (chosen[boost - 1]) user->SetPropNum(boost, user->GetPropNum(boost) - 1);
  UIUtil::sharedUIUtil()->playSound(50);
}

void LevelStart2Layer::intoTouchDownAction() {
  if (isLeaving()) return;
  beginLeaving();
  removeFromParent();
  SkillData skills;
  skills.skillLife = s_skillLife;
  skills.skillSuper = s_skillSuper;
  skills.skillColor = s_skillColor;
  pc::Director::shared().replaceScene(GameScene::scene(skills));
}

// What spend() took goes back. The lives clock may stay as spend() set it: with full lives it
// is not read.
void LevelStart2Layer::refund() {
  if (!spent_) return;
  spent_ = false;
  UserData* user = UserData::sharedUserData();
  user->SetUserLives(user->GetUserLives() + 1);
  const bool chosen[] = {s_skillSuper, s_skillLife, s_skillColor};
  for (int boost = 1; boost <= 3; ++boost)
    if (chosen[boost - 1]) user->SetPropNum(boost, user->GetPropNum(boost) + 1);
}

// Back: the strip stops where it is, so the level does not start behind the player's back, what
// the banner took is given back, and the banner goes half a second after the press.
void LevelStart2Layer::keyBack() {
  if (isLeaving()) return;
  strip_->stopAllActions();
  refund();
  MapDialog::keyBack();
}

void LevelStart2Layer::backAction() {
  removeFromParent();
  enableLivesShopMenu();
}
