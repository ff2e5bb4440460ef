/*
 * Redraws a progress line on standard error from running totals, estimating the time left from the
 * average rate since construction.
 */
#include "Progress.h"

#include <unistd.h>

#include <cstdio>

namespace bot {

Progress::Progress(int levels, long plays)
    : shown_(isatty(STDERR_FILENO) != 0),
      levels_(levels),
      plays_(plays),
      start_(std::chrono::steady_clock::now()) {}

void Progress::update(int levelsDone, long playsDone) {
  if (!shown_) return;
  const auto now = std::chrono::steady_clock::now();
  // Draws at most every 100 ms, except that the final count is drawn regardless.
  if (playsDone < plays_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
  lastDrawn_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? playsDone / seconds : 0;
  const double left = rate > 0 ? (plays_ - playsDone) / rate : 0;
  constexpr int kBar = 30;
  // With 50 of 200 plays done, 30 * 50 / 200 rounds down to 7 marks; zero planned plays show a
  // full bar.
  const int filled = plays_ ? static_cast<int>(kBar * playsDone / plays_) : kBar;
  char bar[kBar + 1];
  for (int i = 0; i < kBar; ++i) bar[i] = i < filled ? '#' : '.';
  bar[kBar] = 0;
  std::fprintf(stderr, "\r[%s] levels %d/%d  plays %ld/%ld  %.0f plays/s  %dm%02ds left ", bar, levelsDone,
               levels_, playsDone, plays_, rate, static_cast<int>(left) / 60, static_cast<int>(left) % 60);
  std::fflush(stderr);
}

void Progress::finish() {
  if (shown_) std::fputs("\n", stderr);
}

}  // namespace bot
