// Scheduler: per-frame and interval callbacks, run by the director once per frame.
//
// Each entry belongs to an owner node (or to no node, for engine-wide callbacks) and is named by
// a key; scheduling the same (owner, key) again replaces the entry in place. Entries run in the
// order they were registered. An entry owned by a node is paused while the node is not running
// and resumes when it re-enters the scene.
//
// Timing: elapsed time is accumulated in double precision and an interval callback fires once
// for every whole interval that has elapsed, carrying the remainder to later frames, so a 0.06 s
// callback fires 166 times over 10 s of 1/60 s frames. A `delay` postpones the first call; then
// the callback fires every `interval` (0 = every frame) for `repeat` more calls (kForever = no
// end). An entry registered during frame N is first advanced in frame N + 1, like an action.
//
//   auto& s = pc::Director::shared().scheduler();
//   s.schedule(board, "update", [board](float dt) { board->tick(dt); }, 0.06);
//   s.schedule(nullptr, "autosave", save, 30.0);   // not tied to a node
//   s.unschedule(board, "update");
//
// Most code uses the Node wrappers (Node::schedule, scheduleOnce, scheduleUpdate).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pc {

class Node;

class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  static constexpr unsigned kForever = ~0u;

  // `fn(dt)` gets the frame time for per-frame entries and the interval for interval entries.
  void schedule(Node* owner, const std::string& key, Callback fn, double interval = 0,
                unsigned repeat = kForever, double delay = 0);
  void unschedule(const Node* owner, const std::string& key);
  void unscheduleAll(const Node* owner);  // including its per-frame update
  bool isScheduled(const Node* owner, const std::string& key) const;
  // Calls owner->update(dt) every frame.
  void scheduleUpdate(Node* owner);
  void unscheduleUpdate(const Node* owner);
  bool isUpdateScheduled(const Node* owner) const;

  // The director's side: beginFrame() opens frame N (entries registered from now on wait for
  // frame N + 1), tick() runs every due entry.
  void beginFrame() { ++frame_; }
  void tick(double dt);
  // Drops every entry (director reset).
  void clear();
  std::size_t entryCount() const;

 private:
  struct Entry;
  std::shared_ptr<Entry>* find(const Node* owner, const std::string& key, bool update);
  const std::shared_ptr<Entry>* find(const Node* owner, const std::string& key, bool update) const;
  void add(std::shared_ptr<Entry> entry);
  void advance(Entry& entry, double dt);
  void fire(Entry& entry, float dt);
  void compact();

  std::vector<std::shared_ptr<Entry>> entries_;
  uint64_t frame_ = 0;
  int ticking_ = 0;
  bool needsCompact_ = false;
};

}  // namespace pc
