// SimSession: the game played headless — the engine booted without a window on a settings
// store (in memory unless a data folder is given), the title screen or one level's play
// screen running, input fed as a window would feed it (so it can
// be recorded and replayed), and the state read back as JSON.
//
//   sim::SessionOptions options;
//   options.level = 4;
//   options.seed = 7;
//   sim::Session session(options);
//   session.start();
//   session.chain({{8, 0}, {8, 1}, {8, 2}});   // draws a chain and waits until input returns
//   std::puts(sim::toLine(session.dump()).c_str());
//
// The session's settings store is kept in memory, so every session starts from fresh progress
// and a bot's thousand sessions touch no disk for it.
//
// Time is virtual: frames of 1/60 s advance only when the session steps them, so a session with
// the same seed and input always ends in the same state. One session at a time per process (the
// engine's director and singletons are shared).
#pragma once

#include <json/json.h>

#include <cstdint>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Script.h"
#include "data/BoardTypes.h"
#include "engine/core/Geometry.h"

namespace pc {
class RenderBackend;
class InputRecorder;
class InputReplay;
}  // namespace pc
class GameScene;
class GameLayer;

namespace sim {

struct SessionOptions {
  int level = 1;  // 0: start on the title screen, as the game does
  // Keeps the progress here between runs; empty = in memory, with a temporary folder for files.
  std::string dataFolder;
  std::vector<std::string> resourceFolders;  // searched before the built-in resources
  int64_t seed = 1;
  SkillData boosts;
  pc::Size frameSize{720, 1280};          // window pixels
  int64_t clockStart = 1700000000;        // the wall clock at the first frame, seconds since 1970
  pc::InputRecorder* recorder = nullptr;  // records the input of every frame when set
  bool echoLog = false;                   // engine log lines to standard error
  // Draws every frame on this renderer (a real window's, to measure it) instead of drawing
  // nothing; not owned.
  pc::RenderBackend* renderer = nullptr;
  // With a renderer: draw only the frames drawFrame() steps, so a picture taken after a long
  // wait costs one drawn frame instead of one per frame waited.
  bool drawOnlyWhenAsked = false;
};

// Thrown by Session's constructor when the run has nowhere to keep its store (no usable TMPDIR,
// or a --data-dir whose store another process is using); what() says what to do.
struct SetupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Why no session could start on this machine's temporary folder, or "" when one can. For a
// tool that runs sessions in worker processes, to say so once before it starts them.
std::string temporaryFolderProblem();

class Session {
 public:
  explicit Session(SessionOptions options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Seeds the random sequence and runs the level's play screen, or the title screen for level
  // 0 (no frame stepped yet).
  void start();

  // --- time ---
  void stepFrames(int frames);
  // One frame, drawn on the options' renderer.
  void drawFrame();
  void stepSeconds(double seconds);
  double gameTime() const;
  // Moves the wall clock forward at once, without game time passing (the lives clock, say).
  void advanceClock(double seconds);
  // Steps frames until the player may draw again or the level has ended; false when `maxSeconds`
  // of game time pass first.
  bool runUntilInputReady(double maxSeconds = 60);
  // True while a chain may be started: the board accepts touches and is idle, and the screen
  // takes touches.
  bool inputReady() const;
  bool levelEnded() const;

  // --- input (design points), each event handed over in the next frame ---
  void touchDown(pc::Vec2 point);
  void touchMove(pc::Vec2 point);
  void touchUp(pc::Vec2 point);
  // Down on the first point, one frame, a move to each next point with a frame after each, up
  // on the last point.
  void drag(const std::vector<pc::Vec2>& points);
  void tap(pc::Vec2 point);
  void back();
  // Waits for input, draws a chain through the centres of `cells`, then waits for input again
  // (at most 60 s of game time each). False when a wait ran out.
  bool chain(const std::vector<Cell>& cells);
  pc::Vec2 cellCentre(Cell cell) const;  // design points

  // Plays a recorded session from the first frame: the recording's seed is used instead of the
  // options' one. Call instead of start(). False when the recording could not be played whole.
  bool replay(const pc::InputReplay& recording);

  // --- reading back ---
  GameScene* scene() const;
  GameLayer* board() const;
  // The class name of the running screen ("MainScene", "LevelScene", "GameScene"), and of the
  // open dialogs in the order the Back key reaches them (oldest first).
  std::string screenName() const;
  std::vector<std::string> dialogNames() const;
  // The state as one JSON object; sounds and host calls are those since the previous dump.
  Json::Value dump();

 private:
  // Of a given play screen (the one scene() finds: asked once a frame while waiting).
  static bool inputReady(const GameScene* play);
  static bool levelEnded(const GameScene* play);
  struct Engine;
  void stepFrame(bool draw);
  void queueTouch(int phase, pc::Vec2 point);
  SessionOptions options_;
  std::unique_ptr<Engine> engine_;
  std::size_t soundsDumped_ = 0, callsDumped_ = 0;
};

// One JSON value on one line.
std::string toLine(const Json::Value& value);

}  // namespace sim
