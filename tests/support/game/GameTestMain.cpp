// The main of the test programs over the game. A program runs its tests in one process, in any
// order (--gtest_shuffle), while the game keeps its state in singletons and statics made for one
// player per process: every harness puts them back as a fresh process has them, on its own
// fresh store.
#include <gtest/gtest.h>

#include "Harness.h"
#include "app/OpJni.h"
#include "app/UIUtil.h"
#include "data/EncrytionUtil.h"
#include "data/UserData.h"
#include "map/LevelPropGuideLayer.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelScene.h"
#include "map/LevelStart2Layer.h"
#include "play/WinLayer.h"

namespace {

void startTheGameAfresh() {
  EncrytionUtil::reloadProgressKey();  // the harness's fixture folder may carry its own key
  UserData* user = UserData::sharedUserData();
  user->InitData();  // the first-run values, on this harness's store
  user->selectedLevel = 1;
  UIUtil::sharedUIUtil()->clearSoundTimes();
  LevelScene::s_selectLevelId = 0;
  LevelScene::s_intoLevel = false;
  LevelScene::s_unlockNewLevel = false;
  WinLayer::s_star = 0;
  WinLayer::s_score = 0;
  for (bool* skill :
       {&LevelPropGuideLayer::s_skillSuper, &LevelPropGuideLayer::s_skillLife,
        &LevelPropGuideLayer::s_skillColor, &LevelPropStartLayer::s_skillSuper,
        &LevelPropStartLayer::s_skillLife, &LevelPropStartLayer::s_skillColor,
        &LevelStart2Layer::s_skillSuper, &LevelStart2Layer::s_skillLife, &LevelStart2Layer::s_skillColor})
    *skill = false;
  OpJni::_isConnSucc = false;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  pc::test::Harness::addFreshStartStep(startTheGameAfresh);
  return RUN_ALL_TESTS();
}
