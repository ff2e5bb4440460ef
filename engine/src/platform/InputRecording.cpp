// Input recording and replay in a plain text format, one event per line.
#include "engine/platform/InputRecording.h"

#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"

namespace pc {
namespace {

// A replay plays at most a day at 60 frames a second: one whose end lies billions of frames away
// would keep the replayer busy for hours.
constexpr uint64_t kMostFrames = 24ull * 3600 * 60;

using Kind = InputEvent::Kind;

// The recorder and the loader both go through this one table, so they agree on the spelling.
// Changing a name makes existing recordings with that event unreadable.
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
  // No event has this name, so a line written with it is refused by load as an unknown event.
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

// Version 2 added the header lines; a version-1 file is a version-2 file without them.
constexpr int kFormatVersion = 2;

// The cast matters: isspace is undefined for negative values, which a plain char can hold for
// bytes outside ASCII.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trimmed(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A tag reads back as it was written only when its key is one word and its value one line
// without spaces at either end.
bool isWritableTag(const std::string& key, const std::string& value) {
  for (char c : key)
    if (isSpace(c)) return false;
  for (char c : value)
    if (c == '\n' || c == '\r') return false;
  return !key.empty() && !value.empty() && trimmed(value) == value;
}

// Used for writing and for loading alike, so a frame line the recorder lets through is also one
// that load accepts.
bool isValidSize(Size size) {
  return std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 && size.height > 0;
}

}  // namespace

// The header goes out before any event because load refuses a frame size or tag after the first
// one. Bad header values are logged and left out rather than spoiling the file. If the file cannot
// be opened, file_ stays null and record and finish do nothing.
InputFileRecorder::InputFileRecorder(const std::string& path, int64_t seed, const RecordingHeader& header)
    : file_(std::fopen(path.c_str(), "w")) {
  if (!file_) {
    log("Input: cannot write the recording \"%s\": %s", path.c_str(), std::strerror(errno));
    return;
  }
  std::fprintf(file_, "petchain-input %d\nseed %" PRId64 "\n", kFormatVersion, seed);
  if (header.frameSize) {
    if (isValidSize(*header.frameSize)) {
      std::fprintf(file_, "frame %.9g %.9g\n", header.frameSize->width, header.frameSize->height);
    } else {
      log("Input: the frame size %g x %g is left out of the recording", header.frameSize->width,
          header.frameSize->height);
    }
  }
  for (const auto& [key, value] : header.tags) {
    if (isWritableTag(key, value)) {
      std::fprintf(file_, "tag %s %s\n", key.c_str(), value.c_str());
    } else {
      log("Input: the tag \"%s\" is left out of the recording: its key must be one word and its value "
          "one line",
          key.c_str());
    }
  }
  std::fflush(file_);
}

InputFileRecorder::~InputFileRecorder() {
  if (file_) std::fclose(file_);
}

// Frames without events leave no line. Each batch is flushed, so a session that dies keeps what
// was recorded up to then, and load can still read it without an end line.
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

// Only the first call writes; afterwards record ignores further events. The destructor does not
// call this, so a recording that was never finished has no end line.
void InputFileRecorder::finish(uint64_t finalFrame) {
  if (!file_ || finished_) return;
  std::fprintf(file_, "end %" PRIu64 "\n", finalFrame);
  std::fflush(file_);
  finished_ = true;
}

// Replaces whatever was loaded before. The first line must name the format and a version this game
// reads; each later line is told apart by its first word. Lines starting with a digit are events,
// those starting with a letter are keywords.
bool InputReplay::load(const std::string& path) {
  frames_.clear();
  seed_ = 0;
  header_ = {};
  finalFrame_ = 0;
  std::ifstream in(path);
  error_.clear();
  if (!in) {
    error_ = "cannot read the file";
    log("Input: cannot read the recording \"%s\"", path.c_str());
    return false;
  }
  std::string line;
  int lineNumber = 0;
  bool ended = false;
  // Returns false so that each check can return it directly. Events and header are dropped, so
  // half a session is never left to replay.
  auto fail = [&](const char* why) {
    error_ = "line " + std::to_string(lineNumber) + ": " + why;
    log("Input: the recording \"%s\" is malformed at line %d: %s", path.c_str(), lineNumber, why);
    frames_.clear();
    header_ = {};
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (lineNumber == 1) {
      int version = 0;
      if (first != "petchain-input" || !(words >> version) || version < 1)
        return fail("not a petchain recording");
      if (version > kFormatVersion) return fail("written in a newer format than this game reads");
      continue;
    }
    if (first == "seed") {
      if (!(words >> seed_)) return fail("bad seed");
      continue;
    }
    if (first == "end") {
      if (!(words >> finalFrame_)) return fail("bad end frame");
      if (finalFrame_ > kMostFrames) return fail("the end lies beyond a day of play (5184000 frames)");
      ended = true;
      continue;
    }
    // The header lasts until the first event. The seed and end lines are handled above this test
    // and are accepted anywhere after the first line.
    const bool inHeader = frames_.empty();
    if (first == "frame") {
      if (!inHeader) return fail("the frame size comes after the first event");
      if (header_.frameSize) return fail("a second frame size");
      Size size;
      if (!(words >> size.width >> size.height) || !isValidSize(size)) return fail("bad frame size");
      header_.frameSize = size;
      continue;
    }
    if (first == "tag") {
      if (!inHeader) return fail("a tag comes after the first event");
      std::string key, value;
      if (!(words >> key)) return fail("a tag without a key");
      // Takes the rest of the line, so a value may contain spaces: "tag level Blue sky" gives the
      // key "level" and the value "Blue sky".
      std::getline(words, value);
      value = trimmed(value);
      if (value.empty()) return fail("a tag without a value");
      if (tag(key)) return fail("a tag given twice");
      header_.tags.emplace_back(key, value);
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(first[0]))) {
      if (!inHeader) return fail("unknown event");
      // A header line from a newer writer: what this game does not know it does not need.
      log("Input: skipping the header line \"%s\" of the recording \"%s\" (line %d): unknown keyword",
          excerpt(first).c_str(), path.c_str(), lineNumber);
      continue;
    }
    uint64_t frame = 0;
    std::string kindName;
    InputEvent e{};
    // The first word was already taken as text, so the line is read again from its start, this
    // time with the frame as a number. The digit test is needed because reading "-5" into an
    // unsigned number would wrap to a huge value instead of failing.
    std::istringstream again(line);
    if (!std::isdigit(static_cast<unsigned char>(first[0])) || !(again >> frame >> kindName) ||
        !kindNamed(kindName, e.kind))
      return fail("unknown event");
    // Bounds the end of a recording without an end line too, since that end is derived from the
    // last event.
    if (frame > kMostFrames) return fail("an event beyond a day of play (5184000 frames)");
    if (isTouch(e.kind) && !(again >> e.touchId >> e.pixel.x >> e.pixel.y)) return fail("bad touch");
    if (e.kind == Kind::Resized && !(again >> e.frameSize.width >> e.frameSize.height))
      return fail("bad size");
    // Events of one frame keep their order in the file.
    frames_[frame].push_back(e);
  }
  if (lineNumber == 0) return fail("empty file");
  // One past the last event, because replay stops on reaching the final frame: with the last event
  // at frame 120 the end is 121, so frame 120 is still played.
  if (!ended) finalFrame_ = frames_.empty() ? 0 : frames_.rbegin()->first + 1;  // a cut-off session
  return true;
}

std::optional<std::string> InputReplay::tag(const std::string& key) const {
  for (const auto& [k, value] : header_.tags)
    if (k == key) return value;
  return std::nullopt;
}

const std::vector<InputEvent>& InputReplay::eventsAt(uint64_t frame) const {
  // Static, so the reference returned for a frame without events stays valid after the call.
  static const std::vector<InputEvent> kNone;
  auto it = frames_.find(frame);
  return it == frames_.end() ? kNone : it->second;
}

// Polls into a separate list because the caller's may already hold events, and only those from the
// wrapped window should be recorded. They are filed under the director's current frame, the same
// number ReplayWindow later looks them up by.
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
    // The director's frame count can stand still over several steps; without this test its events
    // would be handed out again each time.
    if (frame == handed_) return;
    handed_ = frame;
    for (const InputEvent& e : session_.eventsAt(frame)) {
      // Updated before the event goes out, so whoever handles it already gets the new size from
      // frameSize.
      if (e.kind == InputEvent::Kind::Resized) frame_ = e.frameSize;
      out.push_back(e);
    }
  }

 private:
  const InputReplay& session_;
  const Director& director_;
  Size frame_;
  // Starts at a value no loaded event can have as its frame, so the events of frame 0 are not
  // taken as already handed out.
  uint64_t handed_ = UINT64_MAX;
};

}  // namespace

bool replay(Director& director, const InputReplay& session) {
  WindowBackend* previous = director.windowBackend();
  ReplayWindow window(session, director, director.view().frameSize());
  director.setBackends(director.renderBackend(), &window, director.audioBackend());
  int stalled = 0;
  // Three steps in a row without a new frame end the loop; a step that does advance sets the count
  // back to 0.
  while (director.frameCount() < session.finalFrame() && !director.hasEnded() && stalled <= 2) {
    const uint64_t frame = director.frameCount();
    // A pinned wall clock moves one frame per frame, as it does in every headless run.
    advanceWallClock(director.animationInterval());
    director.stepFrame(false);
    // A director in the background does not count frames; with no input left to bring it
    // back the replay cannot go on.
    stalled = director.frameCount() == frame ? stalled + 1 : 0;
  }
  director.setBackends(director.renderBackend(), previous, director.audioBackend());
  // A director that ended early, for example through a recorded quit, also counts as a complete
  // replay.
  const bool complete = director.frameCount() >= session.finalFrame() || director.hasEnded();
  if (!complete) {
    log("Input: the replay stopped at frame %" PRIu64 " of %" PRIu64 ": the director no longer advances",
        director.frameCount(), session.finalFrame());
  }
  return complete;
}

}  // namespace pc
