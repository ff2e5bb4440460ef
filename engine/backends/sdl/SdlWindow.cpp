// The SDL window backend: opening the window and turning SDL events into InputEvents.
#include "sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>

namespace pc {
namespace {

// Finger ids start at 1 and only count up, so 0 can never collide with a finger's touch.
constexpr int kMouseTouchId = 0;

InputEvent makeEvent(InputEvent::Kind kind) {
  InputEvent event{};
  event.kind = kind;
  return event;
}

InputEvent touchEvent(InputEvent::Kind kind, int id, Vec2 pixel) {
  InputEvent event = makeEvent(kind);
  event.touchId = id;
  event.pixel = pixel;
  return event;
}

}  // namespace

// The tighter side decides: 1920 x 1040 gives height 1040 and width 585, while 656 x 1216 is
// limited by its width and gives 655 x 1166. Both results are rounded down, so the window never
// exceeds `available`.
Size SdlWindow::fitPortrait(Size available) {
  const float height = std::floor(std::min(available.height, available.width * 16.0f / 9.0f));
  return {std::floor(height * 9.0f / 16.0f), height};
}

std::unique_ptr<SdlWindow> SdlWindow::open(const SdlWindowOptions& options, std::string& error) {
  // SDL counts subsystem initialisations, so each later failure path quits once to balance this
  // call; on success the destructor does it.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; only take them when asked.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display found (set DISPLAY, or SDL_VIDEODRIVER=" + driver + " to run without one)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  Size size = options.size;
  // One non-positive side is enough to discard both and fit the window to the display instead.
  if (size.width <= 0 || size.height <= 0) {
    SDL_Rect usable{0, 0, 720, 1280};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // The minimums keep the size positive when the margin is larger than the display; with both in
    // force the window opens at 90 x 160.
    size = fitPortrait({static_cast<float>(std::max(usable.w - options.margin, 90)),
                        static_cast<float>(std::max(usable.h - options.margin, 160))});
  }
  // With high DPI allowed, the frame can have more pixels than the window has coordinate units,
  // which is why toPixels() exists.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height), flags);
  if (!window) {
    // The message is copied before SDL shuts down, since later SDL calls may replace it.
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // Touch events arrive as fingers; the mouse events SDL would synthesise from them are skipped.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The constructor is private, so std::make_unique cannot reach it.
  return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::SdlWindow(SDL_Window* window) : window_(window) {}

// The window has to go first: shutting down video would leave `window_` pointing at nothing valid.
SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size SdlWindow::frameSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// The counter's starting point is arbitrary, so only differences between two results mean
// anything.
double SdlWindow::secondsNow() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// In a window 400 units wide with an 800 pixel frame, x = 100 becomes 200. The lower bound of 1
// prevents a division by zero when the window reports no size.
Vec2 SdlWindow::toPixels(float x, float y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  const Size pixels = frameSize();
  return {x * pixels.width / static_cast<float>(std::max(w, 1)),
          y * pixels.height / static_cast<float>(std::max(h, 1))};
}

int SdlWindow::fingerTouchId(SDL_FingerID finger) {
  // A finger already down keeps its id, and the counter advances only when a new entry was
  // inserted. It is not reset when touches end, so a later touch does not inherit an old id.
  auto [it, added] = fingers_.try_emplace(finger, nextFingerId_);
  if (added) ++nextFingerId_;
  return it->second;
}

// Focus went away mid-touch: the touches will never end on their own.
void SdlWindow::endTouches(std::vector<InputEvent>& out) {
  // Cancelled touches carry a default position, not the last one seen.
  if (mouseDown_) out.push_back(touchEvent(InputEvent::Kind::TouchCancelled, kMouseTouchId, {}));
  for (const auto& [finger, id] : fingers_)
    out.push_back(touchEvent(InputEvent::Kind::TouchCancelled, id, {}));
  // Forgetting the touches makes translate() drop their late moves and releases, so a cancelled
  // touch gets no TouchEnded afterwards.
  mouseDown_ = false;
  fingers_.clear();
}

// Empties SDL's queue in arrival order and appends to `out`, keeping whatever the caller already
// has there.
void SdlWindow::pollEvents(std::vector<InputEvent>& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) translate(event, out);
}

void SdlWindow::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(makeEvent(Kind::Quit));
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A second press while the button is held is ignored, so one mouse touch is open at a time.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
      mouseDown_ = true;
      out.push_back(touchEvent(Kind::TouchBegan, kMouseTouchId, toPixels(e.button.x, e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Movement without a held button is hovering, which has no touch equivalent.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      out.push_back(touchEvent(Kind::TouchMoved, kMouseTouchId, toPixels(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      out.push_back(touchEvent(Kind::TouchEnded, kMouseTouchId, toPixels(e.button.x, e.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // fingerTouchId() would hand an unknown finger a new id, so a move or release without a
      // tracked press must stop here, for example after focus loss cancelled it.
      if (e.type != SDL_FINGERDOWN && !fingers_.count(e.tfinger.fingerId)) break;
      const Size pixels = frameSize();
      // SDL reports finger positions as fractions of the window, so they scale directly by the
      // frame size: 0.5 across 1080 pixels is 540. Passing them through toPixels() would scale
      // them wrongly.
      const Vec2 at{e.tfinger.x * pixels.width, e.tfinger.y * pixels.height};
      const int id = fingerTouchId(e.tfinger.fingerId);
      const Kind kind = e.type == SDL_FINGERDOWN ? Kind::TouchBegan
                        : e.type == SDL_FINGERUP ? Kind::TouchEnded
                                                 : Kind::TouchMoved;
      out.push_back(touchEvent(kind, id, at));
      // Erased only after the id was used for TouchEnded; the same finger pressing again gets a
      // new id.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
      // Holding a key down produces one event, not a stream of Back or Menu presses.
      if (e.key.repeat) break;
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
          out.push_back(makeEvent(Kind::KeyBack));
          break;
        case SDLK_F1:
        case SDLK_MENU:
        case SDLK_APPLICATION:
          out.push_back(makeEvent(Kind::KeyMenu));
          break;
        default:
          break;
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Cancellations go out before FocusLost, so the receiver sees its touches closed first.
          endTouches(out);
          out.push_back(makeEvent(Kind::FocusLost));
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back(makeEvent(Kind::FocusGained));
          break;
        // SDL sends this for resizes by the user and by the program alike. The size is read again
        // in pixels because the event's own numbers are in window coordinates.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          InputEvent resized = makeEvent(Kind::Resized);
          resized.frameSize = frameSize();
          out.push_back(resized);
          break;
        }
        case SDL_WINDOWEVENT_CLOSE:
          out.push_back(makeEvent(Kind::Quit));
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace pc
