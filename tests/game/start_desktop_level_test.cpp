// The desktop game's --level: a level without a level file is refused at once, with a message
// and a non-zero exit, instead of opening an empty board that never ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.h"

namespace {

struct GameRun {
  int exitCode = -1;
  std::string errors;
};

// Runs the desktop game without a display (so a level that does exist stops at the window, and
// would quit after its first frames if a window opened all the same).
GameRun runDesktop(const std::string& args, const pc::test::TempFolder& folder) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                              std::string(PETCHAIN_DESKTOP_EXE) + " --data-dir " + folder.path() +
                              " --screenshot-after 0.1 " + folder.file("shot.png") + " " + args + " 2>" +
                              folder.file("err") + " >/dev/null";
  const int status = std::system(command.c_str());
  GameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(folder.file("err"));
  std::stringstream text;
  text << in.rdbuf();
  run.errors = text.str();
  return run;
}

TEST(DesktopLevelOption, ALevelWithoutAFileIsRefused) {
  pc::test::TempFolder folder("desktop-level");
  const GameRun missing = runDesktop("--level 9999", folder);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.errors.find("petchain: there is no level 9999 (no JSON/level_9999.json)"),
            std::string::npos)
      << missing.errors;

  const GameRun present = runDesktop("--level 1", folder);
  EXPECT_NE(present.exitCode, 1) << present.errors;
  EXPECT_EQ(present.errors.find("there is no level"), std::string::npos) << present.errors;
}

}  // namespace
