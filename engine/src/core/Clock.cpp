/*
 * Supplies the current time as seconds and microseconds, either from the system clock or from a
 * pinned clock that moves only when told to. Setting a time pins the clock, advancing moves the
 * pinned time, and setting an empty value returns to the system clock. All three functions share
 * one state guarded by its mutex.
 */
#include "engine/core/Clock.h"

#include <sys/time.h>

#include <cmath>
#include <mutex>

namespace pc {
namespace {

struct PinnedClock {
  std::mutex mutex;
  bool pinned = false;
  int64_t micros = 0;   // whole microseconds since the epoch
  double fraction = 0;  // sub-microsecond carry, so 60 steps of 1/60 s make exactly 1 s
};

PinnedClock& pinnedClock() {
  static PinnedClock clock;
  return clock;
}

}  // namespace

WallTime wallClock() {
  PinnedClock& c = pinnedClock();
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    if (c.pinned) return {c.micros / 1000000, c.micros % 1000000};
  }
  timeval now{};
  gettimeofday(&now, nullptr);
  return {static_cast<int64_t>(now.tv_sec), static_cast<int64_t>(now.tv_usec)};
}

void setWallClock(std::optional<WallTime> time) {
  PinnedClock& c = pinnedClock();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.pinned = time.has_value();
  c.micros = time ? time->seconds * 1000000 + time->microseconds : 0;
  c.fraction = 0;
}

void advanceWallClock(double seconds) {
  PinnedClock& c = pinnedClock();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!c.pinned) return;
  // Steps of 1/60 s are 16666.67 us: the first adds 16666 and carries 0.67, the second adds 16667
  // and carries 0.33.
  const double micros = seconds * 1e6 + c.fraction;
  const double whole = std::floor(micros);
  c.micros += static_cast<int64_t>(whole);
  c.fraction = micros - whole;
}

}  // namespace pc
