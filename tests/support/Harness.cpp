// The headless test harness.
#include "Harness.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "headless/HeadlessWindow.h"
#include "headless/NullRenderer.h"
#include "headless/SoftwareRenderer.h"

namespace fs = std::filesystem;

namespace pc::test {

// What the director is given as plain pointers, so it must be detached before this goes. The
// capture callback writes into the harness's logLines_, which is declared before backends_ and
// therefore outlives it.
struct Harness::Backends {
  Backends(Size frame, std::vector<std::string>& lines)
      : window(frame), capture([&lines](const std::string& line) { lines.push_back(line); }) {}
  HeadlessWindow window;
  RecordingAudio audio;
  NullRenderer nullRenderer;
  std::unique_ptr<RenderBackend> drawingRenderer;  // set when screenshots are asked for
  LogCapture capture;
  uint64_t framesDrawn = 0;
  std::vector<uint8_t> frame;  // the last frame read back for pixelAt
  int frameWidth = 0, frameHeight = 0;

  RenderBackend* renderer() { return drawingRenderer ? drawingRenderer.get() : &nullRenderer; }
};

namespace {

// A function-local static is built on first use, so steps can be added at any moment, even before
// main. Steps stay for the whole process, and one added twice runs twice.
std::vector<std::function<void()>>& freshStartSteps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

// Textures belong to the renderer that made them: drop them while it is still installed.
void dropCachedTextures() {
  SpriteFrameCache::shared().clear();
  TextureCache::shared().clear();
  // Draining comes last, so objects whose release was deferred also go while the renderer is
  // there.
  AutoreleasePool::current().drain();
}

}  // namespace

void Harness::addFreshStartStep(std::function<void()> step) { freshStartSteps().push_back(std::move(step)); }

Harness::Harness() : Harness(HarnessOptions{}) {}

// The log capture comes first, so the rest of the start is recorded. The store and folders follow,
// then the director, and the fresh start steps run last because they may use all of it.
Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  setLogEchoEnabled(options_.echoLog);
  backends_ = std::make_unique<Backends>(options_.frameSize, logLines_);
  if (options_.screenshots) {
    backends_->drawingRenderer = std::make_unique<SoftwareRenderer>(
        static_cast<int>(options_.frameSize.width), static_cast<int>(options_.frameSize.height));
  }
  dataFolder_ = makeTempFolder("test");

  FileUtils& files = FileUtils::shared();
  files.setSearchFolders({PETCHAIN_GENERATED_DIR, PETCHAIN_AUTHORED_DIR});
  std::string fixture = options_.fixtureFolder;
  if (!fixture.empty() && fs::path(fixture).is_relative())
    fixture = (fs::path(PETCHAIN_FIXTURES_DIR) / fixture).string();
  files.setFixtureFolder(fixture);
  files.setWritableFolder(dataFolder_);
  Settings::shared().open((fs::path(dataFolder_) / "settings.db").string());
  HostCalls::shared().setBackend(&hostCalls_);
  Audio::shared().reset();
  pc::setWallClock(options_.wallClockStart);

  Director& d = Director::shared();
  // Anything left from before is cleared while the previous backends are still set; only then are
  // the new ones installed.
  d.reset();
  dropCachedTextures();
  d.setBackends(backends_->renderer(), &backends_->window, &backends_->audio);
  d.view().setFrameSize(options_.frameSize);
  d.view().setDesignResolution(options_.designSize, options_.policy);
  backends_->renderer()->setOutputSize(static_cast<int>(options_.frameSize.width),
                                       static_cast<int>(options_.frameSize.height));
  for (const std::function<void()>& step : freshStartSteps()) step();
  hostCalls_.clearCalls();  // what a fresh start sends (a first run's analytics) is not the test's
}

// The order matters: scenes and textures go while their renderer is installed, the director lets
// go of the backends before they are destroyed, and the store is closed before its folder is
// removed.
Harness::~Harness() {
  Director& d = Director::shared();
  d.reset();
  dropCachedTextures();
  d.setBackends(nullptr, nullptr, nullptr);
  TouchDispatcher::shared().cancelAll();
  HostCalls::shared().setBackend(nullptr);
  Settings::shared().close();
  Audio::shared().reset();
  FileUtils::shared().setFixtureFolder("");
  FileUtils::shared().setWritableFolder("");
  pc::setWallClock(std::nullopt);
  backends_.reset();
  setLogEchoEnabled(true);
  removeTree(dataFolder_);
}

Director& Harness::director() { return Director::shared(); }
HeadlessWindow& Harness::window() { return backends_->window; }
Settings& Harness::settings() { return Settings::shared(); }

// Zero or negative counts do nothing. Both clocks move before the frame runs, so the frame already
// sees its new time.
void Harness::stepFrames(int frames) {
  Director& d = Director::shared();
  const bool draw = backends_->drawingRenderer != nullptr;
  for (int i = 0; i < frames; ++i) {
    // Virtual time: the pinned wall clock and the window's clock move one interval per frame.
    pc::advanceWallClock(d.animationInterval());
    backends_->window.advanceClock(d.animationInterval());
    // A test looks at the frame it stopped on, never at those on the way: software drawing
    // costs far more than a frame's update, so only the last frame of a step is drawn.
    const bool drawThis = draw && i == frames - 1;
    d.stepFrame(drawThis);
    if (drawThis) ++backends_->framesDrawn;
  }
  // The pixels kept for pixelAt are now stale. Clearing them makes the next pixelAt read the frame
  // back again, so steps without pixel checks never pay for it.
  if (draw && frames > 0) backends_->frame.clear();
}

void Harness::stepSeconds(double seconds) {
  // With an interval of 1/60 s, 0.5 s gives 30 frames, while 0.005 s is 0.3 of a frame and steps
  // none.
  stepFrames(static_cast<int>(std::lround(seconds / Director::shared().animationInterval())));
}

void Harness::runScene(Scene* scene) {
  Director& d = Director::shared();
  if (d.runningScene()) {
    d.replaceScene(scene);
  } else {
    d.runScene(scene);
  }
  // With screenshots on, this frame is also drawn, so pixels can be read right after the call.
  stepFrames(1);
}

void Harness::setWallClock(WallTime time) { pc::setWallClock(time); }

// The phase is passed as an int because the header does not include TouchPhase. No frame is
// stepped here.
void Harness::dispatchTouch(int phase, Vec2 point, int touchId) {
  TouchDispatcher::shared().dispatch(touchId, static_cast<TouchPhase>(phase), point);
}

void Harness::touchDown(Vec2 point, int touchId) { dispatchTouch(int(TouchPhase::Began), point, touchId); }
void Harness::touchMove(Vec2 point, int touchId) { dispatchTouch(int(TouchPhase::Moved), point, touchId); }
void Harness::touchUp(Vec2 point, int touchId) { dispatchTouch(int(TouchPhase::Ended), point, touchId); }
void Harness::touchCancel(Vec2 point, int touchId) {
  dispatchTouch(int(TouchPhase::Cancelled), point, touchId);
}

// Takes steps + 1 frames: with 4 steps from x 0 to x 100 the moves land on 25, 50, 75 and 100,
// then one more frame passes before the release. With 0 steps there are no moves and no division.
void Harness::drag(Vec2 from, Vec2 to, int steps) {
  touchDown(from);
  for (int i = 1; i <= steps; ++i) {
    stepFrames(1);
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    touchMove(from + (to - from) * t);
  }
  stepFrames(1);
  touchUp(to);
}

// No frame follows the release, so a test that waits for something done in an update must step
// again.
void Harness::tap(Vec2 point) {
  touchDown(point);
  stepFrames(1);
  touchUp(point);
}

void Harness::pressBack() { KeypadDispatcher::shared().dispatch(Key::Back); }
void Harness::pressMenu() { KeypadDispatcher::shared().dispatch(Key::Menu); }
namespace {
void sendFocus(InputEvent::Kind kind) {
  InputEvent event{};
  event.kind = kind;
  Director::shared().handleInput(event);
}
}  // namespace

void Harness::loseFocus() { sendFocus(InputEvent::Kind::FocusLost); }
void Harness::gainFocus() { sendFocus(InputEvent::Kind::FocusGained); }

// When several nodes share a tag, the first in pre-order wins. A null root gives nullptr, which
// covers a director with no running scene.
Node* Harness::findByTag(Node* root, int tag) {
  if (!root) return nullptr;
  if (root->tag() == tag) return root;
  for (Node* child : root->children()) {
    if (Node* found = findByTag(child, tag)) return found;
  }
  return nullptr;
}

Node* Harness::findByTag(int tag) const { return findByTag(Director::shared().runningScene(), tag); }

const std::vector<SoundEvent>& Harness::sounds() const { return backends_->audio.events(); }

int Harness::effectCount(const std::string& path) const {
  int count = 0;
  // The comparison adds 0 or 1, and the path must match exactly.
  for (const SoundEvent& e : sounds()) count += e.kind == SoundEvent::Kind::Effect && e.path == path;
  return count;
}

void Harness::clearSounds() { backends_->audio.clear(); }

bool Harness::logContains(const std::string& text) const {
  for (const std::string& line : logLines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// Counts lines, not occurrences: a line holding the text twice counts once.
long Harness::logLinesWith(const std::string& text) const {
  return std::count_if(logLines_.begin(), logLines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

namespace {

bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // The error is dropped here, since a folder that could not be made shows up as a failed save
  // below.
  if (!parent.empty()) fs::create_directories(parent, ec);
  // The surface borrows the pixels instead of copying them, so rgba must outlive it. Rows are
  // tightly packed, 4 bytes a pixel in R, G, B, A order.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

bool Harness::screenshot(const std::string& path) {
  if (!backends_->drawingRenderer) {
    log("Harness: no screenshot of \"%s\": the harness was made without screenshots", path.c_str());
    return false;
  }
  // Only a harness that has drawn nothing yet steps a frame, which also moves the clocks.
  // Otherwise the last drawn frame is saved, without changes made since.
  if (backends_->framesDrawn == 0) stepFrames(1);
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  if (!backends_->drawingRenderer->readFrame(rgba, width, height) || !writePng(path, rgba, width, height)) {
    log("Harness: cannot write the screenshot \"%s\"", path.c_str());
    return false;
  }
  return true;
}

bool Harness::pixelAt(int x, int y, Color4B& out) const {
  Backends& b = *backends_;
  if (!b.drawingRenderer) return false;
  // The first read after a step fills the kept frame and later ones reuse it. Unlike screenshot,
  // this never steps a frame itself.
  if (b.frame.empty() && !b.drawingRenderer->readFrame(b.frame, b.frameWidth, b.frameHeight)) return false;
  if (x < 0 || y < 0 || x >= b.frameWidth || y >= b.frameHeight) return false;
  // Rows run from the top: in a frame 720 wide, pixel (10, 2) starts at byte (2 * 720 + 10) * 4 =
  // 5800.
  const uint8_t* p = &b.frame[(static_cast<std::size_t>(y) * b.frameWidth + x) * 4];
  out = Color4B{p[0], p[1], p[2], p[3]};
  return true;
}

Color4B Harness::pixelAtPoint(Vec2 point) const {
  const Vec2 pixel = Director::shared().view().designToWindow().apply(point);
  Color4B colour{0, 0, 0, 0};
  // Flooring keeps a point just outside the window outside: -0.4 becomes -1 and is refused, where
  // a plain cast would give 0 and read the edge pixel.
  const int x = static_cast<int>(std::floor(pixel.x)), y = static_cast<int>(std::floor(pixel.y));
  EXPECT_TRUE(pixelAt(x, y, colour)) << "no pixel at design point " << point.x << "," << point.y;
  return colour;
}

// The tolerance is inclusive: at 12, channel values 200 and 212 match but 200 and 213 do not.
bool colourNear(Color4B a, Color4B b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

}  // namespace pc::test
