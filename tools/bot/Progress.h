// Progress: one line on standard error while the bot runs — levels done, plays per second and
// the time left — redrawn in place, and only when standard error is a terminal.
#pragma once

#include <chrono>

namespace bot {

class Progress {
 public:
  Progress(int levels, long plays);
  void update(int levelsDone, long playsDone);
  void finish();

 private:
  bool shown_;
  int levels_;
  long plays_;
  std::chrono::steady_clock::time_point start_, lastDrawn_{};
};

}  // namespace bot
