/*
 * Scrolls the level map and turns its vertical offset into messages for the rest of the map. The
 * offsets it aims for are zero or negative: offsetForLevel derives one from a level's row,
 * SetCurPage moves there, and adjustScrollView divides it by the page height to get a page index.
 * Touches are held off briefly, counted from init.
 */
#include "map/LevelScrollView.h"

#include <algorithm>

#include "app/UIUtil.h"
#include "data/LevelData.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr int32_t kRefuseTouchMs = 100;

// Clearing the top bit keeps readings non-negative, so subtracting one from another cannot
// overflow.
int32_t nowMs() { return UIUtil::millisecondNow() & 0x7fffffff; }

}  // namespace

LevelScrollView* LevelScrollView::create() { return pc::makeAutoreleased<LevelScrollView>(); }

bool LevelScrollView::init() {
  viewSize_ = pc::Director::shared().winSize();
  if (!pc::ScrollView::init(viewSize_, nullptr)) return false;
  startTime = nowMs();
  // Every change of the offset (finger, glide, placement) reports where the view now is.
  setScrolledCallback([this](pc::Vec2 offset) { adjustScrollView(offset.y); });
  return true;
}

// In a 720 x 1280 window, page 2 with row.y 300 gives d = 300, g = 300 and y = -1280 - 300 + 200 =
// -1380. Page 1 with row.y 500 gives +100, which is clamped to 0.
float LevelScrollView::offsetForLevel(int levelId) {
  if (levelId == 0) levelId = UserData::sharedUserData()->GetUnlockLevel() + 1;
  const UserLevelData row = LevelData::SharedLevelData()->GetUserLevelDataByID(levelId);
  const pc::Size win = pc::Director::shared().winSize();
  const float s = win.width / 720.0f;
  const int d = static_cast<int>(1280 - row.y - 40) - 640;
  const float pageH = win.height * s;
  const int g = static_cast<int>(std::min(static_cast<float>(d), win.height / 2));
  const float y = -(row.page - 1) * pageH - g + 200;
  return y > 0 ? 0 : y;
}

void LevelScrollView::SetCurPage(int levelId) {
  const float y = offsetForLevel(levelId);
  setContentOffsetInDuration({0, y}, 0);
  adjustScrollView(y);
}

// An offset of -1380 over a page height of 1280 is 1.07, cut to 1: indexes start at 0, while
// row.page starts at 1.
void LevelScrollView::adjustScrollView(float offsetY) {
  const pc::Size win = pc::Director::shared().winSize();
  const float pageH = win.height * (win.width / 720.0f);
  pc::NotificationCenter& centre = pc::NotificationCenter::shared();
  centre.post("AdjustScrollViewMsg", ScrollValue::create(static_cast<int>(-offsetY / pageH)));
  centre.post("AdjustScrollViewMsg2", ScrollValue::create(static_cast<int>(contentOffset().y)));
}

bool LevelScrollView::touchBegan(pc::Touch* touch) {
  const int32_t elapsed = nowMs() - startTime;
  // A clock that wrapped since init makes elapsed negative; such a touch is let through.
  if (elapsed >= 0 && elapsed < kRefuseTouchMs) return false;
  adjustScrollView(contentOffset().y);
  return pc::ScrollView::touchBegan(touch);
}
