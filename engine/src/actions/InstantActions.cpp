// Actions that take no time: they act on their first step.
#include "Autoreleased.h"
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

namespace pc {
namespace {

using detail::autoreleased;

// With a duration of 0, Action::step calls apply on the first step, even one of no time, and
// leaves that step's time to whatever follows in a sequence.
class SetVisible : public Action {
 public:
  explicit SetVisible(bool visible) : Action(0), visible_(visible) {}
  void apply(float) override { target_->setVisible(visible_); }
  Action* clone() const override { return autoreleased<SetVisible>(visible_)->withTag(tag()); }

 private:
  bool visible_;
};

// The function may stop or restart this very action: Action::step compares starts_ after apply and
// finishes only if the run is still the same. An empty function is skipped.
class Call : public Action {
 public:
  explicit Call(std::function<void()> fn) : Action(0), fn_(std::move(fn)) {}
  void apply(float) override {
    if (fn_) fn_();
  }
  Action* clone() const override { return autoreleased<Call>(fn_)->withTag(tag()); }

 private:
  std::function<void()> fn_;
};

class CallWithNode : public Action {
 public:
  explicit CallWithNode(std::function<void(Node*)> fn) : Action(0), fn_(std::move(fn)) {}
  void apply(float) override {
    if (fn_) fn_(target_);
  }
  Action* clone() const override { return autoreleased<CallWithNode>(fn_)->withTag(tag()); }

 private:
  std::function<void(Node*)> fn_;
};

class RemoveSelf : public Action {
 public:
  RemoveSelf() : Action(0) {}
  // Leaving the parent may drop the last reference to the node, so ActionManager::update holds one
  // of its own until the step is over.
  void apply(float) override { target_->removeFromParent(); }
  Action* clone() const override { return autoreleased<RemoveSelf>()->withTag(tag()); }
};

}  // namespace

namespace act {

Action* show() { return autoreleased<SetVisible>(true); }
Action* hide() { return autoreleased<SetVisible>(false); }
Action* call(std::function<void()> fn) { return autoreleased<Call>(std::move(fn)); }
Action* callWithNode(std::function<void(Node*)> fn) { return autoreleased<CallWithNode>(std::move(fn)); }
Action* removeSelf() { return autoreleased<RemoveSelf>(); }

}  // namespace act
}  // namespace pc
