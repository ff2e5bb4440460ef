// The audio engine: background music with loop, volume, pause and resume; sound effects with
// one shared volume. Paths are resource paths ("music/bg.ogg"); a missing file logs one error
// and plays nothing. Sound goes to the director's audio backend (SDL_mixer on the desktop, a
// recorder in tests).
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/platform/FileUtils.h"

namespace pc {

class Audio {
 public:
  static Audio& shared();
  void preloadMusic(const std::string& path);
  void playMusic(const std::string& path, bool loop);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  bool isMusicPlaying() const;
  void setMusicVolume(float volume);  // 0..1
  float musicVolume() const { return musicVolume_; }

  void preloadEffect(const std::string& path);
  void playEffect(const std::string& path);
  void setEffectsVolume(float volume);  // 0..1
  float effectsVolume() const { return effectsVolume_; }

  // Back to full volumes, and a missing sound is reported again (tests, each scripted play).
  void reset();

 private:
  // The full path of a sound, or "" after logging (once per path) that it is missing. Found
  // paths are kept until the search folders change: a sound plays on every move.
  const std::string& resolve(const std::string& path);
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::set<std::string> reportedMissing_;
  KeptPaths found_;
};

}  // namespace pc
