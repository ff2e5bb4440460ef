// The desktop game's --level: a level without a level file is refused at once, with a message
// and a non-zero exit, instead of opening an empty board that never ends. With --archive, the
// levels come from the archive alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zip.h>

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

TEST(DesktopArchiveOption, LevelsComeFromTheArchiveAlone) {
  pc::test::TempFolder folder("desktop-archive");
  std::ifstream level(std::string(PETCHAIN_AUTHORED_DIR) + "/JSON/level_0001.json");
  const std::string levelText((std::istreambuf_iterator<char>(level)), {});
  ASSERT_FALSE(levelText.empty());
  int error = 0;
  zip_t* archive = zip_open(folder.file("game.apk").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  zip_file_add(archive, "assets/JSON/level_0001.json",
               zip_source_buffer(archive, levelText.data(), levelText.size(), 0), 0);
  ASSERT_EQ(zip_close(archive), 0);

  const GameRun inside = runDesktop("--archive " + folder.file("game.apk") + " --level 1", folder);
  EXPECT_NE(inside.exitCode, 1) << inside.errors;
  const GameRun outside = runDesktop("--archive " + folder.file("game.apk") + " --level 2", folder);
  EXPECT_EQ(outside.exitCode, 1);
  EXPECT_NE(outside.errors.find("there is no level 2"), std::string::npos) << outside.errors;

  std::ofstream(folder.file("text.apk")) << "not a zip";
  const GameRun broken = runDesktop("--archive " + folder.file("text.apk") + " --level 1", folder);
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.errors.find("petchain: cannot open the archive"), std::string::npos) << broken.errors;
}

}  // namespace
