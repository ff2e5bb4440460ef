// The audio engine: resolves sound paths through the file utilities and hands them, with the
// volumes in force, to the director's audio backend. A missing file is reported once and then
// stays silent, so a sound played every move does not flood the log.
#include "engine/platform/Audio.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Backends.h"
#include "engine/platform/FileUtils.h"

namespace pc {
namespace {

AudioBackend* backend() { return Director::shared().audioBackend(); }

float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

Audio& Audio::shared() {
  static Audio instance;
  return instance;
}

const std::string& Audio::resolve(const std::string& path) {
  static const std::string kMissing;
  if (const std::string* kept = found_.find(path)) return *kept;
  std::string full = FileUtils::shared().fullPath(path);
  if (!full.empty()) return found_.keep(path, std::move(full));
  if (reportedMissing_.insert(path).second)
    log("Audio: cannot find the sound \"%s\"; it stays silent", path.c_str());
  return kMissing;
}

void Audio::preloadMusic(const std::string& path) {
  const std::string& full = resolve(path);
  if (!full.empty() && backend()) backend()->preloadMusic(full);
}

void Audio::playMusic(const std::string& path, bool loop) {
  const std::string& full = resolve(path);
  if (!full.empty() && backend()) backend()->playMusic(full, loop, musicVolume_);
}

void Audio::stopMusic() {
  if (backend()) backend()->stopMusic();
}

void Audio::pauseMusic() {
  if (backend()) backend()->pauseMusic();
}

void Audio::resumeMusic() {
  if (backend()) backend()->resumeMusic();
}

bool Audio::isMusicPlaying() const { return backend() && backend()->isMusicPlaying(); }

void Audio::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  if (backend()) backend()->setMusicVolume(musicVolume_);
}

void Audio::preloadEffect(const std::string& path) {
  const std::string& full = resolve(path);
  if (!full.empty() && backend()) backend()->preloadEffect(full);
}

void Audio::playEffect(const std::string& path) {
  const std::string& full = resolve(path);
  if (!full.empty() && backend()) backend()->playEffect(full, effectsVolume_);
}

void Audio::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

void Audio::reset() {
  musicVolume_ = effectsVolume_ = 1;
  reportedMissing_.clear();  // found paths stay: they are forgotten when the search folders change
}

}  // namespace pc
