// The list of nodes that have actions, stepped once per frame by the director's scheduler.
// Engine-internal: nodes add themselves when they first run an action and leave on destruction;
// a node whose actions have all ended leaves at the next compaction.
//
// A node whose every action is only waiting (a delay, or a loop or sequence inside one) is left
// alone until its wait nears its end: its entry holds the time it may sleep until, so a board of
// idle pieces costs one comparison each per frame. Before it is stepped again, or anything
// changes its actions, the skipped time is counted at once: what it does, and in which order
// among the other nodes, is the same as if it had been stepped every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

class Node;

class ActionManager {
 public:
  static ActionManager& shared();
  void add(Node* node);
  void remove(Node* node);
  // Brings the actions of a sleeping node (its slot, -1 when unlisted) up to the present, before
  // they are changed or paused.
  void wake(int slot) {
    if (slot >= 0 && entries_[static_cast<std::size_t>(slot)].sleepUntil != 0) wakeEntry(slot);
  }
  // Opens a frame: actions started from now on get their first step in the next frame.
  void beginFrame() { ++frame_; }
  uint64_t frame() const { return frame_; }
  // Steps the actions of every running node.
  void update(float dt);

 private:
  struct Entry {
    Node* node;              // not retained; null once its node left
    double sleepUntil = 0;   // not stepped while the clock is short of this
    double sleptSince = 0;   // the clock when it fell asleep
  };
  static constexpr double kShortestSleep = 0.1;  // seconds; shorter waits are stepped
  static constexpr uint64_t kFramesBetweenSleepChecks = 4;
  void wakeEntry(int slot);
  void catchUp(Entry& entry, double now);  // of a sleeping entry: its actions count the time slept
  void sleepIfIdle(Entry& entry);
  void compact();
  std::vector<Entry> entries_;
  int updating_ = 0;
  bool holes_ = false;  // an entry left, or a node's actions all ended: compact after the update
  uint64_t frame_ = 0;
  // Seconds of action time stepped so far, the running frame's included; frameStart_ is the
  // clock before it, cursor_ the entry being stepped (entries before it have had this frame).
  double clock_ = 0, frameStart_ = 0;
  std::size_t cursor_ = 0;
};

}  // namespace pc
