// The test harness: boots the engine headless so a test can build a scene, step time, touch the
// screen and read back what happened — nodes, sounds, host calls, log lines, pixels.
//
// Each Harness has its own temporary settings store and data folder (removed at the end), pins
// the wall clock and advances it by one frame interval per frame, and resets the director and
// the engine singletons when it goes, so tests never leak into each other. Singletons above the
// engine (the game's) are started afresh by the steps their test program adds once with
// addFreshStartStep.
//
//   pc::test::Harness h;                       // 720 x 1280, design 720 x 1280
//   h.runScene(MyScene::create());
//   h.stepFrames(1);
//   h.tap({360, 640});
//   h.stepSeconds(0.5);
//   EXPECT_EQ(h.sounds().size(), 1u);
//   EXPECT_NE(h.findByTag(1001), nullptr);
//
// Resources are looked up in the fixture folder (when given), then the generated resources,
// then the authored ones. Touch positions are design points (origin bottom-left, y up).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/View.h"
#include "engine/platform/HostCall.h"
#include "headless/RecordingAudio.h"

namespace pc {
class Director;
class Node;
class Scene;
class HeadlessWindow;
class Settings;
}  // namespace pc

namespace pc::test {

struct HarnessOptions {
  Size frameSize{720, 1280};  // window pixels
  Size designSize{720, 1280};
  ResolutionPolicy policy = ResolutionPolicy::FixedHeight;
  // Searched before the generated and authored resources; relative names are taken under
  // tests/fixtures ("levels" -> tests/fixtures/levels). Empty = no fixture folder.
  std::string fixtureFolder;
  // Draw with the software renderer so screenshot() and pixelAt() work (slower); the last frame
  // of each step is drawn.
  bool screenshots = false;
  WallTime wallClockStart{1700000000, 0};
  // Echo log lines to standard error as well as capturing them.
  bool echoLog = false;
};

class Harness {
 public:
  Harness();
  explicit Harness(HarnessOptions options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Adds work every later harness does as it starts, once its fresh store is open: a program's
  // tests run in any order in one process, so state the engine does not own must start afresh
  // too. Steps run in the order they were added.
  static void addFreshStartStep(std::function<void()> step);

  Director& director();
  HeadlessWindow& window();
  Settings& settings();
  // The temporary folder that holds this harness's settings store and player data.
  const std::string& dataFolder() const { return dataFolder_; }

  // --- time ---
  void stepFrames(int frames);
  // Steps single frames until `done` holds, at most `maxFrames`; false if it never did.
  template <class Done>
  bool stepUntil(Done done, int maxFrames = 600) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      stepFrames(1);
    }
    return done();
  }
  // Whole frames covering `seconds` (rounded to the nearest frame).
  void stepSeconds(double seconds);
  // Runs `scene` (replacing any running one at once) and steps one frame so it has entered.
  void runScene(Scene* scene);
  // Pins the wall clock; later frames advance it from there.
  void setWallClock(WallTime time);

  // --- input, delivered at once (design points) ---
  void touchDown(Vec2 point, int touchId = 0);
  void touchMove(Vec2 point, int touchId = 0);
  void touchUp(Vec2 point, int touchId = 0);
  void touchCancel(Vec2 point, int touchId = 0);
  // Down at `from`, `steps` moves evenly to `to` with one frame between each, up at `to`.
  void drag(Vec2 from, Vec2 to, int steps = 10);
  // Down and up at the same point, one frame apart.
  void tap(Vec2 point);
  void pressBack();
  void pressMenu();
  // Loses and regains the focus (background / foreground).
  void loseFocus();
  void gainFocus();

  // --- reading back ---
  // Depth-first (pre-order) search of `root` and its descendants; nullptr when none has it.
  static Node* findByTag(Node* root, int tag);
  // Same, from the running scene.
  Node* findByTag(int tag) const;
  const std::vector<SoundEvent>& sounds() const;
  // Effects played whose resource path is `path`.
  int effectCount(const std::string& path) const;
  void clearSounds();
  HostCallTable& hostCalls() { return hostCalls_; }
  const std::vector<std::string>& logLines() const { return logLines_; }
  bool logContains(const std::string& text) const;
  // How many captured lines contain `text`: "reported once" means exactly one.
  long logLinesWith(const std::string& text) const;
  void clearLog() { logLines_.clear(); }

  // Renders the current scene and writes it as a PNG; false (with a logged reason) when the
  // harness was made without screenshots or the file cannot be written.
  bool screenshot(const std::string& path);
  // The pixel (window pixels, origin top-left) of the last rendered frame, as RGBA.
  bool pixelAt(int x, int y, Color4B& out) const;
  // The pixel under a design point (origin bottom-left, y up); a failed read is a test failure
  // and gives transparent black.
  Color4B pixelAtPoint(Vec2 point) const;

 private:
  struct Backends;
  void dispatchTouch(int phase, Vec2 point, int touchId);
  HarnessOptions options_;
  std::string dataFolder_;
  std::vector<std::string> logLines_;
  HostCallTable hostCalls_;
  std::unique_ptr<Backends> backends_;
};

// True when every channel of `a` is within `tolerance` of `b` (alpha is not compared): pictures
// drawn with anti-aliasing and filtering rarely hit a colour exactly.
bool colourNear(Color4B a, Color4B b, int tolerance = 12);

}  // namespace pc::test
