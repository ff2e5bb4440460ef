// petchain-editor: the level editor, served locally and used in a browser.
//
//   petchain-editor --resources Resources            # http://127.0.0.1:8765/ edits Resources/JSON
//   petchain-editor --resources my-levels --port 0   # any free port (printed)
//
// Two more commands are what the server runs in child processes (one engine per process), and
// are handy by hand:
//
//   petchain-editor preview --level 6 --out 6.png [--resources DIR]...   # the board as drawn
//   petchain-editor rate --level 6 --plays 200 --persona greedy [--seed S] [--jobs J] [--resources DIR]...
#include <signal.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "EditorServer.h"
#include "Preview.h"
#include "Rating.h"

namespace {

// A signal handler gets only the signal number, so it reaches the server through this pointer, set
// before the handlers are installed and cleared once run returns.
editor::EditorServer* running = nullptr;

void stopOnSignal(int) {
  if (running) running->stop();
}

// The link /proc/self/exe gives the running binary's full path whatever the working directory;
// argv[0] serves only where the link cannot be read, for example off Linux.
std::string thisProgram(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

std::string jsonLine(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  // An empty indentation makes the writer put the whole value on one line, so a result can be read
  // as a single line of output.
  builder["indentation"] = "";
  return Json::writeString(builder, value);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The petchain level editor: a local web page to paint, check, rate and play levels."};
  editor::ServerOptions server;
  server.resourceFolder = PETCHAIN_AUTHORED_DIR;
  // The subcommands have a --resources of their own; this one fills only the server's options.
  app.add_option("--resources", server.resourceFolder,
                 "the resource folder whose JSON/level_NNNN.json it edits")
      ->check(CLI::ExistingDirectory);
  app.add_option("--port", server.port, "port on 127.0.0.1 (0: any free one)")->check(CLI::Range(0, 65535));
  app.add_option("--jobs", server.jobs, "worker processes of a rating")->check(CLI::Range(1, 64));

  CLI::App* preview = app.add_subcommand("preview", "draw a level as the game does, as a PNG");
  editor::PreviewRequest previewRequest;
  preview->add_option("--level", previewRequest.level, "level number")
      ->required()
      ->check(CLI::Range(1, 9999));
  preview->add_option("--out", previewRequest.png, "the PNG to write")->required();
  preview->add_option("--resources", previewRequest.resourceFolders, "searched first (repeatable)");
  preview->add_option("--seed", previewRequest.seed, "the game's random seed");
  preview->add_flag("--as-set-up", previewRequest.asSetUp, "draw the board as set up, before anything moves");

  CLI::App* rate = app.add_subcommand("rate", "let the bot play a level and sum up how hard it is");
  editor::RatingRequest ratingRequest;
  std::string persona = "greedy";
  rate->add_option("--level", ratingRequest.level, "level number")->required()->check(CLI::Range(1, 9999));
  rate->add_option("--plays", ratingRequest.plays, "plays")->check(CLI::Range(1, 100000));
  rate->add_option("--persona", persona, "random, greedy or careful")
      ->check(CLI::IsMember({"random", "greedy", "careful"}));
  rate->add_option("--seed", ratingRequest.seed, "seed of the first play (play i uses seed + i)");
  rate->add_option("--jobs", ratingRequest.jobs, "worker processes")->check(CLI::Range(1, 64));
  rate->add_option("--resources", ratingRequest.resourceFolders, "searched first (repeatable)");
  // Returns from main at once on help or bad arguments, so the code below sees only values that
  // passed the checks above.
  CLI11_PARSE(app, argc, argv);

  if (preview->parsed()) {
    const Json::Value result = editor::renderPreview(previewRequest);
    std::puts(jsonLine(result).c_str());
    // The error is printed as JSON too, so a caller gets the reason from stdout and the failure
    // from the exit code.
    return result.isMember("error") ? 1 : 0;
  }
  if (rate->parsed()) {
    // The dereference relies on the IsMember check, which lets through only three names; a name
    // added there must also be known to personaNamed.
    ratingRequest.persona = *bot::personaNamed(persona);
    const Json::Value result = editor::rateLevel(ratingRequest, [](int done, int total) {
      std::printf("progress %d %d\n", done, total);
      // Stdout to a pipe is normally fully buffered, so without the flush progress lines would
      // arrive in late batches.
      std::fflush(stdout);
    });
    std::printf("result %s\n", jsonLine(result).c_str());
    return 0;
  }

  server.self = thisProgram(argv[0]);
  editor::EditorServer editorServer(server);
  running = &editorServer;
  signal(SIGINT, stopOnSignal);
  signal(SIGTERM, stopOnSignal);
  // A write to a closed connection or pipe then fails with EPIPE instead of ending the process.
  signal(SIGPIPE, SIG_IGN);
  const bool served = editorServer.run();
  // Cleared while editorServer still exists, so a later signal finds null rather than a destroyed
  // object.
  running = nullptr;
  return served ? 0 : 1;
}
