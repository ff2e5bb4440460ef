// HostSurface: the window backend of the Android build. The host's Java side owns the surface
// and the input; the JNI entries hand its size changes, touches and keys over here, and the
// frame loop takes them at the start of the next frame, on the game's thread.
//
//   surface.setFrameSize({1080, 2340});
//   surface.queue(touchEvent);               // from the renderer's or the UI thread
//   director.stepFrame();                    // polls them
#pragma once

#include <chrono>
#include <mutex>
#include <vector>

#include "engine/platform/Backends.h"

namespace pc {

class HostSurface : public WindowBackend {
 public:
  Size frameSize() const override;
  void pollEvents(std::vector<InputEvent>& out) override;
  double secondsNow() const override;

  void setFrameSize(Size frame);
  // Any thread.
  void queue(const InputEvent& event);

 private:
  mutable std::mutex mutex_;
  Size frame_;
  std::vector<InputEvent> pending_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pc
