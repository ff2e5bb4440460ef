// Sound numbers and their per-file throttle, and the background music.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "Harness.h"
#include "app/UIUtil.h"
#include "engine/platform/Audio.h"

namespace {

// Checks which file each sound number plays and how soon the same file may play again. The tests
// pin the harness's wall clock, play sounds through the shared UIUtil and count the sound events
// that the harness recorded. The time of the last play is kept per file, while the wait depends on
// the number being played, so numbers that share a file affect each other. Because that table
// lives in a shared object, it is cleared before each fixture test.
constexpr pc::WallTime kStart{1700000000, 0};

class Sound : public ::testing::Test {
 protected:
  // UIUtil is shared, so times left by an earlier test could silence the first sound of this one.
  void SetUp() override { ui_->clearSoundTimes(); }
  // Pins the wall clock `ms` milliseconds after the start.
  void at(int ms) { h_.setWallClock({kStart.seconds + ms / 1000, (ms % 1000) * 1000}); }
  pc::test::Harness h_;
  UIUtil* ui_ = UIUtil::sharedUIUtil();
};

TEST(SoundFiles, EveryNumberNamesItsFile) {
  std::map<int, std::string> expected = {
      {20, "music/connect_jelly.ogg"},
      {21, "music/growing_dirt_1.ogg"},
      {22, "music/growing_dirt_2.ogg"},
      {23, "music/growing_dirt_3.ogg"},
      {24, "music/chameleon_jelly.ogg"},
      {25, "music/gem_trickle.ogg"},
      {26, "music/mushroom_bomb_explode.ogg"},
      {27, "music/critter_hit.ogg"},
      {28, "music/SG_spirit_appear.ogg"},
      {29, "music/SG_spirit_levitate.ogg"},
      {30, "music/SG_spirit_fly.ogg"},
      {40, "music/pre_boost_sound_color.ogg"},
      {41, "music/pre_boost_sound_moves.ogg"},
      {42, "music/pre_boost_sound_supergem.ogg"},
      {43, "music/mushroom_bomb_hit.ogg"},
      {44, "music/mushroom_bomb_turn_into_dirt.ogg"},
      {45, "music/objective_complete.ogg"},
      {46, "music/splash_time.ogg"},
      {47, "music/menu_button_click.ogg"},
      {48, "music/colorsplash.ogg"},
      {49, "music/gold_cost.ogg"},
      {50, "music/show_target.ogg"},
      {51, "music/level_unlock_stars.ogg"},
      {52, "music/lose.ogg"},
      {53, "music/win_stars.ogg"},
      {54, "music/line_crush.ogg"},
      {55, "music/win.ogg"},
      {56, "music/buy_prop.ogg"},
      {57, "music/unlock_level.ogg"},
      {58, "music/coins.ogg"},
  };
  // Fills in the three runs of nine: 1 to 9 all share one file, which is also that of number 20,
  // while 11 to 19 and 31 to 39 have a file each.
  for (int n = 1; n <= 9; ++n) {
    expected[n] = "music/connect_jelly.ogg";
    expected[10 + n] = "music/removing_creatures_" + std::to_string(n) + ".ogg";
    expected[30 + n] = "music/SG_merge_" + std::to_string(n) + ".ogg";
  }
  ASSERT_EQ(expected.size(), 57u);  // 1 to 58 but 10
  // The range goes past both ends on purpose: -3 to 0, 10, 59 and 60 are not in the map and must
  // give an empty name.
  for (int id = -3; id <= 60; ++id) {
    const auto file = expected.find(id);
    EXPECT_EQ(UIUtil::soundFile(id), file == expected.end() ? "" : file->second) << "sound " << id;
  }
}

struct Repeat {
  int first, second, gapMs;
  bool secondPlays;
};

TEST_F(Sound, RepeatsOfAFileWaitTheirTurn) {
  // The rows sit on both sides of each limit: 25 waits 120 ms and 47 waits 300 ms, with the limit
  // itself already allowed. Numbers 1 to 9 do not wait at all, but they still stamp their file, so
  // 20 at 10 ms after 1 is refused while 1 right after 20 plays.
  const Repeat cases[] = {
      {25, 25, 100, false}, {25, 25, 119, false}, {25, 25, 120, true},  {25, 25, 150, true},
      {47, 47, 200, false}, {47, 47, 299, false}, {47, 47, 300, true},  {47, 47, 350, true},
      {1, 1, 0, true},      {9, 3, 0, true},      {20, 1, 0, true},     {1, 20, 10, false},
      {20, 20, 299, false}, {1, 20, 300, true},   {12, 12, 100, false}, {12, 13, 0, true},
  };
  int ms = 0;
  for (const Repeat& c : cases) {
    ui_->clearSoundTimes();
    h_.clearSounds();
    at(ms);
    ui_->playSound(c.first);
    at(ms + c.gapMs);
    ui_->playSound(c.second);
    // The first sound plays in every row because the table was just cleared, so the count is 1 or
    // 2 depending on the second.
    EXPECT_EQ(h_.sounds().size(), c.secondPlays ? 2u : 1u)
        << "sound " << c.second << " " << c.gapMs << " ms after " << c.first;
    ms += 10000;
  }
}

TEST_F(Sound, BurstOfChainSoundsAllPlayAndHoldTheirFile) {
  at(0);
  // Numbers 1 to 6, all on the same file at the same moment.
  for (int i = 0; i < 6; ++i) ui_->playSound(1 + i % 9);
  at(50);
  ui_->playSound(20);  // the same file, under the 300 ms rule
  EXPECT_EQ(h_.effectCount("music/connect_jelly.ogg"), 6);
}

TEST_F(Sound, SilentNumbersPlayNothingAndLeaveTheTableAlone) {
  at(0);
  ui_->playSound(47);
  // A copy of the table, so that it can be compared after the silent calls.
  const auto before = ui_->lastPlayedTable();
  // 500 ms is past every wait used in these tests, so the throttle is not what keeps the numbers
  // below silent.
  at(500);
  for (int id : {0, 10, 59, -1, 1000}) ui_->playSound(id);
  EXPECT_EQ(h_.sounds().size(), 1u);
  EXPECT_EQ(ui_->lastPlayedTable(), before);
}

TEST_F(Sound, ThrottleHoldsAcrossTheWrapOfTheMillisecondClock) {
  // millisecondNow wraps to 32 bits every 49.7 days; start 50 ms before a wrap.
  constexpr int64_t kWrap = int64_t{1} << 32;
  // Rounds the start up to a multiple of 2^32 and adds the largest int32 less 50. The low 32 bits
  // are then 2147483597, and 100 ms later they pass the limit and read as -2147483599.
  const int64_t beforeWrap = (kStart.seconds * 1000 / kWrap + 1) * kWrap + INT32_MAX - 50;
  // at() cannot be used here: the moment lies about 2.95 billion milliseconds after kStart, more
  // than its int parameter holds.
  const auto atMs = [&](int64_t ms) { h_.setWallClock({ms / 1000, (ms % 1000) * 1000}); };
  atMs(beforeWrap);
  ui_->playSound(47);
  atMs(beforeWrap + 100);
  ASSERT_LT(UIUtil::millisecondNow(), 0);  // wrapped
  ui_->playSound(47);
  // Only 100 ms have really passed, so the sound must still be held although the clock value
  // jumped from large positive to large negative.
  EXPECT_EQ(h_.sounds().size(), 1u);
  atMs(beforeWrap + 300);
  ui_->playSound(47);
  EXPECT_EQ(h_.sounds().size(), 2u);
}

TEST_F(Sound, ClockSetBackDoesNotSilenceAFile) {
  at(60000);
  ui_->playSound(47);
  // The time since the last play is now -59000 ms. Taken simply as less than 300, it would keep
  // the file silent until the clock caught up.
  at(1000);  // the player set the clock back a minute
  ui_->playSound(47);
  EXPECT_EQ(h_.effectCount("music/menu_button_click.ogg"), 2);
}

TEST_F(Sound, EffectsUseTheEffectVolume) {
  pc::Audio::shared().setEffectsVolume(0.3f);
  ui_->playSound(47);
  ASSERT_EQ(h_.sounds().size(), 1u);
  // The recorded event carries the volume that was set on the shared audio object before the sound
  // was played.
  EXPECT_FLOAT_EQ(h_.sounds()[0].volume, 0.3f);
}

TEST_F(Sound, MusicIsTheBackgroundTrack) {
  ui_->PlayMusic(0, true);
  ASSERT_EQ(h_.sounds().size(), 1u);
  EXPECT_EQ(h_.sounds()[0].kind, pc::SoundEvent::Kind::MusicStart);
  EXPECT_EQ(h_.sounds()[0].path, "music/bg.ogg");
  // The second argument of PlayMusic shows up as the loop flag of the event.
  EXPECT_TRUE(h_.sounds()[0].loop);
}

}  // namespace
