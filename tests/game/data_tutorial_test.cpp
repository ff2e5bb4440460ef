// Tutorial files: which levels have one, the step keys and their defaults, broken files.
#include <gtest/gtest.h>

#include "data/JsonRead.h"
#include "data/TutorialManager.h"
#include "data_files.h"

namespace {

using data_test::DataTest;

// Loads tutorial files by level number through the one shared TutorialManager and checks the flag,
// steps and supergems it then holds. InitTutorialData has to run before the getters, since they
// report the level loaded last, and that state passes from one load to the next within a test. The
// flag depends on the list of levels with a tutorial, while the steps depend on what could be read
// from the file. The last test needs no files and hands parsed JSON straight to decodeStep.
class Tutorial : public DataTest {};

TEST_F(Tutorial, OnlyTheListedLevelsReadAFile) {
  std::vector<int> withTutorial;
  // The range runs past 130, the last listed level, so an extra level up to 200 would show up too.
  for (int level = 0; level <= 200; ++level)
    if (TutorialManager::hasTutorial(level)) withTutorial.push_back(level);
  EXPECT_EQ(withTutorial, (std::vector<int>{1, 2, 3, 4, 5, 7, 10, 20, 21, 31, 45, 60, 75, 90, 105, 121, 130}));

  TutorialManager* tm = TutorialManager::getInstance();
  tm->InitTutorialData(121);
  EXPECT_TRUE(tm->getIsTutorial());
  EXPECT_EQ(tm->GetStepsData().size(), 2u);
  EXPECT_EQ(tm->GetSupergemsData().size(), 1u);

  writeResource("JSON/tutorial_0006.json", R"({"steps": [{}]})");  // exists, but level 6 is not listed
  // Level 121 was loaded just before, so this also shows that its flag and two steps do not
  // linger.
  tm->InitTutorialData(6);
  EXPECT_FALSE(tm->getIsTutorial());
  EXPECT_EQ(tm->GetStepsData().size(), 0u);
  EXPECT_EQ(TutorialManager::tutorialFileName(7), "JSON/tutorial_0007.json");
}

TEST_F(Tutorial, StepsDecodeWithTheirDefaults) {
  TutorialManager* tm = TutorialManager::getInstance();
  tm->InitTutorialData(121);
  // This local vector owns the steps that the references below point into.
  std::vector<TutorialStep> steps = tm->GetSteps();
  ASSERT_EQ(steps.size(), 2u);
  const TutorialStep& first = steps[0];
  ASSERT_EQ(first.disabledGems.size(), 2u);
  EXPECT_EQ(first.maskRow(0, 9), 7);  // two strings on nine rows: rows 7 and 8
  EXPECT_EQ(first.maskRow(1, 9), 8);
  EXPECT_EQ(first.minSnakeLength, 3);    // 0 means 3
  EXPECT_FALSE(first.hasSpawnPosition);  // x 0, y 4 counts as not set
  ASSERT_EQ(first.handPath.size(), 3u);
  EXPECT_EQ(first.handPath[2].x, 2);
  EXPECT_EQ(first.handPath[2].y, 0);
  EXPECT_EQ(first.talkingJellyText, "tut_121_1");
  EXPECT_FALSE(first.tapToContinue);

  const TutorialStep& second = steps[1];
  EXPECT_EQ(second.minSnakeLength, 4);
  EXPECT_TRUE(second.hasSpawnPosition);
  EXPECT_EQ(second.spawnPosition.x, 3);
  EXPECT_TRUE(second.tapToContinue);
  EXPECT_TRUE(second.disabledGems.empty());
  EXPECT_TRUE(second.talkingJellyImage.empty());

  std::vector<TutorialPoint> gems = tm->GetSupergems();
  ASSERT_EQ(gems.size(), 1u);
  EXPECT_EQ(gems[0].x, 3);
  EXPECT_EQ(gems[0].y, 0);
}

// One bad file for level 130, with whether the read error is logged and how many steps remain.
struct BrokenTutorial {
  const char* name;
  const char* text;  // nullptr = no file
  bool readError;
  size_t steps;
};

TEST_F(Tutorial, BrokenFilesKeepTheFlagWithNoSteps) {
  pc::FileUtils::shared().setSearchFolders({folder_.path()});  // level 130's own tutorial stays out of it
  const BrokenTutorial cases[] = {
      {"missing", nullptr, true, 0},
      {"truncated: nothing of it is used", R"({"steps": [{"minSnakeLength": 4}, {"handPath": [)", true, 0},
      {"steps not an array", R"({"steps": {"minSnakeLength": 4}, "supergems": "none"})", false, 0},
      {"root is an array", "[]", false, 0},
  };
  for (const BrokenTutorial& c : cases) {
    SCOPED_TRACE(c.name);
    // The truncated case logs the error and the next one must not, so old lines would spoil its
    // check.
    lines_.clear();
    // Without this, a case with no text would read the file of the case before it.
    std::filesystem::remove(folder_.file("JSON/tutorial_0130.json"));
    if (c.text) writeResource("JSON/tutorial_0130.json", c.text);
    TutorialManager* tm = TutorialManager::getInstance();
    tm->InitTutorialData(130);
    EXPECT_TRUE(tm->getIsTutorial());
    EXPECT_EQ(logged("Read GridData Error~!!!!!!!!!"), c.readError);
    // The truncated text holds one complete step before the break, yet the count is still 0.
    EXPECT_EQ(tm->GetSteps().size(), c.steps);
    EXPECT_TRUE(tm->GetSupergems().empty());
  }
}

TEST(TutorialStepDecoding, WrongTypesReadAsDefaults) {
  Json::Value step;
  std::string error;
  ASSERT_TRUE(parseJsonText(R"({"disabledGemsArray": [5, "x x"], "handPath": [{"x": "1"}, 3],
                                "minSnakeLength": "6", "supergemSpawnPosition": [1, 2],
                                "hintOverlay": {"tapToContinue": 1, "talkingJellyText": 9}})",
                            step, error));
  TutorialStep decoded = TutorialManager::decodeStep(step);
  // A wrong entry keeps its place as an empty string, so later mask strings do not shift up a row.
  EXPECT_EQ(decoded.disabledGems, (std::vector<std::string>{"", "x x"}));
  ASSERT_EQ(decoded.handPath.size(), 2u);
  EXPECT_EQ(decoded.handPath[0].x, 0);
  // The string "6" is not converted to a number; the length falls back to 3.
  EXPECT_EQ(decoded.minSnakeLength, 3);
  EXPECT_FALSE(decoded.hasSpawnPosition);
  EXPECT_FALSE(decoded.tapToContinue);
  EXPECT_EQ(decoded.talkingJellyText, "");
}

}  // namespace
