// The headless session: engine boot, input, stepping and the state dump.
#include "SimSession.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <typeinfo>

#include "ProgressKeys.h"
#include "app/MainScene.h"
#include "app/UIUtil.h"
#include "board/ChainHint.h"
#include "board/GameLayer.h"
#include "board/ShockObj.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostCall.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "headless/HeadlessWindow.h"
#include "headless/NullRenderer.h"
#include "headless/RecordingAudio.h"
#include "map/LevelScene.h"
#include "play/GameScene.h"

namespace fs = std::filesystem;

namespace sim {

namespace {

// Touch points and cell centres are given in this 720 by 1280 space whatever the frame size is;
// queueTouch() turns them into window pixels.
constexpr pc::Size kDesignSize{720, 1280};

// A private folder for this run's store in the temporary folder ($TMPDIR, else /tmp).
std::string makeDataFolder() {
  std::error_code ec;
  // With an error code the lookup reports failure through ec instead of throwing its own
  // exception, so callers have only SetupError to catch.
  const fs::path base = fs::temp_directory_path(ec);
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string named = tmpdir ? " (TMPDIR=\"" + std::string(tmpdir) + "\")" : "";
  const std::string hint = "; set TMPDIR to a writable folder";
  if (ec) throw SetupError("no usable temporary folder" + named + ": " + ec.message() + hint);
  std::string pattern = (base / "petchain-sim-XXXXXX").string();
  // mkdtemp overwrites the six X in place, so the pattern must be a writable string, and
  // afterwards it holds the real name of the new folder. On failure errno gives the reason.
  if (!mkdtemp(pattern.data()))
    throw SetupError("cannot make a data folder in \"" + base.string() + "\"" + named + ": " +
                     std::strerror(errno) + hint);
  return pattern;
}

// The frame size the desktop would choose the policy for (fixed width only on very tall screens).
pc::ResolutionPolicy policyFor(pc::Size frame) {
  // Compares height/width with 1280/480 by cross-multiplying, which avoids a division. A 720x1280
  // frame gives 614400 - 921600, below zero, so the height is fixed; 480x1280 gives exactly 0 and
  // counts as tall.
  return frame.height * 480 - frame.width * 1280 >= 0 ? pc::ResolutionPolicy::FixedWidth
                                                      : pc::ResolutionPolicy::FixedHeight;
}

// get_if matches the exact alternative, so a bool stays true or false in the JSON and does not
// become 1 or 0. What is neither int nor bool must be a string, or std::get throws.
Json::Value hostValue(const pc::HostValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  return std::get<std::string>(value);
}

// Bonus has a name of its own because the level is still running then: levelEnded() counts only
// Won and Lost. An outcome not listed here reads as "playing".
const char* outcomeName(GameScene::Outcome outcome) {
  switch (outcome) {
    case GameScene::Outcome::Bonus:
      return "bonus";
    case GameScene::Outcome::Won:
      return "won";
    case GameScene::Outcome::Lost:
      return "lost";
    default:
      return "playing";
  }
}

// The resource folders the picture and sheet caches were filled from. Sessions one after another
// on the same folders keep them (a bot plays thousands of games in one process); other folders
// may hold other pictures under the same names, so the caches start again.
std::vector<std::string>& cachedFolders() {
  // Lives as long as the process, not the session. It starts empty, and a session's list has at
  // least the two built-in folders, so the first session finds a difference and clears once.
  static std::vector<std::string> folders;
  return folders;
}

// The comparison includes the order: the same folders listed in another order also clear the
// caches, since another folder may then supply a picture of the same name.
void dropCachesUnlessFrom(const std::vector<std::string>& folders) {
  if (folders == cachedFolders()) return;
  pc::SpriteFrameCache::shared().clear();
  pc::TextureCache::shared().clear();
  // Lets go of objects still waiting in the pool now, before anything is loaded from the new
  // folders.
  pc::AutoreleasePool::current().drain();
  cachedFolders() = folders;
}

}  // namespace

// Tries the very step a session without a data folder depends on, then removes the folder again. A
// failed removal is ignored; only a failed creation yields a message.
std::string temporaryFolderProblem() {
  try {
    std::error_code ec;
    fs::remove_all(makeDataFolder(), ec);
    return "";
  } catch (const SetupError& e) {
    return e.what();
  }
}

// Holds what the shared engine objects point at while a session lives. They get plain pointers to
// these members, so ~Session() must unhook them before this struct is freed. Members go in reverse
// order, so the recording wrapper dies before the window it refers to.
struct Session::Engine {
  explicit Engine(pc::Size frame) : window(frame) {}
  pc::HeadlessWindow window;
  pc::RecordingAudio audio;
  pc::NullRenderer renderer;
  pc::HostCallTable hostCalls;
  std::unique_ptr<pc::RecordingWindow> recording;
  std::string dataFolder;
  // True when makeDataFolder() made the folder. The destructor deletes the folder only then; one
  // named by the caller stays.
  bool ownsDataFolder = true;
  // A reference to the scene start() made. The game may since have moved to another scene, so the
  // reading methods ask the director for the running one instead.
  pc::RefPtr<pc::Scene> scene;
};

// Sets up folders, store, first-run values, clock and director, in that order, but runs no scene:
// start() or replay() must follow. options_ is declared before engine_, so the frame size is read
// from the member after the move, not from the emptied parameter.
Session::Session(SessionOptions options)
    : options_(std::move(options)), engine_(std::make_unique<Engine>(options_.frameSize)) {
  pc::setLogEchoEnabled(options_.echoLog);
  engine_->ownsDataFolder = options_.dataFolder.empty();
  if (engine_->ownsDataFolder) {
    engine_->dataFolder = makeDataFolder();
  } else {
    std::error_code made;
    // A folder that already exists is no error here, and the error code keeps the call from
    // throwing.
    fs::create_directories(options_.dataFolder, made);
    engine_->dataFolder = options_.dataFolder;
  }

  pc::FileUtils& files = pc::FileUtils::shared();
  std::vector<std::string> folders = options_.resourceFolders;
  folders.push_back(PETCHAIN_GENERATED_DIR);
  folders.push_back(PETCHAIN_AUTHORED_DIR);
  // Comes before the first load from the new folders, so that nothing this session loads is
  // cleared again.
  dropCachesUnlessFrom(folders);
  files.setSearchFolders(folders);
  files.setWritableFolder(engine_->dataFolder);
  // Without a data folder the progress lives as long as the session: an in-memory store needs
  // no file and no disk syncs, which would cost a play more than its board does.
  pc::Settings& store = pc::Settings::shared();
  store.open(engine_->ownsDataFolder ? std::string(":memory:") : engine_->dataFolder + "/settings.db");
  if (store.inUseElsewhere()) {
    // A constructor that throws never reaches ~Session(), so the shared store has to be closed
    // here or it would stay open for the next session.
    store.close();
    throw SetupError("the progress in " + engine_->dataFolder +
                     " is in use by another copy of the game; close it, or give another --data-dir");
  }
  // From here on the game's calls to its host land in the table that dump() reads.
  pc::HostCalls::shared().setBackend(&engine_->hostCalls);
  // Each session is a start of the game: a store never set up gets its first-run values.
  UserData::sharedUserData()->InitData();
  pc::Audio::shared().reset();
  // Virtual wall clock too: it moves one frame interval per frame. It starts again, so the start
  // times of an earlier session's sounds would hold back this one's.
  pc::setWallClock(pc::WallTime{options_.clockStart, 0});
  UIUtil::sharedUIUtil()->clearSoundTimes();

  pc::Director& director = pc::Director::shared();
  // The director is shared by the whole process; this clears what an earlier session left in it
  // before the new backends go in.
  director.reset();
  pc::WindowBackend* window = &engine_->window;
  if (options_.recorder) {
    // The director reads its input through the wrapper, while queueTouch() and back() still queue
    // on the inner window. The recorder thus sits between the two and sees what the game is
    // handed.
    engine_->recording = std::make_unique<pc::RecordingWindow>(engine_->window, *options_.recorder);
    window = engine_->recording.get();
  }
  pc::RenderBackend* renderer = options_.renderer ? options_.renderer : &engine_->renderer;
  director.setBackends(renderer, window, &engine_->audio);
  // Both clocks move by this interval in stepFrame(), and stepSeconds() divides by it, so 60
  // frames are one second of game and wall time.
  director.setAnimationInterval(1.0 / 60.0);
  director.view().setFrameSize(options_.frameSize);
  director.view().setDesignResolution(kDesignSize, policyFor(options_.frameSize));
  renderer->setOutputSize(static_cast<int>(options_.frameSize.width),
                          static_cast<int>(options_.frameSize.height));
}

Session::~Session() {
  pc::Director& director = pc::Director::shared();
  // Must come before director.reset(), while the director still has this session's frame count.
  if (options_.recorder) options_.recorder->finish(director.frameCount());
  // Drops the session's own reference first, so that it does not keep the scene alive through the
  // reset and the drain.
  engine_->scene = nullptr;
  director.reset();
  pc::AutoreleasePool::current().drain();  // the pictures and sheets stay cached (see above)
  // engine_ is freed after this body ends, so the director must not keep pointers to its window,
  // audio and renderer.
  director.setBackends(nullptr, nullptr, nullptr);
  // A touchDown() without a touchUp() would otherwise stay with the shared dispatcher into the
  // next session.
  pc::TouchDispatcher::shared().cancelAll();
  pc::HostCalls::shared().setBackend(nullptr);
  pc::Settings::shared().close();
  pc::Audio::shared().reset();
  pc::FileUtils::shared().setWritableFolder("");
  pc::setWallClock(std::nullopt);
  std::error_code ec;
  // Runs after the store is closed. The error code keeps the destructor from throwing, and the
  // test for an empty name keeps remove_all from being called without a real folder.
  if (engine_->ownsDataFolder && !engine_->dataFolder.empty()) fs::remove_all(engine_->dataFolder, ec);
  pc::setLogEchoEnabled(true);
}

void Session::start() {
  // Seeded before the scene is built, so that random numbers drawn while building it already come
  // from the chosen sequence.
  srand48(static_cast<long>(options_.seed));  // keeps the low 32 bits, on every ABI alike
  if (options_.level >= 1) {
    // As if chosen on the map: the level is the selected one, and its dialogs lead to the map.
    UserData::sharedUserData()->selectedLevel = options_.level;
    // The boosts reach the game only here; on the title screen they have no effect.
    engine_->scene = GameScene::scene(options_.boosts);
  } else {
    engine_->scene = MainScene::scene();
  }
  pc::Director::shared().runScene(engine_->scene.get());
}

bool Session::replay(const pc::InputReplay& recording) {
  // start() seeds from options_, so the recording's seed has to be in place first. Level and frame
  // size are not taken from the recording here: the caller must have set them in the options to
  // match it.
  options_.seed = recording.seed();
  start();
  return pc::replay(pc::Director::shared(), recording);
}

// --- time ---

void Session::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) stepFrame(options_.renderer != nullptr && !options_.drawOnlyWhenAsked);
}

// Draws even when drawOnlyWhenAsked is set, which is the purpose of that option. Without a
// renderer it still steps one frame, undrawn.
void Session::drawFrame() { stepFrame(options_.renderer != nullptr); }

// stepFrames() and drawFrame() both end here. The wall clock and the window's clock move before
// the director runs, so the frame already sees its own time, and both move by the same interval so
// they cannot drift apart.
void Session::stepFrame(bool draw) {
  pc::Director& director = pc::Director::shared();
  pc::advanceWallClock(director.animationInterval());
  engine_->window.advanceClock(director.animationInterval());
  director.stepFrame(draw);
}

void Session::stepSeconds(double seconds) {
  // Rounds to the nearest frame, as 1/60 is not exact in binary and cutting off could lose one.
  // 0.5 s gives 30 frames, 0.02 s (1.2 frames) gives 1, and 0.008 s (0.48) gives none.
  stepFrames(static_cast<int>(std::lround(seconds / pc::Director::shared().animationInterval())));
}

double Session::gameTime() const { return pc::Director::shared().gameTime(); }

void Session::advanceClock(double seconds) { pc::advanceWallClock(seconds); }

bool Session::levelEnded() const { return levelEnded(scene()); }

// No play screen counts as ended. That makes runUntilInputReady() return true at once on the title
// screen or the map instead of waiting out its limit.
bool Session::levelEnded(const GameScene* play) {
  return !play || play->outcome == GameScene::Outcome::Won || play->outcome == GameScene::Outcome::Lost;
}

bool Session::inputReady() const { return inputReady(scene()); }

// Without a play screen or its board this is false, the opposite of levelEnded(), so a wait for
// either one still ends.
bool Session::inputReady(const GameScene* play) {
  return play && play->gameLayer && play->gameLayer->awaitsChain();
}

bool Session::runUntilInputReady(double maxSeconds) {
  const double until = gameTime() + maxSeconds;
  // Looks the play screen up again after each step, because a frame may replace the scene and
  // leave the old pointer dangling. The state is tested before the deadline, so input that is
  // ready returns true without a frame, even with a limit of 0.
  for (const GameScene* play = scene(); !inputReady(play) && !levelEnded(play); play = scene()) {
    // The small margin absorbs the rounding error of many added sixtieths, so 60 s means 3600
    // frames and not one more.
    if (gameTime() >= until - 1e-9) return false;
    stepFrames(1);
  }
  return true;
}

// --- input ---

void Session::queueTouch(int phase, pc::Vec2 point) {
  pc::InputEvent event{};
  static constexpr pc::InputEvent::Kind kinds[] = {
      pc::InputEvent::Kind::TouchBegan, pc::InputEvent::Kind::TouchMoved, pc::InputEvent::Kind::TouchEnded};
  // The phase is an index into the table above: 0 began, 1 moved, 2 ended. Other values are out of
  // its bounds.
  event.kind = kinds[phase];
  // Events carry window pixels, as a real window's do, so the design point is converted with the
  // director's current view.
  event.pixel = pc::Director::shared().view().designToWindow().apply(point);
  engine_->window.queue(event);
}

void Session::touchDown(pc::Vec2 point) { queueTouch(0, point); }
void Session::touchMove(pc::Vec2 point) { queueTouch(1, point); }
void Session::touchUp(pc::Vec2 point) { queueTouch(2, point); }

// Takes one frame more than there are points: three points give down, move, move and up in 4
// frames, and a single point acts like tap() in 2. An empty list steps no frame.
void Session::drag(const std::vector<pc::Vec2>& points) {
  if (points.empty()) return;
  touchDown(points.front());
  stepFrames(1);
  for (std::size_t i = 1; i < points.size(); ++i) {
    touchMove(points[i]);
    stepFrames(1);
  }
  touchUp(points.back());
  stepFrames(1);
}

void Session::tap(pc::Vec2 point) {
  touchDown(point);
  stepFrames(1);
  touchUp(point);
  stepFrames(1);
}

void Session::back() {
  pc::InputEvent event{};
  event.kind = pc::InputEvent::Kind::KeyBack;
  engine_->window.queue(event);
  stepFrames(1);
}

pc::Vec2 Session::cellCentre(Cell cell) const {
  const GameLayer* layer = board();
  // Without a board this gives the origin. chain() does not meet that case: it asks only once
  // input is ready, which requires a board.
  if (!layer) return {};
  return layer->convertToWorldSpace(layer->positionOfItem(cell.row, cell.col));
}

bool Session::chain(const std::vector<Cell>& cells) {
  if (!runUntilInputReady()) return false;
  // A level that is over, or no play screen, is a success with nothing drawn, so later chains of a
  // script pass without effect.
  if (levelEnded()) return true;
  std::vector<pc::Vec2> points;
  points.reserve(cells.size());
  // The centres are read after the wait, when the board is idle, and not while it may still be
  // moving.
  for (const Cell& cell : cells) points.push_back(cellCentre(cell));
  drag(points);
  // True means that input came back or the level ended, not that the game accepted the chain.
  return runUntilInputReady();
}

// --- reading back ---

GameScene* Session::scene() const {
  // The play screen is a direct child of the running scene, not the scene itself. The pointer is
  // not owned and should be fetched again after a step.
  pc::Scene* running = pc::Director::shared().runningScene();
  if (!running) return nullptr;
  for (pc::Node* child : running->children()) {
    if (auto* play = dynamic_cast<GameScene*>(child)) return play;
  }
  return nullptr;
}

GameLayer* Session::board() const {
  const GameScene* play = scene();
  return play ? play->gameLayer : nullptr;
}

namespace {

std::string className(const void* object, const std::type_info& type) {
  if (!object) return "";
  int status = 0;
  // The returned name is allocated with malloc, hence the free below, which accepts null. If
  // demangling fails, the raw type name is used.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  return out;
}

// The game's own classes carry no namespace; the engine's live in pc::.
bool isGameClass(const std::string& name) { return !name.empty() && name.find("::") == std::string::npos; }

}  // namespace

std::string Session::screenName() const {
  pc::Scene* running = pc::Director::shared().runningScene();
  if (!running || running->children().empty()) return "";
  pc::Node* screen = running->children().front();
  // typeid on the dereferenced pointer gives the class the object really has, not pc::Node.
  return className(screen, typeid(*screen));
}

std::vector<std::string> Session::dialogNames() const {
  std::vector<std::string> names;
  pc::Scene* running = pc::Director::shared().runningScene();
  if (!running || running->children().empty()) return names;
  pc::Node* screen = running->children().front();
  std::vector<const pc::Node*> listed;
  // Dialogs listen to the Back key; the keypad's order is the order they opened in.
  for (pc::KeyHandler* handler : pc::KeypadDispatcher::shared().handlers()) {
    auto* layer = dynamic_cast<pc::Layer*>(handler);
    if (!layer || layer == screen) continue;
    bool inScene = false;
    // Walks up the parents, so a handler whose layer is not below the running scene is left out.
    for (const pc::Node* n = layer->parent(); n; n = n->parent()) inScene = inScene || n == running;
    const std::string name = className(layer, typeid(*layer));
    if (inScene && isGameClass(name)) {
      names.push_back(name);
      listed.push_back(layer);
    }
  }
  // A dialog that does not take the Back key is still one of the map's while it carries one of
  // the map's dialog tags.
  for (pc::Node* child : screen->children()) {
    const bool dialogTag =
        child->tag() >= LevelScene::kTagGoldShop && child->tag() <= LevelScene::kTagStartDialog;
    // Skips the dialogs already named through the keypad, so none appears twice; those found only
    // by tag follow them.
    if (!dialogTag || std::find(listed.begin(), listed.end(), child) != listed.end()) continue;
    // The tag range means a dialog only on the map; another screen's children may carry the same
    // numbers.
    if (dynamic_cast<LevelScene*>(screen)) names.push_back(className(child, typeid(*child)));
  }
  return names;
}

// Not const, because it moves the two counters that mark which sounds and calls were reported. The
// keys of the play screen and the board are absent when there is none, so a reader must test for
// them.
Json::Value Session::dump() {
  Json::Value out(Json::objectValue);
  // Rounded to milliseconds: one frame, 0.016667 s, shows as 0.017.
  out["time"] = std::round(gameTime() * 1000) / 1000;
  out["frame"] = Json::UInt64(pc::Director::shared().frameCount());
  out["level"] = UserData::sharedUserData()->selectedLevel;
  out["clock"] = Json::Int64(pc::wallClock().seconds);
  out["scene"] = screenName();
  Json::Value dialogs(Json::arrayValue);
  for (const std::string& name : dialogNames()) dialogs.append(name);
  out["dialogs"] = dialogs;
  out["store"] = readProgress();
  const GameScene* play = scene();
  const GameLayer* layer = board();
  if (play) {
    out["movesLeft"] = play->movesLeft;
    out["score"] = play->score;
    out["objective"] = play->levelType;
    out["collected"] = play->collected;
    out["target"] = play->objectiveTarget();
    out["recipeStep"] = play->recipeStep;
    out["targetReached"] = play->targetReached;
    out["outcome"] = outcomeName(play->outcome);
    out["won"] = play->outcome == GameScene::Outcome::Won;
    out["lost"] = play->outcome == GameScene::Outcome::Lost;
    out["stars"] = play->stars;
  }
  if (layer) {
    out["inputReady"] = inputReady();
    out["rowOffset"] = layer->rowOffset;
    out["tutorialStep"] = layer->tutorialStepShown();
    out["previewing"] = layer->previewRunning != nullptr;
    // The cells of the chain the waiting player's hint shows, in order ([] when none shows).
    out["hint"] = Json::arrayValue;
    if (const ChainHint* hint = layer->chainHint())
      for (const GridCell& cell : hint->shown()) {
        Json::Value at(Json::arrayValue);
        at.append(cell.row);
        at.append(cell.col);
        out["hint"].append(at);
      }
    out["boardWidth"] = layer->boardWidth;
    out["boardHeight"] = layer->boardHeight;
    Json::Value cells(Json::arrayValue), tiles(Json::arrayValue);
    // Both grids are built row by row in the same shape, so cells[r][c] and tiles[r][c] describe
    // the same place.
    for (int row = 0; row < layer->boardHeight; ++row) {
      Json::Value cellRow(Json::arrayValue), tileRow(Json::arrayValue);
      for (int col = 0; col < layer->boardWidth; ++col) {
        // A new value is JSON null, and the first assignment to a key turns it into an object. An
        // empty place thus keeps its entry and the columns stay aligned.
        Json::Value cell;  // null: no piece
        if (const AnimalObj* piece = layer->animalAt(row, col)) {
          cell["type"] = piece->getAnimalType();
          cell["state"] = piece->getAnimalStateType();
          cell["level"] = piece->getLevel();
          cell["function"] = piece->getAnimalFunction();
        }
        cellRow.append(cell);
        Json::Value tile;  // null: no cell
        if (const AnimalBox* box = layer->boxAt(row, col)) {
          tile["type"] = static_cast<int>(box->getAnimalBoxType());
          tile["level"] = box->getLevel();
        }
        tileRow.append(tile);
      }
      cells.append(cellRow);
      tiles.append(tileRow);
    }
    out["cells"] = cells;
    out["tiles"] = tiles;
    Json::Value spirits(Json::arrayValue);  // released or sent and not landed yet
    for (const pc::Node* child : layer->children()) {
      if (!dynamic_cast<const ShockObj*>(child)) continue;
      Json::Value spirit;
      spirit["x"] = std::round(child->position().x);
      spirit["y"] = std::round(child->position().y);
      spirits.append(spirit);
    }
    out["spirits"] = spirits;
  }

  Json::Value sounds(Json::arrayValue);
  const auto& events = engine_->audio.events();
  // The counter is a member and passes the skipped kinds too. After an effect, another kind and an
  // effect, the dump lists two sounds and the counter stands at 3; a second dump right away lists
  // none.
  for (; soundsDumped_ < events.size(); ++soundsDumped_) {
    const pc::SoundEvent& e = events[soundsDumped_];
    if (e.kind != pc::SoundEvent::Kind::Effect) continue;
    Json::Value sound;
    sound["time"] = std::round(e.gameTime * 1000) / 1000;
    sound["path"] = e.path;
    sounds.append(sound);
  }
  out["sounds"] = sounds;
  Json::Value calls(Json::arrayValue);
  const auto& made = engine_->hostCalls.calls();
  for (; callsDumped_ < made.size(); ++callsDumped_) {
    const auto& call = made[callsDumped_];
    Json::Value entry;
    entry["class"] = call.method.className;
    entry["method"] = call.method.name;
    Json::Value args(Json::arrayValue);
    for (const pc::HostValue& arg : call.args) args.append(hostValue(arg));
    entry["args"] = args;
    calls.append(entry);
  }
  out["hostCalls"] = calls;
  return out;
}

std::string toLine(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  // Six significant digits, not six decimals: 12.345 stays as it is, 1234.567 prints as 1234.57.
  builder["precision"] = 6;
  return Json::writeString(builder, value);
}

}  // namespace sim
