// Targeted touch dispatch with priorities and swallowing.
//
// Handlers are served in order of priority (lower first; equal priorities in order of
// registration). On a touch's start each handler is asked whether it claims the touch; a
// claiming handler receives the touch's later phases, and when it registered as swallowing the
// touch goes to no handler after it. A touch nobody claims is dropped. Handlers added while an
// event is dispatched wait for the next event; a handler removed meanwhile gets nothing more
// (not even the rest of the touches it had claimed).
//
//   class Dialog : public pc::Layer { bool touchBegan(pc::Touch*) override { return true; } };
//   dialog->setTouchEnabled(true, -600, true);   // claims and swallows every touch
#pragma once

#include <cstdint>
#include <memory>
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
  // Forgets every handler and touch without calling anyone (director reset).
  void clear();

 private:
  TouchDispatcher() = default;
  struct Registration {
    TouchHandler* handler;
    int priority;
    bool swallows;
    uint64_t serial;  // unique per registration: a handler removed and added again is new
  };
  struct ActiveTouch;
  const Registration* registered(uint64_t serial) const;
  std::shared_ptr<ActiveTouch> take(int touchId);
  void began(int touchId, Vec2 location);
  void deliver(const std::shared_ptr<ActiveTouch>& touch, TouchPhase phase);

  std::vector<Registration> handlers_;  // by priority, then registration
  std::vector<std::shared_ptr<ActiveTouch>> touches_;
  uint64_t nextSerial_ = 1;
};

}  // namespace pc
