// Fuzzes the tutorial loader: the input is "JSON/tutorial_0001.json", decoded step by step as
// the board's tutorial reads it.
#include "FuzzSupport.h"
#include "data/TutorialManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  folder.write(TutorialManager::tutorialFileName(1), data, size);
  TutorialManager* tutorial = TutorialManager::getInstance();
  tutorial->InitTutorialData(1);
  for (const TutorialStep& step : tutorial->GetSteps())
    for (int i = 0; i < static_cast<int>(step.disabledGems.size()); ++i) step.maskRow(i, 9);
  tutorial->GetSupergems();
  return 0;
}
