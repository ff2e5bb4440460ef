// The director: runs one scene, advances time in fixed frames and draws.
//
// Time always advances in frames of the animation interval (1/60 s by default); a frame is:
// main-thread tasks queued from other threads, input events, scheduled callbacks and actions (in
// registration order), the autorelease pool drained, and the draw. The desktop loop calls
// runFrames() with the real time elapsed and catches up in whole frames; tests step frames by
// hand, so a run is reproduced exactly from its seed and its input per frame.
//
//   pc::Director& d = pc::Director::shared();
//   d.runScene(MyScene::create());
//   d.stepFrame();                          // one 1/60 s frame
//   d.replaceScene(Other::create(), 0.2f);  // fade through black over 0.2 s
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/View.h"

namespace pc {

class Scene;
class Scheduler;
class RenderBackend;
class WindowBackend;
class AudioBackend;
struct InputEvent;

class Director {
 public:
  static Director& shared();

  // Backends are owned by the caller and must outlive their use; any may be null (then
  // nothing is drawn, no input arrives, no sound plays).
  void setBackends(RenderBackend* render, WindowBackend* window, AudioBackend* audio);
  RenderBackend* renderBackend() const { return render_; }
  WindowBackend* windowBackend() const { return window_; }
  AudioBackend* audioBackend() const { return audio_; }

  View& view() { return view_; }
  Size visibleSize() const { return view_.visibleSize(); }
  Vec2 visibleOrigin() const { return view_.visibleOrigin(); }
  Size winSize() const { return view_.visibleSize(); }

  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double animationInterval() const { return interval_; }
  // Stopped animation: frames still handle input and tasks but time does not advance and
  // nothing is drawn (the game is in the background).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  void runScene(Scene* scene);
  // Replaces the running scene; with fadeSeconds > 0 the old scene fades to black and the new
  // one fades in, each over half the time, and the switch happens half-way.
  void replaceScene(Scene* scene, float fadeSeconds = 0);
  Scene* runningScene() const;

  // One fixed frame. `draw` false skips rendering (catching up, or headless without screenshots).
  void stepFrame(bool draw = true);
  // Runs as many whole frames as fit in the elapsed real time (carrying the remainder); draws
  // only the last. Returns the number of frames run.
  int runFrames(double elapsedSeconds);
  uint64_t frameCount() const { return frames_; }
  double gameTime() const { return frames_ * interval_; }  // seconds of frames advanced

  // Ends the main loop (the host closed the game); the desktop loop exits when it sees this.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // Runs `task` on the main thread at the start of the next frame; callable from any thread.
  void postToMainThread(std::function<void()> task);

  // Input from the window backend, applied in the next frame (or at once in tests).
  void handleInput(const InputEvent& event);
  // Called for FocusLost / FocusGained (the application's background / foreground hooks).
  void setFocusHandlers(std::function<void()> background, std::function<void()> foreground);

  Scheduler& scheduler();

  // Resets the director to a fresh state (tests).
  void reset();

 private:
  Director();
  ~Director();
  // Implementation state lives in the .cpp; fields here are the owner's to change.
  RenderBackend* render_ = nullptr;
  WindowBackend* window_ = nullptr;
  AudioBackend* audio_ = nullptr;
  View view_;
  double interval_ = 1.0 / 60.0;
  double carry_ = 0;
  uint64_t frames_ = 0;
  bool animating_ = true;
  bool ended_ = false;
  std::mutex tasksMutex_;
  std::vector<std::function<void()>> tasks_;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pc
