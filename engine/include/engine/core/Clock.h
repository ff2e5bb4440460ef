// The wall clock, read through one function so tests can set it.
//
// Game code that needs the time of day (the lives clock, sound throttling) calls
// pc::wallClock(); the desktop game gets the C library's gettimeofday, tests call
// pc::setWallClock() to pin it and advance it by hand.
#pragma once

#include <cstdint>
#include <optional>

namespace pc {

struct WallTime {
  int64_t seconds = 0;
  int64_t microseconds = 0;  // 0 .. 999999
};

WallTime wallClock();
// Pins the wall clock to `time` (until cleared with std::nullopt).
void setWallClock(std::optional<WallTime> time);
// Moves a pinned wall clock forward; does nothing while the clock is not pinned.
void advanceWallClock(double seconds);

}  // namespace pc
