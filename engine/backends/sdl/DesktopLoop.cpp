// The desktop frame loop.
#include "sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Director.h"

namespace pc {

namespace {
// The CPU time of the calling thread: the loop's own work, without the waits for the display
// (a vsync'd present, the GPU) that the interval between frames shows.
double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
}  // namespace

DesktopLoop::DesktopLoop(Director& director, WindowBackend& clock) : director_(director), clock_(clock) {}

bool DesktopLoop::turn() {
  const double now = clock_.secondsNow();
  if (!started_) {
    // The first turn runs a frame at once, so the window shows something without waiting.
    last_ = now - director_.animationInterval();
    started_ = true;
  }
  const double elapsed = std::clamp(now - last_, 0.0, kMaxCatchUpSeconds);
  last_ = now;
  const double cpuBefore = threadCpuSeconds();
  const int frames = director_.runFrames(elapsed);
  if (frames > 0) {
    if (lastDrawn_ >= 0) frameTimes_.add((now - lastDrawn_) * 1000, (threadCpuSeconds() - cpuBefore) * 1000);
    lastDrawn_ = now;
    if (!presented_ && director_.isAnimating() && director_.renderBackend()) {
      presented_ = true;
      if (firstFrame_) firstFrame_();
    }
    if (afterFrames_) afterFrames_();
  } else {
    // Not yet time for a frame: give the time back instead of spinning.
    SDL_Delay(1);
  }
  return !director_.hasEnded();
}

int DesktopLoop::run() {
  while (turn()) {
  }
  return 0;
}

}  // namespace pc
