/*
 * Starts programs with posix_spawn, either with both output streams piped back or detached in a
 * session of their own. The owner of a piped child calls readLine until it gives false, which
 * gathers standard error along the way, and then wait for the exit code. The lock `reaping_` sets
 * the order between collecting the child and a kill from another thread.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace editor {
namespace {

constexpr std::size_t kErrorTail = 4096;

// The pointers lead into the strings of `argv`, which must outlive the result. The closing null
// marks the end of the list for the spawned program.
std::vector<char*> argvOf(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  int out[2], err[2];
  // On an early return the members keep their defaults, so started() and readLine() give false and
  // wait() gives -1.
  if (argv.empty() || pipe2(out, O_CLOEXEC) != 0) return;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]), close(out[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The pipe ends close on exec, but the copies made here do not, so the child keeps just its
  // standard streams and other children inherit no end that would hold a pipe open.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> args = argvOf(argv);
  pid_t pid = -1;
  // args[0] is taken as a path; PATH is not searched.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, reading would not see the end of the output after the child
  // has gone.
  close(out[1]), close(err[1]);
  out_ = out[0], err_ = err[0];
  fcntl(err_, F_SETFL, fcntl(err_, F_GETFL) | O_NONBLOCK);  // drained whenever it has something
}

ChildProcess::~ChildProcess() {
  // The signal goes first, so the wait is not for the child's natural end. After an earlier wait()
  // both calls do nothing more.
  if (pid_ > 0) {
    kill();
    wait();
  }
  if (out_ >= 0) close(out_);
  if (err_ >= 0) close(err_);
}

void ChildProcess::drainErrors() {
  char chunk[4096];
  // The descriptor does not block, so the loop ends when nothing is waiting as well as at the end
  // of the stream.
  for (ssize_t got; err_ >= 0 && (got = read(err_, chunk, sizeof chunk)) > 0;) {
    errors_.append(chunk, static_cast<std::size_t>(got));
    if (errors_.size() > kErrorTail) errors_.erase(0, errors_.size() - kErrorTail);
  }
}

bool ChildProcess::readLine(std::string& line) {
  for (;;) {
    // One read can bring several lines, so the buffer is emptied before polling again.
    if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
      line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return true;
    }
    if (out_ < 0) return false;
    pollfd ready[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (poll(ready, err_ >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (ready[1].revents) drainErrors();
    if (!ready[0].revents) continue;
    char chunk[4096];
    const ssize_t got = read(out_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // A last line without a newline is still handed out; the next call finds `out_` closed and the
    // buffer empty, and gives false.
    if (got <= 0) {
      close(out_);
      out_ = -1;
      if (buffer_.empty()) return false;
      line.swap(buffer_);
      buffer_.clear();
      return true;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

int ChildProcess::wait() {
  if (pid_ <= 0) return -1;
  {
    std::lock_guard lock(reaping_);
    if (waited_) return status_;
  }
  // Waits for the end without reaping, so that until the lock below is taken the child's number
  // stays its own and kill() may still signal it.
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  std::lock_guard lock(reaping_);
  if (!waited_) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    // An exit code is kept as it is; an end by a signal becomes -1.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Picks up what the child wrote to standard error after the last readLine.
  drainErrors();
  return status_;
}

void ChildProcess::kill() {
  std::lock_guard lock(reaping_);
  if (pid_ > 0 && !waited_) ::kill(pid_, SIGTERM);
}

bool startDetached(const std::vector<std::string>& argv, std::string& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // In its own session the program does not get the signals of the editor's terminal, such as
  // Ctrl-C.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::vector<char*> args = argvOf(argv);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    // posix_spawn returns the error number and does not promise to set errno.
    error = "cannot start " + argv[0] + ": " + std::strerror(failed);
    return false;
  }
  // Reaped when it ends, so no zombie is left behind while the editor runs on.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace editor
