// The backend interfaces. Nothing above them knows which backend runs: the SDL2 backend (a real
// window, GPU drawing, sound) and the headless backend (virtual time, recorded sound, software
// screenshots) each fill in these tables, and the director is handed one of each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

namespace pc {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Decodes an image file (PNG or JPEG) into straight RGBA8 pixels; false when unreadable.
  virtual bool decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width,
                           int& height) = 0;
  // False for a backend that never shows a pixel (the null renderer): textures then learn only
  // their sizes from the image headers and are handed over without pixels (rgba is null).
  virtual bool needsPixels() const { return true; }
  virtual TextureHandle createTexture(const uint8_t* rgba, int width, int height) = 0;
  virtual void destroyTexture(TextureHandle texture) = 0;
  // Draws one frame: clear, the list, present (a headless backend may keep it for screenshots).
  virtual void renderFrame(const DrawList& list, Color4B clearColor) = 0;
  // The last rendered frame as RGBA8, for screenshots; false when the backend cannot.
  virtual bool readFrame(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
  virtual void setOutputSize(int width, int height) = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void preloadEffect(const std::string& fullPath) = 0;
  virtual void playEffect(const std::string& fullPath, float volume) = 0;
  virtual void preloadMusic(const std::string& fullPath) = 0;
  virtual void playMusic(const std::string& fullPath, bool loop, float volume) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual bool isMusicPlaying() const = 0;
};

struct InputEvent {
  enum class Kind {
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCancelled,
    KeyBack,
    KeyMenu,
    FocusLost,
    FocusGained,
    Resized,
    Quit
  } kind;
  int touchId = 0;
  Vec2 pixel;      // window pixels, origin top-left (touch events)
  Size frameSize;  // Resized
};

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  virtual Size frameSize() const = 0;  // pixels
  virtual void pollEvents(std::vector<InputEvent>& out) = 0;
  virtual double secondsNow() const = 0;  // a monotonic clock for the frame loop
};

}  // namespace pc
