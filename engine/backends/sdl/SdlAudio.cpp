// The SDL_mixer audio backend.
#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace pc {
namespace {

// Scales 0..1 to the mixer's whole steps of 0 to 128, rounded to the nearest: 0.3 gives 38.4, plus
// 0.5, cut to 38. Values outside the range are clamped, so 1.5 plays at 128.
int mixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("Audio: no sound device (%s); the game stays silent", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("Audio: cannot open the sound device (%s); the game stays silent", Mix_GetError());
    // Undoes the steps that did succeed and leaves open_ false, which turns the later calls into
    // no-ops.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Sixteen effects can sound at once; playEffect drops a seventeenth.
  Mix_AllocateChannels(16);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback is halted before the sounds it reads are freed, and they are freed before the mixer
  // closes. Failed loads sit in the maps as null, which the free calls ignore.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
  for (auto& [path, m] : music_) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Preloading and playing share this cache, so a preloaded effect starts without a disk read.
// Entries stay until the destructor.
Mix_Chunk* SdlAudio::chunk(const std::string& fullPath) {
  auto it = chunks_.find(fullPath);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* loaded = Mix_LoadWAV(fullPath.c_str());
  if (!loaded) log("Audio: cannot decode \"%s\": %s", fullPath.c_str(), Mix_GetError());
  chunks_.emplace(fullPath, loaded);  // a failure is kept too, so it is reported once
  return loaded;
}

Mix_Music* SdlAudio::music(const std::string& fullPath) {
  auto it = music_.find(fullPath);
  if (it != music_.end()) return it->second;
  Mix_Music* loaded = Mix_LoadMUS(fullPath.c_str());
  if (!loaded) log("Audio: cannot decode \"%s\": %s", fullPath.c_str(), Mix_GetError());
  music_.emplace(fullPath, loaded);
  return loaded;
}

void SdlAudio::preloadEffect(const std::string& fullPath) {
  if (open_) chunk(fullPath);
}

void SdlAudio::playEffect(const std::string& fullPath, float volume) {
  if (!open_) return;
  Mix_Chunk* c = chunk(fullPath);
  if (!c) return;
  // The volume goes on a free channel before it starts, so the first samples are right too.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;  // every channel busy: this effect is dropped
  Mix_Volume(channel, mixerVolume(volume));
  // The last argument counts extra repeats, so 0 plays the effect once.
  Mix_PlayChannel(channel, c, 0);
}

void SdlAudio::preloadMusic(const std::string& fullPath) {
  if (open_) music(fullPath);
}

void SdlAudio::playMusic(const std::string& fullPath, bool loop, float volume) {
  if (!open_) return;
  Mix_Music* m = music(fullPath);
  if (!m) return;
  Mix_VolumeMusic(mixerVolume(volume));
  // Here the count is of whole plays: -1 repeats until halted, 1 plays once.
  if (Mix_PlayMusic(m, loop ? -1 : 1) != 0)
    log("Audio: cannot play \"%s\": %s", fullPath.c_str(), Mix_GetError());
}

void SdlAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlAudio::pauseMusic() {
  if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
  if (open_) Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

// The mixer reports paused music as playing, so the pause has to be ruled out separately.
bool SdlAudio::isMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

}  // namespace pc
