// The map's lives: the catch-up of lives earned while away, the panel with its five icons, bar
// and countdown, and the tick that counts down to the next life.
//
// A life comes back every 30 minutes of wall-clock time counted from LAST_USE_LIVES_TIME, up
// to five. The clock only moves in whole steps of 30 minutes (so partial progress is kept),
// to now when the lives are full again, and back to now when the wall clock went backwards.
#include <cinttypes>
#include <cstdio>

#include "app/MenuEx.h"
#include "app/UIUtil.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "map/BuyLivesLayer.h"
#include "map/LevelScene.h"

namespace act = pc::act;

namespace {

constexpr int kMaxLives = 5;
constexpr int64_t kSecondsPerLife = 1800;
// The bar's value at a full 30 minutes of progress; elapsed seconds are scaled into 0 to 1000.
constexpr float kBarFull = 1000;

int64_t nowSeconds() { return pc::wallClock().seconds; }

const char* lifeImage(bool full) {
  return full ? "UI/TopUI/level_lives_2.png" : "UI/TopUI/level_lives_1.png";
}

}  // namespace

// Formats the time left as minutes and seconds. With 754 seconds gone, 1046 remain and the text is
// "17:26". A life that is overdue shows "00:00", because the remainder is clamped at zero.
std::string BuyLivesLayer::countdownText(int64_t lastLifeTime, int64_t now) {
  int64_t left = lastLifeTime + kSecondsPerLife - now;
  if (left < 0) left = 0;
  char text[48];
  std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64, left / 60, left % 60);
  return text;
}

// Settles the stored lives first, then draws them. The lives panel must already be a child of the
// map, since it is used without a check.
void LevelScene::InitLives() {
  UserData* user = UserData::sharedUserData();
  int lives = user->GetUserLives();
  int64_t clock = user->GetLastUseLifeTime();
  const int64_t now = nowSeconds();
  // Without this, a stored time one hour ahead of the wall clock would make earned -2 and take two
  // lives away.
  if (now < clock) clock = now;
  const int64_t earned = (now - clock) / kSecondsPerLife;
  // With 1 life and 4000 seconds away, earned is 2: lives become 3 and the clock moves 3600
  // seconds, leaving 400 towards the next life. With 3 lives the same absence reaches five, so the
  // clock restarts at now. The sum is compared in 64 bits, before earned is narrowed to int.
  if (lives + earned > kMaxLives - 1) {
    lives = kMaxLives;
    clock = now;
  } else {
    lives += static_cast<int>(earned);
    clock += earned * kSecondsPerLife;
  }
  // Both values are stored together so that the tick does not credit the same absence again.
  user->SetUserLives(lives);
  user->SetLastUseLifeTime(clock);

  pc::Node* panel = childByTag(kTagLivesPanel);
  const pc::Size panelSize = panel->contentSize();
  for (int i = 0; i < kMaxLives; ++i) {
    pc::Sprite* icon = pc::Sprite::create(lifeImage(i < lives));
    icon->setPosition(170 + i * icon->contentSize().width, panelSize.height / 2);
    panel->addChild(icon, 1, kTagLifeIcon + i);
  }
  livesBar = pc::Slider::create(pc::Sprite::create("UI/TopUI/level_big_lives_1.png"),
                                pc::Sprite::create("UI/TopUI/level_big_lives_2.png"), pc::Sprite::create());
  livesBar->setTouchEnabled(false);
  livesBar->setMaximumValue(kBarFull);
  const pc::Size barSize = livesBar->contentSize();
  livesBar->setPosition(barSize.width / 2 + 5, panelSize.height / 2 + 2);
  livesBar->setRotation(-90);
  livesBar->setScale(0.55f);
  pc::Sprite* heart = pc::Sprite::create("UI/TopUI/level_big_lives_3.png");
  heart->setPosition(barSize.width / 2, barSize.height / 2);
  livesBar->addChild(heart, 10);
  // Full lives need their own case: the clock was just set to now, so the formula would give an
  // empty bar. Otherwise 450 elapsed seconds give 250.
  livesBar->setValue(lives == kMaxLives ? kBarFull : float(now - clock) / kSecondsPerLife * kBarFull);
  panel->addChild(livesBar, 2, kTagLivesBar);

  // Starts empty; updateLivesTime fills in the text or hides the label.
  livesTimeLabel = pc::LabelAtlas::create("", "UI/TopUI/live_num_time.png", 40, 54, '0');
  livesTimeLabel->setPosition(livesBar->position().x, 35);
  livesTimeLabel->setScale(0.5f);
  panel->addChild(livesTimeLabel, 11, kTagLivesTime);

  pc::MenuItemSprite* buy = UIUtil::sharedUIUtil()->createMenuItemSprite(
      pc::Sprite::create("UI/TopUI/level_btn_buy_live.png"),
      pc::Sprite::create("UI/TopUI/level_btn_buy_live.png"), this, &LevelScene::menuAddLives);
  buy->setPosition(0.89f * panelSize.width, panelSize.height / 2);
  MenuEx* menu = MenuEx::create();
  menu->setPosition(0, 0);
  menu->setTouchPriority(-510);
  menu->addChild(buy);
  panel->addChild(menu, 100);
}

// Reads the wall clock and ignores its argument, so late or uneven ticks do not distort the
// countdown. A call grants at most one life; if more time has passed, later calls grant the rest.
void LevelScene::updateLivesTime(float) {
  UserData* user = UserData::sharedUserData();
  const int lives = user->GetUserLives();
  if (lives >= kMaxLives) {
    if (livesTimeLabel) livesTimeLabel->setVisible(false);
  } else {
    int64_t clock = user->GetLastUseLifeTime();
    const int64_t now = nowSeconds();
    if (now < clock) {
      clock = now;
      user->SetLastUseLifeTime(clock);
    }
    if (livesTimeLabel) {
      livesTimeLabel->setVisible(true);
      livesTimeLabel->setString(BuyLivesLayer::countdownText(clock, now));
    }
    if (livesBar) livesBar->setValue(float(now - clock) / kSecondsPerLife * kBarFull);
    if (now - clock >= kSecondsPerLife) {
      // Advancing by one period instead of to now keeps the overshoot: after 1803 seconds, 3
      // already count towards the next life.
      user->SetLastUseLifeTime(clock + kSecondsPerLife);
      user->SetUserLives(lives + 1);
      updateLivesNum(lives + 1);
    }
  }
  // Runs with full lives too, so an open lives dialog keeps updating. The pointer must be null
  // once that dialog is gone.
  if (buyLivesLayer) buyLivesLayer->updateTime();
}

// Changes only the display; the caller stores the new count.
void LevelScene::updateLivesNum(int lives) {
  pc::Node* panel = childByTag(kTagLivesPanel);
  if (!panel) return;
  for (int i = 0; i < kMaxLives; ++i) {
    auto* icon = dynamic_cast<pc::Sprite*>(panel->childByTag(kTagLifeIcon + i));
    if (!icon) continue;
    icon->setTexture(lifeImage(i < lives));
    // The delays make the icons bounce in turn: the fifth starts after 0.4 seconds and ends at
    // 0.8.
    icon->runAction(act::sequence({act::delay(i * 0.1f), act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1)}));
  }
  if (livesBar) livesBar->setValue(lives * 200.0f);
}
