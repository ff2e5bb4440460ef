// Actions made of actions: sequence, together, repeat, forever and the sine ease.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Autoreleased.h"
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"

namespace pc {
namespace {

using detail::autoreleased;
// The actions of a sequence or group, retained. Most composites hold two or three: those are
// kept inside the composite rather than in a vector of their own.
class Children {
 public:
  // The size is fixed here: two actions live in inside_, four in outside_. begin() works out the
  // place anew at each call, because moving the object gives inside_ another address.
  explicit Children(std::size_t count) : size_(count) {
    if (count > kInside) outside_.resize(count);
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  RefPtr<Action>* begin() { return size_ > kInside ? outside_.data() : inside_.data(); }
  RefPtr<Action>* end() { return begin() + size_; }
  const RefPtr<Action>* begin() const { return size_ > kInside ? outside_.data() : inside_.data(); }
  const RefPtr<Action>* end() const { return begin() + size_; }
  RefPtr<Action>& operator[](std::size_t i) { return begin()[i]; }
  const RefPtr<Action>& operator[](std::size_t i) const { return begin()[i]; }

 private:
  static constexpr std::size_t kInside = 3;
  std::size_t size_;
  std::array<RefPtr<Action>, kInside> inside_;
  std::vector<RefPtr<Action>> outside_;
};

// Counts first, so that the size matches what is stored where asserts are compiled out: {a, null,
// b} gives a size of 2 with a and b in slots 0 and 1.
template <class Actions>
Children retainAll(const Actions& actions) {
  std::size_t count = 0;
  for (Action* a : actions) {
    assert(a && "a null action in a composite");
    count += a != nullptr;
  }
  Children children(count);
  std::size_t i = 0;
  for (Action* a : actions)
    if (a) children[i++] = a;
  return children;
}

// The copies share no running state with the originals. Storing each clone in its slot retains it,
// as clone() only hands it to the autorelease pool.
Children cloneAll(const Children& children) {
  Children copies(children.size());
  std::size_t i = 0;
  for (const auto& c : children) copies[i++] = c->clone();
  return copies;
}

float sumDurations(const Children& c) {
  float sum = 0;
  for (const auto& a : c) sum += a->duration();
  return sum;
}

float maxDuration(const Children& c) {
  float longest = 0;
  for (const auto& a : c) longest = std::max(longest, a->duration());
  return longest;
}

class Sequence : public Action {
 public:
  // The base is initialised before children_, so the durations are summed while the argument still
  // holds the actions; the move comes after.
  explicit Sequence(Children children) : Action(sumDurations(children)), children_(std::move(children)) {}
  void start(Node* target) override {
    Action::start(target);
    index_ = 0;
    if (!children_.empty()) children_[0]->start(target);
  }
  // Time a child doesn't use goes to the next one within the same step. With children of 0.1 s and
  // 0.2 s, a step of 0.15 ends the first and gives the second 0.05. An instant child passes on all
  // it was given, so a call after a delay runs in the frame in which the delay ends.
  void step(float dt) override {
    if (!target_) return;
    elapsed_ += dt;
    const unsigned run = starts_;
    double remaining = dt;
    while (index_ < children_.size()) {
      Action* current = children_[index_].get();
      current->step(static_cast<float>(remaining));
      // The child stopped us (removed the node, stopped its actions), or stopped and restarted us.
      if (!target_ || starts_ != run) return;
      if (!current->isDone()) return;
      remaining = current->leftover();
      current->stop();
      // A child is started only when its turn comes, so a moveTo here measures its way from where
      // the child before it left the node.
      if (++index_ < children_.size()) children_[index_]->start(target_);
    }
    finish(remaining);
  }
  // Only the current child can be running: those before it were stopped as they ended, and index_
  // equals the size once the last has.
  void stop() override {
    if (index_ < children_.size()) children_[index_]->stop();
    Action::stop();
  }
  double idleSeconds() const override {
    return isRunning() && index_ < children_.size() ? children_[index_]->idleSeconds() : 0;
  }
  // Called only after idleSeconds() reported a wait, so index_ is in range. The time skipped is
  // shorter than that wait, so no child can end here.
  void skipIdle(double seconds) override {
    Action::skipIdle(seconds);
    children_[index_]->skipIdle(seconds);
  }
  Action* clone() const override { return autoreleased<Sequence>(cloneAll(children_))->withTag(tag()); }

 private:
  Children children_;
  std::size_t index_ = 0;
};

class Together : public Action {
 public:
  explicit Together(Children children) : Action(maxDuration(children)), children_(std::move(children)) {}
  void start(Node* target) override {
    Action::start(target);
    for (auto& c : children_) c->start(target);
  }
  void step(float dt) override {
    if (!target_) return;
    elapsed_ += dt;
    bool allDone = true;
    // Children with 0.1 s and 0.3 s to go leave 0.4 and 0.2 of a 0.5 s step; the group ended with
    // the later one, so 0.2 is passed on. An empty group passes on all of dt.
    double leftover = dt;  // the least unused time among those that end in this step
    const unsigned run = starts_;
    for (auto& c : children_) {
      // Ended children were stopped in an earlier pass, so isDone() has to stay true after stop();
      // otherwise the group would wait for them forever.
      if (c->isDone()) continue;
      c->step(dt);
      if (!target_ || starts_ != run) return;
      if (c->isDone()) {
        leftover = std::min(leftover, c->leftover());
        c->stop();
      } else {
        allDone = false;
      }
    }
    if (allDone) finish(leftover);
  }
  void stop() override {
    for (auto& c : children_)
      if (!c->isDone()) c->stop();
    Action::stop();
  }
  // The group may sleep only as long as its shortest wait: delays of 2 s and 5 s allow just under
  // 2. With no child left to ask, the infinity becomes 0, which means no sleep.
  double idleSeconds() const override {
    if (!isRunning()) return 0;
    double idle = std::numeric_limits<double>::infinity();
    for (const auto& c : children_)
      if (!c->isDone()) idle = std::min(idle, c->idleSeconds());
    return std::isinf(idle) ? 0 : idle;
  }
  void skipIdle(double seconds) override {
    Action::skipIdle(seconds);
    for (auto& c : children_)
      if (!c->isDone()) c->skipIdle(seconds);
  }
  Action* clone() const override { return autoreleased<Together>(cloneAll(children_))->withTag(tag()); }

 private:
  Children children_;
};

class Repeat : public Action {
 public:
  Repeat(Action* inner, unsigned times) : Action(inner->duration() * times), inner_(inner), times_(times) {}
  void start(Node* target) override {
    Action::start(target);
    count_ = 0;
    inner_->start(target);
  }
  // A long step may finish several runs: with an inner action of 0.2 s repeated 3 times, a step of
  // 0.5 ends two runs and gives the third 0.1. Zero times ends at once and passes on the whole
  // step.
  void step(float dt) override {
    if (!target_) return;
    elapsed_ += dt;
    if (times_ == 0) return finish(dt);
    const unsigned run = starts_;
    double remaining = dt;
    for (;;) {
      inner_->step(static_cast<float>(remaining));
      if (!target_ || starts_ != run) return;
      if (!inner_->isDone()) return;
      remaining = inner_->leftover();
      inner_->stop();
      if (++count_ >= times_) return finish(remaining);
      inner_->start(target_);
    }
  }
  // After the last run inner_ has been stopped already, so stop() must bear being called twice.
  void stop() override {
    inner_->stop();
    Action::stop();
  }
  double idleSeconds() const override { return isRunning() && times_ > 0 ? inner_->idleSeconds() : 0; }
  void skipIdle(double seconds) override {
    Action::skipIdle(seconds);
    inner_->skipIdle(seconds);
  }
  Action* clone() const override { return autoreleased<Repeat>(inner_->clone(), times_)->withTag(tag()); }

 private:
  RefPtr<Action> inner_;
  unsigned times_, count_ = 0;
};

class Forever : public Action {
 public:
  // The duration is that of one cycle, and that is what an enclosing composite adds up. The action
  // itself never finishes, so whatever follows it in a sequence is never started.
  explicit Forever(Action* inner) : Action(inner->duration()), inner_(inner) {}
  void start(Node* target) override {
    Action::start(target);
    inner_->start(target);
  }
  void step(float dt) override {
    if (!target_) return;
    elapsed_ += dt;
    const unsigned run = starts_;
    double remaining = dt;
    for (;;) {
      inner_->step(static_cast<float>(remaining));
      if (!target_ || starts_ != run || !inner_->isDone()) return;
      remaining = inner_->leftover();
      inner_->stop();
      inner_->start(target_);
      // A cycle that takes no time would repeat without end within one frame.
      if (inner_->duration() <= kTimeEpsilon) return;
    }
  }
  void stop() override {
    inner_->stop();
    Action::stop();
  }
  double idleSeconds() const override { return isRunning() ? inner_->idleSeconds() : 0; }
  void skipIdle(double seconds) override {
    Action::skipIdle(seconds);
    inner_->skipIdle(seconds);
  }
  Action* clone() const override { return autoreleased<Forever>(inner_->clone())->withTag(tag()); }

 private:
  RefPtr<Action> inner_;
};

// Eases by warping time: the wrapped action is stepped by the growth of eased time, so it may
// be any action (a sequence with callbacks included), not only one that applies a progress.
class SineInOut : public Action {
 public:
  explicit SineInOut(Action* inner) : Action(inner->duration()), inner_(inner) {}
  void start(Node* target) override {
    Action::start(target);
    easedTime_ = 0;
    inner_->start(target);
  }
  // The inner action gets the difference between the eased time now and at the last step. Over 2
  // s, an elapsed 0.5 gives an eased time of about 0.29 and an elapsed 1.0 gives 1.0, so the
  // second step passes on about 0.71. The last step aims at exactly d, and a duration of 0 skips
  // the division.
  void step(float dt) override {
    if (!target_) return;
    elapsed_ += dt;
    const double d = duration();
    const bool ending = d <= 0 || elapsed_ + kTimeEpsilon >= d;
    const double t = ending ? 1.0 : elapsed_ / d;
    const double eased = ending ? d : -0.5 * (std::cos(std::numbers::pi * t) - 1) * d;
    const unsigned run = starts_;
    inner_->step(static_cast<float>(eased - easedTime_));
    if (!target_ || starts_ != run) return;
    easedTime_ = eased;
    if (ending && !inner_->isDone()) inner_->step(static_cast<float>(kTimeEpsilon));  // rounding
    if (!target_ || starts_ != run) return;
    if (inner_->isDone()) {
      inner_->stop();
      // The leftover comes from this action's own elapsed time. The inner one counts eased time,
      // which stops at d and so knows nothing of an overshoot.
      finish();
    }
  }
  void stop() override {
    inner_->stop();
    Action::stop();
  }
  Action* clone() const override { return autoreleased<SineInOut>(inner_->clone())->withTag(tag()); }

 private:
  RefPtr<Action> inner_;
  double easedTime_ = 0;
};

}  // namespace

namespace act {

// The actions are retained, not copied, and keep their running state in themselves. To use one in
// two composites at once, pass a clone() to the second.
Action* sequence(std::initializer_list<Action*> actions) {
  return autoreleased<Sequence>(retainAll(actions));
}
Action* sequence(const std::vector<Action*>& actions) { return autoreleased<Sequence>(retainAll(actions)); }
Action* together(std::initializer_list<Action*> actions) {
  return autoreleased<Together>(retainAll(actions));
}
Action* together(const std::vector<Action*>& actions) { return autoreleased<Together>(retainAll(actions)); }
Action* repeat(Action* action, unsigned times) {
  assert(action);
  return autoreleased<Repeat>(action, times);
}
Action* forever(Action* action) {
  assert(action);
  return autoreleased<Forever>(action);
}
Action* sineInOut(Action* action) {
  assert(action);
  return autoreleased<SineInOut>(action);
}

}  // namespace act
}  // namespace pc
