#include "ActionManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cassert>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace pc {

ActionManager& ActionManager::shared() {
  static ActionManager manager;
  return manager;
}

void ActionManager::add(Node* node) {
  assert(node->actionListSlot_ < 0);
  node->actionListSlot_ = static_cast<int>(entries_.size());
  entries_.push_back({node});
}

void ActionManager::remove(Node* node) {
  assert(node->actionListSlot_ >= 0 && entries_[node->actionListSlot_].node == node);
  entries_[node->actionListSlot_] = {nullptr};
  node->actionListSlot_ = -1;  // the hole is closed by the next update
  holes_ = true;
}

void ActionManager::wakeEntry(int slot) {
  const std::size_t i = static_cast<std::size_t>(slot);
  // Within an update, an entry the loop has passed has had the running frame's time as well.
  catchUp(entries_[i], updating_ && i >= cursor_ ? frameStart_ : clock_);
}

void ActionManager::catchUp(Entry& entry, double now) {
  const double slept = now - entry.sleptSince;
  entry.sleepUntil = 0;
  if (slept <= 0) return;
  for (const Node::RunningAction& r : entry.node->actions_)
    if (r.action && !r.action->isDone()) r.action->skipIdle(slept);
}

void ActionManager::sleepIfIdle(Entry& entry) {
  Node* node = entry.node;
  if (!node->isRunning() || node->actions_.empty()) return;
  double idle = std::numeric_limits<double>::infinity();
  for (const Node::RunningAction& r : node->actions_) {
    if (!r.action) continue;
    idle = std::min(idle, r.action->idleSeconds());
    if (idle < kShortestSleep) return;
  }
  if (std::isinf(idle)) return;
  entry.sleepUntil = clock_ + idle;
  entry.sleptSince = clock_;
}

void ActionManager::update(float dt) {
  ++updating_;
  frameStart_ = clock_;
  clock_ += dt;
  // Index loop: nodes that first run an action meanwhile are appended, leaving ones nulled.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (clock_ < entries_[i].sleepUntil) continue;  // still waiting, through this frame too
    Node* node = entries_[i].node;
    if (!node || !node->isRunning()) continue;
    if (node->actions_.empty()) {
      holes_ = true;
      continue;
    }
    RefPtr<Node> keep(node);  // an action may remove its node (or the node's parent)
    cursor_ = i;
    if (entries_[i].sleepUntil != 0) catchUp(entries_[i], frameStart_);
    node->stepActions(dt, frame_);
    cursor_ = i + 1;
    if (entries_[i].node != node) continue;
    if (node->actions_.empty()) holes_ = true;
    // Asking walks down every action; a wait noticed a few frames late only costs those steps.
    if ((frame_ + i) % kFramesBetweenSleepChecks == 0) sleepIfIdle(entries_[i]);
  }
  --updating_;
  if (!updating_ && holes_) compact();
}

void ActionManager::compact() {
  holes_ = false;
  std::size_t kept = 0;
  for (const Entry& entry : entries_) {
    Node* node = entry.node;
    if (!node) continue;
    if (node->actions_.empty()) {
      node->actionListSlot_ = -1;
      continue;
    }
    node->actionListSlot_ = static_cast<int>(kept);
    entries_[kept++] = entry;
  }
  entries_.resize(kept);
}

}  // namespace pc
