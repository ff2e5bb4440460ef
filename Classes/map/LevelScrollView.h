// LevelScrollView: the map's vertical scroll view. It reports where it is as it moves, by two
// notifications: "AdjustScrollViewMsg" with the index of the map page at the bottom of the view
// (page streaming) and "AdjustScrollViewMsg2" with the vertical offset (cloud parallax), each
// carrying a ScrollValue. It refuses touches in its first 100 ms, so the tap that opened the
// map does not also drag it.
//
//   LevelScrollView* view = LevelScrollView::create();
//   view->setContent(levelLayer);
//   view->SetCurPage(21);   // level 21 in view on the next frame
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"

// The integer a scroll notification carries.
class ScrollValue : public pc::Ref {
 public:
  static ScrollValue* create(int v) { return pc::makeAutoreleased<ScrollValue>(v); }
  bool init(int v) {
    value = v;
    return true;
  }
  int value = 0;
};

class LevelScrollView : public pc::ScrollView {
 public:
  static LevelScrollView* create();
  bool init() override;

  // Glides (over no time: on the next frame) to the offset that brings `levelId` into view;
  // 0 means the frontier level.
  void SetCurPage(int levelId);
  // Posts the two notifications for the offset `offsetY`.
  void adjustScrollView(float offsetY);

  bool touchBegan(pc::Touch* touch) override;

  // The offset SetCurPage moves to for `levelId` (0: the frontier).
  static float offsetForLevel(int levelId);

 private:
  pc::Size viewSize_;
  int32_t startTime = 0;  // milliseconds, top bit cleared
};
