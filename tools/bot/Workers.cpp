/*
 * Spreads plays over forked processes and collects their results through one pipe per worker. Each
 * child sends its results as text lines, and the parent polls the pipes, parses complete lines and
 * hands each result to the callback. Results therefore arrive in the order they finish, while a
 * single job plays in this process in request order.
 */
#include "Workers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace bot {

namespace {

// A worker plays every `jobs`-th request from `first` and writes one line per play.
[[noreturn]] void workerMain(const std::vector<PlayRequest>& requests, std::size_t first, std::size_t step,
                             int fd) {
  FILE* out = fdopen(fd, "w");
  if (!out) _exit(1);
  // With 3 jobs, worker 1 plays requests 1, 4, 7 and so on, so no two workers share one.
  for (std::size_t i = first; i < requests.size(); i += step) {
    const std::string line = toLine(playLevel(requests[i])) + "\n";
    // Flushed per play so that the parent sees each result as soon as it exists.
    if (std::fputs(line.c_str(), out) < 0 || std::fflush(out) != 0) _exit(1);
  }
  std::fclose(out);
  // No exit handlers: they belong to the parent's engine, not to this copy of it.
  _exit(0);
}

// The -1 values mark a slot whose worker never started; polling and waiting skip it.
struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;
};

}  // namespace

RunOutcome runPlays(const std::vector<PlayRequest>& requests, int jobs,
                    const std::function<void(const PlayResult&)>& onResult) {
  RunOutcome outcome;
  outcome.results.reserve(requests.size());
  const auto take = [&](const PlayResult& result) {
    outcome.results.push_back(result);
    onResult(result);
  };
  jobs = std::max(1, std::min<int>(jobs, static_cast<int>(requests.size())));
  if (jobs == 1) {
    for (const PlayRequest& request : requests) take(playLevel(request));
    return outcome;
  }

  // Output still buffered would be copied into the children and could appear twice.
  std::fflush(nullptr);
  std::vector<Worker> workers(static_cast<std::size_t>(jobs));
  for (int w = 0; w < jobs; ++w) {
    int ends[2];
    if (pipe(ends) != 0) break;
    const pid_t pid = fork();
    if (pid == 0) {
      close(ends[0]);
      for (int other = 0; other < w; ++other) close(workers[other].fd);
      workerMain(requests, static_cast<std::size_t>(w), static_cast<std::size_t>(jobs), ends[1]);
    }
    // The parent must drop its write end, or read would never report end of file and the loop
    // would not finish.
    close(ends[1]);
    if (pid < 0) {
      close(ends[0]);
      break;
    }
    workers[w] = {pid, ends[0], {}};
  }

  std::vector<pollfd> open;
  for (const Worker& worker : workers)
    if (worker.fd >= 0) open.push_back({worker.fd, POLLIN, 0});
  char buffer[8192];
  while (!open.empty()) {
    if (poll(open.data(), open.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < open.size();) {
      if (!open[i].revents) {
        ++i;
        continue;
      }
      Worker* worker = nullptr;
      for (Worker& w : workers)
        if (w.fd == open[i].fd) worker = &w;
      const ssize_t n = read(open[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        worker->pending.append(buffer, static_cast<std::size_t>(n));
        // A read may end in the middle of a line, so the remainder stays in pending until its
        // newline arrives.
        for (std::size_t end; (end = worker->pending.find('\n')) != std::string::npos;) {
          PlayResult result;
          if (fromLine(worker->pending.substr(0, end), result)) take(result);
          worker->pending.erase(0, end + 1);
        }
        ++i;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      close(open[i].fd);
      // Erasing moves the next pipe into position i, so i is not advanced.
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (const Worker& worker : workers)
    if (worker.pid > 0) waitpid(worker.pid, nullptr, 0);
  // Counts requests that yielded no parsed result, for instance because a worker died or was never
  // started.
  outcome.missing = static_cast<int>(requests.size() - outcome.results.size());
  return outcome;
}

}  // namespace bot
