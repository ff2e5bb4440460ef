// Targeted touch dispatch with priorities and swallowing.
//
// Handlers are served in order of priority (lower first; equal priorities in order of
// registration). On a touch's start each handler is asked whether it claims the touch; a
// claiming handler receives the touch's later phases, and when it registered as swallowing the
// touch goes to no handler after it. Handlers added or removed while a touch is dispatched take
// effect for the next event.
//
//   class Dialog : public pc::Layer { bool touchBegan(pc::Touch*) override { return true; } };
//   dialog->setTouchEnabled(true, -600, true);   // claims and swallows every touch
#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace pc {

class TouchHandler {
 public:
  virtual ~TouchHandler() = default;
  virtual bool touchBegan(Touch* touch) = 0;  // true = claim this touch
  virtual void touchMoved(Touch*) {}
  virtual void touchEnded(Touch*) {}
  virtual void touchCancelled(Touch*) {}
};

class TouchDispatcher {
 public:
  static TouchDispatcher& shared();
  void add(TouchHandler* handler, int priority, bool swallows);
  void remove(TouchHandler* handler);
  bool contains(const TouchHandler* handler) const;

  // Fed by the window backend (or a test), location in design points.
  void dispatch(int touchId, TouchPhase phase, Vec2 location);
  // Ends every touch in progress with Cancelled (scene change, focus lost).
  void cancelAll();


 private:
  TouchDispatcher() = default;
};

}  // namespace pc
