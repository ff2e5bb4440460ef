#include "app/MenuEx.h"

#include <cmath>

#include "engine/input/Touch.h"

bool MenuEx::touchBegan(pc::Touch* touch) {
  m_touchStartPoint = touch->location();
  return pc::Menu::touchBegan(touch);
}

void MenuEx::touchEnded(pc::Touch* touch) {
  if (!isTracking(touch)) return;
  // As the ordinary menu: the button under the lifting finger is the one pressed.
  pc::Menu::touchMoved(touch);
  const pc::Vec2 end = touch->location();
  const bool tap =
      std::abs(end.x - m_touchStartPoint.x) < kTapSlop && std::abs(end.y - m_touchStartPoint.y) < kTapSlop;
  releaseItem(tap);
}
