// The director: runs one scene, advances time in fixed frames and draws.
//
// Time always advances in frames of the animation interval (1/60 s by default); a frame is:
// main-thread tasks queued from other threads, input events (polled from the window backend),
// actions, then scheduled callbacks (in registration order), a pending scene switch, the
// autorelease pool drained, and the draw. The desktop loop calls runFrames() with the real time elapsed and
// catches up in whole frames; tests step frames by hand, so a run is reproduced exactly from its seed and its
// input per frame.
//
// Scene switches happen between the updates and the draw of a frame, never inside a callback,
// so a button may replace the scene it belongs to. While a scene is on its way out (a switch
// pending or a fade running) touches and keys are ignored.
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
  // only the last. Returns the number of frames run. After a stall of more than 15 frames the
  // backlog is dropped rather than replayed.
  int runFrames(double elapsedSeconds);
  // Frames advanced; during a frame, the number of that frame (1 for the first).
  uint64_t frameCount() const { return frames_; }
  double gameTime() const { return frames_ * interval_; }  // seconds of frames advanced

  // Ends the main loop (the host closed the game); the desktop loop exits when it sees this.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  // Runs `task` on the main thread at the start of the next frame; callable from any thread.
  void postToMainThread(std::function<void()> task);

  // Applies one input event at once: touches go to the TouchDispatcher in design points, Back
  // and Menu to the KeypadDispatcher, focus to the handlers below, Resized to the view, Quit
  // ends the loop. stepFrame() feeds it the window backend's events; tests may call it directly.
  void handleInput(const InputEvent& event);
  // Called for FocusLost / FocusGained (the application's background / foreground hooks).
  void setFocusHandlers(std::function<void()> background, std::function<void()> foreground);

  Scheduler& scheduler();

  // Resets the director to a fresh state (tests): drops the scene and any pending one, clears
  // the dispatchers, notification observers, scheduled callbacks, queued tasks and the pool,
  // and restores the default view, interval and frame counter. The backends stay.
  void reset();

 private:
  Director();
  ~Director();
  void registerActionManager();
  void runTasks();
  void pollInput();
  void advanceTransition(double dt);
  void switchToNext();
  void drawFrame();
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
