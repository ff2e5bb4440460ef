// Action: something a node does over time — move, fade, wait, call back. Actions are
// reference counted; a node holds each action it runs until the action finishes or is stopped.
// Every action carries an integer tag so code can ask whether a node is still busy with, say,
// "moving" (tag 100).
//
// The concrete actions are built with the factory functions of engine/actions/Actions.h. A new
// timed action derives from Action, passes its duration to the constructor and overrides
// start() (capture the target's starting values), apply(t) and clone(); step() drives apply()
// with t = elapsed / duration and finishes with apply(1).
#pragma once

#include "engine/core/Ref.h"

namespace pc {

class Node;

class Action : public Ref {
 public:
  static constexpr int kNoTag = -1;
  // Time within which an action counts as having reached its end: accumulated frame times
  // carry rounding, and a 0.5 s wait must end on frame 30 of 1/60 s, not 31.
  static constexpr double kTimeEpsilon = 1e-5;

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  Action* withTag(int tag) {
    tag_ = tag;
    return this;
  }

  float duration() const { return duration_; }
  // An independent copy, unstarted, with the same tag (autoreleased).
  virtual Action* clone() const = 0;

  // Called when the action starts on `target` (again for every repeat).
  virtual void start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    ++starts_;
  }
  // Advances by dt seconds; sets done when finished. Instant actions finish on their first step.
  virtual void step(float dt);
  // Applies progress t in 0..1 (timed actions).
  virtual void apply(float /*t*/) {}
  // Seconds ahead in which stepping would only count time (a wait): nothing applied, nothing
  // called, no end. Lets the engine leave a waiting node alone for that long; 0 when the next
  // step may act.
  virtual double idleSeconds() const { return 0; }
  // Counts `seconds` (less than idleSeconds()) of that waiting at once, as the skipped steps would.
  virtual void skipIdle(double seconds) { elapsed_ += seconds; }
  // Detaches from the target; composite actions stop the child they are running.
  virtual void stop() { target_ = nullptr; }
  bool isDone() const { return done_; }
  bool isRunning() const { return target_ != nullptr && !done_; }
  Node* target() const { return target_; }
  // Time of the last step not used because the action finished within it; a sequence hands it
  // to its next action so no time is lost between them.
  double leftover() const { return leftover_; }

 protected:
  explicit Action(float duration) : duration_(duration) {}
  void finish();                  // leftover = the time stepped past the duration
  void finish(double leftover) {  // composites: leftover as their last child reports it
    done_ = true;
    leftover_ = leftover;
  }
  double elapsed_ = 0;      // seconds advanced since start()
  Node* target_ = nullptr;  // not retained: the node owns its running actions
  // Counts start() calls. A step that sees it change was restarted by a callback it ran (stopped
  // and run again) and must end there: the new run begins in the next frame.
  unsigned starts_ = 0;

 private:
  float duration_;
  int tag_ = kNoTag;
  bool done_ = false;
  double leftover_ = 0;
};

}  // namespace pc
