// DesktopLoop: the frame loop of the desktop game.
//
// Each turn hands the real time elapsed to the director, which runs as many whole fixed frames
// as it covers (carrying the remainder; at most a quarter second of catch-up, so a stall does
// not fast-forward the game), polls the window at the start of each frame and draws the last.
// With vsync the present paces the loop; otherwise it sleeps until a frame is due. It ends
// when the window is closed (Quit ends the director) or the game ends the director. Every turn
// that draws adds its interval since the last one and the main thread's CPU time on it to
// frameTimes().
//
//   pc::DesktopLoop loop(pc::Director::shared(), *window);
//   loop.onFirstFrame([&] { pc::log("first frame presented after %d ms", ms()); });
//   return loop.run();
#pragma once

#include <functional>

#include "engine/platform/Backends.h"
#include "sdl/FrameTimes.h"

namespace pc {

class Director;

class DesktopLoop {
 public:
  DesktopLoop(Director& director, WindowBackend& clock);

  // Called once, after the first frame has been drawn and presented.
  void onFirstFrame(std::function<void()> callback) { firstFrame_ = std::move(callback); }
  // Called after every turn that ran at least one frame (screenshots, tools).
  void afterFrames(std::function<void()> callback) { afterFrames_ = std::move(callback); }

  // Runs until the director ends; returns the process exit code (0).
  int run();
  // One turn of the loop; false once the director has ended.
  bool turn();

  const FrameTimes& frameTimes() const { return frameTimes_; }

  static constexpr double kMaxCatchUpSeconds = 0.25;

 private:
  Director& director_;
  WindowBackend& clock_;
  std::function<void()> firstFrame_, afterFrames_;
  FrameTimes frameTimes_;
  double last_ = 0;
  double lastDrawn_ = -1;  // when the last turn that drew began
  bool started_ = false, presented_ = false;
};

}  // namespace pc
