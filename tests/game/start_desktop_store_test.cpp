// The desktop game's progress folder at start-up: one copy of the game per store, and a private
// default folder whatever the environment lacks, with a clear message instead of an abort.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Files.h"
#include "TempFolder.h"
#include "engine/platform/Settings.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
  int exitCode = -1;
  std::string errors;
};

// Runs the desktop game on `args` after `prefix` (environment changes) with no display; the
// level asked for does not exist, so a game that gets past its progress folder stops there.
GameRun runDesktop(const std::string& prefix, const std::string& args, const pc::test::TempFolder& folder) {
  const std::string command = prefix + " env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                              std::string(PETCHAIN_DESKTOP_EXE) + " --level 9999 " + args + " 2>" +
                              folder.file("err") + " >/dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, pc::test::readFile(folder.file("err"))};
}

TEST(DesktopStore, ASecondCopyOnTheSameProgressIsRefused) {
  pc::test::TempFolder folder("desktop-store");
  pc::Settings& store = pc::Settings::shared();
  ASSERT_TRUE(store.open(folder.file("settings.db")));
  store.setInt("UNLOCK_LEVEL", 9);
  const GameRun second = runDesktop("", "--data-dir " + folder.path(), folder);
  store.close();
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_NE(second.errors.find("petchain: the progress in " + folder.path() +
                               " is in use by another copy of the game"),
            std::string::npos)
      << second.errors;
  ASSERT_TRUE(store.open(folder.file("settings.db")));
  EXPECT_EQ(store.getInt("UNLOCK_LEVEL"), 9);
  store.close();
}

// A user the user database does not know, without HOME, XDG_DATA_HOME or a usable TMPDIR: the
// progress goes to a folder of that user's own in /tmp, never a shared one; a name there that is
// not the user's own folder is refused with a message. Needs root, to run as such a user.
TEST(DesktopStore, WithoutAHomeTheProgressGoesToAPrivateFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "running as a user without an entry needs root";
  pc::test::TempFolder folder("desktop-env");
  chmod(folder.path().c_str(), 0777);
  struct Case {
    int uid;
    bool planted;  // a link stands where the private folder goes
  };
  for (const Case c : {Case{54321, false}, Case{54322, true}}) {
    const std::string privateFolder = "/tmp/petchain-" + std::to_string(c.uid);
    fs::remove_all(privateFolder);
    if (c.planted) fs::create_directory_symlink(folder.path(), privateFolder);
    const std::string asNobody =
        "setpriv --reuid=" + std::to_string(c.uid) + " --regid=" + std::to_string(c.uid) +
        " --clear-groups env -u HOME -u XDG_DATA_HOME " + "TMPDIR=" + folder.file("missing");
    const GameRun run = runDesktop(asNobody, "", folder);
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    struct stat info {};
    if (c.planted) {
      EXPECT_NE(run.errors.find("petchain: there is no folder to keep the progress in"), std::string::npos)
          << run.errors;
      EXPECT_FALSE(fs::exists(folder.file("settings.db"))) << "the store went through the link";
    } else {
      EXPECT_NE(run.errors.find("there is no level 9999"), std::string::npos) << run.errors;
      ASSERT_EQ(lstat((privateFolder + "/settings.db").c_str(), &info), 0) << run.errors;
      ASSERT_EQ(lstat(privateFolder.c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, static_cast<uid_t>(c.uid));
      EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    fs::remove_all(privateFolder);
  }
}

}  // namespace
