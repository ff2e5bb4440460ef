/*
 * Formats printf-style lines and hands each one to stderr, while echo is on, and to the registered
 * capture sinks. A LogCapture keeps its sink registered for as long as it lives. One recursive
 * mutex guards the echo flag and the sink list; it is held while the sinks run, so a slow sink
 * holds up logging on other threads.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace pc {
namespace {

// Recursive: a capture sink may log itself.
std::recursive_mutex& outputMutex() {
  static std::recursive_mutex m;
  return m;
}
bool g_echo = true;
std::vector<std::function<void(const std::string&)>*>& sinks() {
  static std::vector<std::function<void(const std::string&)>*> list;
  return list;
}

}  // namespace

namespace {

std::string vformatted(const char* format, va_list args) {
  char buffer[1024];
  va_list again;
  // The first vsnprintf uses up args, so a second pass needs its own copy.
  va_copy(again, args);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  std::string line = n < 0 ? std::string(format) : std::string(buffer);
  if (n >= static_cast<int>(sizeof buffer)) {  // long line: format again at full length
    // n leaves out the terminating zero: 1023 characters fit the buffer, 1024 do not. The extra
    // byte takes the zero and is trimmed afterwards.
    line.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(line.data(), line.size(), format, again);
    line.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return line;
}

}  // namespace

std::string formatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string line = vformatted(format, args);
  va_end(args);
  return line;
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = vformatted(format, args);
  va_end(args);
  std::lock_guard<std::recursive_mutex> lock(outputMutex());
  if (g_echo) std::fprintf(stderr, "%s\n", line.c_str());
  // Walks a copy, because a sink that creates a LogCapture grows the list; the new sink does not
  // get this line.
  for (auto* sink : std::vector(sinks())) (*sink)(line);
}

LogCapture::LogCapture(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::recursive_mutex> lock(outputMutex());
  sink_ = new std::function<void(const std::string&)>(std::move(sink));
  sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  {
    std::lock_guard<std::recursive_mutex> lock(outputMutex());
    auto& list = sinks();
    list.erase(std::find(list.begin(), list.end(), sink_));
  }
  delete sink_;
}

void setLogEchoEnabled(bool enabled) {
  std::lock_guard<std::recursive_mutex> lock(outputMutex());
  g_echo = enabled;
}

}  // namespace pc
