#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Node.h"

namespace pc {
namespace {
// Whether `accumulated` seconds reach `target`. Intervals arrive as float (0.1f is 0.10000000149 s,
// 1/60.0f is above a real frame), so a hundred of them overshoot ten seconds of frames by a hair;
// a tolerance of a ten-thousandth of the interval (at most 0.1 ms, far below a frame) absorbs
// that for thousands of intervals without ever making a call early by a frame.
bool reaches(double accumulated, double target) {
  return accumulated + std::max(1e-9, std::min(1e-4 * target, 1e-4)) >= target;
}
}  // namespace

struct Scheduler::Entry {
  Node* owner = nullptr;  // not retained: a node unschedules itself on cleanup and destruction
  std::string key;
  bool isUpdate = false;
  Callback fn;
  double interval = 0;
  double delay = 0;  // left before the first call
  unsigned callsLeft = kForever;
  double accumulated = 0;
  uint64_t addedFrame = 0;
  bool alive = true;
};

std::shared_ptr<Scheduler::Entry>* Scheduler::find(const Node* owner, const std::string& key, bool update) {
  for (auto& e : entries_)
    if (e->alive && e->owner == owner && e->isUpdate == update && (update || e->key == key)) return &e;
  return nullptr;
}

const std::shared_ptr<Scheduler::Entry>* Scheduler::find(const Node* owner, const std::string& key,
                                                         bool update) const {
  return const_cast<Scheduler*>(this)->find(owner, key, update);
}

void Scheduler::add(std::shared_ptr<Entry> entry) {
  entry->addedFrame = frame_;
  // However it was scheduled, the owner's cleanup and destructor unschedule its entries.
  if (entry->owner) entry->owner->hasSchedules_ = true;
  if (auto* existing = find(entry->owner, entry->key, entry->isUpdate)) {
    (*existing)->alive = false;  // a callback that is running keeps its own copy alive
    *existing = std::move(entry);
    return;
  }
  entries_.push_back(std::move(entry));
}

void Scheduler::schedule(Node* owner, const std::string& key, Callback fn, double interval, unsigned repeat,
                         double delay) {
  assert(fn && interval >= 0 && delay >= 0);
  auto e = std::make_shared<Entry>();
  e->owner = owner;
  e->key = key;
  e->fn = std::move(fn);
  e->interval = interval;
  e->delay = delay;
  e->callsLeft = repeat == kForever ? kForever : repeat + 1;
  add(std::move(e));
}

void Scheduler::scheduleUpdate(Node* owner) {
  assert(owner);
  auto e = std::make_shared<Entry>();
  e->owner = owner;
  e->isUpdate = true;
  e->fn = [owner](float dt) { owner->update(dt); };
  add(std::move(e));
}

void Scheduler::unschedule(const Node* owner, const std::string& key) {
  if (auto* e = find(owner, key, false)) {
    (*e)->alive = false;
    needsCompact_ = true;
  }
  if (!ticking_) compact();
}

void Scheduler::unscheduleUpdate(const Node* owner) {
  if (auto* e = find(owner, "", true)) {
    (*e)->alive = false;
    needsCompact_ = true;
  }
  if (!ticking_) compact();
}

void Scheduler::unscheduleAll(const Node* owner) {
  for (auto& e : entries_)
    if (e->owner == owner && e->alive) {
      e->alive = false;
      needsCompact_ = true;
    }
  if (!ticking_) compact();
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
  return find(owner, key, false) != nullptr;
}

bool Scheduler::isUpdateScheduled(const Node* owner) const { return find(owner, "", true) != nullptr; }

void Scheduler::tick(double dt) {
  ++ticking_;
  // Index loop: callbacks may schedule (appending) or unschedule (marking dead) meanwhile.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::shared_ptr<Entry> entry = entries_[i];
    if (!entry->alive || entry->addedFrame >= frame_) continue;
    if (entry->owner && !entry->owner->isRunning()) continue;  // paused with its node
    RefPtr<Node> keep(entry->owner);                           // the node may be removed by its own callback
    advance(*entry, dt);
  }
  --ticking_;
  if (!ticking_) compact();
}

void Scheduler::advance(Entry& e, double dt) {
  if (e.delay > 0) {
    e.accumulated += dt;
    if (!reaches(e.accumulated, e.delay)) return;
    const double waited = e.delay;
    e.accumulated -= waited;
    e.delay = 0;
    fire(e, static_cast<float>(waited));
    if (e.interval == 0) return;  // per-frame calls go on from the next frame
  } else if (e.interval == 0) {
    fire(e, static_cast<float>(dt));
    return;
  } else {
    e.accumulated += dt;
  }
  // One call per whole interval elapsed; the remainder carries to later frames.
  while (e.alive && reaches(e.accumulated, e.interval)) {
    e.accumulated -= e.interval;
    fire(e, static_cast<float>(e.interval));
  }
}

void Scheduler::fire(Entry& e, float dt) {
  if (!e.alive) return;
  if (e.callsLeft != kForever && --e.callsLeft == 0) {
    e.alive = false;  // the last call: the entry is gone even while it runs
    needsCompact_ = true;
  }
  e.fn(dt);
}

void Scheduler::compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
}

void Scheduler::clear() {
  for (auto& e : entries_) e->alive = false;
  needsCompact_ = true;
  if (!ticking_) compact();
}

std::size_t Scheduler::entryCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->alive; }));
}

}  // namespace pc
