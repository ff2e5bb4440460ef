// The GLES 2 renderer draws what the software renderer draws: both render every frame of a few
// screens, and the last frame of each is compared pixel by pixel. The pictures of both are
// written to build/<preset>/screenshots/gles/.
#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "Harness.h"
#include "app/MainScene.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "gles/GlesRenderer.h"
#include "headless/SoftwareRenderer.h"
#include "map/LevelScene.h"
#include "play/GameScene.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// A GLES 2 context on an offscreen pbuffer of the frame's size, with a stencil buffer.
class PbufferContext {
 public:
  PbufferContext() {
    setenv("EGL_PLATFORM", "surfaceless", 0);  // Mesa without a display server
    display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
      fail("eglInitialize");
      return;
    }
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(display_, attributes, &config, 1, &count) || count < 1) {
      fail("eglChooseConfig");
      return;
    }
    const EGLint size[] = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size);
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    if (surface_ == EGL_NO_SURFACE || context_ == EGL_NO_CONTEXT) {
      fail("a pbuffer or context");
      return;
    }
    if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
      fail("eglMakeCurrent");
      return;
    }
  }
  ~PbufferContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    eglTerminate(display_);
  }
  const std::string& failure() const { return failure_; }

 private:
  void fail(const char* what) {
    failure_ = std::string("EGL cannot start here: ") + what + " failed (error 0x" +
               std::to_string(eglGetError()) + ")";
  }
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLSurface surface_ = EGL_NO_SURFACE;
  EGLContext context_ = EGL_NO_CONTEXT;
  std::string failure_;
};

// Hands every call to both renderers; both give out the same handles for the same calls.
class BothRenderers : public pc::RenderBackend {
 public:
  BothRenderers(pc::SoftwareRenderer& software, pc::GlesRenderer& gles) : software_(software), gles_(gles) {}
  bool decodeImage(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h) override {
    return software_.decodeImage(path, rgba, w, h);
  }
  pc::TextureHandle createTexture(const uint8_t* rgba, int w, int h) override {
    const pc::TextureHandle a = software_.createTexture(rgba, w, h), b = gles_.createTexture(rgba, w, h);
    EXPECT_EQ(a, b) << "a " << w << "x" << h << " texture";
    return a;
  }
  void destroyTexture(pc::TextureHandle t) override {
    software_.destroyTexture(t);
    gles_.destroyTexture(t);
  }
  void renderFrame(const pc::DrawList& list, pc::Color4B clear) override {
    software_.renderFrame(list, clear);
    gles_.renderFrame(list, clear);
  }
  bool readFrame(std::vector<uint8_t>& rgba, int& w, int& h) override {
    return software_.readFrame(rgba, w, h);
  }
  void setOutputSize(int w, int h) override {
    software_.setOutputSize(w, h);
    gles_.setOutputSize(w, h);
  }

 private:
  pc::SoftwareRenderer& software_;
  pc::GlesRenderer& gles_;
};

// The rasterisers place edges and sample textures a little differently (up to a pixel), so each
// GLES pixel is compared with the closest of the software pixels within one pixel of it.
struct Difference {
  double meanPerChannel = 0;  // 0..255, of the largest channel difference per pixel
  double shareOff = 0;        // pixels whose closest match is more than kFar apart
};
constexpr int kFar = 48;

Difference compare(const std::vector<uint8_t>& software, const std::vector<uint8_t>& gles) {
  if (software.size() != gles.size() || software.empty()) return {255, 1};
  auto distance = [&](int x, int y, int sx, int sy) {
    const uint8_t* a = &software[(static_cast<std::size_t>(sy) * kWidth + sx) * 4];
    const uint8_t* b = &gles[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[c]) - int(b[c])));
    return worst;
  };
  double sum = 0;
  std::size_t off = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      int best = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx >= 0 && sy >= 0 && sx < kWidth && sy < kHeight)
            best = std::min(best, distance(x, y, sx, sy));
        }
      sum += best;
      if (best > kFar) ++off;
    }
  }
  const double pixels = double(kWidth) * kHeight;
  return {sum / pixels, off / pixels};
}

void savePng(const std::vector<uint8_t>& rgba, const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), kWidth, kHeight, 32,
                                                      kWidth * 4, SDL_PIXELFORMAT_RGBA32);
  if (s) IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

struct Screen {
  const char* name;
  std::function<pc::Scene*()> make;
  double seconds;
  std::function<void(pc::test::Harness&)> then;  // what the finger does before the picture
};

TEST(GlesRenderer, ScreensMatchTheSoftwareRenderer) {
  PbufferContext context;
  if (!context.failure().empty()) GTEST_SKIP() << context.failure();
  pc::GlesRenderer gles;
  ASSERT_TRUE(gles.ready());
  pc::SoftwareRenderer software(kWidth, kHeight);
  BothRenderers both(software, gles);
  pc::test::HarnessOptions options;
  options.screenshots = true;
  options.fixtureFolder = "window";  // level 1: the bottom row is one colour
  pc::test::Harness harness(options);
  pc::Director& director = harness.director();
  director.setBackends(&both, director.windowBackend(), director.audioBackend());
  both.setOutputSize(kWidth, kHeight);

  const Screen screens[] = {
      {"title", [] { return MainScene::scene(); }, 1.5, {}},
      {"map", [] { return LevelScene::scene(1, false, false); }, 1.5, {}},
      {"play",
       [] {
         UserData::sharedUserData()->selectedLevel = 1;
         return GameScene::scene(SkillData{});
       },
       4,
       {}},
      // A chain held down: its line is drawn through a clipping stencil.
      {"chain",
       [] {
         UserData::sharedUserData()->selectedLevel = 1;
         return GameScene::scene(SkillData{});
       },
       4,
       [](pc::test::Harness& h) {
         h.touchDown({60, 240});
         h.touchMove({160, 240});
         h.touchMove({260, 240});
         h.stepSeconds(0.5);
       }},
  };
  const std::string folder = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/gles/";
  for (const Screen& screen : screens) {
    harness.runScene(screen.make());
    harness.stepSeconds(screen.seconds);
    if (screen.then) screen.then(harness);
    std::vector<uint8_t> soft, gl;
    int w = 0, h = 0;
    ASSERT_TRUE(software.readFrame(soft, w, h));
    ASSERT_TRUE(gles.readFrame(gl, w, h));
    savePng(soft, folder + screen.name + "-software.png");
    savePng(gl, folder + screen.name + "-gles.png");
    const Difference d = compare(soft, gl);
    std::printf("gles %-6s mean difference %.2f / 255 per channel, %.3f %% of pixels off by more than %d\n",
                screen.name, d.meanPerChannel, 100 * d.shareOff, kFar);
    // Sampling and rounding differ between rasterisers; a wrong blend, clip, colour or place
    // moves far more than this.
    EXPECT_LT(d.meanPerChannel, 2.0) << screen.name;
    EXPECT_LT(d.shareOff, 0.02) << screen.name;
  }
  director.setBackends(nullptr, director.windowBackend(), director.audioBackend());
}

// Clips by hand: a diamond stencil letting a red square through, a clip inside it (and the outer
// one's content after it ends), and an inverted diamond keeping blue out.
TEST(GlesRenderer, ClipsMatchTheSoftwareRenderer) {
  PbufferContext context;
  if (!context.failure().empty()) GTEST_SKIP() << context.failure();
  pc::GlesRenderer gles;
  pc::SoftwareRenderer software(kWidth, kHeight);
  for (pc::RenderBackend* r :
       {static_cast<pc::RenderBackend*>(&gles), static_cast<pc::RenderBackend*>(&software)})
    r->setOutputSize(kWidth, kHeight);
  auto quad = [](pc::DrawList& list, float x0, float y0, float x1, float y1, pc::Color4B c) {
    const pc::Vertex v[4] = {{x0, y1, c.r, c.g, c.b, c.a, 0, 1},
                             {x1, y1, c.r, c.g, c.b, c.a, 1, 1},
                             {x1, y0, c.r, c.g, c.b, c.a, 1, 0},
                             {x0, y0, c.r, c.g, c.b, c.a, 0, 0}};
    list.addQuad(0, pc::BlendMode::Alpha, v);
  };
  auto diamond = [](pc::DrawList& list, float cx, float cy, float r) {
    const pc::Vertex v[4] = {{cx, cy - r, 255, 255, 255, 255, 0, 0},
                             {cx + r, cy, 255, 255, 255, 255, 0, 0},
                             {cx, cy + r, 255, 255, 255, 255, 0, 0},
                             {cx - r, cy, 255, 255, 255, 255, 0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    list.addTriangles(0, pc::BlendMode::Alpha, v, 4, indices, 6);
  };
  pc::DrawList list;
  list.beginStencil({1, false});
  diamond(list, 360, 400, 200);
  list.beginClippedContent();
  quad(list, 0, 0, 720, 1280, {220, 40, 40, 255});
  list.beginStencil({1, false});  // inside: only the right half of the diamond
  quad(list, 360, 0, 720, 1280, {255, 255, 255, 255});
  list.beginClippedContent();
  quad(list, 0, 0, 720, 1280, {40, 200, 40, 255});
  list.endClip();
  quad(list, 0, 380, 720, 420, {240, 220, 40, 255});  // the whole diamond's clip again
  list.endClip();
  list.beginStencil({1, true});
  diamond(list, 360, 900, 150);
  list.beginClippedContent();
  quad(list, 100, 700, 620, 1100, {40, 40, 220, 200});
  list.endClip();
  software.renderFrame(list, {250, 250, 250, 255});
  gles.renderFrame(list, {250, 250, 250, 255});
  std::vector<uint8_t> soft, gl;
  int w = 0, h = 0;
  ASSERT_TRUE(software.readFrame(soft, w, h));
  ASSERT_TRUE(gles.readFrame(gl, w, h));
  const std::string folder = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/gles/";
  savePng(soft, folder + "clips-software.png");
  savePng(gl, folder + "clips-gles.png");
  const Difference d = compare(soft, gl);
  std::printf("gles clips  mean difference %.2f / 255 per channel, %.3f %% of pixels off by more than %d\n",
              d.meanPerChannel, 100 * d.shareOff, kFar);
  EXPECT_LT(d.meanPerChannel, 1.5);  // blending rounds a level apart here and there
  EXPECT_LT(d.shareOff, 0.001);
}

}  // namespace
