/*
 * Forks a worker, lets it run for a while, kills it and gathers its reports, which travel as raw
 * ints through a pipe.
 */
#include "KilledChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pc::test {

KilledChild killMidway(const std::function<void(int reportFd)>& work, bool afterFirstReport,
                       int delayMicros) {
  KilledChild run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return run;
  }
  if (child == 0) {
    close(fds[0]);
    work(fds[1]);
    _exit(0);
  }
  // If the parent kept this write end open, the last read loop would never see the end of the pipe
  // and would hang.
  close(fds[1]);
  run.started = true;
  int step;
  if (afterFirstReport) {
    run.started = read(fds[0], &step, sizeof step) == sizeof step;
    if (run.started) run.reported.push_back(step);
  }
  usleep(static_cast<useconds_t>(delayMicros));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  while (read(fds[0], &step, sizeof step) == sizeof step) run.reported.push_back(step);
  close(fds[0]);
  return run;
}

}  // namespace pc::test
