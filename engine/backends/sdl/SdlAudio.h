// SdlAudio: the desktop audio backend on SDL_mixer — effects as chunks cached by path, one
// background music stream. When no audio device can be opened it logs once and stays silent,
// so the game runs the same on a machine without sound.
//
//   pc::SdlAudio audio;           // opens the device
//   director.setBackends(&renderer, window.get(), &audio);
#pragma once

#include <string>
#include <unordered_map>

#include "engine/platform/Backends.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace pc {

class SdlAudio : public AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void preloadEffect(const std::string& fullPath) override;
  void playEffect(const std::string& fullPath, float volume) override;
  void preloadMusic(const std::string& fullPath) override;
  void playMusic(const std::string& fullPath, bool loop, float volume) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  bool isMusicPlaying() const override;

 private:
  Mix_Chunk* chunk(const std::string& fullPath);  // cached; nullptr when undecodable
  Mix_Music* music(const std::string& fullPath);  // cached; nullptr when undecodable
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<std::string, Mix_Music*> music_;
};

}  // namespace pc
