// The plain level start dialog and the start banner: starting takes a life (and starts the lives
// clock from full lives) and enters the level; no life, no start; the objective lines; close and
// Back on the dialog and on the banner.
#include <algorithm>

#include "engine/render/LabelAtlas.h"
#include "levelstart_support.h"
#include "map/LevelPropGuideLayer.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelStart2Layer.h"
#include "map/LevelStartLayer.h"

namespace levelstart_test {
namespace {

class LevelStartDialog : public LevelStartTest {};

TEST_F(LevelStartDialog, StartingTakesALifeAndEntersTheLevelAfterTheBanner) {
  struct Case {
    int lives;
    bool clockStarts;  // full lives: the clock of the next life starts at the start
  };
  for (const Case& c : {Case{5, true}, Case{3, false}}) {
    SCOPED_TRACE(c.lives);
    openMap(4, 3);
    const long clock = now() - 100;  // no life is due during the test
    user->SetUserLives(c.lives);
    user->SetLastUseLifeTime(clock);
    LevelStartLayer* dialog = show(LevelStartLayer::create(map));
    harness.clearSounds();

    press(dialog, LevelStartLayer::kStartTag);
    EXPECT_FALSE(onMap(dialog));
    auto* banner = keep(findOf<LevelStart2Layer>(map));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->zOrder(), 301);
    EXPECT_EQ(user->GetUserLives(), c.lives - 1);
    EXPECT_EQ(user->GetLastUseLifeTime(), c.clockStarts ? now() : clock);
    EXPECT_EQ(harness.effectCount("music/menu_button_click.ogg"), 1);
    EXPECT_EQ(harness.effectCount("music/show_target.ogg"), 1);

    harness.stepSeconds(LevelStart2Layer::kRunSeconds - 0.1);
    EXPECT_EQ(playScreen(), nullptr) << "the level started before the banner had run";
    harness.stepSeconds(0.15);
    GameScene* play = playScreen();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->skillData.skillLife + play->skillData.skillSuper + play->skillData.skillColor, 0);
    EXPECT_EQ(user->GetUserLives(), c.lives - 1);  // taken once
  }
}

// Each start button refuses without a life: the dialog stays, nothing is taken.
TEST_F(LevelStartDialog, WithoutALifeNoDialogStartsTheLevel) {
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind == 0 ? "start dialog" : kind == 1 ? "boost dialog" : "boost guide");
    openMap(kind == 2 ? 12 : 15, 30);
    user->SetUserLives(0);
    user->SetPropNum(1, 1);
    MapDialog* dialog = nullptr;
    if (kind == 0) dialog = show(LevelStartLayer::create(map));
    if (kind == 1) dialog = show(LevelPropStartLayer::create(map));
    if (kind == 2) {
      show(LevelPropStartLayer::create(map), 99, pc::Node::kNoTag);
      dialog = keep(findOf<LevelPropGuideLayer>(map));
      ASSERT_NE(dialog, nullptr);
      press(dialog->getMenuButton()->childByTag(201));  // the guided purchase enables start
    }
    press(dialog->getMenuButton()->childByTag(2));
    EXPECT_EQ(user->GetUserLives(), 0);
    EXPECT_EQ(user->GetPropNum(1), 1);  // the guide's purchase stays, no boost is taken
    harness.stepSeconds(3);
    ASSERT_EQ(playScreen(), nullptr);  // (the map is gone once the level runs)
    EXPECT_TRUE(onMap(dialog));
    EXPECT_EQ(findOf<LevelStart2Layer>(map), nullptr);
    EXPECT_NE(map->childByTag(LevelScene::kTagLivesShop), nullptr) << "the lives shop opens instead";
  }
}

const pc::LabelTrueType* labelOf(pc::Node* dialog, const std::string& text) {
  for (pc::Node* child : dialog->children())
    if (auto* label = dynamic_cast<pc::LabelTrueType*>(child); label && label->string() == text) return label;
  return nullptr;
}

TEST_F(LevelStartDialog, TheObjectiveAndFromLevelFourTheMoveLimit) {
  struct Case {
    int level;
    const char* objective;
    const char* moves;  // "" when the line is left out
  };
  const Case cases[] = {
      {1, "Reach 500 points!", ""},
      {3, "Reach 500 points!", ""},
      {4, "Reach 500 points!", "You have 15 moves!"},
      {5, "Bring 3 diamonds to the bottom!", "You have 20 moves!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    openMap(c.level, 5);
    LevelStartLayer* dialog = show(LevelStartLayer::create(map));
    const std::vector<std::string> texts = textsUnder(dialog);
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.objective), texts.end());
    const bool hasMoves = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
      return t.find("moves!") != std::string::npos;
    });
    EXPECT_EQ(hasMoves, *c.moves != '\0');
    if (*c.moves) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), c.moves), texts.end());
    }
    auto* number = dynamic_cast<pc::LabelAtlas*>(dialog->childByTag(LevelStartLayer::kLevelNumberTag));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->string(), std::to_string(c.level));
    // The sentence (one line or two) and the move line keep clear of each other.
    const pc::LabelTrueType* sentence = labelOf(dialog, c.objective);
    const pc::LabelTrueType* movesLine = labelOf(dialog, c.moves);
    ASSERT_NE(sentence, nullptr);
    if (movesLine) {
      EXPECT_GE(sentence->boundingBox().minY(), movesLine->boundingBox().maxY());
    }
  }
}

TEST_F(LevelStartDialog, CloseLeavesOnTheNextFrameAndBackHalfASecondAfterThePress) {
  openMap(2, 1);
  LevelStartLayer* dialog = show(LevelStartLayer::create(map));
  press(dialog, LevelStartLayer::kCloseTag);
  EXPECT_FALSE(onMap(dialog));
  EXPECT_EQ(user->GetUserLives(), 5);

  dialog = show(LevelStartLayer::create(map));
  harness.pressBack();
  harness.stepSeconds(0.4);
  EXPECT_TRUE(onMap(dialog));
  harness.pressBack();  // a second press while it closes changes nothing
  harness.tap(
      dialog->getMenuButton()->childByTag(LevelStartLayer::kStartTag)->convertToWorldSpace({140, 50}));
  harness.stepSeconds(0.15);
  EXPECT_FALSE(onMap(dialog));
  EXPECT_EQ(findOf<LevelStart2Layer>(map), nullptr) << "start pressed while closing started the level";
  EXPECT_EQ(user->GetUserLives(), 5);
}

// Back during the banner backs out: the level does not start, the life and the boost it took
// come back, and the map stays.
TEST_F(LevelStartDialog, BackDuringTheBannerStopsItAndGivesBackWhatItTook) {
  openMap(2, 1);
  user->SetPropNum(1, 1);
  show(LevelStart2Layer::create(map, true, false, false), LevelStart2Layer::kMapZ, pc::Node::kNoTag);
  auto* banner = keep(findOf<LevelStart2Layer>(map));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(user->GetUserLives(), 4);
  EXPECT_EQ(user->GetPropNum(1), 0);
  harness.stepSeconds(1.8);  // Back late in the run: the level would start before the banner goes
  harness.pressBack();
  harness.pressBack();  // a second press gives back nothing more
  harness.stepSeconds(0.45);
  ASSERT_EQ(playScreen(), nullptr);
  EXPECT_TRUE(onMap(banner));
  harness.stepSeconds(0.1);
  EXPECT_FALSE(onMap(banner));
  EXPECT_TRUE(mapShown());
  harness.stepSeconds(2);
  EXPECT_EQ(playScreen(), nullptr);
  EXPECT_EQ(user->GetUserLives(), 5);
  EXPECT_EQ(user->GetPropNum(1), 1);
}

}  // namespace
}  // namespace levelstart_test
