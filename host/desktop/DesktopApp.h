// The desktop host: sets up files, the settings store, the window, drawing, sound and host
// calls, starts the game and runs the frame loop.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "DesktopHost.h"

struct DesktopOptions {
  std::string dataDir;        // "" = $XDG_DATA_HOME/petchain (or ~/.local/share/petchain)
  std::string resourcesDir;   // searched before the built-in resource folders
  std::string archive;        // --archive: a zip of the resources (entries under "assets/") instead of them
  int width = 0, height = 0;  // --windowed; 0 = fit the display
  std::string recordPath;     // --record
  std::string frameReportPath;  // --frame-report: the frame-time figures as JSON, written at exit
  std::optional<std::pair<double, std::string>> screenshotAfter;  // seconds of game time, PNG path
  StoreMode store = StoreMode::Approve;  // --store: how the simulated store answers purchases
};

// Runs the game; returns the process exit code (2 when no window can be opened).
int runDesktop(const DesktopOptions& options);
