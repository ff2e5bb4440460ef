// Pictures on a backend that draws nothing: sizes come from the PNG and JPEG headers, no pixel is
// decoded until a backend that draws (a screenshot) or pixels() asks for them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "headless/SoftwareRenderer.h"
#include "render_fixture.h"

namespace {

using pc::test::Harness;

std::vector<char> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(RenderImageSize, HeadersGiveTheDecodedSize) {
  Harness h(pc::test::renderFixtures());
  for (const char* path :
       {"white.png", "nine.png", "sheet.png", "UI/GameUI/game_bg_1.jpg", "UI/GameUI/game_sun.png"}) {
    const std::string full = pc::FileUtils::shared().fullPath(path);
    ASSERT_FALSE(full.empty()) << path;
    int w = 0, h2 = 0, dw = 0, dh = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(pc::readImageSize(full, w, h2)) << path;
    ASSERT_TRUE(pc::decodeImagePixels(full, rgba, dw, dh)) << path;
    EXPECT_EQ(w, dw) << path;
    EXPECT_EQ(h2, dh) << path;
  }
}

TEST(RenderImageSize, BrokenHeadersGiveNoSize) {
  pc::test::TempFolder folder("headers");
  const std::vector<char> png = bytesOf(std::string(PETCHAIN_FIXTURES_DIR) + "/engine/render/nine.png");
  ASSERT_GT(png.size(), 33u);
  std::vector<char> zeroWidth = png;
  zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
  const std::vector<char> jpegStart = {char(0xff), char(0xd8)};
  std::vector<char> jpegEnd = jpegStart;
  jpegEnd.insert(jpegEnd.end(), {char(0xff), char(0xd9)});
  std::vector<char> jpegCutInFrame = jpegStart;
  jpegCutInFrame.insert(jpegCutInFrame.end(), {char(0xff), char(0xc0), 0, 17, 8, 0});
  const struct {
    const char* name;
    std::vector<char> bytes;
  } cases[] = {
      {"signature only", std::vector<char>(png.begin(), png.begin() + 8)},
      {"cut inside IHDR", std::vector<char>(png.begin(), png.begin() + 20)},
      {"zero width", zeroWidth},
      {"JPEG start only", jpegStart},
      {"JPEG end before a frame", jpegEnd},
      {"JPEG cut inside its frame header", jpegCutInFrame},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'p', 'n', 'g'}},
  };
  for (const auto& c : cases) {
    const std::string path = folder.file("picture");
    write(path, c.bytes);
    int w = -1, h = -1;
    std::string reason;
    EXPECT_FALSE(pc::readImageSize(path, w, h, &reason)) << c.name;
    EXPECT_FALSE(reason.empty()) << c.name;
  }
  int w = 0, h = 0;
  EXPECT_FALSE(pc::readImageSize(folder.file("nowhere.png"), w, h));
}

// A picture whose header is sound but whose pixels are damaged: the null renderer takes its size
// without a word, since it decodes nothing; asking for the pixels finds the damage.
TEST(RenderImageSize, TheNullRendererDecodesNoPixels) {
  pc::test::TempFolder folder("damaged");
  std::vector<char> png = bytesOf(std::string(PETCHAIN_FIXTURES_DIR) + "/engine/render/nine.png");
  png.resize(33);  // signature and IHDR: 30 x 30
  png.insert(png.end(), 64, 'x');
  write(folder.file("damaged.png"), png);
  pc::test::HarnessOptions options;
  options.fixtureFolder = folder.path();
  Harness h(options);

  pc::Texture* t = pc::TextureCache::shared().load("damaged.png");
  EXPECT_EQ(t->width(), 30);
  EXPECT_EQ(t->height(), 30);
  EXPECT_NE(t->handle(), 0u);
  EXPECT_EQ(pc::Sprite::create("damaged.png")->contentSize(), pc::Size(30, 30));
  EXPECT_EQ(h.logLinesWith("cannot load image"), 0);

  EXPECT_TRUE(t->pixels().empty());
  EXPECT_EQ(h.logLinesWith("cannot load image damaged.png"), 1);
}

// Textures stay cached from headless plays into later ones; one that arrives at a renderer that
// draws decodes its pixels then, so a screenshot shows the real picture.
TEST(RenderImageSize, APictureLoadedHeadlessDrawsOnARendererThatDraws) {
  Harness h(pc::test::renderFixtures());
  pc::Director& d = pc::Director::shared();
  pc::Scene* scene = pc::Scene::create();
  pc::Sprite* white = pc::Sprite::create("white.png");  // 16 x 16, opaque white
  white->setPosition(100, 100);
  scene->addChild(white);
  h.runScene(scene);
  EXPECT_TRUE(pc::TextureCache::shared().find("white.png"));

  pc::RenderBackend* headless = d.renderBackend();
  {
    pc::SoftwareRenderer drawing(720, 1280);
    d.setBackends(&drawing, d.windowBackend(), d.audioBackend());
    d.stepFrame(true);
    pc::Color4B inside, outside;
    ASSERT_TRUE(drawing.pixelAt(100, 1280 - 100, inside));
    ASSERT_TRUE(drawing.pixelAt(130, 1280 - 100, outside));
    EXPECT_EQ(inside.r + inside.g + inside.b, 3 * 255);
    EXPECT_NE(outside.r + outside.g + outside.b, 3 * 255);
    d.setBackends(headless, d.windowBackend(), d.audioBackend());
  }
  EXPECT_NE(white->texture()->handle(), 0u) << "back on the null renderer";
  EXPECT_EQ(h.logLinesWith("cannot load image"), 0);
}

}  // namespace
