// Textures and sprites from files: real sizes with or without a render backend, and missing or
// broken files reported once and drawn as nothing.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "render_fixture.h"

namespace {

using pc::test::Harness;

TEST(RenderTexture, BadFilesLogOnceAndGiveAnEmptyTexture) {
  struct Case {
    const char* path;
    const char* reason;
  };
  for (const Case& c : {Case{"nowhere.png", "file not found"}, Case{"broken.png", ""}}) {
    // A new harness for each case keeps the counts apart: the broad search below expects one line,
    // not one for each path tried so far.
    Harness h(pc::test::renderFixtures());
    pc::Texture* first = pc::TextureCache::shared().load(c.path);
    // The failed load is cached as well: the second call returns the same empty texture and adds
    // no second log line.
    pc::Texture* second = pc::TextureCache::shared().load(c.path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->isEmpty());
    EXPECT_EQ(first->width(), 0);
    EXPECT_EQ(first->handle(), 0u);
    EXPECT_EQ(h.logLinesWith(std::string("cannot load image ") + c.path + ": " + c.reason), 1) << c.path;
    // The shorter text matches an image failure with whatever path or reason, so a second message
    // worded differently would be caught too.
    EXPECT_EQ(h.logLinesWith("cannot load image"), 1) << c.path;
  }
}

TEST(RenderTexture, SpriteOfAMissingFileHasNoSizeAndDrawsNothing) {
  Harness h(pc::test::renderFixtures());
  pc::Sprite* sprite = pc::Sprite::create("UI/missing.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->contentSize(), pc::Size(0, 0));
  pc::DrawList list;
  pc::test::drawInto(sprite, list);
  EXPECT_TRUE(list.commands().empty());
}

TEST(RenderTexture, SizesAreKnownWithoutARenderBackend) {
  Harness h(pc::test::renderFixtures());
  pc::Director& d = pc::Director::shared();
  // Kept so that the same renderer can be put back below; setBackends takes all three backends, so
  // the other two are passed through unchanged.
  pc::RenderBackend* renderer = d.renderBackend();
  d.setBackends(nullptr, d.windowBackend(), d.audioBackend());
  pc::Texture* t = pc::TextureCache::shared().load("nine.png");
  EXPECT_EQ(t->width(), 30);
  EXPECT_EQ(t->height(), 30);
  // With no renderer the size is still known from the file, but the handle stays 0. That 0 is not
  // final: the same texture is asked again once the renderer is back.
  EXPECT_EQ(t->handle(), 0u);
  d.setBackends(renderer, d.windowBackend(), d.audioBackend());
  EXPECT_NE(t->handle(), 0u) << "uploads once a backend is there";
  EXPECT_EQ(pc::Sprite::create("nine.png")->contentSize(), pc::Size(30, 30));
}

TEST(RenderTexture, AddedPixelsAreFoundByKeyAndRemoved) {
  Harness h(pc::test::renderFixtures());
  const uint8_t pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  pc::TextureCache& cache = pc::TextureCache::shared();
  pc::Texture* t = cache.addImage("checker", pixels, 2, 2);
  EXPECT_EQ(cache.find("checker"), t);
  // Four bytes a pixel, row by row: bytes 4 and 5 are the red and green of the second pixel, which
  // is pure green, hence 0 and 255.
  EXPECT_EQ(t->pixels()[4], 0);
  EXPECT_EQ(t->pixels()[5], 255);
  cache.remove("checker");
  EXPECT_EQ(cache.find("checker"), nullptr);
}

// A picture from a file lets its pixels go once it is on the backend, and decodes them again
// when asked; pixels the game made itself (no file to decode) stay.
TEST(RenderTexture, FilePixelsAreReleasedOnceUploadedAndDecodedAgainWhenAsked) {
  pc::test::HarnessOptions o = pc::test::renderFixtures();
  o.screenshots = true;  // a backend that draws, so textures upload pixels
  Harness h(o);
  pc::Texture* mask = pc::TextureCache::shared().load("mask.png");
  ASSERT_TRUE(mask->hasPixels());
  // A copy, since the texture drops its own bytes at the upload and the comparison below needs
  // them.
  const std::vector<uint8_t> decoded = mask->pixels();
  const int leastAlpha = mask->minimumAlpha();
  // Asking for the handle is what triggers the upload, so hasPixels is checked on both sides of
  // this call.
  EXPECT_NE(mask->handle(), 0u);
  EXPECT_FALSE(mask->hasPixels()) << "released after the upload";
  // Checked before pixels() is called again, because that call decodes the file and the value
  // would no longer be shown to survive without pixels.
  EXPECT_EQ(mask->minimumAlpha(), leastAlpha) << "known without the pixels";
  EXPECT_EQ(mask->pixels(), decoded) << "decoded again from the file";

  const uint8_t made[4] = {1, 2, 3, 4};
  pc::Texture* own = pc::TextureCache::shared().addImage("made", made, 1, 1);
  EXPECT_NE(own->handle(), 0u);
  // The handle was already asked for, so these pixels have outlived an upload that made the file's
  // texture drop its own.
  EXPECT_TRUE(own->hasPixels());
  EXPECT_EQ(own->pixels()[3], 4);
}

}  // namespace
