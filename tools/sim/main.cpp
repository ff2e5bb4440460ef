// petchain-sim: plays the game headless from a script and prints its state as JSON lines. It
// starts on the title screen as the game does, or with --level in that level's play screen.
//
//   petchain-sim --window 720x1280 menu.txt        # the title, then the map, by taps
//   petchain-sim --level 4 --seed 7 play.txt
//   echo "chain 8,0 8,1 8,2" | petchain-sim --level 1
//   petchain-sim --replay session.txt      # a session recorded with petchain --record, on its
//                                          # own level and window size
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "Boosts.h"
#include "ProgressKeys.h"
#include "Script.h"
#include "SimSession.h"
#include "data/LevelManager.h"
#include "engine/core/Excerpt.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/InputRecording.h"

namespace {

bool readAll(std::istream& in, std::string& text) {
  // Stream buffer iterators keep spaces and line ends, which formatted reads would skip and the
  // script's line numbers depend on.
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool parseSize(const std::string& text, pc::Size& size) {
  int w = 0, h = 0;
  char x = 0;
  // Needs both numbers with a lower-case x directly between them: "720x" yields only two
  // conversions, and "720 x 1280" reads the space as the separator. On failure size keeps its old
  // value.
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w <= 0 || h <= 0) return false;
  size = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

std::string sizeText(pc::Size size) {
  char text[64];
  // %g drops needless decimals, so the message shows 720x1280, the form --window accepts.
  std::snprintf(text, sizeof text, "%gx%g", size.width, size.height);
  return text;
}

// Takes the level and window size of a replay from its recording where the command line does
// not give them; a command line that gives other ones than the recording is refused, since
// the replay would silently play something else. False with `error` set when refused.
bool takeFromRecording(const pc::InputReplay& recording, const std::string& path, bool levelGiven,
                       bool windowGiven, sim::SessionOptions& options, std::string& error) {
  if (const std::optional<std::string> tag = recording.tag("level")) {
    int level = 0;
    char extra = 0;
    // The extra %c catches trailing text: "12" converts one item and passes, "12a" converts two
    // and is refused. Level 0 is valid here though --level starts at 1, because a session recorded
    // from the title screen carries 0.
    if (std::sscanf(tag->c_str(), "%d%c", &level, &extra) != 1 || level < 0 || level > 9999) {
      error = "the recording \"" + path + "\" names the level \"" + pc::excerpt(*tag) +
              "\", which is not a level number";
      return false;
    }
    // levelGiven is needed because options.level holds a default as well, and only a level the
    // user typed can contradict the recording.
    if (levelGiven && level != options.level) {
      error = "--level " + std::to_string(options.level) + " differs from the level of the recording \"" +
              path + "\" (" + std::to_string(level) + "); leave --level out to replay it";
      return false;
    }
    // Already stored when the window check below refuses, so after a false return the options may
    // be half changed and must not be used; main() exits then.
    options.level = level;
  } else if (!levelGiven) {
    error = "the recording \"" + path + "\" does not say its level; give it with --level";
    return false;
  }
  // A recording without a frame size leaves the one from --window or its default in place.
  if (const std::optional<pc::Size> frame = recording.frameSize()) {
    if (windowGiven && *frame != options.frameSize) {
      error = "--window " + sizeText(options.frameSize) + " differs from the window of the recording \"" +
              path + "\" (" + sizeText(*frame) + "); leave --window out to replay it";
      return false;
    }
    options.frameSize = *frame;
  }
  return true;
}

void run(sim::Session& session, const sim::Command& command) {
  using Kind = sim::Command::Kind;
  switch (command.kind) {
    case Kind::Chain:
      // A wait that runs out is only reported: the script goes on and the exit code stays the
      // same. The message goes to standard error, so standard output holds just JSON lines.
      if (!session.chain(command.cells))
        std::fprintf(stderr, "petchain-sim: line %d: input did not return within 60 s\n", command.line);
      break;
    case Kind::Drag:
      session.drag(command.points);
      break;
    case Kind::Wait:
      session.stepSeconds(command.seconds);
      break;
    case Kind::Tap:
      // Relies on the parser giving a tap at least one point; front() of an empty list is
      // undefined.
      session.tap(command.points.front());
      break;
    case Kind::Back:
      session.back();
      break;
    case Kind::Set:
      // Writes the progress directly and steps no frame.
      sim::setProgress(command.key, command.value);
      break;
    case Kind::Dump:
      std::puts(sim::toLine(session.dump()).c_str());
      break;
    case Kind::Clock:
      session.advanceClock(command.seconds);
      break;
  }
}

}  // namespace

// Checks the arguments, script and recording before it builds a session, so bad input costs no
// engine start. Exit code 2 stands for arguments or a script that cannot be used, 1 for a
// recording, setup, level file or replay that failed.
int main(int argc, char** argv) {
  CLI::App app{"petchain-sim: play the game headless from a script and print its state"};
  sim::SessionOptions options;
  // Replaces the struct's default of 1, so that leaving out --level means the title screen. The
  // range check applies to typed values only, so 0 cannot be typed.
  options.level = 0;
  std::string boosts, scriptPath, recordPath, replayPath, window = "720x1280";
  auto* levelOption = app.add_option("--level", options.level,
                                     "Start in this level's play screen instead of the title screen (with "
                                     "--replay it must match the recording's)")
                          ->check(CLI::Range(1, 9999));
  // One folder per use of the option; otherwise a script path written after it could be taken as
  // another folder.
  app.add_option("--resources", options.resourceFolders, "Resource folder searched first (repeatable)")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "Seed of the random sequence (default 1)");
  app.add_option("--data-dir", options.dataFolder,
                 "Keep the progress in this folder between runs (default: fresh progress, in memory)");
  // The int64_t in the upper limit matters: shifting a plain 32-bit int by 40 is undefined.
  app.add_option("--clock", options.clockStart,
                 "Wall clock at the start, in seconds since 1970 (default 1700000000); it then moves "
                 "with game time and with the script's clock lines")
      ->check(CLI::Range(int64_t{0}, int64_t{1} << 40));
  app.add_option("--boosts", boosts, "Boosts taken into the level: any of life,super,color");
  auto* windowOption = app.add_option(
      "--window", window,
      "Window size in pixels, WIDTHxHEIGHT (default 720x1280, or the recording's with --replay: "
      "then it must match)");
  app.add_option("--record", recordPath, "Write the seed and the input of every frame to FILE");
  app.add_option("--replay", replayPath,
                 "Replay a recorded session on its own level and window size (its seed replaces --seed; a "
                 "different --level or --window is refused with exit code 2)")
      ->check(CLI::ExistingFile);
  app.add_flag("--log", options.echoLog, "Echo the engine log to standard error");
  app.add_option("script", scriptPath, "Script file (default: standard input; none with --replay)");
  // This macro returns from main() itself, for --help as well as for an argument that does not
  // parse.
  CLI11_PARSE(app, argc, argv);

  std::string bad;
  if (!sim::parseBoosts(boosts, options.boosts, bad)) {
    std::fprintf(stderr, "petchain-sim: unknown boost \"%s\" (expected life, super or color)\n", bad.c_str());
    return 2;
  }
  if (!parseSize(window, options.frameSize)) {
    std::fprintf(stderr, "petchain-sim: --window wants WIDTHxHEIGHT, such as 720x1280 (got \"%s\")\n",
                 window.c_str());
    return 2;
  }

  std::string text;
  const std::string scriptName = scriptPath.empty() || scriptPath == "-" ? "<stdin>" : scriptPath;
  if (!scriptPath.empty() && scriptPath != "-") {
    std::ifstream in(scriptPath);
    if (!in || !readAll(in, text)) {
      std::fprintf(stderr, "petchain-sim: cannot read the script \"%s\"\n", scriptPath.c_str());
      return 2;
    }
  } else if (replayPath.empty() || scriptPath == "-") {
    // With --replay, standard input is read only when the script is given as "-", so a plain
    // replay does not sit waiting at a terminal.
    readAll(std::cin, text);
  }
  std::vector<sim::Command> commands;
  sim::ScriptError error;
  // The whole script is parsed before the game starts, so a mistake on the last line is reported
  // before any command has run.
  if (!sim::parseScript(text, commands, error)) {
    std::fprintf(stderr, "petchain-sim: %s:%d: %s\n", scriptName.c_str(), error.line, error.message.c_str());
    return 2;
  }

  pc::InputReplay recording;
  if (!replayPath.empty()) {
    if (!recording.load(replayPath)) {
      std::fprintf(stderr, "petchain-sim: cannot replay \"%s\": not a readable petchain recording (%s)\n",
                   replayPath.c_str(), recording.error().c_str());
      return 1;
    }
    std::string refused;
    // count() tells a typed option from its default. This has to run before the header below is
    // made, which stores the level and size finally chosen.
    if (!takeFromRecording(recording, replayPath, levelOption->count() > 0, windowOption->count() > 0,
                           options, refused)) {
      std::fprintf(stderr, "petchain-sim: %s\n", refused.c_str());
      return 2;
    }
  }
  // Declared before session and so destroyed after it: ~Session() still calls finish() on this
  // recorder through the plain pointer in the options.
  std::unique_ptr<pc::InputFileRecorder> recorder;
  if (!recordPath.empty()) {
    const pc::RecordingHeader header{options.frameSize, {{"level", std::to_string(options.level)}}};
    // When a replay is recorded again, the new file must carry the recording's seed, as
    // Session::replay() uses that one and not options.seed.
    recorder = std::make_unique<pc::InputFileRecorder>(
        recordPath, replayPath.empty() ? options.seed : recording.seed(), header);
    if (!recorder->isOpen()) {
      std::fprintf(stderr, "petchain-sim: cannot write the recording \"%s\"\n", recordPath.c_str());
      return 1;
    }
    options.recorder = recorder.get();
  }

  int result = 0;
  std::unique_ptr<sim::Session> session;
  try {
    session = std::make_unique<sim::Session>(options);
  } catch (const sim::SetupError& e) {
    std::fprintf(stderr, "petchain-sim: %s\n", e.what());
    return 1;
  }
  // As the desktop game does: a level that has no file is named and not played.
  if (options.level >= 1) {
    // The lookup goes through the search folders that the session's constructor set, so it cannot
    // move above it.
    const std::string file = LevelManager::levelFileName(options.level);
    if (!pc::FileUtils::shared().exists(file)) {
      std::fprintf(stderr, "petchain-sim: there is no level %d (no %s)\n", options.level, file.c_str());
      return 1;
    }
  }
  // "set" lines before anything else store their values before the game starts.
  std::size_t next = 0;
  // Stops at the first command of another kind. A later "set" line runs in its place in the second
  // loop, which goes on from the same index.
  for (; next < commands.size() && commands[next].kind == sim::Command::Kind::Set; ++next)
    run(*session, commands[next]);
  if (replayPath.empty()) {
    session->start();
  } else if (!session->replay(recording)) {
    // A replay that stops early changes only the exit code; the remaining commands and the final
    // dump still run, showing the state it reached.
    std::fprintf(stderr, "petchain-sim: the replay of \"%s\" stopped early\n", replayPath.c_str());
    result = 1;
  }
  for (; next < commands.size(); ++next) run(*session, commands[next]);
  // One dump is printed at the end even for an empty script. Its sounds and host calls are those
  // since the script's last dump line.
  std::puts(sim::toLine(session->dump()).c_str());
  return result;
}
