// HostGlue: what the JNI entries do, in plain C++ — the game's side of the engine's Java
// renderer. The host hands in its package and data folder, then drives the game from its GL
// thread (the Java renderer queues every call there): the surface created (again after a lost context) and
// resized, one frame step per drawn frame, touches, the Back and Menu keys, pause and resume.
//
//   glue::setPaths("/data/app/base.apk", "/data/data/com.dovra.pet/files");
//   glue::surfaceCreated(1080, 2340);
//   glue::surfaceChanged(1080, 2340);
//   glue::drawFrame(1.0 / 60);
#pragma once

#include <string>

#include "engine/platform/Backends.h"

namespace glue {

// The resources: an archive (an APK: its "assets/" entries) or, for development, a folder. The
// player's data folder, where the settings store is opened. Called before the first surface.
void setPaths(const std::string& package, const std::string& dataFolder);
// The first call starts the game on the title screen. A later one comes after the GL context was
// lost: every texture is uploaded again with its next draw and the game hears it is back.
void surfaceCreated(int width, int height);
void surfaceChanged(int width, int height);
// Runs the frames that fit in the time since the last call (carrying the remainder) and draws.
void drawFrame(double elapsedSeconds);
void touch(pc::InputEvent::Kind phase, int pointerId, float x, float y);  // pixels, origin top-left
// Android key codes: true for Back (4) and Menu (82), which the game handles.
bool keyDown(int keyCode);
void pause();
void resume();

// The renderer the surface draws with: GLES 2 where the host made a GL context current, else
// none that shows anything (tests may put their own in before the first surface).
pc::RenderBackend* renderer();
void setRenderer(pc::RenderBackend* renderer);

}  // namespace glue
