// Action: something a node does over time — move, fade, wait, call back. Actions are
// reference counted; a node holds each action it runs until the action finishes or is stopped.
// Every action carries an integer tag so code can ask whether a node is still busy with, say,
// "moving" (tag 100).
//
// The concrete actions are built with the factory functions of engine/actions/Actions.h.
#pragma once

#include "engine/core/Ref.h"

namespace pc {

class Node;

class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  Action* withTag(int tag) { tag_ = tag; return this; }

  float duration() const { return duration_; }
  // An independent copy, unstarted, with the same tag.
  virtual Action* clone() const = 0;

  // Called when the action starts on `target` (again for every repeat).
  virtual void start(Node* target) { target_ = target; elapsed_ = 0; done_ = false; }
  // Advances by dt seconds; sets done when finished. Instant actions finish on their first step.
  virtual void step(float dt);
  // Applies progress t in 0..1 (timed actions).
  virtual void apply(float /*t*/) {}
  virtual void stop() { target_ = nullptr; }
  bool isDone() const { return done_; }
  Node* target() const { return target_; }

 protected:
  explicit Action(float duration) : duration_(duration) {}
  void finish() { done_ = true; }
  float elapsed_ = 0;
  Node* target_ = nullptr;  // not retained: the node owns its running actions

 private:
  float duration_;
  int tag_ = kNoTag;
  bool done_ = false;
};

}  // namespace pc
