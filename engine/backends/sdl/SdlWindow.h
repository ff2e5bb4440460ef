// SdlWindow: the desktop window and its input, as a window backend.
//
// The window opens at the largest 9:16 size that fits the display's usable area (less a
// margin), or at a size asked for, and may be resized. Mouse and touch become touches in
// window pixels; Escape and Backspace are Back; F1 and the Menu key are Menu; losing and
// regaining focus are FocusLost and FocusGained; closing the window is Quit.
//
//   std::string error;
//   auto window = pc::SdlWindow::open({}, error);
//   if (!window) { std::fprintf(stderr, "petchain: cannot open a window: %s\n", error.c_str()); return 2; }
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/Backends.h"

namespace pc {

struct SdlWindowOptions {
  std::string title = "petchain";
  Size size;            // window pixels; 0 x 0 = the largest 9:16 size that fits
  int margin = 64;      // pixels kept free around the fitted window (title bar, panels)
  bool hidden = false;  // for tests and tools that only render
};

class SdlWindow : public WindowBackend {
 public:
  // Initialises SDL video and opens the window; nullptr with `error` set when there is no display.
  static std::unique_ptr<SdlWindow> open(const SdlWindowOptions& options, std::string& error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Size frameSize() const override;
  void pollEvents(std::vector<InputEvent>& out) override;
  double secondsNow() const override;

  SDL_Window* sdlWindow() const { return window_; }

  // The largest 9:16 size (width, height) inside `available`.
  static Size fitPortrait(Size available);

 private:
  explicit SdlWindow(SDL_Window* window);
  void translate(const SDL_Event& event, std::vector<InputEvent>& out);
  // Window coordinates (points on HiDPI screens) to frame pixels.
  Vec2 toPixels(float x, float y) const;
  int fingerTouchId(SDL_FingerID finger);
  void endTouches(std::vector<InputEvent>& out);

  SDL_Window* window_ = nullptr;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;  // finger -> touch id (1, 2, ...; the mouse is 0)
  int nextFingerId_ = 1;
};

}  // namespace pc
