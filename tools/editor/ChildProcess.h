// ChildProcess: a program started with a fixed argument list (no shell, so nothing in an
// argument is ever read as a command), its standard output read line by line. Standard error
// is kept (its last few kilobytes) for the message when the program fails, and read as it comes,
// so a child that writes much of it never blocks. One thread reads and waits; kill() may come
// from another.
//
//   editor::ChildProcess child({"/path/petchain-editor", "rate", "--level", "6"});
//   std::string line;
//   while (child.readLine(line)) handle(line);
//   int status = child.wait();   // the exit code, or -1 when it did not start or was killed
#pragma once

#include <sys/types.h>

#include <mutex>
#include <string>
#include <vector>

namespace editor {

class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();  // kills a child still running, and waits for it
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line of its standard output, without the newline; false at the end.
  bool readLine(std::string& line);
  int wait();
  void kill();
  // The tail of its standard error, once it has ended.
  const std::string& errors() const { return errors_; }

 private:
  void drainErrors();
  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  std::string buffer_, errors_;
  std::mutex reaping_;  // guards waited_ and status_: a child is never signalled once reaped
  bool waited_ = false;
  int status_ = -1;
};

// Starts a program detached from this one (the desktop game opened to play a level): it keeps
// running when the editor stops. False with `error` set when it cannot start.
bool startDetached(const std::vector<std::string>& argv, std::string& error);

}  // namespace editor
