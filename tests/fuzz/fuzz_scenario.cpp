// Fuzzes the scenario runner's script reader: the input is a whole script. A script that reads
// gives commands in line order whose numbers are usable as they stand (cells whole, waits a
// frame count that fits); a refused one names a line of the input.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<sim::Command> commands;
  sim::ScriptError error;
  if (!sim::parseScript(text, commands, error)) {
    const long lines = std::count(text.begin(), text.end(), '\n') + 1;
    if (error.line < 1 || error.line > lines || error.message.empty() || !commands.empty()) std::abort();
    return 0;
  }
  int previous = 0;
  for (const sim::Command& command : commands) {
    if (command.line <= previous) std::abort();
    previous = command.line;
    using Kind = sim::Command::Kind;
    if (command.kind == Kind::Wait &&
        !(command.seconds >= 0 && std::round(command.seconds * sim::kFramesPerSecond) <= INT_MAX))
      std::abort();
    if (command.kind == Kind::Chain && command.cells.empty()) std::abort();
    if ((command.kind == Kind::Drag || command.kind == Kind::Tap) && command.points.empty()) std::abort();
    for (const pc::Vec2& p : command.points)
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
  }
  return 0;
}
