/*
 * Puts a LevelScene layer into a new scene. The chosen level and flags travel through statics
 * rather than through create, so scene stores them before it builds the layer.
 */
#include "LevelScene.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

int LevelScene::s_selectLevelId = 0;
bool LevelScene::s_intoLevel = false;
bool LevelScene::s_unlockNewLevel = false;

pc::Scene* LevelScene::scene(int levelId, bool intoLevel, bool unlockNewLevel) {
  s_selectLevelId = levelId;
  s_intoLevel = intoLevel;
  s_unlockNewLevel = unlockNewLevel;
  pc::Scene* scene = pc::Scene::create();
  // A null layer leaves the scene empty, and the caller still gets a scene.
  if (LevelScene* layer = LevelScene::create()) scene->addChild(layer);
  return scene;
}

LevelScene* LevelScene::create() { return pc::makeAutoreleased<LevelScene>(); }

bool LevelScene::init() { return pc::Layer::init(); }

void LevelScene::updateLivesNum(int) {}
void LevelScene::updateGold() {}
void LevelScene::menuAddGold(pc::Ref*) {}
void LevelScene::menuAddLives(pc::Ref*) {}
void LevelScene::updateUnlockMap() {}
void LevelScene::flyNextLevel() {}
