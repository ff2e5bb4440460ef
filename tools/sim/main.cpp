// petchain-sim: plays a level headless from a script and prints its state as JSON lines.
//
//   petchain-sim --level 4 --seed 7 play.txt
//   echo "chain 8,0 8,1 8,2" | petchain-sim --level 1
//   petchain-sim --level 4 --replay session.txt      # a session recorded with petchain --record
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Script.h"
#include "SimSession.h"
#include "engine/platform/InputRecording.h"

namespace {

bool readAll(std::istream& in, std::string& text) {
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool parseBoosts(const std::string& list, SkillData& boosts, std::string& bad) {
  std::istringstream words(list);
  for (std::string name; std::getline(words, name, ',');) {
    if (name == "life") {
      boosts.skillLife = 1;
    } else if (name == "super") {
      boosts.skillSuper = 1;
    } else if (name == "color") {
      boosts.skillColor = 1;
    } else if (!name.empty()) {
      bad = name;
      return false;
    }
  }
  return true;
}

bool parseSize(const std::string& text, pc::Size& size) {
  int w = 0, h = 0;
  char x = 0;
  if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w <= 0 || h <= 0) return false;
  size = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

void run(sim::Session& session, const sim::Command& command) {
  using Kind = sim::Command::Kind;
  switch (command.kind) {
    case Kind::Chain:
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
      session.tap(command.points.front());
      break;
    case Kind::Back:
      session.back();
      break;
    case Kind::Dump:
      std::puts(sim::toLine(session.dump()).c_str());
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"petchain-sim: play a level headless from a script and print its state"};
  sim::SessionOptions options;
  std::string boosts, scriptPath, recordPath, replayPath, window = "720x1280";
  app.add_option("--level", options.level, "Level to play")->required()->check(CLI::Range(1, 9999));
  app.add_option("--resources", options.resourceFolders, "Resource folder searched first (repeatable)")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "Seed of the random sequence (default 1)");
  app.add_option("--boosts", boosts, "Boosts taken into the level: any of life,super,color");
  app.add_option("--window", window, "Window size in pixels, WIDTHxHEIGHT (default 720x1280)");
  app.add_option("--record", recordPath, "Write the seed and the input of every frame to FILE");
  app.add_option("--replay", replayPath, "Replay a recorded session (its seed replaces --seed)")
      ->check(CLI::ExistingFile);
  app.add_flag("--log", options.echoLog, "Echo the engine log to standard error");
  app.add_option("script", scriptPath, "Script file (default: standard input; none with --replay)");
  CLI11_PARSE(app, argc, argv);

  std::string bad;
  if (!parseBoosts(boosts, options.boosts, bad)) {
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
    readAll(std::cin, text);
  }
  std::vector<sim::Command> commands;
  sim::ScriptError error;
  if (!sim::parseScript(text, commands, error)) {
    std::fprintf(stderr, "petchain-sim: %s:%d: %s\n", scriptName.c_str(), error.line, error.message.c_str());
    return 2;
  }

  pc::InputReplay recording;
  if (!replayPath.empty() && !recording.load(replayPath)) {
    std::fprintf(stderr, "petchain-sim: cannot replay \"%s\": not a readable petchain recording\n",
                 replayPath.c_str());
    return 1;
  }
  std::unique_ptr<pc::InputFileRecorder> recorder;
  if (!recordPath.empty()) {
    recorder = std::make_unique<pc::InputFileRecorder>(recordPath,
                                                       replayPath.empty() ? options.seed : recording.seed());
    if (!recorder->isOpen()) {
      std::fprintf(stderr, "petchain-sim: cannot write the recording \"%s\"\n", recordPath.c_str());
      return 1;
    }
    options.recorder = recorder.get();
  }

  int result = 0;
  {
    sim::Session session(options);
    if (replayPath.empty()) {
      session.start();
    } else if (!session.replay(recording)) {
      std::fprintf(stderr, "petchain-sim: the replay of \"%s\" stopped early\n", replayPath.c_str());
      result = 1;
    }
    for (const sim::Command& command : commands) run(session, command);
    std::puts(sim::toLine(session.dump()).c_str());
  }
  return result;
}
