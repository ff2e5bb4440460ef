// The list of nodes that have actions, stepped once per frame by the director's scheduler.
// Engine-internal: nodes add themselves when they first run an action and leave on destruction;
// a node whose actions have all ended leaves at the next compaction.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

class Node;

class ActionManager {
 public:
  static ActionManager& shared();
  void add(Node* node);
  void remove(Node* node);
  // Opens a frame: actions started from now on get their first step in the next frame.
  void beginFrame() { ++frame_; }
  uint64_t frame() const { return frame_; }
  // Steps the actions of every running node.
  void update(float dt);

 private:
  void compact();
  std::vector<Node*> nodes_;  // not retained; a slot is null once its node left
  int updating_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace pc
