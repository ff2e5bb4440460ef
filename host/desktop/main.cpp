// petchain on the desktop: parse the command line and run.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "DesktopApp.h"
#include "GameStart.h"

// Turns the command line into DesktopOptions and returns runDesktop's result as the exit code.
// CLI11 writes most values straight into the options; the window size, screenshot pair and store
// mode go through locals first, as they need converting or testing after the parse. A bad window
// size ends with 1 before runDesktop is called.
int main(int argc, char** argv) {
  CLI::App app{"petchain: draw chains of matching pets to clear the board"};
  DesktopOptions options;
  std::string windowed;
  std::pair<double, std::string> shot;
  app.add_option("--data-dir", options.dataDir,
                 "Folder of the saved progress (default ~/.local/share/petchain)");
  app.add_option("--resources", options.resourcesDir, "Extra resource folder, searched first")
      ->check(CLI::ExistingDirectory);
  app.add_option("--archive", options.archive,
                 "Read every resource from a zip archive built like an APK (entries under assets/) "
                 "instead of the built-in folders")
      ->check(CLI::ExistingFile);
  app.add_option("--windowed", windowed, "Window size in pixels, as WIDTHxHEIGHT (default: fit the display)");
  app.add_option("--record", options.recordPath,
                 "Write the random seed and the input of every frame to FILE");
  app.add_option("--frame-report", options.frameReportPath,
                 "At exit write the frame-time percentiles and the worst frame to FILE (JSON); the log "
                 "has them as a line in any case");
  auto* shotOption = app.add_option("--screenshot-after", shot,
                                    "After SECONDS of game time write a PNG of the window to PATH and quit");
  shotOption->type_name("SECONDS PATH");
  std::string store = "approve";
  app.add_option("--store", store,
                 "How the simulated store answers purchases: approve, decline or ask (in the window)")
      ->check(CLI::IsMember({"approve", "decline", "ask"}));
  addGameStartOptions(app);  // --level N
  // Returns from main on --help or a bad argument. An option added after this point would be
  // rejected as unknown.
  CLI11_PARSE(app, argc, argv);
  // IsMember has let only the three mode names through, so the result needs no check.
  parseStoreMode(store, options.store);

  if (!windowed.empty()) {
    char x = 0;
    // "540x960" gives three conversions, 540, 'x' and 960; "540x" gives only two and is refused.
    if (std::sscanf(windowed.c_str(), "%d%c%d", &options.width, &x, &options.height) != 3 || x != 'x' ||
        options.width <= 0 || options.height <= 0) {
      std::fprintf(stderr, "petchain: --windowed wants WIDTHxHEIGHT, such as 540x960 (got \"%s\")\n",
                   windowed.c_str());
      return 1;
    }
  }
  // True only if the option was given; otherwise screenshotAfter keeps its default.
  if (*shotOption) options.screenshotAfter = shot;
  return runDesktop(options);
}
