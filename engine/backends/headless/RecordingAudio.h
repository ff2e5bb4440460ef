// RecordingAudio: the audio backend of tests. Nothing is heard; every request but a preload is
// recorded with the frame it happened in, the resource path, the volume and its kind, so a test
// can assert "sound 47 played once, at full volume, on the frame of the tap". At most kKeptEvents
// are kept, the older half dropped when full, so a long headless run stays the same size.
//
//   pc::RecordingAudio audio;
//   director.setBackends(nullptr, &window, &audio);
//   ... play ...
//   for (const pc::SoundEvent& e : audio.events()) ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Backends.h"
#include "engine/platform/FileUtils.h"

namespace pc {

struct SoundEvent {
  enum class Kind { Effect, MusicStart, MusicStop, MusicPause, MusicResume, MusicVolume };
  Kind kind;
  uint64_t frame = 0;   // the director's frame count when it was asked for
  double gameTime = 0;  // seconds of frames advanced at that moment
  std::string path;     // resource path ("music/bg.ogg"); empty for stop/pause/resume/volume
  float volume = 1;     // effect volume, or the music volume in force
  bool loop = false;    // MusicStart
};

class RecordingAudio : public AudioBackend {
 public:
  void preloadEffect(const std::string& fullPath) override;
  void playEffect(const std::string& fullPath, float volume) override;
  void preloadMusic(const std::string& fullPath) override;
  void playMusic(const std::string& fullPath, bool loop, float volume) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  bool isMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }

  const std::vector<SoundEvent>& events() const { return events_; }
  void clear() { events_.clear(); }
  static constexpr std::size_t kKeptEvents = 4096;

 private:
  void record(SoundEvent::Kind kind, const std::string& fullPath, float volume, bool loop = false);
  // The resource path of a full path, kept until the search folders change: effects repeat.
  const std::string& resourcePath(const std::string& fullPath);
  std::vector<SoundEvent> events_;
  bool musicPlaying_ = false, musicPaused_ = false;
  float musicVolume_ = 1;
  KeptPaths resourcePaths_;
};

}  // namespace pc
