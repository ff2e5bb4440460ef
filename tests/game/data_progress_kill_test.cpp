// The game writing progress, killed with SIGKILL at random moments, first runs included: no
// write that returned is lost, the store always opens as it is, and no first run is half done.
// CI runs 100 trials on a fixed seed; tests/stress/progress-kills runs 1,000 on a new seed each
// time (PETCHAIN_KILL_TRIALS, PETCHAIN_KILL_SEED).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "KilledChild.h"
#include "data/UserData.h"
#include "data_files.h"

namespace {

using data_test::DataTest;

long environmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

long stampOf(int trial, int i) { return trial * 1000000L + i; }

// What write i of a trial does: coins, a best score under its own key, or lives with the time.
enum class Write { Gold, Score, LivesAndTime };
Write writeOf(int i) { return static_cast<Write>(i % 3); }

// The child: the first run (on a fresh store), then progress written until it is killed; each
// write is reported after it returned (-1 for the first run).
[[noreturn]] void playUntilKilled(const std::string& db, int trial, int reportFd) {
  pc::Settings::shared().open(db);
  UserData& user = *new UserData();  // the process ends by SIGKILL
  user.InitData();
  const int started = -1;
  if (write(reportFd, &started, sizeof started) != sizeof started) _exit(1);
  for (int i = 0;; ++i) {
    const long stamp = stampOf(trial, i);
    switch (writeOf(i)) {
      case Write::Gold:
        user.SetUserGold(static_cast<int>(stamp % 2000000000));
        break;
      case Write::Score:
        user.SetLevelScore(i, static_cast<int>(stamp % 2000000000));
        break;
      case Write::LivesAndTime:
        user.SetUserLives(i % 6);
        user.SetLastUseLifeTime(stamp);
        break;
    }
    if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
  }
}

struct Tally {
  int lost = 0, unopened = 0, halfDone = 0, firstRunsKilled = 0;
};

class ProgressKills : public DataTest {};

TEST_F(ProgressKills, NoReturnedWriteIsLostAndNoFirstRunIsHalfDone) {
  const long trials = environmentNumber("PETCHAIN_KILL_TRIALS", 100);
  const long seed = environmentNumber("PETCHAIN_KILL_SEED", 20261225);
  std::mt19937 random(static_cast<unsigned>(seed));
  std::uniform_int_distribution<int> killAfterMicros(0, 30000);
  const std::string db = folder_.file("killed.db");
  Tally tally;
  long writesReturned = 0;
  pc::Settings& store = pc::Settings::shared();
  for (int trial = 1; trial <= trials; ++trial) {
    store.close();
    const bool firstRun = trial % 2 == 1;  // every other trial starts from no store at all
    if (firstRun)
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
    // Half the kills come at a moment from the start (mostly within the first run or the
    // opening), half at a moment after the start returned (in the middle of play).
    const pc::test::KilledChild run = pc::test::killMidway(
        [&](int reportFd) { playUntilKilled(db, trial, reportFd); }, trial % 4 >= 2, killAfterMicros(random));
    ASSERT_TRUE(run.started) << "trial " << trial;
    ASSERT_TRUE(run.killed) << "trial " << trial << ": the game failed on its own";
    const std::vector<int>& reported = run.reported;
    const bool firstRunReturned = !reported.empty();
    if (firstRun && !firstRunReturned) ++tally.firstRunsKilled;

    lines_.clear();
    if (!store.open(db) || !lines_.empty() || std::filesystem::exists(db + ".corrupt-1")) {
      ++tally.unopened;
      ADD_FAILURE() << "trial " << trial << ": " << (lines_.empty() ? "did not open" : lines_[0]);
      continue;
    }
    pc::RefPtr<UserData> owner(new UserData());
    owner->release();
    UserData& reader = *owner;
    const bool flag = store.getBool("INIT_DATA");
    int firstRunKeys = 0;
    for (const char* key : {"UNLOCK_LEVEL", "USER_GOLD", "USER_LIVES", "RAW_USER_LIVES", "MUSIC_VALUE",
                            "SOUND_VALUE", "MAX_LEVEL_ANNI_VALUE", "SCRAMBLE_CHECK"})
      firstRunKeys += store.contains(key) ? 1 : 0;
    if ((flag && firstRunKeys != 8) || (!flag && firstRunKeys != 0) || (firstRunReturned && !flag) ||
        (flag && (reader.GetMusicValue() != 50 || reader.GetSoundValue() != 50))) {
      ++tally.halfDone;
      ADD_FAILURE() << "trial " << trial << ": first-run flag " << flag << " with " << firstRunKeys
                    << " of its 8 values";
    }

    // Coins and the time only grow within a trial: they hold at least the last reported write.
    long lastGold = -1, lastTime = -1;
    for (int i : reported) {
      if (i < 0) continue;
      ++writesReturned;
      const long stamp = stampOf(trial, i);
      if (writeOf(i) == Write::Gold) lastGold = stamp % 2000000000;
      if (writeOf(i) == Write::LivesAndTime) lastTime = stamp;
      if (writeOf(i) == Write::Score && reader.GetLevelScore(i) != stamp % 2000000000) {
        ++tally.lost;
        ADD_FAILURE() << "trial " << trial << " lost the score of write " << i;
      }
    }
    if ((lastGold >= 0 && reader.GetUserGold() < lastGold) ||
        (lastTime >= 0 && reader.GetLastUseLifeTime() < lastTime)) {
      ++tally.lost;
      ADD_FAILURE() << "trial " << trial << " lost coins or the lives clock";
    }
  }
  std::printf(
      "progress kills: %ld trials, seed %ld: %d of %ld returned writes lost, %d stores that did not "
      "open, %d half-done first runs (%d first runs killed before they returned)\n",
      trials, seed, tally.lost, writesReturned, tally.unopened, tally.halfDone, tally.firstRunsKilled);
  EXPECT_EQ(tally.lost + tally.unopened + tally.halfDone, 0);
}

}  // namespace
