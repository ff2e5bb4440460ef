/*
 * Holds the frame size and pending input under one mutex, so that other threads can hand them to
 * the frame loop.
 */
#include "HostSurface.h"

namespace pc {

Size HostSurface::frameSize() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frame_;
}

void HostSurface::setFrameSize(Size frame) {
  std::lock_guard<std::mutex> lock(mutex_);
  frame_ = frame;
}

void HostSurface::queue(const InputEvent& event) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(event);
}

void HostSurface::pollEvents(std::vector<InputEvent>& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Appended in arrival order and cleared under one lock, so an event queued meanwhile waits for
  // the next poll.
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

double HostSurface::secondsNow() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace pc
