#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cassert>

namespace pc {

struct TouchDispatcher::ActiveTouch {
  Touch touch;
  std::vector<uint64_t> claimers;  // registration serials, in the order they claimed
  bool ended = false;
};

TouchDispatcher& TouchDispatcher::shared() {
  static TouchDispatcher dispatcher;
  return dispatcher;
}

void TouchDispatcher::add(TouchHandler* handler, int priority, bool swallows) {
  assert(handler);
  // Registering again with the same priority and swallowing keeps the handler's place and the
  // touches it has claimed.
  auto existing = std::find_if(handlers_.begin(), handlers_.end(),
                               [handler](const Registration& r) { return r.handler == handler; });
  if (existing != handlers_.end() && existing->priority == priority && existing->swallows == swallows) return;
  remove(handler);
  auto at = std::upper_bound(handlers_.begin(), handlers_.end(), priority,
                             [](int p, const Registration& r) { return p < r.priority; });
  handlers_.insert(at, {handler, priority, swallows, nextSerial_++});
}

void TouchDispatcher::remove(TouchHandler* handler) {
  std::erase_if(handlers_, [handler](const Registration& r) { return r.handler == handler; });
}

bool TouchDispatcher::contains(const TouchHandler* handler) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [handler](const Registration& r) { return r.handler == handler; });
}

const TouchDispatcher::Registration* TouchDispatcher::registered(uint64_t serial) const {
  for (const Registration& r : handlers_)
    if (r.serial == serial) return &r;
  return nullptr;
}

std::shared_ptr<TouchDispatcher::ActiveTouch> TouchDispatcher::take(int touchId) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [touchId](const auto& t) { return t->touch.id() == touchId; });
  if (it == touches_.end()) return nullptr;
  std::shared_ptr<ActiveTouch> touch = *it;
  touches_.erase(it);
  return touch;
}

void TouchDispatcher::dispatch(int touchId, TouchPhase phase, Vec2 location) {
  if (phase == TouchPhase::Began) return began(touchId, location);
  if (phase == TouchPhase::Moved) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [touchId](const auto& t) { return t->touch.id() == touchId; });
    if (it == touches_.end()) return;  // unclaimed, or already cancelled
    std::shared_ptr<ActiveTouch> touch = *it;
    touch->touch.moveTo(location);
    return deliver(touch, phase);
  }
  // Ended or cancelled: the touch leaves the list before anyone hears of it, so a handler that
  // cancels every touch meanwhile cannot end it twice.
  std::shared_ptr<ActiveTouch> touch = take(touchId);
  if (!touch) return;
  touch->touch.moveTo(location);
  touch->ended = true;
  deliver(touch, phase);
}

void TouchDispatcher::began(int touchId, Vec2 location) {
  // A start for a finger that never ended: the old touch is cancelled first.
  if (auto stale = take(touchId)) {
    stale->ended = true;
    deliver(stale, TouchPhase::Cancelled);
  }
  auto touch = std::make_shared<ActiveTouch>(ActiveTouch{Touch(touchId, location), {}, false});
  touches_.push_back(touch);
  const std::vector<Registration> snapshot = handlers_;
  for (const Registration& r : snapshot) {
    if (!registered(r.serial)) continue;  // removed by an earlier handler of this event
    if (touch->ended) break;              // cancelled by an earlier handler
    if (!r.handler->touchBegan(&touch->touch)) continue;
    touch->claimers.push_back(r.serial);
    if (r.swallows) break;
  }
  if (touch->claimers.empty() && !touch->ended) take(touchId);
}

void TouchDispatcher::deliver(const std::shared_ptr<ActiveTouch>& touch, TouchPhase phase) {
  const std::vector<uint64_t> claimers = touch->claimers;
  for (uint64_t serial : claimers) {
    const Registration* r = registered(serial);
    if (!r) continue;
    TouchHandler* handler = r->handler;
    switch (phase) {
      case TouchPhase::Moved:
        if (touch->ended) return;  // a handler cancelled it: the others heard Cancelled
        handler->touchMoved(&touch->touch);
        break;
      case TouchPhase::Ended:
        handler->touchEnded(&touch->touch);
        break;
      case TouchPhase::Cancelled:
        handler->touchCancelled(&touch->touch);
        break;
      case TouchPhase::Began:
        assert(false);
        break;
    }
  }
}

void TouchDispatcher::cancelAll() {
  std::vector<std::shared_ptr<ActiveTouch>> ending;
  ending.swap(touches_);
  for (auto& touch : ending) {
    touch->ended = true;
    deliver(touch, TouchPhase::Cancelled);
  }
}

void TouchDispatcher::clear() {
  for (auto& touch : touches_) touch->ended = true;
  touches_.clear();
  handlers_.clear();
}

}  // namespace pc
