// The recording audio backend: every request becomes one SoundEvent stamped with the frame.
#include "headless/RecordingAudio.h"

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"

namespace pc {

// Requests without a file pass an empty path, which skips the lookup and leaves the event's path
// empty.
void RecordingAudio::record(SoundEvent::Kind kind, const std::string& fullPath, float volume, bool loop) {
  const Director& director = Director::shared();
  SoundEvent event{};
  event.kind = kind;
  event.frame = director.frameCount();
  event.gameTime = director.gameTime();
  if (!fullPath.empty()) event.path = resourcePath(fullPath);
  event.volume = volume;
  event.loop = loop;
  // Dropping half at once keeps the costly shift of the vector rare: at 4096 events the oldest
  // 2048 go, and the new one makes 2049. References into events() do not survive this.
  if (events_.size() >= kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
  events_.push_back(std::move(event));
}

// Asks FileUtils only on a miss; record copies the result into its event, so no event depends on
// the kept entry.
const std::string& RecordingAudio::resourcePath(const std::string& fullPath) {
  if (const std::string* kept = resourcePaths_.find(fullPath)) return *kept;
  return resourcePaths_.keep(fullPath, FileUtils::shared().resourcePath(fullPath));
}

void RecordingAudio::preloadEffect(const std::string&) {}

void RecordingAudio::playEffect(const std::string& fullPath, float volume) {
  record(SoundEvent::Kind::Effect, fullPath, volume);
}

void RecordingAudio::preloadMusic(const std::string&) {}

void RecordingAudio::playMusic(const std::string& fullPath, bool loop, float volume) {
  musicPlaying_ = true;
  musicPaused_ = false;
  musicVolume_ = volume;
  record(SoundEvent::Kind::MusicStart, fullPath, volume, loop);
}

void RecordingAudio::stopMusic() {
  musicPlaying_ = musicPaused_ = false;
  // The volume in force is recorded, since stopping does not reset it.
  record(SoundEvent::Kind::MusicStop, "", musicVolume_);
}

void RecordingAudio::pauseMusic() {
  // Pausing with no music playing changes no state but is still recorded, as the request itself is
  // what tests look at.
  if (musicPlaying_) musicPaused_ = true;
  record(SoundEvent::Kind::MusicPause, "", musicVolume_);
}

void RecordingAudio::resumeMusic() {
  musicPaused_ = false;
  record(SoundEvent::Kind::MusicResume, "", musicVolume_);
}

void RecordingAudio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  record(SoundEvent::Kind::MusicVolume, "", volume);
}

}  // namespace pc
