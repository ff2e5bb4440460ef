// Input recording: a session recorded through the window decorator replays headless to the
// same final state.
#include <gtest/gtest.h>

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
  bool init() override {
    if (!Layer::init()) return false;
    setTouchEnabled(true, 0, true);
    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
  }
  void update(float) override { ++frames; }
  bool touchBegan(pc::Touch* t) override { return note(t, 1); }
  void touchMoved(pc::Touch* t) override { note(t, 3); }
  void touchEnded(pc::Touch* t) override { note(t, 7); }
  void keyBack() override { state = state * 31 + 11 + frames; }
  long state = 0;
  int frames = 0;

 private:
  bool note(pc::Touch* t, int phase) {
    state = state * 31 + phase + frames + static_cast<long>(t->location().x) * 7 +
            static_cast<long>(t->location().y);
    return true;
  }
};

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
  long recordedState = 0;
  int recordedFrames = 0;
  {
    pc::test::Harness h;
    Tally* tally = startScene(h);
    pc::InputFileRecorder recorder(file, 4242);
    pc::RecordingWindow recording(h.window(), recorder);
    pc::Director& d = h.director();
    d.setBackends(d.renderBackend(), &recording, d.audioBackend());
    // Input arrives between frames, as from a real window.
    const std::vector<std::pair<int, pc::InputEvent>> script = {{3, touch(Kind::TouchBegan, 100.25f, 200)},
                                                                {4, touch(Kind::TouchMoved, 130, 260.5f)},
                                                                {4, touch(Kind::TouchMoved, 160, 300)},
                                                                {9, touch(Kind::TouchEnded, 160, 300)},
                                                                {12, key(Kind::KeyBack)},
                                                                {20, touch(Kind::TouchBegan, 5, 5)},
                                                                {21, touch(Kind::TouchEnded, 6, 6)}};
    std::size_t next = 0;
    for (int frame = 0; frame < 30; ++frame) {
      while (next < script.size() && script[next].first == frame) h.window().queue(script[next++].second);
      h.stepFrames(1);
    }
    recorder.finish(d.frameCount());
    recordedState = tally->state;
    recordedFrames = tally->frames;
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
}

TEST(ReplayTest, MalformedRecordingsAreRefused) {
  pc::test::TempFolder dir("replay");
  pc::test::Harness h;
  for (const char* text : {"", "not a recording\n", "petchain-input 1\nseed 1\n3 touch-began 0 x y\n",
                           "petchain-input 1\n5 fly-away\n"}) {
    const std::string file = dir.file("bad.txt");
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
    pc::InputReplay session;
    EXPECT_FALSE(session.load(file)) << text;
  }
  pc::InputReplay missing;
  EXPECT_FALSE(missing.load(dir.file("none.txt")));
}

}  // namespace
