#include "HostGlue.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "HostSurface.h"
#include "app/AppDelegate.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "headless/NullRenderer.h"
#if PETCHAIN_GLES
#include <EGL/egl.h>

#include "gles/GlesRenderer.h"
#endif

namespace glue {
namespace {

constexpr int kKeyBack = 4;   // android.view.KeyEvent.KEYCODE_BACK
constexpr int kKeyMenu = 82;  // KEYCODE_MENU

struct Host {
  pc::HostSurface surface;
  pc::NullRenderer nullRenderer;
  pc::RenderBackend* renderer = &nullRenderer;
  bool chosen = false;  // by a test, before the first surface
  bool started = false;
#if PETCHAIN_GLES
  std::unique_ptr<pc::GlesRenderer> gles;
#endif
};

// The GL surface's renderer where the host made a GL context current (a phone always does);
// without one (a JVM test) nothing is drawn.
void chooseRenderer(Host& h) {
  if (h.chosen) return;
#if PETCHAIN_GLES
  if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
    h.gles = std::make_unique<pc::GlesRenderer>();
    if (h.gles->ready()) h.renderer = h.gles.get();
  }
#endif
}

Host& host() {
  static Host instance;
  return instance;
}

void queue(pc::InputEvent::Kind kind) {
  pc::InputEvent event{};
  event.kind = kind;
  host().surface.queue(event);
}

}  // namespace

void setPaths(const std::string& package, const std::string& dataFolder) {
  pc::FileUtils& files = pc::FileUtils::shared();
  files.setWritableFolder(dataFolder);
  std::error_code ec;
  if (std::filesystem::is_directory(package, ec)) {
    files.setArchive("", "", "");
    files.setSearchFolders({package});
  } else {
    files.setSearchFolders({});
    // Pictures, fonts and sounds are opened by path: their copies live beside the data.
    files.setArchive(package, "assets/", files.writableFolder() + "/package-files");
  }
  pc::Settings::shared().open(files.writableFolder() + "/settings.db");
}

void surfaceCreated(int width, int height) {
  Host& h = host();
  pc::Director& director = pc::Director::shared();
  if (h.started) {
    // A new GL context: the old one's textures are gone, so each is uploaded again when next
    // drawn (from the pixels it keeps, or decoded again from its file).
#if PETCHAIN_GLES
    if (h.renderer == h.gles.get()) h.gles->contextRestored();
#endif
    pc::Texture::forgetBackend(h.renderer);
  } else {
    chooseRenderer(h);
    h.surface.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    director.setBackends(h.renderer, &h.surface, nullptr);
    h.started = true;
  }
  h.renderer->setOutputSize(width, height);
  AppDelegate::surfaceCreated(width, height, nullptr);
}

void surfaceChanged(int width, int height) {
  pc::InputEvent event{};
  event.kind = pc::InputEvent::Kind::Resized;
  event.frameSize = {static_cast<float>(width), static_cast<float>(height)};
  host().surface.setFrameSize(event.frameSize);
  host().surface.queue(event);
}

void drawFrame(double elapsedSeconds) { pc::Director::shared().runFrames(elapsedSeconds); }

void touch(pc::InputEvent::Kind phase, int pointerId, float x, float y) {
  pc::InputEvent event{};
  event.kind = phase;
  event.touchId = pointerId;
  event.pixel = {x, y};
  host().surface.queue(event);
}

bool keyDown(int keyCode) {
  if (keyCode == kKeyBack) queue(pc::InputEvent::Kind::KeyBack);
  if (keyCode == kKeyMenu) queue(pc::InputEvent::Kind::KeyMenu);
  return keyCode == kKeyBack || keyCode == kKeyMenu;
}

// At once, not with the next frame: the host stops drawing frames right after pausing.
void pause() {
  pc::InputEvent event{};
  event.kind = pc::InputEvent::Kind::FocusLost;
  pc::Director::shared().handleInput(event);
}

void resume() {
  pc::InputEvent event{};
  event.kind = pc::InputEvent::Kind::FocusGained;
  pc::Director::shared().handleInput(event);
}

pc::RenderBackend* renderer() { return host().renderer; }

void setRenderer(pc::RenderBackend* renderer) {
  Host& h = host();
  if (h.started) {
    pc::log("JNI: the renderer is chosen before the first surface; keeping the current one");
    return;
  }
  h.renderer = renderer ? renderer : &h.nullRenderer;
  h.chosen = renderer != nullptr;
}

}  // namespace glue
