// Recording and replaying input, so a desktop session can be reproduced exactly headless.
//
// The director advances in fixed frames and polls its window once per frame, so a run is fully
// given by its random seed and the events each poll returned. RecordingWindow sits between the
// director and the real window and hands every poll's events, with the frame number
// (Director::frameCount() at the poll), to a recorder; replay() puts a window in front of the
// director that returns the same events at the same frame numbers, and steps the same frames.
// The recording also says what the session started from (the window's frame size, and facts
// the game adds as tags, such as its level), so a replay needs nothing repeated by hand.
//
//   pc::RecordingHeader header{window->frameSize(), {{"level", "4"}}};
//   pc::InputFileRecorder rec("session.txt", seed, header);   // desktop: --record session.txt
//   pc::RecordingWindow recording(*window, rec);
//   director.setBackends(&renderer, &recording, &audio);
//   ...
//   pc::InputReplay session;                                    // later, headless
//   if (session.load("session.txt")) {
//     // open the level session.tag("level") on a window of session.frameSize() ...
//     srand48(session.seed());
//     pc::replay(director, session);
//   }
//
// File format, one record per line:
//   petchain-input 2             version (version-1 files, which have no header lines, still load)
//   seed <n>
//   frame <width> <height>       optional: the window's frame size in pixels when recording began
//   tag <key> <value>            optional, any number: a fact the game adds; key is one word, the
//                                value is the rest of the line
//   <frame> <kind> [touchId x y | width height]   one per event, frames ascending
//   end <frame>                  last; missing when the session was cut off
// Header lines come before the first event. A header line with a keyword this reader does not
// know (from a newer writer) is skipped with a logged note; a malformed known line fails the load.
// A resize during the session is an event ("resized"); the "frame" line is only the start size.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Backends.h"

namespace pc {

class Director;

class InputRecorder {
 public:
  virtual ~InputRecorder() = default;
  // Events handed to the director while its frame count was `frame` (empty lists are skipped).
  virtual void record(uint64_t frame, const std::vector<InputEvent>& events) = 0;
  // The session ended after `finalFrame` frames.
  virtual void finish(uint64_t finalFrame) = 0;
};

// What a session started from, written at the top of its recording.
struct RecordingHeader {
  std::optional<Size> frameSize;                          // window pixels when recording began
  std::vector<std::pair<std::string, std::string>> tags;  // key (one word), value (one line)
};

// Writes a session to a text file, flushed after every frame with input.
class InputFileRecorder : public InputRecorder {
 public:
  // A tag whose key is not one word or whose value is empty or spans lines is left out (logged).
  InputFileRecorder(const std::string& path, int64_t seed, const RecordingHeader& header = {});
  ~InputFileRecorder() override;
  InputFileRecorder(const InputFileRecorder&) = delete;
  InputFileRecorder& operator=(const InputFileRecorder&) = delete;
  bool isOpen() const { return file_ != nullptr; }
  void record(uint64_t frame, const std::vector<InputEvent>& events) override;
  void finish(uint64_t finalFrame) override;

 private:
  std::FILE* file_ = nullptr;
  bool finished_ = false;
};

// A recorded session read back.
class InputReplay {
 public:
  // False (with a logged reason, also kept in error()) when the file is missing or malformed.
  bool load(const std::string& path);
  const std::string& error() const { return error_; }
  int64_t seed() const { return seed_; }
  // The window's frame size when recording began (none in version-1 recordings).
  std::optional<Size> frameSize() const { return header_.frameSize; }
  // The value of the tag `key`, if the recording has it.
  std::optional<std::string> tag(const std::string& key) const;
  const RecordingHeader& header() const { return header_; }
  uint64_t finalFrame() const { return finalFrame_; }
  // The events handed over at `frame`, in their order (empty when none).
  const std::vector<InputEvent>& eventsAt(uint64_t frame) const;

 private:
  int64_t seed_ = 0;
  RecordingHeader header_;
  uint64_t finalFrame_ = 0;
  std::map<uint64_t, std::vector<InputEvent>> frames_;
  std::string error_;
};

// A window backend that forwards to another and records what every poll returned.
class RecordingWindow : public WindowBackend {
 public:
  RecordingWindow(WindowBackend& window, InputRecorder& recorder) : window_(window), recorder_(recorder) {}
  Size frameSize() const override { return window_.frameSize(); }
  void pollEvents(std::vector<InputEvent>& out) override;
  double secondsNow() const override { return window_.secondsNow(); }

 private:
  WindowBackend& window_;
  InputRecorder& recorder_;
  std::vector<InputEvent> polled_;
};

// Replays a whole session on `director` from its current frame: the director's window is
// replaced, for the replay, by one that returns each frame's recorded events; frames are
// stepped (without drawing) until the recorded final frame. False when the director stopped
// counting frames before the end (it was sent to the background and never brought back).
bool replay(Director& director, const InputReplay& session);

}  // namespace pc
