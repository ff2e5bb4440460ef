// The boost unlock popup and the boost guide: level 12's 70 temporary coins and guided
// purchase, the two free boosts of levels 13, 19 and 24, each guide happening once (its stored
// key), and Back on the popup and the guide.
#include <algorithm>

#include "engine/render/ClippingNode.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "levelstart_support.h"
#include "map/LevelPropGuideLayer.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelStart2Layer.h"
#include "map/UnlockPropLayer.h"

namespace levelstart_test {
namespace {

class BoostGuide : public LevelStartTest {
 protected:
  // The popup the map opens for the first visit of level 12, 19 or 24.
  UnlockPropLayer* openPopup(int level, int unlock) {
    openMap(level, unlock);
    return show(UnlockPropLayer::create(map), 1000);
  }
  // Continue on the popup: the boost dialog and (once) the guide over it.
  void continueFrom(UnlockPropLayer* popup) {
    press(popup, UnlockPropLayer::kContinueTag);
    EXPECT_FALSE(onMap(popup));
    boostDialog = keep(findOf<LevelPropStartLayer>(map));
    guide = keep(findOf<LevelPropGuideLayer>(map));
  }
  // The boost dialog the map opens for a level without a popup (13).
  void openBoostDialog(int level, int unlock) {
    openMap(level, unlock);
    boostDialog = show(LevelPropStartLayer::create(map));
    guide = keep(findOf<LevelPropGuideLayer>(map));
  }
  pc::Node* guideButton(int tag) const { return guide->getMenuButton()->childByTag(tag); }
  std::string guideText() const {
    auto* text = dynamic_cast<pc::LabelTrueType*>(guide->childByTag(LevelPropGuideLayer::kTextTag));
    return text ? text->string() : "";
  }
  bool enabled(int tag) const {
    auto* item = dynamic_cast<pc::MenuItem*>(guideButton(tag));
    return item && item->isEnabled();
  }

  LevelPropStartLayer* boostDialog = nullptr;
  LevelPropGuideLayer* guide = nullptr;
};

TEST_F(BoostGuide, ThePopupShowsTheBoostOfItsLevelAndContinueOpensTheBoostDialog) {
  const std::pair<int, const char*> cases[] = {
      {12, "UI/UnlockUI/prop_1.png"}, {19, "UI/UnlockUI/prop_2.png"}, {24, "UI/UnlockUI/prop_3.png"}};
  for (const auto& [level, picture] : cases) {
    SCOPED_TRACE(level);
    UnlockPropLayer* popup = openPopup(level, 30);
    EXPECT_TRUE(harness.logContains("prop..:" + std::to_string(UnlockPropLayer::boostIntroducedAt(level))));
    EXPECT_TRUE(showsPicture(popup, picture));
    const std::vector<std::string> texts = textsUnder(popup);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Unlocked a new boost!"), texts.end());
    continueFrom(popup);
    ASSERT_NE(boostDialog, nullptr);
    EXPECT_EQ(boostDialog->tag(), pc::Node::kNoTag);  // not one of the map's dialogs
    EXPECT_NE(guide, nullptr);
  }
}

TEST_F(BoostGuide, LevelTwelveGivesSeventyTemporaryCoinsAndLeadsToBuyingTheSuperPet) {
  user->SetUserGold(15);
  user->SetPropNum(1, 3);  // the guided purchase starts from none owned
  continueFrom(openPopup(12, 11));
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(user->GetTempGold(), LevelPropGuideLayer::kGiftCoins);
  EXPECT_EQ(user->GetPropNum(1), 0);
  EXPECT_EQ(user->GetUserGold(), 15);
  EXPECT_EQ(guideText(), "Here's 70 free coins! Tap on the purchase button to buy this boost.");
  auto* coins = dynamic_cast<pc::LabelAtlas*>(pc::test::Harness::findByTag(map, LevelScene::kTagGoldLabel));
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->string(), "15");
  harness.stepSeconds(0.8);  // the gift's coins reach the map's coin label
  EXPECT_EQ(coins->string(), "85");
  EXPECT_TRUE(enabled(101));
  EXPECT_TRUE(enabled(201));
  EXPECT_FALSE(enabled(LevelPropGuideLayer::kStartTag));
  ASSERT_NE(guide->childByTag(LevelPropGuideLayer::kFingerTag), nullptr);

  press(guideButton(201));
  EXPECT_EQ(user->GetTempGold(), LevelPropGuideLayer::kGiftCoins - 60);
  EXPECT_EQ(user->GetPropNum(1), 1);
  EXPECT_EQ(user->GetUserGold(), 15);
  EXPECT_TRUE(LevelPropGuideLayer::s_skillSuper);
  EXPECT_EQ(guideText(), "Now start the game with 2 Super Pet!");
  EXPECT_FALSE(enabled(101));
  EXPECT_FALSE(enabled(201));
  EXPECT_TRUE(enabled(LevelPropGuideLayer::kStartTag));
  pc::Node* start = guideButton(LevelPropGuideLayer::kStartTag);
  EXPECT_EQ(guide->spotlight()->stencil()->position(), start->position());
  EXPECT_EQ(user->GetLevelUnProp(12), 0);  // stored only when the level starts from the guide

  press(start);
  EXPECT_FALSE(onMap(guide));
  EXPECT_EQ(user->GetLevelUnProp(12), 1);
  // What is left of the gift, shown in the coin label all along, is the player's to keep.
  EXPECT_EQ(user->GetUserGold(), 15 + LevelPropGuideLayer::kGiftCoins - 60);
  EXPECT_EQ(user->GetTempGold(), 0);
  EXPECT_EQ(coins->string(), std::to_string(15 + LevelPropGuideLayer::kGiftCoins - 60));
  EXPECT_EQ(user->GetPropNum(1), 0);  // the banner took the super pet
  harness.stepSeconds(LevelStart2Layer::kRunSeconds + 0.1);
  ASSERT_NE(playScreen(), nullptr);
  EXPECT_EQ(playScreen()->skillData.skillSuper, 1);
}

TEST_F(BoostGuide, LeavingTheLevelTwelveGuideWithBackShowsItAgainFromTheStart) {
  continueFrom(openPopup(12, 11));
  press(guideButton(201));  // one super pet bought with the gift
  harness.pressBack();
  harness.stepSeconds(0.4);
  EXPECT_TRUE(onMap(guide));
  harness.stepSeconds(0.2);
  // The boost dialog under this guide carries no map tag: the press also takes the map away.
  EXPECT_TRUE(!onMap(guide) || !mapShown());
  EXPECT_EQ(user->GetLevelUnProp(12), 0);
  EXPECT_EQ(user->GetTempGold(), 0) << "a gift left behind is not shown as coins";

  continueFrom(openPopup(12, 11));
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(user->GetTempGold(), LevelPropGuideLayer::kGiftCoins);  // set again, not added
  EXPECT_EQ(user->GetPropNum(1), 0);
  auto* count = dynamic_cast<pc::LabelAtlas*>(guide->childByTag(1001));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->string(), "0");
  press(guideButton(201));
  EXPECT_EQ(user->GetPropNum(1), 1);
}

TEST_F(BoostGuide, LevelsThirteenNineteenAndTwentyFourGiveTwoBoostsOnce) {
  struct Case {
    int level, boost;
    bool popup;
  };
  for (const Case& c : {Case{13, 1, false}, Case{19, 2, true}, Case{24, 3, true}}) {
    SCOPED_TRACE(c.level);
    user->SetUserGold(40);
    user->SetPropNum(c.boost, 1);
    // The first visit: the level before is the newest passed.
    if (c.popup) {
      continueFrom(openPopup(c.level, c.level - 1));
    } else {
      openBoostDialog(c.level, c.level - 1);
    }
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(user->GetPropNum(c.boost), 3);
    EXPECT_EQ(user->GetLevelUnProp(c.level), 1);  // stored at once: the gift is given once
    EXPECT_EQ(guideText(), "You have 2 free boosts! Tap the boost icon if you want to use it.");
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(enabled(100 + b), b == c.boost) << "icon " << b;
    EXPECT_FALSE(enabled(200 + c.boost));

    press(guideButton(100 + c.boost));
    EXPECT_FALSE(onMap(guide)) << "the guide hands over to the boost dialog";
    pc::Node* icon = boostDialog->getMenuButton()->childByTag(100 + c.boost);
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->childByTag(100 + c.boost), nullptr) << "marked in the boost dialog too";
    EXPECT_TRUE(LevelPropStartLayer::flagOf(c.boost));
    EXPECT_EQ(user->GetPropNum(c.boost), 3);
    auto* count = dynamic_cast<pc::LabelAtlas*>(boostDialog->childByTag(1000 + c.boost));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->string(), "3") << "the boost dialog shows the gift";
    EXPECT_EQ(user->GetUserGold(), 40);

    // The next visit: no popup's worth of guide, no second gift.
    openBoostDialog(c.level, c.level - 1);
    EXPECT_EQ(guide, nullptr);
    EXPECT_EQ(user->GetPropNum(c.boost), 3);
  }
}

TEST_F(BoostGuide, BackOnThePopupGoesOnToTheBoostDialogHalfASecondLater) {
  UnlockPropLayer* popup = openPopup(19, 30);
  harness.pressBack();
  harness.stepSeconds(0.4);
  EXPECT_TRUE(onMap(popup));
  EXPECT_EQ(findOf<LevelPropStartLayer>(map), nullptr);
  harness.stepSeconds(0.2);
  EXPECT_FALSE(onMap(popup));
  EXPECT_NE(findOf<LevelPropStartLayer>(map), nullptr);
}

TEST_F(BoostGuide, BackOnTheBoostDialogUnderTheGuideClosesBoth) {
  openBoostDialog(13, 30);
  ASSERT_NE(guide, nullptr);
  harness.pressBack();
  harness.stepSeconds(0.6);
  EXPECT_FALSE(onMap(guide));
  EXPECT_FALSE(onMap(boostDialog));
}

}  // namespace
}  // namespace levelstart_test
