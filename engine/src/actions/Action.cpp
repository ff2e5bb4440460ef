#include "engine/actions/Action.h"

#include <algorithm>

namespace pc {

void Action::step(float dt) {
  if (!target_) return;  // stopped, possibly by something its last step called
  elapsed_ += dt;
  if (duration_ <= 0 || elapsed_ + kTimeEpsilon >= duration_) {
    const unsigned run = starts_;
    apply(1);
    if (starts_ == run) finish();
    return;
  }
  apply(static_cast<float>(elapsed_ / duration_));
}

void Action::finish() { finish(std::max(0.0, elapsed_ - duration_)); }

}  // namespace pc
