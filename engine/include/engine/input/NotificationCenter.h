// Notifications by name: observers register a callback under (name, target); posting calls each
// observer of that name with the posted object. Observers may add or remove themselves or others
// while a post is delivered: removed ones are not called again, added ones wait for the next post.
// Adding an observer again under the same (target, name) replaces its callback.
//
//   pc::NotificationCenter::shared().addObserver(this, "GoldValueChanged", [this](pc::Ref*) { refresh(); });
//   pc::NotificationCenter::shared().post("GoldValueChanged");
//   pc::NotificationCenter::shared().removeObserver(this, "GoldValueChanged");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pc {

class Ref;

class NotificationCenter {
 public:
  static NotificationCenter& shared();
  void addObserver(const void* target, const std::string& name, std::function<void(Ref*)> callback);
  void removeObserver(const void* target, const std::string& name);
  void removeAllObservers(const void* target);
  void post(const std::string& name, Ref* object = nullptr);
  int observerCount(const std::string& name) const;
  void clear();  // director reset

 private:
  struct Observer;
  std::vector<std::shared_ptr<Observer>> observers_;  // in order of registration
};

}  // namespace pc
