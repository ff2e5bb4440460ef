// The lose dialog (three more moves for 70 coins, or the coin shop over it when short; giving
// up) and the pause dialog (objective reminder, volume sliders, map, restart, resume), both
// over a fixture level's play screen.
#include "app/OpJni.h"
#include "app/UIUtil.h"
#include "dialog_support.h"
#include "engine/platform/Audio.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelTrueType.h"
#include "engine/ui/Slider.h"
#include "map/BuyGoldLayer.h"
#include "play/LoseLayer.h"
#include "play/PauseLayer.h"

namespace dialog_test {
namespace {

class LoseDialog : public DialogTest {
 protected:
  LoseLayer* lose(int coins) {
    open(4);
    user->SetUserGold(coins);
    play->movesLeft = 0;
    EXPECT_TRUE(play->CheckGameOver());
    harness.stepFrames(1);
    return child<LoseLayer>(play);
  }
};

TEST_F(LoseDialog, SeventyCoinsBuyThreeMoves) {
  LoseLayer* dialog = lose(70);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->zOrder(), 2000);
  EXPECT_EQ(harness.effectCount("music/lose.ogg"), 1);
  tapButton(dialog, 1);
  EXPECT_EQ(user->GetUserGold(), 0);
  EXPECT_EQ(harness.effectCount("music/gold_cost.ogg"), 1);
  EXPECT_EQ(child<LoseLayer>(play), nullptr);
  EXPECT_EQ(child<BuyGoldLayer>(play), nullptr);
  harness.stepSeconds(1.3);
  EXPECT_EQ(play->movesLeft, 3);
  EXPECT_EQ(play->outcome, GameScene::Outcome::Playing);
  // The board is the player's again.
  playChain({{8, 0}, {8, 1}, {8, 2}});
  EXPECT_EQ(play->movesLeft, 2);
}

// The dialog says how many coins the player has, and follows coins bought over it; and it says
// that giving up costs the life.
TEST_F(LoseDialog, ItShowsTheCoinsAndWhatGivingUpCosts) {
  LoseLayer* dialog = lose(45);
  auto* coins = dynamic_cast<pc::LabelTrueType*>(dialog->childByTag(LoseLayer::kTagCoins));
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->string(), "You have 45 coins");
  OpJni::paySucc("com.dovra.pet.coins1");
  harness.stepFrames(1);
  EXPECT_EQ(coins->string(), "You have 185 coins");
  bool told = false;
  for (pc::Node* node : dialog->children())
    if (auto* line = dynamic_cast<pc::LabelTrueType*>(node)) told |= line->string() == LoseLayer::kGiveUpText;
  EXPECT_TRUE(told);
}

TEST_F(LoseDialog, SixtyNineCoinsOpenTheCoinShopOverTheDialog) {
  LoseLayer* dialog = lose(69);
  tapButton(dialog, 1);
  EXPECT_EQ(user->GetUserGold(), 69);
  EXPECT_EQ(child<LoseLayer>(play), dialog);
  auto* shop = child<BuyGoldLayer>(play);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->zOrder(), 3000);
  EXPECT_EQ(shop->getMenuButton()->touchPriority(), -3001);
  EXPECT_EQ(shop->getLevelScene(), nullptr);
  harness.stepFrames(1);
  // The shop has its own coin button showing the coins; a tap on the dialog's buy button now
  // lands on the shop, which claims every touch ahead of the dialog.
  pc::Node* ownCoins = button(shop, BuyGoldLayer::kTagOwnCoinButton);
  ASSERT_NE(ownCoins, nullptr);
  auto* coins = child<pc::LabelAtlas>(ownCoins);
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->string(), "69");
  harness.tap(worldCentre(button(dialog, 2)));
  harness.stepFrames(2);
  EXPECT_FALSE(onMap(4, true));
  // Its coin button closes it at once; the dialog is back in charge.
  tapButton(shop, BuyGoldLayer::kTagOwnCoinButton);
  EXPECT_EQ(child<BuyGoldLayer>(play), nullptr);
  tapButton(dialog, 2);
  EXPECT_TRUE(onMap(4, true));
}

TEST_F(LoseDialog, GivingUpReturnsToTheLevelsStartAndBackDoesNothing) {
  LoseLayer* dialog = lose(0);
  harness.pressBack();
  harness.stepFrames(2);
  EXPECT_EQ(child<LoseLayer>(play), dialog);
  EXPECT_TRUE(harness.logContains("Android- KeyBackClicked!"));
  const int lives = user->GetUserLives();
  harness.clearSounds();
  tapButton(dialog, 2);
  EXPECT_EQ(harness.effectCount("music/menu_button_click.ogg"), 1);
  EXPECT_TRUE(onMap(4, true));
  EXPECT_EQ(user->GetUserLives(), lives);  // the life spent is not given back
}

// Extra moves are offered only where they can be played: a level lost on a board with no chain
// and no repair (at once, or once its moves ran out) offers giving up only.
TEST_F(LoseDialog, NoMovesAreSoldForABoardThatCannotBePlayed) {
  struct Case {
    const char* name;
    int level;
    bool leaveAPairOnly;  // turn all pets but a green pair into scarecrows before the moves run out
    bool offered;
  };
  const Case cases[] = {{"moves out on a playable board", 4, false, true},
                        {"moves out on a board left with a pair only", 4, true, false},
                        {"lost at once: every pet alone among scarecrows", 930, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    user->SetUserGold(70);
    open(c.level);
    if (c.level == 930) {
      harness.stepSeconds(0.6);  // the stalemate check ends the level
    } else {
      if (c.leaveAPairOnly) {
        for (AnimalObj* p : board->animals) p->setAnimalType(Scarecrow);
        board->animalAt(0, 0)->setAnimalType(G);
        board->animalAt(0, 1)->setAnimalType(G);
      }
      play->movesLeft = 0;
      EXPECT_TRUE(play->CheckGameOver());
      harness.stepFrames(1);
    }
    ASSERT_EQ(play->outcome, GameScene::Outcome::Lost);
    LoseLayer* dialog = child<LoseLayer>(play);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(button(dialog, 1) != nullptr, c.offered);
    EXPECT_NE(button(dialog, 2), nullptr) << "giving up is always there";
  }
}

class PauseDialog : public DialogTest {
 protected:
  PauseLayer* pause(int level) {
    open(level);
    return tapPause();
  }
  PauseLayer* tapPause() {
    // The pause button sits in the right panel's menu.
    pc::Node* pauseButton = nullptr;
    for (pc::Node* node : play->rightPanel->children())
      if (auto* menu = dynamic_cast<pc::Menu*>(node)) pauseButton = menu->children().front();
    EXPECT_NE(pauseButton, nullptr);
    harness.tap(worldCentre(pauseButton));
    return child<PauseLayer>(play);
  }
};

TEST_F(PauseDialog, ThePauseButtonOpensItOverTheBoard) {
  PauseLayer* dialog = pause(4);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->zOrder(), 1000);
  EXPECT_EQ(harness.effectCount("music/menu_button_click.ogg"), 1);
  const int moves = play->movesLeft;
  playChain({{8, 0}, {8, 1}, {8, 2}});  // the board below takes no touches
  EXPECT_EQ(play->movesLeft, moves);
}

TEST_F(PauseDialog, SlidersStoreTheValueCutToAWholeNumber) {
  for (int tag : {PopupLayer::kMusicSlider, PopupLayer::kSoundSlider}) {
    PauseLayer* dialog = pause(4);
    auto* slider = dynamic_cast<pc::Slider*>(dialog->childByTag(tag));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 50);  // a fresh install
    slider->setValue(57.8f);
    const bool music = tag == PopupLayer::kMusicSlider;
    EXPECT_EQ(music ? user->GetMusicValue() : user->GetSoundValue(), 57);
    const pc::Audio& audio = pc::Audio::shared();
    EXPECT_FLOAT_EQ(music ? audio.musicVolume() : audio.effectsVolume(), 0.578f);
  }
}

TEST_F(PauseDialog, TheSlidersTakeTheFingerAheadOfTheDialog) {
  PauseLayer* dialog = pause(4);
  auto* music = dynamic_cast<pc::Slider*>(dialog->childByTag(PopupLayer::kMusicSlider));
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->touchPriority(), -602);
  const pc::Vec2 centre = worldCentre(music);
  const float half = music->contentSize().width / 2;
  harness.drag(centre, centre - pc::Vec2{half * 0.5f, 0});  // towards a quarter of the way
  EXPECT_NEAR(music->value(), 25, 8);
  EXPECT_EQ(user->GetMusicValue(), static_cast<int>(music->value()));
}

TEST_F(PauseDialog, TheReminderShowsTheObjectiveAndLeavesTheRunningTargetAlone) {
  // Level 13's file asks for 99 jelly; its board has six, and the play screen counts to six.
  PauseLayer* dialog = pause(13);
  ASSERT_NE(dialog, nullptr);
  auto* text = child<pc::LabelTrueType>(dialog);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->string(), "Clear all the gray slime!");
  EXPECT_EQ(play->objectiveTarget(), 6);
  harness.stepSeconds(0.4);
  tapButton(dialog, 3);  // resume
  EXPECT_EQ(child<PauseLayer>(play), nullptr);
  playChain({{7, 0}, {7, 1}, {7, 2}, {8, 2}, {8, 1}, {8, 0}});
  EXPECT_EQ(play->targetLabel->string(), "5:6");
  EXPECT_EQ(play->objectiveTarget(), 6);
  EXPECT_FALSE(play->targetReached);
}

TEST_F(PauseDialog, ReminderTextsByObjective) {
  const std::pair<int, const char*> cases[] = {{105, "Reach 1000 points!"},
                                               {104, "Find 1000 Pet groups of the same color!"},
                                               {103, "Clear all the gray slime!"},
                                               {102, "Splat 1000 slime guards!"},
                                               {101, "Bring 1000 diamonds to the bottom!"},
                                               {100, "Free the captured Pet!"}};
  for (auto [type, text] : cases) EXPECT_EQ(PauseLayer::objectiveText(type, 1000), text) << type;
  PauseLayer* dialog = pause(4);  // a score level
  auto* reminder = child<pc::LabelTrueType>(dialog);
  EXPECT_EQ(reminder->string(),
            PauseLayer::objectiveText(105, LevelManager::getInstance()->GetTargetNumber()));
  // Each sentence wraps only where the plate has no room: the short ones keep to one line.
  for (auto [type, text] : cases) {
    reminder->setString(text);
    EXPECT_EQ(reminder->lineCount(), std::string(text).size() <= 30 ? 1 : 2) << text;
  }
}

TEST_F(PauseDialog, ButtonsAndBack) {
  const struct {
    const char* name;
    int tag;  // 0: the Back key
    bool leaves;
    bool intoLevel;
    int clicks;
  } cases[] = {{"map", 1, true, false, 2},
               {"restart", 2, true, true, 2},
               {"resume", 3, false, false, 2},
               {"Back", 0, true, false, 1}};
  for (const auto& c : cases) {
    PauseLayer* dialog = pause(4);
    ASSERT_NE(dialog, nullptr) << c.name;
    harness.stepSeconds(0.4);  // the click sound plays again only after 0.3 s
    if (c.tag == 0)
      harness.pressBack();
    else
      tapButton(dialog, c.tag);
    // The pause button's click, and the dialog button's.
    EXPECT_EQ(harness.effectCount("music/menu_button_click.ogg"), c.clicks) << c.name;
    if (c.leaves) {
      EXPECT_TRUE(onMap(4, c.intoLevel)) << c.name;
    } else {
      EXPECT_EQ(child<PauseLayer>(play), nullptr) << c.name;
      const int moves = play->movesLeft;
      playChain({{8, 0}, {8, 1}, {8, 2}});
      EXPECT_EQ(play->movesLeft, moves - 1) << c.name;
    }
    harness.clearSounds();
    UIUtil::sharedUIUtil()->clearSoundTimes();
  }
}

// A won level cannot be lost through the pause dialog: during the bonus the pause button does
// nothing, and a pause dialog opened while the winning move settled closes as the bonus starts.
TEST_F(PauseDialog, TheBonusOfAWonLevelCannotBeLeftThroughPause) {
  for (bool pausedFirst : {false, true}) {
    PauseLayer* dialog = pausedFirst ? pause(4) : (open(4), nullptr);
    play->targetReached = true;
    EXPECT_TRUE(play->CheckGameOver());
    harness.stepFrames(1);
    EXPECT_EQ(child<PauseLayer>(play), nullptr) << pausedFirst;
    if (!pausedFirst) {
      EXPECT_EQ(tapPause(), nullptr) << "the pause button waits for the win";
    } else {
      EXPECT_NE(dialog, nullptr);
    }
  }
}

}  // namespace
}  // namespace dialog_test
