// The desktop host set-up and frame loop.
#include "DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ctime>
#include <memory>
#include <string>

#include "GameStart.h"
#include "app/AppDelegate.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostCall.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"
#include "sdl/DesktopLoop.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

int failNoWindow(const std::string& error) {
  std::fprintf(stderr, "petchain: cannot open a window: %s\n", error.c_str());
  return 2;
}

// Sets up the resource folders and opens the progress store. One copy of the game plays on one
// store: a second copy refuses to start rather than play on progress it could not save.
// Returns what keeps the game from starting, or "".
std::string setUpFiles(const DesktopOptions& options) {
  pc::FileUtils& files = pc::FileUtils::shared();
  std::vector<std::string> folders;
  if (!options.resourcesDir.empty()) folders.push_back(options.resourcesDir);
  if (options.archive.empty()) {
    folders.push_back(PETCHAIN_GENERATED_DIR);
    folders.push_back(PETCHAIN_AUTHORED_DIR);
  }
  files.setSearchFolders(folders);
  if (!options.dataDir.empty()) files.setWritableFolder(options.dataDir);
  const std::string dataFolder = files.writableFolder();
  if (dataFolder.empty())
    return "there is no folder to keep the progress in (see above); give one with --data-dir";
  // Run as a phone does: every resource from the package, like an APK's "assets/".
  if (!options.archive.empty() && !files.setArchive(options.archive, "assets/", dataFolder + "/archive-files"))
    return "cannot open the archive " + options.archive;
  pc::Settings& store = pc::Settings::shared();
  store.open(dataFolder + "/settings.db");
  if (store.inUseElsewhere()) {
    store.close();
    return "the progress in " + dataFolder +
           " is in use by another copy of the game; close that copy, or "
           "give this one another --data-dir";
  }
  return "";
}

// Returns null only when the software renderer fails too; SDL_GetError then tells the caller why.
SDL_Renderer* createRenderer(SDL_Window* window) {
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
    return r;
  pc::log("Renderer: no accelerated renderer (%s); drawing in software", SDL_GetError());
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Draws one more frame without presenting it, reads it back and writes it as a PNG.
bool saveScreenshot(pc::Director& director, pc::SdlRenderer& renderer, const std::string& path) {
  // The pixels are read before SDL_RenderPresent, because SDL does not keep the back buffer's
  // contents after a present. The frame is then presented by hand and normal presenting is
  // switched back on, whether or not the read worked.
  renderer.setPresentsFrames(false);
  director.stepFrame(true);
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  bool ok = renderer.readFrame(rgba, width, height);
  if (ok) {
    // The surface borrows the pixels in rgba instead of copying them, so rgba must outlive it. A
    // row is width * 4 bytes: 800 pixels take 3200.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    // SDL_FreeSurface accepts null, so a surface that could not be made needs no branch of its
    // own.
    SDL_FreeSurface(surface);
  }
  SDL_RenderPresent(renderer.sdlRenderer());
  renderer.setPresentsFrames(true);
  if (ok) {
    pc::log("screenshot written to %s", path.c_str());
  } else {
    pc::log("cannot write the screenshot %s: %s", path.c_str(), SDL_GetError());
  }
  return ok;
}

// What a replay needs to start where the session started: the window's frame size (later
// resizes are recorded as events) and the level the game opens.
pc::RecordingHeader recordingHeader(pc::Size frame) {
  return {frame, {{"level", std::to_string(openingLevel())}}};
}

// Pictures are megabytes each and come and go with the map's pages and the screens; the
// allocator keeps what they free for later. Every few seconds it hands that back to the system
// (a fraction of a millisecond, on one frame in a couple of hundred).
void handBackFreedMemory(Clock::time_point& last) {
#if defined(__GLIBC__)
  constexpr auto kEvery = std::chrono::seconds(3);
  const Clock::time_point now = Clock::now();
  if (now - last < kEvery) return;
  last = now;
  malloc_trim(0);
#else
  (void)last;
#endif
}

// How smooth the run was: a line in the log, and the figures as JSON when asked for.
void reportFrames(const pc::FrameTimes& times, const std::string& path) {
  pc::log("%s", times.summary().c_str());
  if (path.empty()) return;
  std::ofstream out(path);
  out << times.json() << "\n";
  if (!out.flush()) pc::log("cannot write the frame report %s", path.c_str());
}

}  // namespace

int runDesktop(const DesktopOptions& options) {
  const Clock::time_point started = Clock::now();
  if (const std::string problem = setUpFiles(options); !problem.empty()) {
    std::fprintf(stderr, "petchain: %s\n", problem.c_str());
    return 1;
  }
  if (!requestedLevelExists()) {
    pc::Settings::shared().close();
    return 1;
  }

  pc::SdlWindowOptions windowOptions;
  windowOptions.size = {static_cast<float>(options.width), static_cast<float>(options.height)};
  std::string error;
  std::unique_ptr<pc::SdlWindow> window = pc::SdlWindow::open(windowOptions, error);
  if (!window) return failNoWindow(error);
  SDL_Renderer* sdlRenderer = createRenderer(window->sdlWindow());
  if (!sdlRenderer) return failNoWindow(SDL_GetError());

  int result = 0;
  {
    pc::SdlRenderer renderer(sdlRenderer);
    pc::SdlAudio audio;
    pc::HostCallTable hostCalls;  // the desktop host operations register here
    hostCalls.setKeptCalls(0);    // nothing reads a record of them here
    pc::HostCalls::shared().setBackend(&hostCalls);
    DesktopHostOptions hostOptions;
    hostOptions.store = options.store;
    DesktopHost host(hostCalls, hostOptions);

    const int64_t seed = std::time(nullptr);
    srand48(static_cast<long>(seed));  // keeps the low 32 bits, on every ABI alike
    const pc::Size frame = window->frameSize();
    std::unique_ptr<pc::InputFileRecorder> recorder;
    std::unique_ptr<pc::RecordingWindow> recording;
    pc::WindowBackend* input = window.get();
    if (!options.recordPath.empty()) {
      recorder = std::make_unique<pc::InputFileRecorder>(options.recordPath, seed, recordingHeader(frame));
      recording = std::make_unique<pc::RecordingWindow>(*window, *recorder);
      input = recording.get();
    }

    pc::Director& director = pc::Director::shared();
    director.setBackends(&renderer, input, &audio);
    director.view().setFrameSize(frame);
    renderer.setOutputSize(static_cast<int>(frame.width), static_cast<int>(frame.height));
    startGame(director);

    pc::DesktopLoop loop(director, *window);
    loop.onFirstFrame([started] {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
      pc::log("first frame presented after %lld ms", static_cast<long long>(ms));
    });
    Clock::time_point lastTrim = Clock::now();
    loop.afterFrames([&] {
      pc::Settings::shared().retryHeld();  // progress held by a lock or a full disk goes out when it can
      handBackFreedMemory(lastTrim);
      if (!options.screenshotAfter || director.gameTime() + 1e-9 < options.screenshotAfter->first) return;
      if (!saveScreenshot(director, renderer, options.screenshotAfter->second)) result = 1;
      director.end();
    });
    loop.run();
    if (recorder) recorder->finish(director.frameCount());
    reportFrames(loop.frameTimes(), options.frameReportPath);

    AppDelegate::releaseApplication();
    director.reset();
    pc::TextureCache::shared().clear();
    director.setBackends(nullptr, nullptr, nullptr);
    pc::HostCalls::shared().setBackend(nullptr);
    pc::Settings::shared().close();
  }
  SDL_DestroyRenderer(sdlRenderer);
  return result;
}
