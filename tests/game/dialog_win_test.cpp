// The win dialog: the records it writes when it opens (the life back, stars kept or raised, the
// best score, the unlock at an area's last level), the score counter, the stars landing, and
// the three ways on.
#include <vector>

#include "app/UIUtil.h"
#include "dialog_support.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelTrueType.h"
#include "play/WinLayer.h"

namespace dialog_test {
namespace {

// Checks the win dialog through the values it leaves in the shared user data, the sounds it plays
// and its child nodes. Most tests set up the stored values, call win(), which puts the dialog
// alone in a running scene, and read the records straight away, because they are written before
// any further frame is stepped. Tests of the counter, stars and buttons then step time by hand.
// The user data lives on between the passes of a loop, so each pass sets again the values it
// depends on.
class WinDialog : public DialogTest {
 protected:
  WinLayer* win(int level, int stars, int score) {
    // Must come before create(), which gets only stars and score: the dialog takes its level from
    // the user data.
    user->selectedLevel = level;
    return show(WinLayer::create(stars, score));
  }
  // Runs until the buttons have dropped in (the last star lands at 1.5 s at most).
  void untilButtons() { harness.stepSeconds(2.5); }
};

TEST_F(WinDialog, StarsAreKeptOrRaisedAndTheTotalFollows) {
  const struct {
    int stored, won, kept, totalChange;
  } cases[] = {{3, 2, 3, 0}, {1, 3, 3, 2}, {0, 1, 1, 1}, {2, 2, 2, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    user->SetLevelStarNum(7, c.stored);
    // The total is set by hand, so only its change counts: 1 star stored and 3 won gives 10 + 2 =
    // 12.
    user->SetConutStar(10);
    win(7, c.won, 100);
    EXPECT_EQ(user->GetLevelStarNum(7), c.kept) << c.stored << " stored, " << c.won << " won";
    EXPECT_EQ(user->GetCountStar(), 10 + c.totalChange) << c.stored << " stored, " << c.won << " won";
  }
}

// A better score becomes the best and says so; a lower one leaves the best to beat. The line
// shows once the counter has reached the score.
TEST_F(WinDialog, TheBestScoreIsRaisedOnlyByABetterScoreAndShown) {
  const struct {
    int stored, score, best;
    const char* text;
  } cases[] = {{5000, 4000, 5000, "Beat your best: 5000"},
               {4000, 4000, 4000, "Beat your best: 4000"},
               {1000, 4000, 4000, "New best!"},
               {0, 1, 1, "New best!"}};
  for (const auto& c : cases) {
    user->SetLevelScore(7, c.stored);
    WinLayer* dialog = win(7, 1, c.score);
    EXPECT_EQ(user->GetLevelScore(7), c.best);
    auto* text = child<pc::LabelTrueType>(dialog);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), c.text);
    auto* counter = dynamic_cast<pc::LabelAtlas*>(dialog->childByTag(WinLayer::kTagScore));
    for (int frame = 0; frame < 180 && counter->string() != std::to_string(c.score); ++frame) {
      EXPECT_FALSE(text->isVisible()) << "shown while the counter reads " << counter->string();
      harness.stepFrames(1);
    }
    harness.stepSeconds(0.8);  // and the stars have landed (0.7 s for one)
    EXPECT_TRUE(text->isVisible());
  }
}

TEST_F(WinDialog, TheCounterCountsUpInAboutTwentyOneSteps) {
  // The expected step equals score / 21 in whole numbers, but at least 1: 43 / 21 gives 2, and 10
  // / 21 gives 0, raised to 1.
  const struct {
    int score;
    int step;
  } cases[] = {{42, 2}, {10, 1}, {4200, 200}, {43, 2}};
  for (const auto& c : cases) {
    WinLayer* dialog = win(7, 1, c.score);
    auto* counter = dynamic_cast<pc::LabelAtlas*>(dialog->childByTag(WinLayer::kTagScore));
    ASSERT_NE(counter, nullptr);
    std::vector<int> shown;
    for (int frame = 0; frame < 60 * 4; ++frame) {
      // Records changes only, and leaves out the starting 0, so the first entry is the first step.
      if (shown.empty() ? dialog->shownScore != 0 : dialog->shownScore != shown.back())
        shown.push_back(dialog->shownScore);
      harness.stepFrames(1);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), c.score);
    EXPECT_EQ(counter->string(), std::to_string(c.score));
    // The last value is left out because it stops at the score instead of a full step: 43 is
    // reached as 2, 4, ... 42, 43.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
      EXPECT_EQ(shown[i], c.step * static_cast<int>(i + 1)) << "score " << c.score << ", step " << i;
    // Division rounded up, counting the shorter last step: 43 gives 44 / 2 = 22, and 42 gives 43 /
    // 2 = 21.
    const int steps = (c.score + c.step - 1) / c.step;
    EXPECT_EQ(static_cast<int>(shown.size()), steps) << "score " << c.score;
  }
}

// Level 20 is the last of the first area (map page 3); the second area needs 30 stars.
TEST_F(WinDialog, TheNewestLevelUnlocksTheNextExceptAtAnAreasEndWithoutTheStars) {
  const struct {
    const char* name;
    int level, unlockBefore, starsBefore, won, unlockAfter;
  } cases[] = {
      {"level 20, 29 stars after the win", 20, 19, 26, 3, 19},
      {"level 20, 30 stars after the win", 20, 19, 27, 3, 20},
      {"level 19, no stars at all", 19, 18, 0, 0, 19},
      {"level 5, newest", 5, 4, 0, 1, 5},
      {"level 5 replayed, 19 unlocked", 5, 19, 0, 3, 19},
      {"level 20 replayed, 25 unlocked", 20, 25, 100, 3, 25},
      {"the last level, no area after it", 180, 179, 0, 1, 180},
  };
  for (const auto& c : cases) {
    user->SetUnlockLevel(c.unlockBefore);
    user->SetConutStar(c.starsBefore);
    user->SetLevelStarNum(c.level, 0);
    harness.hostCalls().clearCalls();
    win(c.level, c.won, 100);
    EXPECT_EQ(user->GetUnlockLevel(), c.unlockAfter) << c.name;
    EXPECT_EQ(events("max_unlock_level"), c.unlockAfter != c.unlockBefore ? 1 : 0) << c.name;
  }
}

TEST_F(WinDialog, TheLifeSpentOnTheLevelComesBack) {
  // The last pair shows the limit: with 5 lives, none is added.
  for (auto [before, after] : {std::pair{4, 5}, {0, 1}, {5, 5}}) {
    user->SetUserLives(before);
    win(7, 1, 100);
    EXPECT_EQ(user->GetUserLives(), after) << before << " lives";
  }
}

TEST_F(WinDialog, WonStarsLandOneByOneWithTheirSoundAndThreeBringTheRays) {
  for (int stars : {1, 3}) {
    harness.clearSounds();
    UIUtil::sharedUIUtil()->clearSoundTimes();
    WinLayer* dialog = win(7, stars, 100);
    EXPECT_EQ(harness.effectCount("music/win.ogg"), 1);
    harness.stepSeconds(0.65);
    EXPECT_EQ(harness.effectCount("music/win_stars.ogg"), 0);
    harness.stepSeconds(0.1);  // 0.75 s: the first star has landed
    EXPECT_EQ(harness.effectCount("music/win_stars.ogg"), 1);
    harness.stepSeconds(1.0);
    EXPECT_EQ(harness.effectCount("music/win_stars.ogg"), stars);
    int rays = 0;
    // The rays are recognised by their state: visible, running an action and already turned away
    // from 0.
    for (pc::Node* node : dialog->children()) {
      auto* sprite = dynamic_cast<pc::Sprite*>(node);
      if (sprite && sprite->isVisible() && sprite->runningActionCount() > 0 && sprite->rotation() != 0)
        ++rays;
    }
    EXPECT_EQ(rays, stars == 3 ? 2 : 0) << stars << " stars";
  }
}

TEST_F(WinDialog, EachButtonLeavesForTheMap) {
  const struct {
    int tag;
    int mapLevel;
    bool intoLevel;
  } cases[] = {{1, 8, false}, {2, 7, true}, {3, 8, true}};
  for (const auto& c : cases) {
    WinLayer* dialog = win(7, 2, 100);
    // Needed because tapButton() fails on a button that is not yet visible.
    untilButtons();
    harness.clearSounds();
    tapButton(dialog, c.tag);
    EXPECT_EQ(harness.effectCount("music/menu_button_click.ogg"), 1) << "button " << c.tag;
    EXPECT_TRUE(onMap(c.mapLevel, c.intoLevel)) << "button " << c.tag;
  }
}

TEST_F(WinDialog, ButtonsWaitForTheStarsAndBackLeavesWithoutAClick) {
  WinLayer* dialog = win(7, 3, 100);
  EXPECT_FALSE(button(dialog, 3)->isVisible());
  harness.stepSeconds(0.5);
  // Taps the position directly, since tapButton() would reject the hidden button.
  harness.tap(worldCentre(button(dialog, 3)));
  EXPECT_EQ(dialog->parent() != nullptr, true);  // not yet on screen: the tap did nothing
  untilButtons();
  harness.clearSounds();
  harness.pressBack();
  EXPECT_EQ(harness.effectCount("music/menu_button_click.ogg"), 0);
  EXPECT_TRUE(onMap(8, false));
}

TEST_F(WinDialog, TheWonLevelOpensItOverTheBoard) {
  open(4);  // stars at 1000, 2000 and 4000
  play->outcome = GameScene::Outcome::Bonus;
  // Between the marks at 2000 and 4000, hence 2 stars.
  play->score = 2500;
  // One below full, so that the returned life shows.
  user->SetUserLives(4);
  play->GameWin();
  harness.stepFrames(1);
  auto* dialog = child<WinLayer>(play);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->zOrder(), 2000);
  EXPECT_EQ(WinLayer::s_star, 2);
  EXPECT_EQ(WinLayer::s_score, 2500);
  EXPECT_EQ(user->GetLevelStarNum(4), 2);
  EXPECT_EQ(user->GetUserLives(), 5);
  // The board below takes no touches while the dialog is open.
  const int movesBefore = play->movesLeft;
  playChain({{8, 0}, {8, 1}, {8, 2}});
  EXPECT_EQ(play->movesLeft, movesBefore);
}

}  // namespace
}  // namespace dialog_test
