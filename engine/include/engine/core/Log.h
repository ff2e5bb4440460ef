// The engine log: one line per call, printf-style, to standard error.
//
//   pc::log("selectlevel   %d", level);
//
// Tests capture lines with LogCapture to assert that a failure was reported.
#pragma once

#include <functional>
#include <string>

namespace pc {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The line log would print, as a string (a message kept to be logged later).
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While alive, every logged line is also handed to the callback (main thread only).
class LogCapture {
 public:
  explicit LogCapture(std::function<void(const std::string&)> sink);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  std::function<void(const std::string&)>* sink_;
};

// Silences standard-error output (tests and tools that print their own results).
void setLogEchoEnabled(bool enabled);

}  // namespace pc
