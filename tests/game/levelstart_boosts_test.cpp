// The boost dialog: which boosts are offered, buying them with and without enough coins,
// marking them, a boost the level does not allow, and what a start and a close spend.
#include <algorithm>

#include "data/PropData.h"
#include "engine/render/LabelAtlas.h"
#include "levelstart_support.h"
#include "map/LevelPropStartLayer.h"
#include "map/LevelStart2Layer.h"

namespace levelstart_test {
namespace {

class BoostDialog : public LevelStartTest {
 protected:
  LevelPropStartLayer* open(int level, int unlock) {
    openMap(level, unlock);
    return dialog = show(LevelPropStartLayer::create(map));
  }
  pc::Node* icon(int boost) const { return dialog->getMenuButton()->childByTag(100 + boost); }
  pc::Node* buyButton(int boost) const { return dialog->getMenuButton()->childByTag(200 + boost); }
  bool marked(int boost) const {
    pc::Node* i = icon(boost);
    return i && i->childByTag(i->tag()) && i->childByTag(i->tag() + 1) && i->childByTag(i->tag() + 2);
  }
  std::string count(int boost) const {
    auto* label = dynamic_cast<pc::LabelAtlas*>(dialog->childByTag(1000 + boost));
    return label ? label->string() : "(none)";
  }
  static int price(int boost) { return PropData::SharedPropData()->GetPropByID(boost).price; }

  LevelPropStartLayer* dialog = nullptr;
};

// Like the plain start dialog, the boost dialog names its level and says what the level asks.
TEST_F(BoostDialog, ShowsTheLevelTitleAndTheObjective) {
  open(15, 30);
  auto* number = dynamic_cast<pc::LabelAtlas*>(dialog->childByTag(LevelPropStartLayer::kLevelNumberTag));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->string(), "15");
  EXPECT_TRUE(showsPicture(dialog, "UI/LevelStartUI/lv.png"));
  const std::vector<std::string> texts = textsUnder(dialog);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Reach 500 points!"), texts.end());
}

TEST_F(BoostDialog, BoostsAreOfferedAsTheyAreIntroduced) {
  struct Case {
    int level, unlock;
    int unpropLevel;  // a level whose boost guide has run, 0 for none
    int offered;      // boosts 1.. offered
  };
  const Case cases[] = {
      {15, 17, 0, 1},  {15, 18, 0, 2}, {15, 22, 0, 2},
      {15, 23, 0, 3},  {12, 30, 0, 1},  // level 12 before its guide has run: the super pet only
      {12, 30, 12, 3}, {19, 30, 0, 2}, {19, 30, 19, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", unlock " << c.unlock);
    if (c.unpropLevel) user->SetLevelUnProp(c.unpropLevel);
    open(c.level, c.unlock);
    for (int boost = 1; boost <= 3; ++boost) {
      EXPECT_EQ(icon(boost) != nullptr, boost <= c.offered) << "boost " << boost;
      EXPECT_EQ(count(boost) != "(none)", boost <= c.offered) << "boost " << boost;
    }
    if (icon(2)) {
      EXPECT_FLOAT_EQ(icon(2)->position().x, 360 - 190);
      EXPECT_FLOAT_EQ(icon(1)->position().x, 360);
    }
  }
}

TEST_F(BoostDialog, TappingABoostNoneOwnedBuysOneAndMarksIt) {
  open(15, 30);
  user->SetUserGold(price(1) + 5);
  press(icon(1));
  EXPECT_EQ(user->GetUserGold(), 5);
  EXPECT_EQ(user->GetPropNum(1), 1);
  EXPECT_EQ(count(1), "1");
  EXPECT_TRUE(marked(1));
  EXPECT_TRUE(LevelPropStartLayer::s_skillSuper);
  EXPECT_EQ(harness.effectCount("music/buy_prop.ogg"), 1);

  press(icon(1));  // again: unmarked, nothing given back or spent
  EXPECT_FALSE(marked(1));
  EXPECT_FALSE(LevelPropStartLayer::s_skillSuper);
  EXPECT_EQ(user->GetPropNum(1), 1);
  EXPECT_EQ(user->GetUserGold(), 5);
}

TEST_F(BoostDialog, BuyingWithAndWithoutEnoughCoins) {
  struct Case {
    const char* what;
    int gold;  // as a difference to the price
    int owned;
    bool viaIcon;  // tap the icon instead of the buy button
    bool bought;
    int goldAfter;  // as a difference to the price
    bool coinShop;  // the coin shop opened
  };
  const Case cases[] = {
      {"icon, coins just the price", 0, 0, true, true, -price(2), false},
      {"icon, one coin short", -1, 0, true, false, -1, true},
      {"buy, coins just the price", 0, 0, false, true, -price(2), false},  // charged once
      {"buy, none owned", 10, 0, false, true, 10 - price(2), false},       // charged once
      {"buy, one coin short", -1, 0, false, false, -1, true},
      {"buy, one owned", 10, 1, false, true, 10 - price(2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    user->SetUserGold(price(2) + c.gold);
    user->SetPropNum(2, c.owned);
    open(15, 30);
    press(c.viaIcon ? icon(2) : buyButton(2));
    EXPECT_EQ(user->GetPropNum(2), c.owned + (c.bought ? 1 : 0));
    EXPECT_EQ(user->GetUserGold(), price(2) + c.goldAfter);
    EXPECT_EQ(marked(2), c.bought);
    EXPECT_EQ(LevelPropStartLayer::s_skillLife, c.bought);
    EXPECT_EQ(count(2), std::to_string(user->GetPropNum(2)));
    EXPECT_EQ(map->childByTag(LevelScene::kTagGoldShop) != nullptr, c.coinShop);
  }
}

TEST_F(BoostDialog, ABoostTheLevelDoesNotAllowIsShownGreyAndIgnoresTaps) {
  openMap(20, 30);  // level 20 does not allow the super pet
  dialog = show(LevelPropStartLayer::create(map));
  user->SetUserGold(1000);
  EXPECT_EQ(icon(1), nullptr);
  pc::Node* blocked = dialog->getMenuButton()->childByTag(301);
  ASSERT_NE(blocked, nullptr);
  press(blocked);
  for (pc::Node* n : dialog->getMenuButton()->children())
    if (n->tag() == 301) press(n);  // the icon and the buy button both
  EXPECT_EQ(user->GetUserGold(), 1000);
  EXPECT_EQ(user->GetPropNum(1), 0);
  EXPECT_FALSE(LevelPropStartLayer::s_skillSuper);
  EXPECT_NE(icon(2), nullptr);  // the others still work
}

TEST_F(BoostDialog, StartingSpendsTheMarkedBoostsAndALifeClosingSpendsNothing) {
  for (bool start : {false, true}) {
    SCOPED_TRACE(start ? "start" : "close");
    for (int boost = 1; boost <= 3; ++boost) user->SetPropNum(boost, 2);
    open(15, 30);
    press(icon(1));
    press(icon(3));
    press(dialog, start ? LevelPropStartLayer::kStartTag : LevelPropStartLayer::kCloseTag);
    EXPECT_FALSE(onMap(dialog));
    EXPECT_EQ(user->GetPropNum(1), start ? 1 : 2);
    EXPECT_EQ(user->GetPropNum(2), 2);
    EXPECT_EQ(user->GetPropNum(3), start ? 1 : 2);
    EXPECT_EQ(user->GetUserLives(), start ? 4 : 5);
    if (!start) continue;
    harness.stepSeconds(LevelStart2Layer::kRunSeconds + 0.1);
    GameScene* play = playScreen();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->skillData.skillLife, 0);
    EXPECT_EQ(play->skillData.skillSuper, 1);
    EXPECT_EQ(play->skillData.skillColor, 1);
  }
}

TEST_F(BoostDialog, TheMarksStartClearedEachTimeTheDialogOpens) {
  open(15, 30);
  user->SetPropNum(1, 1);
  press(icon(1));
  ASSERT_TRUE(LevelPropStartLayer::s_skillSuper);
  press(dialog, LevelPropStartLayer::kCloseTag);
  open(15, 30);
  EXPECT_FALSE(LevelPropStartLayer::s_skillSuper);
  EXPECT_FALSE(marked(1));
}

}  // namespace
}  // namespace levelstart_test
