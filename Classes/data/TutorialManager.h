// The tutorial of a tutorial level: the steps of "JSON/tutorial_%04d.json" (which pieces may be
// touched, the finger's path, the shortest chain, a message) and the pieces that start as
// supergems. Only levels 1, 2, 3, 4, 5, 7, 10, 20, 21, 31, 45, 60, 75, 90, 105, 121 and 130 have one.
//
//   TutorialManager* tm = TutorialManager::getInstance();
//   tm->InitTutorialData(level);
//   if (tm->getIsTutorial())
//     for (const TutorialStep& step : tm->GetSteps()) { ... }
//
// A listed level whose file is missing or broken keeps the flag set with no steps; the board then
// plays it as an ordinary level.
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

struct TutorialPoint {
  int x = 0;  // column, 0 = leftmost
  int y = 0;  // row counted from the bottom visible row, 0 = bottom
};

// One step, read with the JSON reader's defaults for missing or mistyped keys.
struct TutorialStep {
  // Mask over the bottom rows: string i of k covers board row boardHeight - k + i.
  // 'x' = not touchable, ' ' = highlighted, anything else unchanged.
  std::vector<std::string> disabledGems;
  std::vector<TutorialPoint> handPath;
  int minSnakeLength = 3;         // "minSnakeLength" 0 or absent means 3
  bool hasSpawnPosition = false;  // a 0 in either coordinate leaves it unset
  TutorialPoint spawnPosition;
  bool tapToContinue = false;
  std::string talkingJellyImage;  // shown as "UI/GameUI/%s"; empty = no character panel
  std::string talkingJellyText;   // key into CSV/Tutorial.csv

  // The board row that mask string `index` describes, on a board of `boardHeight` rows.
  int maskRow(int index, int boardHeight) const {
    return boardHeight - static_cast<int>(disabledGems.size()) + index;
  }
};

class TutorialManager {
 public:
  static TutorialManager* getInstance();

  void InitTutorialData(int level);
  bool getIsTutorial() const { return isTutorial_; }
  void setIsTutorial(bool on) { isTutorial_ = on; }

  // The raw arrays; empty arrays when absent or unreadable.
  Json::Value GetStepsData() const { return steps_; }
  Json::Value GetSupergemsData() const { return supergems_; }

  // The same, decoded.
  std::vector<TutorialStep> GetSteps() const;
  // Cells that start as (horizontal) supergems; "direction" has no effect.
  std::vector<TutorialPoint> GetSupergems() const;

  static bool hasTutorial(int level);
  static const std::vector<int>& tutorialLevels();
  static std::string tutorialFileName(int level);
  static TutorialStep decodeStep(const Json::Value& step);

 private:
  TutorialManager() = default;
  bool isTutorial_ = false;
  Json::Value root_;
  Json::Value steps_{Json::arrayValue};
  Json::Value supergems_{Json::arrayValue};
};
