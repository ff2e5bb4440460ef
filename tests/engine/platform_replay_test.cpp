// Input recording: a session recorded through the window decorator (touches, keys and a resize
// of the window) replays headless to the same final state.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Harness.h"
#include "TempFolder.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputRecording.h"
#include "headless/HeadlessWindow.h"

namespace {

using Kind = pc::InputEvent::Kind;

// A layer whose state depends on the order, timing and place of its input.
class Tally : public pc::Layer {
 public:
  static Tally* create() { return pc::makeAutoreleased<Tally>(); }
  // Turns on everything the tally depends on. Without scheduleUpdate, `frames` would stay 0 and
  // the state would no longer show when an input arrived.
  bool init() override {
    if (!Layer::init()) return false;
    setTouchEnabled(true, 0, true);
    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
  }
  // Counts updates and ignores the elapsed time, so the result does not depend on how fast the
  // machine runs.
  void update(float) override { ++frames; }
  bool touchBegan(pc::Touch* t) override { return note(t, 1); }
  void touchMoved(pc::Touch* t) override { note(t, 3); }
  void touchEnded(pc::Touch* t) override { note(t, 7); }
  void keyBack() override { state = state * 31 + 11 + frames; }
  long state = 0;
  int frames = 0;

 private:
  // Folds one touch into the state. Multiplying by 31 first makes order matter, `frames` adds the
  // timing, and the weight 7 on x tells swapped coordinates apart. From state 0 with frames 3, a
  // touch beginning at location (100.25, 200) gives 1 + 3 + 700 + 200 = 904; the fraction is cut
  // off.
  bool note(pc::Touch* t, int phase) {
    state = state * 31 + phase + frames + static_cast<long>(t->location().x) * 7 +
            static_cast<long>(t->location().y);
    return true;
  }
};

// The braces value-initialise the event, so fields a helper does not set hold no leftover memory.
pc::InputEvent touch(Kind kind, float x, float y) {
  pc::InputEvent e{};
  e.kind = kind;
  e.pixel = {x, y};
  return e;
}

pc::InputEvent key(Kind kind) {
  pc::InputEvent e{};
  e.kind = kind;
  return e;
}

pc::InputEvent resized(float width, float height) {
  pc::InputEvent e{};
  e.kind = Kind::Resized;
  e.frameSize = {width, height};
  return e;
}

// Recording and replay both start through here, because equal final states mean something only if
// both runs begin with the same scene. The pointer is used only while the harness lives.
Tally* startScene(pc::test::Harness& h) {
  pc::Scene* scene = pc::Scene::create();
  Tally* tally = Tally::create();
  scene->addChild(tally);
  h.runScene(scene);
  return tally;
}

TEST(ReplayTest, ARecordedSessionReplaysToTheSameState) {
  pc::test::TempFolder dir("replay");
  const std::string file = dir.file("session.txt");
  // Kept outside the block because the recorded tally is out of reach once its harness is gone.
  long recordedState = 0;
  int recordedFrames = 0;
  {
    pc::test::Harness h;
    Tally* tally = startScene(h);
    pc::InputFileRecorder recorder(file, 4242);
    pc::RecordingWindow recording(h.window(), recorder);
    pc::Director& d = h.director();
    // Only the window is swapped; the render and audio backends stay. Events queued on the real
    // window then pass through the decorator, which hands them to the recorder.
    d.setBackends(d.renderBackend(), &recording, d.audioBackend());
    // Input arrives between frames, as from a real window.
    const std::vector<std::pair<int, pc::InputEvent>> script = {{3, touch(Kind::TouchBegan, 100.25f, 200)},
                                                                {4, touch(Kind::TouchMoved, 130, 260.5f)},
                                                                {4, touch(Kind::TouchMoved, 160, 300)},
                                                                {9, touch(Kind::TouchEnded, 160, 300)},
                                                                {12, key(Kind::KeyBack)},
                                                                {15, resized(360, 800)},
                                                                {20, touch(Kind::TouchBegan, 5, 5)},
                                                                {21, touch(Kind::TouchEnded, 6, 6)}};
    // The script must be sorted by frame: the inner loop stops at the first entry for another
    // frame, so one entry out of order would hold back all that follow. Two entries share frame 4,
    // which tests that order within a frame is kept.
    std::size_t next = 0;
    for (int frame = 0; frame < 30; ++frame) {
      while (next < script.size() && script[next].first == frame) h.window().queue(script[next++].second);
      h.stepFrames(1);
    }
    // Records where the session ended. Without it the replay would stop just after the last touch,
    // and the idle frames after it would be missing from `frames`.
    recorder.finish(d.frameCount());
    recordedState = tally->state;
    recordedFrames = tally->frames;
    // Guards against a hollow pass in which no input arrived and both states are 0.
    ASSERT_NE(recordedState, 0);
  }

  pc::InputReplay session;
  ASSERT_TRUE(session.load(file));
  EXPECT_EQ(session.seed(), 4242);
  pc::test::Harness h;
  Tally* tally = startScene(h);
  ASSERT_TRUE(pc::replay(h.director(), session));
  EXPECT_EQ(tally->state, recordedState);
  EXPECT_EQ(tally->frames, recordedFrames);
  EXPECT_EQ(h.director().view().frameSize(), pc::Size(360, 800)) << "the window was resized on the way";
}

// Each call overwrites the same file, so a recording must be loaded before the next one is
// written.
std::string writeText(const pc::test::TempFolder& dir, const char* text) {
  const std::string file = dir.file("recording.txt");
  FILE* f = std::fopen(file.c_str(), "w");
  std::fputs(text, f);
  std::fclose(f);
  return file;
}

TEST(ReplayTest, TheHeaderReadsBackAsWritten) {
  pc::test::TempFolder dir("replay");
  const std::string file = dir.file("session.txt");
  {
    pc::RecordingHeader header;
    header.frameSize = pc::Size{540, 960.5f};
    // A tag line is a key, a space and the rest of the line, so a value may hold spaces but a key
    // may not. An empty value would leave "tag empty", a form the loader refuses.
    header.tags = {{"level", "12"}, {"note", "two words"}, {"bad key", "left out"}, {"empty", ""}};
    // Cut to 32 bits, this seed would read back as -77.
    pc::InputFileRecorder recorder(file, -(int64_t{1} << 40) - 77, header);  // wider than 32 bits
    recorder.record(3, {key(Kind::KeyBack)});
    // Later than the last event, so the 5 read back must come from the end line; derived from the
    // event it would be 4.
    recorder.finish(5);
  }
  pc::InputReplay session;
  ASSERT_TRUE(session.load(file));
  EXPECT_EQ(session.seed(), -(int64_t{1} << 40) - 77);
  EXPECT_EQ(session.frameSize(), pc::Size(540, 960.5f));
  EXPECT_EQ(session.tag("level"), "12");
  EXPECT_EQ(session.tag("note"), "two words");
  EXPECT_EQ(session.header().tags.size(), 2u);  // the unwritable tags were left out
  EXPECT_EQ(session.tag("lvl"), std::nullopt);
  EXPECT_EQ(session.eventsAt(3).size(), 1u);
  EXPECT_EQ(session.finalFrame(), 5u);
}

TEST(ReplayTest, OlderAndNewerRecordingsLoad) {
  // An empty optional means that the recording does not state the value, as opposed to stating a
  // zero or blank one.
  struct Case {
    const char* text;
    std::optional<pc::Size> frame;
    std::optional<std::string> level;
  };
  // The cases share the seed, events and end, so one set of checks serves them all. The last also
  // ends its tag line in "\r\n", and the level must still read "3" without the carriage return.
  const Case cases[] = {
      // version 1: no header lines
      {"petchain-input 1\nseed 9\n2 touch-began 0 10 20\n4 key-back\nend 6\n", std::nullopt, std::nullopt},
      {"petchain-input 2\nseed 9\nframe 540 960\ntag level 3\n2 touch-began 0 10 20\n4 key-back\nend 6\n",
       pc::Size{540, 960}, "3"},
      // a header keyword from a newer writer is skipped
      {"petchain-input 2\nseed 9\ndisplay-scale 2\ntag level 3\r\n2 touch-began 0 10 20\n4 key-back\nend 6\n",
       std::nullopt, "3"},
  };
  pc::test::TempFolder dir("replay");
  for (const Case& c : cases) {
    pc::InputReplay session;
    ASSERT_TRUE(session.load(writeText(dir, c.text))) << c.text;
    EXPECT_EQ(session.seed(), 9) << c.text;
    EXPECT_EQ(session.frameSize(), c.frame) << c.text;
    EXPECT_EQ(session.tag("level"), c.level) << c.text;
    ASSERT_EQ(session.eventsAt(2).size(), 1u) << c.text;
    EXPECT_EQ(session.eventsAt(2)[0].pixel, pc::Vec2(10, 20)) << c.text;
    EXPECT_EQ(session.eventsAt(4).size(), 1u) << c.text;
    EXPECT_EQ(session.finalFrame(), 6u) << c.text;
  }
}

// A recording cut off before its "end" line (the game was killed) still replays up to and
// including the frame of its last event.
TEST(ReplayTest, ACutOffRecordingReplaysItsLastFrame) {
  pc::test::TempFolder dir("replay");
  pc::InputReplay session;
  ASSERT_TRUE(session.load(writeText(dir, "petchain-input 2\nseed 9\n2 key-back\n6 key-back\n")));
  // One past the last event's frame, 6 + 1, so that frame 6 itself is run.
  EXPECT_EQ(session.finalFrame(), 7u);
  pc::test::Harness h;
  Tally* tally = startScene(h);
  ASSERT_TRUE(pc::replay(h.director(), session));
  // Each Back press folds the updates counted before it (1 and 5) into the state; with the last
  // frame lost the state would be 12.
  EXPECT_EQ(tally->state, (11 + 1) * 31 + (11 + 5));
}

// An unknown keyword is skipped among the header lines but refused after the first event, and so
// are frame and tag lines that come that late. Repeated frame or tag lines are refused rather than
// the last one winning. For the length limit, a day at 60 frames a second is 86400 * 60 = 5184000
// frames, and the end line tried here is one more.
TEST(ReplayTest, MalformedRecordingsAreRefused) {
  pc::test::TempFolder dir("replay");
  for (const char* text :
       {"", "not a recording\n", "petchain-input 1\nseed 1\n3 touch-began 0 x y\n",
        "petchain-input 1\n5 fly-away\n", "petchain-input 3\nseed 1\n", "petchain-input 2\nframe 540\n",
        "petchain-input 2\nframe 0 960\n", "petchain-input 2\nframe 540 960\nframe 540 960\n",
        "petchain-input 2\n1 key-back\nframe 540 960\n", "petchain-input 2\ntag level\n",
        "petchain-input 2\ntag\n", "petchain-input 2\ntag a 1\ntag a 2\n",
        "petchain-input 2\n1 key-back\ntag level 2\n", "petchain-input 2\n1 key-back\nlater-keyword\n",
        "petchain-input 2\n-1 key-back\n",
        // a day of play is the most a replay runs: an end billions of frames away would take hours
        "petchain-input 2\n1 key-back\nend 5184001\n", "petchain-input 2\n9000000000 key-back\n"}) {
    pc::InputReplay session;
    EXPECT_FALSE(session.load(writeText(dir, text))) << text;
    // Some texts hold a valid frame line before the bad one, so this checks that a failed load
    // keeps nothing of the header it had read.
    EXPECT_EQ(session.frameSize(), std::nullopt) << text;
  }
  pc::InputReplay missing;
  EXPECT_FALSE(missing.load(dir.file("none.txt")));
}

}  // namespace
