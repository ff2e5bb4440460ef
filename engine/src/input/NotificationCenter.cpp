/*
 * Delivers named notifications to callbacks registered under a target and a name, in registration
 * order. A post works on its own list of shared observers, so callbacks may add or remove
 * observers while it runs. Removal both drops an observer from the main list and clears its flag,
 * which the post checks before each call; an observer added meanwhile is not reached by that post.
 */
#include "engine/input/NotificationCenter.h"

#include <algorithm>

namespace pc {

struct NotificationCenter::Observer {
  const void* target;
  std::string name;
  std::function<void(Ref*)> callback;
  bool alive = true;  // cleared on removal; a post in progress skips it
};

NotificationCenter& NotificationCenter::shared() {
  static NotificationCenter center;
  return center;
}

void NotificationCenter::addObserver(const void* target, const std::string& name,
                                     std::function<void(Ref*)> callback) {
  // A target has at most one observer per name: registering the pair again replaces the callback
  // and moves it to the end of the order.
  removeObserver(target, name);
  observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
  std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
    if (o->target != target || o->name != name) return false;
    o->alive = false;
    return true;
  });
}

void NotificationCenter::removeAllObservers(const void* target) {
  std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
    if (o->target != target) return false;
    o->alive = false;
    return true;
  });
}

void NotificationCenter::post(const std::string& name, Ref* object) {
  // The snapshot keeps each callback alive while it runs, even if its observer is removed.
  std::vector<std::shared_ptr<Observer>> receivers;
  for (const auto& o : observers_)
    if (o->name == name) receivers.push_back(o);
  for (const auto& o : receivers)
    if (o->alive) o->callback(object);
}

int NotificationCenter::observerCount(const std::string& name) const {
  return static_cast<int>(
      std::count_if(observers_.begin(), observers_.end(), [&](const auto& o) { return o->name == name; }));
}

void NotificationCenter::clear() {
  // A post that is still running holds its own list, so emptying observers_ alone would not stop
  // it.
  for (auto& o : observers_) o->alive = false;
  observers_.clear();
}

}  // namespace pc
