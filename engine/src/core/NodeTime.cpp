// Node's actions and scheduled callbacks.
#include <algorithm>
#include <cassert>

#include "../actions/ActionManager.h"
#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

namespace pc {

// --- actions ---

Action* Node::runAction(Action* action) {
  assert(action && !action->isRunning() && "an action runs on one node at a time");
  ActionManager::shared().wake(actionListSlot_);
  // The list's own reference, given back by whichever path takes the action out of its slot.
  action->retain();
  if (actions_.capacity() == 0) actions_.reserve(2);  // one allocation for the usual one or two
  // Listed before start runs, so a stopAction made from within start can find it. The frame number
  // holds back the first step: an action started in frame 10 is skipped in frame 10 and first
  // steps in frame 11.
  actions_.push_back({action, ActionManager::shared().frame()});
  action->start(this);
  if (actionListSlot_ < 0) ActionManager::shared().add(this);
  return action;
}

void Node::stepActions(float dt, uint64_t frame) {
  // A counter rather than a flag, so that a nested call does not compact the list under the outer
  // loop.
  ++steppingActions_;
  // Slots are only cleared (never erased) while stepping, so index i stays this action's slot;
  // actions started meanwhile are appended and wait for the next frame.
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    Action* action = actions_[i].action;
    if (!action || actions_[i].startFrame >= frame) continue;
    // The step may stop its own action and drop the list's reference; this one keeps the object
    // alive until the checks below are done.
    RefPtr<Action> keep(action);
    action->step(dt);
    // If the step stopped the action, its slot is empty or the whole list was swapped out, and
    // stop and release have already happened. Doing them again would release one reference twice.
    const bool stillListed = i < actions_.size() && actions_[i].action == action;
    if (stillListed && action->isDone()) {
      // Emptied before stop is called, so nothing that runs from there can find the action and
      // stop it a second time.
      actions_[i].action = nullptr;
      clearedActions_ = true;
      action->stop();
      action->release();
    }
    if (!running_) break;  // a callback took the node out of the scene: the rest is paused
  }
  --steppingActions_;
  if (!steppingActions_) compactActions();
}

void Node::compactActions() {
  if (!clearedActions_) return;
  clearedActions_ = false;
  std::erase_if(actions_, [](const RunningAction& r) { return r.action == nullptr; });
}

void Node::stopAction(Action* action) {
  ActionManager::shared().wake(actionListSlot_);
  auto it = std::find_if(actions_.begin(), actions_.end(),
                         [action](const RunningAction& r) { return r.action == action; });
  if (it == actions_.end()) return;
  // During a step the slot is only emptied, and stepActions compacts the list once its loop ends.
  it->action = nullptr;
  clearedActions_ = true;
  if (!steppingActions_) compactActions();
  action->stop();
  action->release();
}

void Node::stopAllActions() {
  ActionManager::shared().wake(actionListSlot_);
  // Taken out first: releasing an action may release what its callbacks captured.
  std::vector<RunningAction> stopping;
  // A stepActions loop further up the call stack then sees an empty list and ends.
  stopping.swap(actions_);
  for (RunningAction& r : stopping) {
    if (!r.action) continue;
    r.action->stop();
    r.action->release();
  }
}

void Node::stopActionByTag(int tag) {
  ActionManager::shared().wake(actionListSlot_);
  // Goes on past the first match, so every listed action with this tag is stopped.
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    Action* action = actions_[i].action;
    if (!action || action->tag() != tag) continue;
    actions_[i].action = nullptr;
    clearedActions_ = true;
    action->stop();
    action->release();
  }
  if (!steppingActions_) compactActions();
}

Action* Node::actionByTag(int tag) const {
  // A finished action can still sit in its slot until stepActions clears it, so it is passed over
  // here. Among several matches the earliest started is returned.
  for (const RunningAction& r : actions_)
    if (r.action && r.action->tag() == tag && !r.action->isDone()) return r.action;
  return nullptr;
}

int Node::runningActionCount(int tag) const {
  return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [tag](const RunningAction& r) {
    return r.action && r.action->tag() == tag && !r.action->isDone();
  }));
}

int Node::runningActionCount() const {
  return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [](const RunningAction& r) {
    return r.action && !r.action->isDone();
  }));
}

// --- scheduling ---

void Node::schedule(const std::string& key, float interval, std::function<void(float)> fn, unsigned repeat,
                    float delay) {
  // Scheduling a key this node already uses replaces the earlier entry, and its delay and interval
  // start afresh.
  Director::shared().scheduler().schedule(this, key, std::move(fn), interval, repeat, delay);
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void(float)> fn) {
  // The scheduler makes repeat + 1 calls, so a repeat of 0 means exactly one.
  schedule(key, 0, std::move(fn), 0, delay);
}

void Node::unschedule(const std::string& key) {
  // Scheduler::add sets hasSchedules_, so a node that never scheduled anything skips the search
  // through the entries.
  if (hasSchedules_) Director::shared().scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
  if (hasSchedules_) Director::shared().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
  // Looks only at keyed callbacks; the per-frame update has a separate entry that this does not
  // report.
  return hasSchedules_ && Director::shared().scheduler().isScheduled(this, key);
}

// A second call replaces the existing update entry, so update still runs once a frame.
void Node::scheduleUpdate() { Director::shared().scheduler().scheduleUpdate(this); }

void Node::unscheduleUpdate() {
  if (hasSchedules_) Director::shared().scheduler().unscheduleUpdate(this);
}

}  // namespace pc
