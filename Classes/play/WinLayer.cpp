#include "play/WinLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/UIUtil.h"
#include "data/LevelData.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"

namespace {

constexpr int kMaxLives = 5;
constexpr int kLevelsPerArea = 20;
constexpr int kPagesPerArea = 3;
constexpr float kStarLands = 0.7f;    // the first star lands this long after the dialog opens
constexpr float kStarSpacing = 0.4f;  // and each next one this much later
constexpr float kCountInterval = 0.05f;  // the score counter's step

std::string text(const char* pattern, int value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

// Up 20 points and down again, twice, 0.1 s a step.
pc::Action* bob() {
  return pc::act::repeat(pc::act::sequence({pc::act::moveBy(0.1f, {0, 20}), pc::act::moveBy(0.1f, {0, -20})}),
                         2);
}

}  // namespace

int WinLayer::s_star = 0;
int WinLayer::s_score = 0;

WinLayer* WinLayer::create(int star, int score) {
  s_star = star;
  s_score = score;
  return pc::makeAutoreleased<WinLayer>();
}

bool WinLayer::init() { return initPopup(-2000, -2001); }

void WinLayer::build() {
  UIUtil::sharedUIUtil()->playSound(55);
  storeRecords();
  addBackdrop("UI/big_panel.png");
  // Everything after the stars waits for the last one to land.
  const float lastStar =
      s_star > 0 ? kStarSpacing * static_cast<float>(std::min(s_star, 3) - 1) + kStarLands : 0;
  growLevelBadge(lastStar);
  if (s_star >= 3) addRays();
  addPicture("UI/PauseUI/win_title.png", centre() + pc::Vec2{0, 350}, 5);
  addStars();
  addScoreCounter();
  // The best score shows once the counter has come to rest, never beside a number still counting.
  addBestScore(std::max(lastStar, countSeconds()));
  addButtons(lastStar);
}

// --- the records, written when the dialog opens ---

void WinLayer::storeRecords() {
  UserData* user = UserData::sharedUserData();
  const int level = user->selectedLevel;
  // The life the level took comes back; a level entered without spending one gains nothing
  // beyond the full five.
  user->SetUserLives(std::min(kMaxLives, user->GetUserLives() + 1));
  const int storedStars = user->GetLevelStarNum(level);
  if (storedStars < s_star) {
    user->SetLevelStarNum(level, s_star);
    user->SetConutStar(user->GetCountStar() + s_star - storedStars);
  }
  previousBest_ = user->GetLevelScore(level);
  if (previousBest_ < s_score) user->SetLevelScore(level, s_score);
  storeUnlock(level);
}

// Winning the newest level opens the one after it; the last level of an area opens it only when
// the total stars reach what the next area needs (else the area unlock on the map decides). The
// game's last level has no area after it: winning it is always a pass.
void WinLayer::storeUnlock(int level) {
  UserData* user = UserData::sharedUserData();
  if (level != user->GetUnlockLevel() + 1) return;
  LevelData* tables = LevelData::SharedLevelData();
  const int page = tables->GetUserLevelDataByID(level).page;
  const int nextArea = (page + kPagesPerArea - 1) / kPagesPerArea + 1;
  if (level % kLevelsPerArea != 0 || level == LevelScene::kLevels ||
      user->GetCountStar() >= tables->GetWorldsDataByID(nextArea).needStars)
    user->SetUnlockLevel(level);
}

// --- the layout ---

// The level badge: the objective picture and the level number on a rosette. It starts small and
// grows in once the stars have landed.
void WinLayer::growLevelBadge(float showAfter) {
  pc::Sprite* badge = addLevelBadge(kTagLevelNumber);
  badge->setScale(0.5f);
  badge->runAction(
      pc::act::sequence({pc::act::delay(showAfter), pc::act::fadeTo(0, 0),
                         pc::act::together({pc::act::scaleTo(0.3f, 1), pc::act::fadeIn(0.3f)})}));
}

// Three stars: two sets of rays turning against each other behind a glow, shown after 1 s.
void WinLayer::addRays() {
  const struct {
    const char* path;
    float scale;
    float turnSeconds;  // one full turn, 0 = still
    float degrees;
  } lights[] = {{"UI/PauseUI/light_1.png", 0.7f, 25, -360},
                {"UI/PauseUI/light_2.png", 0.7f, 30, 360},
                {"UI/PauseUI/light.png", 1, 0, 0}};
  for (const auto& light : lights) {
    pc::Sprite* sprite = addPicture(light.path, centre(), 1);
    sprite->setScale(light.scale);
    sprite->setVisible(false);
    sprite->runAction(pc::act::sequence(
        {pc::act::delay(1), pc::act::fadeTo(0, 0), pc::act::show(), pc::act::fadeIn(0.5f)}));
    if (light.turnSeconds > 0)
      sprite->runAction(pc::act::forever(pc::act::rotateBy(light.turnSeconds, light.degrees)));
  }
}

void WinLayer::addStars() {
  for (int i = 0; i < 3; ++i) {
    // The middle star sits 40 points above the outer two.
    const pc::Vec2 at = centre() + pc::Vec2{210.0f * i - 210, 190.0f - std::abs(40 - 40 * i)};
    addPicture(text("UI/LevelStartUI/level_star%d_2.png", i + 1), at, 6);
    if (i >= s_star) continue;
    const std::string full = text("UI/LevelStartUI/level_star%d_1.png", i + 1);
    const float lands = kStarLands + kStarSpacing * static_cast<float>(i);

    pc::Sprite* star = addPicture(full, at, 7);
    star->setScale(0.5f);
    star->setVisible(false);
    star->runAction(pc::act::sequence({pc::act::delay(lands), pc::act::show(), pc::act::scaleTo(0.1f, 1)}));

    // A flash of the star that swells and fades as it lands.
    pc::Sprite* flash = addPicture(full, at, 8);
    flash->setVisible(false);
    flash->runAction(pc::act::sequence(
        {pc::act::delay(lands + 0.11f), pc::act::show(),
         pc::act::together({pc::act::scaleTo(0.2f, 4), pc::act::fadeOut(0.2f)}), pc::act::removeSelf()}));

    pc::Sprite* burst = addPicture(full, at, 7);
    burst->setVisible(false);
    burst->runAction(pc::act::sequence({pc::act::delay(lands), pc::act::show(),
                                        pc::act::callWithNode([this](pc::Node* node) { starBlast(node); }),
                                        pc::act::delay(1), pc::act::removeSelf()}));
  }
}

void WinLayer::starBlast(pc::Node* node) {
  pc::ParticleSystem* stars = pc::ParticleSystem::create("UI/PauseUI/Stars.plist");
  if (stars) {
    stars->setPosition(node->position());
    stars->setAutoRemoveOnFinish(true);
    addChild(stars, 9);
  }
  UIUtil::sharedUIUtil()->playSound(53);
}

// The score counts up every 0.05 s in about 21 steps (at least 1 a step).
void WinLayer::addScoreCounter() {
  pc::LabelAtlas* counter = pc::LabelAtlas::create("0", "UI/TopUI/live_num_time.png", 40, 54, '0');
  counter->setScale(1.3f);
  counter->setPosition(centre());
  addChild(counter, 8, kTagScore);
  shownScore = 0;
  if (shownScore < s_score) schedule("count", kCountInterval, [this](float) { countScore(); });
}

float WinLayer::countSeconds() {
  if (s_score <= 0) return 0;
  const int step = std::max(1, s_score / 21);
  return kCountInterval * static_cast<float>((s_score + step - 1) / step);
}

void WinLayer::countScore() {
  shownScore = std::min(s_score, shownScore + std::max(1, s_score / 21));
  if (auto* counter = dynamic_cast<pc::LabelAtlas*>(childByTag(kTagScore)))
    counter->setString(text("%d", shownScore));
  if (shownScore >= s_score) unschedule("count");
}

void WinLayer::addBestScore(float showAfter) {
  const pc::Vec2 at = centre() + pc::Vec2{0, -150};
  pc::NineSprite* panel = pc::NineSprite::create("UI/tensile_panel.png");
  panel->setContentSize({530, 94});
  // Darkened so the light text on it reads.
  panel->setColor({170, 120, 90});
  panel->setPosition(at);
  addChild(panel, 5);
  pc::Sprite* medal = addPicture("UI/LevelStartUI/level_score_star.png", at + pc::Vec2{180, 0}, 6);
  // A score above the old best is the new best: there is nothing left to beat.
  pc::LabelTrueType* best = pc::LabelTrueType::create(
      s_score > previousBest_ ? kNewBestText : text("Beat your best: %d", previousBest_),
      "fonts/VAG Rounded LT Pro Thin.ttf", 28);
  best->setColor({230, 180, 160});
  best->setAnchorPoint({0, 0.5f});
  best->setPosition(at + pc::Vec2{-180, 0});
  addChild(best, 6);
  for (pc::Node* node :
       {static_cast<pc::Node*>(panel), static_cast<pc::Node*>(medal), static_cast<pc::Node*>(best)}) {
    node->setVisible(false);
    node->setOpacity(0);
    node->runAction(
        pc::act::sequence({pc::act::delay(showAfter), pc::act::show(), pc::act::fadeIn(0.1f), bob()}));
  }
}

// The buttons drop in from 50 points below once the stars have landed: back, then replay 0.1 s
// later, then next 0.3 s later; the next button keeps pulsing.
void WinLayer::addButtons(float lastStar) {
  const float start = (lastStar > 0 ? lastStar : 0.5f) - 0.3f;
  const struct {
    const char* path;
    float x;
    int tag;
    float wait;
  } buttons[] = {{"UI/PauseUI/pause_back.png", -170, 1, 0},
                 {"UI/PauseUI/pause_refresh.png", 0, 2, 0.1f},
                 {"UI/PauseUI/pause_next.png", 170, 3, 0.3f}};
  for (const auto& b : buttons) {
    pc::MenuItemSprite* button = addButton(b.path, centre() + pc::Vec2{b.x, -330 - 50}, b.tag);
    button->setVisible(false);
    button->setOpacity(0);
    button->runAction(pc::act::sequence(
        {pc::act::delay(start + b.wait), pc::act::show(),
         pc::act::together({pc::act::moveBy(0.1f, {0, 50}), pc::act::fadeIn(0.1f)}), bob()}));
    if (b.tag == 3) {
      const float scale = button->scale();
      button->runAction(pc::act::forever(
          pc::act::sequence({pc::act::scaleTo(0.8f, scale + 0.15f), pc::act::scaleTo(0.8f, scale - 0.1f)})));
    }
  }
}

// --- leaving ---

void WinLayer::touchDownAction(pc::Ref* sender) {
  UIUtil::sharedUIUtil()->playSound(47);
  switch (static_cast<pc::Node*>(sender)->tag()) {
    case 1:
      returnTouchDownAction();
      break;
    case 2:
      restartTouchDownAction();
      break;
    case 3:
      nextTouchDownAction();
      break;
    default:
      break;
  }
}

void WinLayer::returnTouchDownAction() { leaveFor(UserData::sharedUserData()->selectedLevel + 1, false); }
void WinLayer::restartTouchDownAction() { leaveFor(UserData::sharedUserData()->selectedLevel, true); }
void WinLayer::nextTouchDownAction() { leaveFor(UserData::sharedUserData()->selectedLevel + 1, true); }

void WinLayer::leaveFor(int levelId, bool intoLevel) {
  pc::RefPtr<WinLayer> keep(this);  // until the map is on its way
  removeFromParent();
  pc::Director::shared().replaceScene(LevelScene::scene(levelId, intoLevel, false));
}
