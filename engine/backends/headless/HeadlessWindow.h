// HeadlessWindow: the window backend without a window, for tests, the bot and screenshots.
//
// It has a fixed frame size, a queue of input events that the harness fills, and a virtual
// monotonic clock that moves only when told, so a headless run never depends on real time.
//
//   pc::HeadlessWindow window({720, 1280});
//   window.queue({pc::InputEvent::Kind::KeyBack});
//   window.advanceClock(1.0 / 60);
#pragma once

#include <deque>

#include "engine/platform/Backends.h"

namespace pc {

class HeadlessWindow : public WindowBackend {
 public:
  explicit HeadlessWindow(Size frameSize) : frame_(frameSize) {}

  Size frameSize() const override { return frame_; }
  void pollEvents(std::vector<InputEvent>& out) override;
  double secondsNow() const override { return now_; }

  void queue(const InputEvent& event) { pending_.push_back(event); }
  void advanceClock(double seconds) { now_ += seconds; }
  // Changes the frame size and queues the Resized event a real window would send.
  void resize(Size frameSize);

 private:
  Size frame_;
  double now_ = 0;
  std::deque<InputEvent> pending_;
};

}  // namespace pc
