// Input recording and replay in a plain text format, one event per line.
#include "engine/platform/InputRecording.h"

#include <cinttypes>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace pc {
namespace {

using Kind = InputEvent::Kind;

struct KindName {
  Kind kind;
  const char* name;
};
constexpr KindName kKindNames[] = {
    {Kind::TouchBegan, "touch-began"}, {Kind::TouchMoved, "touch-moved"},
    {Kind::TouchEnded, "touch-ended"}, {Kind::TouchCancelled, "touch-cancelled"},
    {Kind::KeyBack, "key-back"},       {Kind::KeyMenu, "key-menu"},
    {Kind::FocusLost, "focus-lost"},   {Kind::FocusGained, "focus-gained"},
    {Kind::Resized, "resized"},        {Kind::Quit, "quit"},
};

const char* nameOf(Kind kind) {
  for (const KindName& k : kKindNames) {
    if (k.kind == kind) return k.name;
  }
  return "?";
}

bool kindNamed(const std::string& name, Kind& kind) {
  for (const KindName& k : kKindNames) {
    if (name == k.name) {
      kind = k.kind;
      return true;
    }
  }
  return false;
}

bool isTouch(Kind kind) {
  return kind == Kind::TouchBegan || kind == Kind::TouchMoved || kind == Kind::TouchEnded ||
         kind == Kind::TouchCancelled;
}

}  // namespace

InputFileRecorder::InputFileRecorder(const std::string& path, long seed)
    : file_(std::fopen(path.c_str(), "w")) {
  if (!file_) {
    log("Input: cannot write the recording \"%s\": %s", path.c_str(), std::strerror(errno));
    return;
  }
  std::fprintf(file_, "petchain-input 1\nseed %ld\n", seed);
  std::fflush(file_);
}

InputFileRecorder::~InputFileRecorder() {
  if (file_) std::fclose(file_);
}

void InputFileRecorder::record(uint64_t frame, const std::vector<InputEvent>& events) {
  if (!file_ || finished_ || events.empty()) return;
  for (const InputEvent& e : events) {
    std::fprintf(file_, "%" PRIu64 " %s", frame, nameOf(e.kind));
    // %.9g keeps every float exactly, so a replay sees the very same coordinates.
    if (isTouch(e.kind)) std::fprintf(file_, " %d %.9g %.9g", e.touchId, e.pixel.x, e.pixel.y);
    if (e.kind == Kind::Resized) std::fprintf(file_, " %.9g %.9g", e.frameSize.width, e.frameSize.height);
    std::fputc('\n', file_);
  }
  std::fflush(file_);
}

void InputFileRecorder::finish(uint64_t finalFrame) {
  if (!file_ || finished_) return;
  std::fprintf(file_, "end %" PRIu64 "\n", finalFrame);
  std::fflush(file_);
  finished_ = true;
}

bool InputReplay::load(const std::string& path) {
  frames_.clear();
  seed_ = 0;
  finalFrame_ = 0;
  std::ifstream in(path);
  if (!in) {
    log("Input: cannot read the recording \"%s\"", path.c_str());
    return false;
  }
  std::string line;
  int lineNumber = 0;
  bool ended = false;
  auto fail = [&](const char* why) {
    log("Input: the recording \"%s\" is malformed at line %d: %s", path.c_str(), lineNumber, why);
    frames_.clear();
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (lineNumber == 1) {
      int version = 0;
      if (first != "petchain-input" || !(words >> version) || version != 1)
        return fail("not a petchain recording");
      continue;
    }
    if (first == "seed") {
      if (!(words >> seed_)) return fail("bad seed");
      continue;
    }
    if (first == "end") {
      if (!(words >> finalFrame_)) return fail("bad end frame");
      ended = true;
      continue;
    }
    uint64_t frame = 0;
    std::string kindName;
    InputEvent e{};
    std::istringstream again(line);
    if (!(again >> frame >> kindName) || !kindNamed(kindName, e.kind)) return fail("unknown event");
    if (isTouch(e.kind) && !(again >> e.touchId >> e.pixel.x >> e.pixel.y)) return fail("bad touch");
    if (e.kind == Kind::Resized && !(again >> e.frameSize.width >> e.frameSize.height))
      return fail("bad size");
    frames_[frame].push_back(e);
  }
  if (lineNumber == 0) return fail("empty file");
  if (!ended) finalFrame_ = frames_.empty() ? 0 : frames_.rbegin()->first + 1;  // a cut-off session
  return true;
}

const std::vector<InputEvent>& InputReplay::eventsAt(uint64_t frame) const {
  static const std::vector<InputEvent> kNone;
  auto it = frames_.find(frame);
  return it == frames_.end() ? kNone : it->second;
}

void RecordingWindow::pollEvents(std::vector<InputEvent>& out) {
  polled_.clear();
  window_.pollEvents(polled_);
  recorder_.record(Director::shared().frameCount(), polled_);
  out.insert(out.end(), polled_.begin(), polled_.end());
}

namespace {

// Hands out the recorded events of the director's current frame, once per frame.
class ReplayWindow : public WindowBackend {
 public:
  ReplayWindow(const InputReplay& session, const Director& director, Size frame)
      : session_(session), director_(director), frame_(frame) {}
  Size frameSize() const override { return frame_; }
  double secondsNow() const override { return director_.gameTime(); }
  void pollEvents(std::vector<InputEvent>& out) override {
    const uint64_t frame = director_.frameCount();
    if (frame == handed_) return;
    handed_ = frame;
    for (const InputEvent& e : session_.eventsAt(frame)) {
      if (e.kind == InputEvent::Kind::Resized) frame_ = e.frameSize;
      out.push_back(e);
    }
  }

 private:
  const InputReplay& session_;
  const Director& director_;
  Size frame_;
  uint64_t handed_ = UINT64_MAX;
};

}  // namespace

bool replay(Director& director, const InputReplay& session) {
  WindowBackend* previous = director.windowBackend();
  ReplayWindow window(session, director, director.view().frameSize());
  director.setBackends(director.renderBackend(), &window, director.audioBackend());
  int stalled = 0;
  while (director.frameCount() < session.finalFrame() && !director.hasEnded() && stalled <= 2) {
    const uint64_t frame = director.frameCount();
    director.stepFrame(false);
    // A director in the background does not count frames; with no input left to bring it
    // back the replay cannot go on.
    stalled = director.frameCount() == frame ? stalled + 1 : 0;
  }
  director.setBackends(director.renderBackend(), previous, director.audioBackend());
  const bool complete = director.frameCount() >= session.finalFrame() || director.hasEnded();
  if (!complete) {
    log("Input: the replay stopped at frame %" PRIu64 " of %" PRIu64 ": the director no longer advances",
        director.frameCount(), session.finalFrame());
  }
  return complete;
}

}  // namespace pc
