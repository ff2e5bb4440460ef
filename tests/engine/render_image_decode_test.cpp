// Decoding pictures: the same pixels SDL_image gives, the same on many threads at once (run
// under the tsan preset this also shows that decoding shares no state between threads), and a
// reason for a file that is not a picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "render_fixture.h"

namespace {

using pc::test::Harness;

// Two independent routes turn a file into a Pixels value: decoded() through the engine,
// throughSdlImage() through SDL. The first test compares the routes, the second compares threaded
// engine decodes with single-threaded ones, and the last reads the failure text. Each test keeps a
// Harness alive while it resolves paths.
const char* const kPictures[] = {"white.png", "nine.png", "mask.png", "UI/GameUI/game_bg_1.jpg",
                                 "UI/GameUI/game_sun.png"};

struct Pixels {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  bool operator==(const Pixels&) const = default;
};

Pixels decoded(const std::string& full) {
  Pixels p;
  // A failed decode is recorded here without stopping the test, so two empty results that compare
  // equal still cannot pass.
  EXPECT_TRUE(pc::decodeImagePixels(full, p.rgba, p.width, p.height)) << full;
  return p;
}

Pixels throughSdlImage(const std::string& full) {
  Pixels p;
  SDL_Surface* loaded = IMG_Load(full.c_str());
  // RGBA32 means bytes in R, G, B, A order whatever the machine's endianness.
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rgba) {
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
      // Rows are copied singly because pitch may exceed the width times 4 bytes, and the padding
      // must stay out of the comparison.
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y;
      p.rgba.insert(p.rgba.end(), row, row + rgba->w * 4);
    }
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  return p;
}

TEST(RenderImageDecode, PixelsAreThoseSdlImageGives) {
  Harness h(pc::test::renderFixtures());
  for (const char* picture : kPictures) {
    const std::string full = pc::FileUtils::shared().fullPath(picture);
    ASSERT_FALSE(full.empty()) << picture;
    EXPECT_TRUE(decoded(full) == throughSdlImage(full)) << picture;
  }
}

TEST(RenderImageDecode, ManyThreadsAtOnceDecodeTheSamePixels) {
  Harness h(pc::test::renderFixtures());
  std::vector<std::string> files;
  std::vector<Pixels> expected;
  for (const char* picture : kPictures) {
    files.push_back(pc::FileUtils::shared().fullPath(picture));
    expected.push_back(decoded(files.back()));
  }
  // One counter per thread, sized before any thread starts, so no two threads write the same int
  // and nothing reallocates.
  std::vector<int> mismatches(6, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < mismatches.size(); ++t) {
    // t is captured by value because the loop goes on changing it.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 8; ++round)
        for (std::size_t i = 0; i < files.size(); ++i) {
          Pixels p;
          if (!pc::decodeImagePixels(files[i], p.rgba, p.width, p.height) || !(p == expected[i]))
            ++mismatches[t];
        }
    });
  }
  // Joining first makes the counters safe to read and keeps the captured vectors alive long
  // enough.
  for (std::thread& thread : threads) thread.join();
  for (int m : mismatches) EXPECT_EQ(m, 0);
}

TEST(RenderImageDecode, AFileThatIsNoPictureSaysWhy) {
  Harness h(pc::test::renderFixtures());
  std::vector<uint8_t> rgba;
  int w = 0, hgt = 0;
  std::string why;
  EXPECT_FALSE(pc::decodeImagePixels(pc::FileUtils::shared().fullPath("broken.png"), rgba, w, hgt, &why));
  EXPECT_FALSE(why.empty());
  // Emptied so the next check cannot pass on the previous call's text.
  why.clear();
  EXPECT_FALSE(pc::decodeImagePixels(pc::FileUtils::shared().fullPath("sheet.plist"), rgba, w, hgt, &why));
  EXPECT_EQ(why, "not a readable PNG or JPEG image");
}

}  // namespace
