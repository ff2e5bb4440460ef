#include "engine/core/Director.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "../actions/ActionManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Keypad.h"
#include "engine/input/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Backends.h"
#include "engine/render/DrawList.h"

namespace pc {
namespace {
// A stall longer than this (a debugger, a suspended laptop) is not caught up frame by frame.
constexpr int kMaxCatchUpFrames = 15;
constexpr double kFrameEpsilon = 1e-9;
// Fade lengths arrive as float (0.2f is 0.2000000030 s): within this the fade counts as reached.
constexpr double kFadeEpsilon = 1e-5;
}  // namespace

struct Director::State {
  Scheduler scheduler;
  RefPtr<Scene> scene;
  RefPtr<Scene> next;      // the scene waiting to replace the running one
  double fadeSeconds = 0;  // length of the fade in progress; 0 = none
  double fadeElapsed = 0;
  bool switchedHalfway = false;
  DrawList drawList;  // reused every frame: no allocation once warm
  std::vector<InputEvent> events;
  std::vector<std::function<void()>> runningTasks;
  std::function<void()> background, foreground;

  bool fading() const { return fadeSeconds > 0; }
  // 0 = clear .. 1 = black
  float overlayAlpha() const {
    if (!fading()) return 0;
    const double half = fadeSeconds / 2;
    const double a = fadeElapsed < half ? fadeElapsed / half : 1 - (fadeElapsed - half) / half;
    return static_cast<float>(std::clamp(a, 0.0, 1.0));
  }
};

Director& Director::shared() {
  static Director director;
  return director;
}

Director::Director() : state_(std::make_unique<State>()) {
  // Built before the director, so static destruction takes them down after it: the scene the
  // director releases at exit still unregisters from them.
  AutoreleasePool::current();
  ActionManager::shared();
  TouchDispatcher::shared();
  KeypadDispatcher::shared();
  NotificationCenter::shared();
  registerActionManager();
}

Director::~Director() {
  // Scenes go while the scheduler their nodes unregister from is still here.
  state_->next = nullptr;
  if (Scene* scene = state_->scene.get()) {
    scene->onExit();
    scene->cleanup();
    state_->scene = nullptr;
  }
  AutoreleasePool::current().drain();
}

void Director::registerActionManager() {
  // Registered first, so that actions step before the scheduled callbacks of every frame.
  state_->scheduler.schedule(nullptr, "pc.actions", [](float dt) { ActionManager::shared().update(dt); });
}

void Director::setBackends(RenderBackend* render, WindowBackend* window, AudioBackend* audio) {
  render_ = render;
  window_ = window;
  audio_ = audio;
}

Scheduler& Director::scheduler() { return state_->scheduler; }

Scene* Director::runningScene() const { return state_->scene.get(); }

void Director::runScene(Scene* scene) {
  assert(scene);
  if (state_->scene) return replaceScene(scene, 0);
  state_->scene = scene;
  scene->onEnter();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
  assert(scene);
  State& s = *state_;
  s.next = scene;
  TouchDispatcher::shared().cancelAll();
  if (fadeSeconds <= 0) {
    s.fadeSeconds = 0;
    return;  // switched at the end of this frame's updates, outside every callback
  }
  // A fade started while another fades in again picks up at the same darkness.
  const float alpha = s.overlayAlpha();
  s.fadeSeconds = fadeSeconds;
  s.fadeElapsed = alpha * fadeSeconds / 2;
  s.switchedHalfway = false;
}

void Director::switchToNext() {
  State& s = *state_;
  RefPtr<Scene> old = std::move(s.scene);
  s.scene = std::move(s.next);
  s.next = nullptr;
  if (old) {
    old->onExit();
    old->cleanup();
  }
  TouchDispatcher::shared().cancelAll();
  s.scene->onEnter();
}  // the old scene is released here, at a point where none of its code runs

void Director::advanceTransition(double dt) {
  State& s = *state_;
  if (!s.fading()) {
    if (s.next) switchToNext();
    return;
  }
  s.fadeElapsed += dt;
  if (!s.switchedHalfway && s.fadeElapsed + kFadeEpsilon >= s.fadeSeconds / 2) {
    s.switchedHalfway = true;
    if (s.next) switchToNext();
  }
  if (s.fadeElapsed + kFadeEpsilon >= s.fadeSeconds) s.fadeSeconds = 0;
}

void Director::stepFrame(bool draw) {
  const bool advancing = animating_;
  if (advancing) {
    ++frames_;
    state_->scheduler.beginFrame();
    ActionManager::shared().beginFrame();
  }
  runTasks();
  pollInput();
  if (advancing) {
    state_->scheduler.tick(interval_);
    advanceTransition(interval_);
  } else if (state_->next && !state_->fading()) {
    switchToNext();
  }
  AutoreleasePool::current().drain();
  if (draw && advancing && render_) drawFrame();
}

int Director::runFrames(double elapsedSeconds) {
  carry_ += elapsedSeconds;
  int frames = static_cast<int>(std::floor((carry_ + kFrameEpsilon) / interval_));
  if (frames > kMaxCatchUpFrames) {
    frames = kMaxCatchUpFrames;
    carry_ = 0;
  } else {
    carry_ = std::max(0.0, carry_ - frames * interval_);
  }
  for (int i = 0; i < frames; ++i) stepFrame(i == frames - 1);
  return frames;
}

void Director::postToMainThread(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(tasksMutex_);
  tasks_.push_back(std::move(task));
}

void Director::runTasks() {
  std::vector<std::function<void()>>& running = state_->runningTasks;
  {
    std::lock_guard<std::mutex> lock(tasksMutex_);
    running.swap(tasks_);
  }
  // Tasks posted by these tasks wait for the next frame.
  for (auto& task : running) task();
  running.clear();
}

void Director::pollInput() {
  if (!window_) return;
  state_->events.clear();
  window_->pollEvents(state_->events);
  for (const InputEvent& e : state_->events) handleInput(e);
}

void Director::handleInput(const InputEvent& e) {
  using K = InputEvent::Kind;
  const bool blocked = state_->fading() || state_->next;  // a screen on its way out takes no input
  switch (e.kind) {
    case K::TouchBegan:
    case K::TouchMoved:
    case K::TouchEnded:
    case K::TouchCancelled: {
      if (blocked) return;
      const TouchPhase phase = e.kind == K::TouchBegan   ? TouchPhase::Began
                               : e.kind == K::TouchMoved ? TouchPhase::Moved
                               : e.kind == K::TouchEnded ? TouchPhase::Ended
                                                         : TouchPhase::Cancelled;
      TouchDispatcher::shared().dispatch(e.touchId, phase, view_.windowToDesign(e.pixel));
      return;
    }
    case K::KeyBack:
    case K::KeyMenu:
      if (!blocked) KeypadDispatcher::shared().dispatch(e.kind == K::KeyBack ? Key::Back : Key::Menu);
      return;
    case K::FocusLost:
      TouchDispatcher::shared().cancelAll();
      if (state_->background) state_->background();
      return;
    case K::FocusGained:
      if (state_->foreground) state_->foreground();
      return;
    case K::Resized:
      if (e.frameSize.width <= 0 || e.frameSize.height <= 0) return;  // minimised
      view_.setFrameSize(e.frameSize);
      if (render_)
        render_->setOutputSize(static_cast<int>(e.frameSize.width), static_cast<int>(e.frameSize.height));
      return;
    case K::Quit:
      end();
      return;
  }
}

void Director::setFocusHandlers(std::function<void()> background, std::function<void()> foreground) {
  state_->background = std::move(background);
  state_->foreground = std::move(foreground);
}

void Director::drawFrame() {
  DrawList& list = state_->drawList;
  list.clear();
  if (Scene* scene = state_->scene.get()) {
    DrawContext context;
    context.list = &list;
    context.world = view_.designToWindow();
    scene->visit(context);
  }
  if (const auto a = static_cast<uint8_t>(std::lround(state_->overlayAlpha() * 255)); a > 0) {
    const Size f = view_.frameSize();
    const Vertex corners[4] = {{0, f.height, 0, 0, 0, a, 0, 1},
                               {f.width, f.height, 0, 0, 0, a, 1, 1},
                               {f.width, 0, 0, 0, 0, a, 1, 0},
                               {0, 0, 0, 0, 0, a, 0, 0}};
    list.addQuad(0, BlendMode::Alpha, corners);
  }
  render_->renderFrame(list, {0, 0, 0, 255});
}

void Director::reset() {
  State& s = *state_;
  s.next = nullptr;
  s.fadeSeconds = 0;
  if (Scene* scene = s.scene.get()) {
    scene->onExit();
    scene->cleanup();
    s.scene = nullptr;
  }
  TouchDispatcher::shared().clear();
  KeypadDispatcher::shared().clear();
  NotificationCenter::shared().clear();
  s.scheduler.clear();
  registerActionManager();
  {
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks_.clear();
  }
  s.background = nullptr;
  s.foreground = nullptr;
  AutoreleasePool::current().drain();
  view_ = View();
  interval_ = 1.0 / 60.0;
  carry_ = 0;
  frames_ = 0;
  animating_ = true;
  ended_ = false;
}

}  // namespace pc
