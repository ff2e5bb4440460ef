// A child process killed with SIGKILL in the middle of its work, for the tests of what a killed
// writer leaves behind. The child reports each step it finished by writing the step's number
// (an int) to a pipe; the parent gets every number written before the kill.
//
//   pc::test::KilledChild run = pc::test::killMidway(
//       [&](int reportFd) { writeUntilKilled(db, trial, reportFd); }, trial % 2 == 1, micros);
//   ASSERT_TRUE(run.started);
//   ASSERT_TRUE(run.killed) << "the writer failed on its own";
//   for (int step : run.reported) ...
#pragma once

#include <functional>
#include <vector>

namespace pc::test {

struct KilledChild {
  bool started = false;  // the child ran (and reported once, when the kill waited for that)
  bool killed = false;   // the child ended by the SIGKILL, not on its own
  std::vector<int> reported;
};

// Forks a child that runs `work(reportFd)`, which works until it is killed (a child whose work
// returns exits with 0). With `afterFirstReport` the countdown starts once the child reported a
// first step; `delayMicros` later the child is killed, reaped, and the rest of its reports read.
KilledChild killMidway(const std::function<void(int reportFd)>& work, bool afterFirstReport, int delayMicros);

}  // namespace pc::test
