// The desktop start of the game: the application object with the first scene.
#include "GameStart.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "app/AppDelegate.h"
#include "app/MainScene.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "play/GameScene.h"

namespace {
int startLevel = 0;
}

void addGameStartOptions(CLI::App& app) {
  app.add_option("--level", startLevel, "Start straight in the play screen of level N (progress unchanged)")
      ->check(CLI::Range(1, 9999));
}

bool requestedLevelExists() {
  if (startLevel < 1) return true;
  const std::string file = LevelManager::levelFileName(startLevel);
  if (pc::FileUtils::shared().exists(file)) return true;
  std::fprintf(stderr, "petchain: there is no level %d (no %s)\n", startLevel, file.c_str());
  return false;
}

int openingLevel() { return startLevel >= 1 ? startLevel : 0; }

pc::Scene* firstScene(int level) {
  if (level < 1) return MainScene::scene();
  // As if chosen on the map: the level is the selected one, and its dialogs lead to the map.
  UserData::sharedUserData()->selectedLevel = level;
  pc::log("starting in the play screen of level %d", level);
  return GameScene::scene(SkillData{});
}

void startGame(pc::Director& director) {
  const pc::Size frame = director.view().frameSize();
  const int level = startLevel;
  AppDelegate::surfaceCreated(static_cast<int>(frame.width), static_cast<int>(frame.height),
                              [level] { return firstScene(level); });
}
