// The audio engine over the recording backend: volumes, music states, missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"
#include "TempFolder.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "headless/RecordingAudio.h"

using pc::Audio;
using pc::SoundEvent;
using Kind = pc::SoundEvent::Kind;

namespace {

pc::test::HarnessOptions withFixture(const std::string& folder) {
  pc::test::HarnessOptions options;
  options.fixtureFolder = folder;
  return options;
}

class AudioTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the harness already searches the folder when
  // these files are written. Nothing may play a sound before that.
  AudioTest() {
    std::filesystem::create_directories(sounds.file("music"));
    // The files hold three letters and no sound data. These tests need only paths that lead to an
    // existing file, because the backend records events.
    for (const char* name : {"music/click.ogg", "music/bg.ogg"}) std::ofstream(sounds.file(name)) << "ogg";
  }
  // Must stay declared before the harness, whose options take this folder's path. Members are
  // destroyed in reverse, so the harness also goes first.
  pc::test::TempFolder sounds{"sounds"};
  pc::test::Harness h{withFixture(sounds.path())};
  Audio& audio = Audio::shared();
};

TEST_F(AudioTest, EffectsCarryTheVolumeAndTheFrame) {
  audio.setEffectsVolume(0.5f);
  // Moves the frame count off zero, so the frame of the first event can be told from a default
  // value.
  h.stepFrames(3);
  audio.playEffect("music/click.ogg");
  audio.setEffectsVolume(0);  // silent, but still asked for: volume 0 is what mutes it
  audio.playEffect("music/click.ogg");
  ASSERT_EQ(h.sounds().size(), 2u);
  EXPECT_EQ(h.sounds()[0].kind, Kind::Effect);
  EXPECT_EQ(h.sounds()[0].path, "music/click.ogg");
  EXPECT_FLOAT_EQ(h.sounds()[0].volume, 0.5f);
  EXPECT_EQ(h.sounds()[0].frame, 3u);
  EXPECT_FLOAT_EQ(h.sounds()[1].volume, 0.0f);
  EXPECT_EQ(h.effectCount("music/click.ogg"), 2);
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
  audio.setEffectsVolume(1.7f);
  audio.setMusicVolume(-0.2f);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
}

TEST_F(AudioTest, MusicStartsPausesResumesAndStops) {
  // Set before any music plays, this still gives an event of its own, which is why MusicStart is
  // at index 1 below and not at 0.
  audio.setMusicVolume(0.3f);
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.playMusic("music/bg.ogg", true);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());

  std::vector<Kind> kinds;
  for (const SoundEvent& e : h.sounds()) kinds.push_back(e.kind);
  // The whole list is compared, so an extra, missing or reordered event fails the test, as a
  // second volume event at the start of the music would.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::MusicVolume, Kind::MusicStart, Kind::MusicPause,
                                      Kind::MusicResume, Kind::MusicStop}));
  EXPECT_TRUE(h.sounds()[1].loop);
  EXPECT_FLOAT_EQ(h.sounds()[1].volume, 0.3f);
  EXPECT_EQ(h.sounds()[1].path, "music/bg.ogg");
}

TEST_F(AudioTest, AMissingSoundIsReportedOncePerPathAndStaysSilent) {
  // Three plays and the preload below ask for the same path, yet only one log line may name it.
  // The music path is another path and gets its own report.
  for (int i = 0; i < 3; ++i) audio.playEffect("music/none.ogg");
  audio.playMusic("music/nomusic.ogg", true);
  audio.preloadEffect("music/none.ogg");
  EXPECT_TRUE(h.sounds().empty());
  EXPECT_FALSE(audio.isMusicPlaying());
  int lines = 0;
  // Each comparison adds 0 or 1, so this counts the lines that name the path.
  for (const std::string& line : h.logLines()) lines += line.find("music/none.ogg") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(h.logContains("music/nomusic.ogg"));
}

// Sounds are found once, not on every play; a change of the resource folders looks again.
TEST_F(AudioTest, ASoundIsLookedUpAgainWhenTheFoldersChange) {
  audio.playEffect("music/click.ogg");
  EXPECT_EQ(h.effectCount("music/click.ogg"), 1);
  pc::test::TempFolder other("other-sounds");
  pc::FileUtils::shared().setFixtureFolder(other.path());  // has no click
  audio.playEffect("music/click.ogg");
  // The count stays at 1: the place found for the first play must not be used once the folders
  // have changed.
  EXPECT_EQ(h.effectCount("music/click.ogg"), 1);
  EXPECT_TRUE(h.logContains("music/click.ogg"));
  pc::FileUtils::shared().setFixtureFolder(sounds.path());
  audio.playEffect("music/click.ogg");
  // The failed lookup is not kept either, so going back to the first folder makes the same path
  // play again.
  EXPECT_EQ(h.effectCount("music/click.ogg"), 2);
}

// The recorder names a file by its resource path under the folders searched when it plays.
TEST_F(AudioTest, TheRecordedPathFollowsTheFolders) {
  pc::RecordingAudio recorder;
  const std::string full = sounds.file("music/click.ogg");
  // Called directly with a full path, without Audio in between, so the shortening of the path seen
  // below is the recorder's own work.
  recorder.playEffect(full, 1);
  pc::FileUtils::shared().setFixtureFolder("");  // the file is no longer a resource
  recorder.playEffect(full, 1);
  // Both events are read after the folder change. The first still has its short path, so the path
  // is worked out at the play and not when the events are read.
  ASSERT_EQ(recorder.events().size(), 2u);
  EXPECT_EQ(recorder.events()[0].path, "music/click.ogg");
  EXPECT_EQ(recorder.events()[1].path, full);
}

}  // namespace
