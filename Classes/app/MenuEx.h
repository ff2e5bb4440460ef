// MenuEx: a menu that tells a tap from a drag, for buttons that sit on scrolling content.
//
// It behaves as the ordinary menu until the finger lifts; then the pressed button runs only if
// the finger ended less than 20 points from where it started, both across and down. A drag of
// 20 points or more never presses a button, so the level map scrolls under its buttons.
//
//   MenuEx* menu = MenuEx::create();
//   menu->addChild(levelButton);
//   map->addChild(menu);
#pragma once

#include "engine/ui/Menu.h"

class MenuEx : public pc::Menu {
 public:
  static MenuEx* create() { return pc::makeAutoreleased<MenuEx>(); }

  // Farther than this (in either direction) is a drag, not a tap.
  static constexpr float kTapSlop = 20;

  bool touchBegan(pc::Touch* touch) override;
  void touchEnded(pc::Touch* touch) override;

 private:
  pc::Vec2 m_touchStartPoint;
};
