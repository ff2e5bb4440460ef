// Fuzzes the input-recording reader: the input is a recording file, loaded and read back the
// way a replay reads it, frame by frame.
#include "FuzzSupport.h"
#include "engine/platform/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  static const std::string path = (folder.path() / "session.txt").string();
  folder.write("session.txt", data, size);
  pc::InputReplay session;
  if (!session.load(path)) return 0;
  session.seed();
  session.tag("level");
  const uint64_t last = session.finalFrame();
  for (uint64_t frame = 0; frame < 64 && frame <= last; ++frame) session.eventsAt(frame);
  session.eventsAt(last);
  return 0;
}
