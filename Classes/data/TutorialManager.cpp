/*
 * Loads the tutorial JSON of one level and keeps its two arrays raw until someone asks for them
 * decoded. InitTutorialData clears the former level's data, sets the flag from the fixed level
 * list and stops there for other levels; GetSteps and GetSupergems then read whatever arrays it
 * left, so it has to run first for each level. Both decode anew on every call and return values
 * that the caller owns.
 */
#include "data/TutorialManager.h"

#include <algorithm>
#include <cstdio>

#include "data/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
TutorialPoint pointOf(const Json::Value& point) { return {jsonInt(point, "x"), jsonInt(point, "y")}; }
}  // namespace

TutorialManager* TutorialManager::getInstance() {
  static TutorialManager* instance = new TutorialManager();
  return instance;
}

const std::vector<int>& TutorialManager::tutorialLevels() {
  // 45, 60, 75, 90 and 105 teach the mechanic each brings: moving cells, thick jelly, changing
  // pets, strong stones and strong scarecrows.
  static const std::vector<int> kLevels = {1, 2, 3, 4, 5, 7, 10, 20, 21, 31, 45, 60, 75, 90, 105, 121, 130};
  return kLevels;
}

bool TutorialManager::hasTutorial(int level) {
  const auto& levels = tutorialLevels();
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

std::string TutorialManager::tutorialFileName(int level) {
  char name[40];
  std::snprintf(name, sizeof name, "JSON/tutorial_%04d.json", level);
  return name;
}

void TutorialManager::InitTutorialData(int level) {
  // Cleared before the early return, so a level without a tutorial cannot show the steps of the
  // one loaded before it.
  root_ = Json::Value();
  steps_ = supergems_ = Json::Value(Json::arrayValue);
  isTutorial_ = hasTutorial(level);
  if (!isTutorial_) return;

  const std::string file = tutorialFileName(level);
  std::string text, error;
  bool readable = pc::FileUtils::shared().readText(file, text);
  if (!readable || !parseJsonText(text, root_, error)) {
    pc::log("Read GridData Error~!!!!!!!!!");
    pc::log("InitTutorialData: %s: %s", file.c_str(), readable ? error.c_str() : "missing or unreadable");
    // Half a tutorial could leave a step without its mask or with a cut finger path: play none.
    root_ = Json::Value();
  }
  // After a failed load root_ is null here, so both arrays come out empty.
  steps_ = jsonArrayOrEmpty(jsonMember(root_, "steps"));
  supergems_ = jsonArrayOrEmpty(jsonMember(root_, "supergems"));
}

TutorialStep TutorialManager::decodeStep(const Json::Value& step) {
  TutorialStep out;
  const Json::Value& mask = jsonMember(step, "disabledGemsArray");
  for (int i = 0; i < jsonSize(mask); ++i) {
    const Json::Value& row = jsonElement(mask, i);
    // An entry that is no string still takes its place, because maskRow works from the number of
    // strings: 3 strings on a 9-row board cover rows 6 to 8, and dropping one would move the first
    // to row 7.
    out.disabledGems.push_back(row.isString() ? row.asString() : std::string());
  }
  const Json::Value& path = jsonMember(step, "handPath");
  for (int i = 0; i < jsonSize(path); ++i) out.handPath.push_back(pointOf(jsonElement(path, i)));
  int minLength = jsonInt(step, "minSnakeLength");
  out.minSnakeLength = minLength == 0 ? 3 : minLength;
  out.spawnPosition = pointOf(jsonMember(step, "supergemSpawnPosition"));
  out.hasSpawnPosition = out.spawnPosition.x != 0 && out.spawnPosition.y != 0;
  const Json::Value& hint = jsonMember(step, "hintOverlay");
  out.tapToContinue = jsonBool(hint, "tapToContinue");
  out.talkingJellyImage = jsonString(hint, "talkingJellyImage");
  out.talkingJellyText = jsonString(hint, "talkingJellyText");
  return out;
}

std::vector<TutorialStep> TutorialManager::GetSteps() const {
  std::vector<TutorialStep> steps;
  for (int i = 0; i < jsonSize(steps_); ++i) steps.push_back(decodeStep(jsonElement(steps_, i)));
  return steps;
}

std::vector<TutorialPoint> TutorialManager::GetSupergems() const {
  std::vector<TutorialPoint> cells;
  for (int i = 0; i < jsonSize(supergems_); ++i) cells.push_back(pointOf(jsonElement(supergems_, i)));
  return cells;
}
