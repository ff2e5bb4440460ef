// The sheet packer and the writers of artgen: frames never overlap or touch, every plist
// rectangle points at the pixels its frame drew, and the same input gives the same bytes.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "PngHeader.h"
#include "SheetPacker.h"
#include "Writers.h"

namespace {

namespace fs = std::filesystem;
using artgen::FramePlace;
using artgen::FrameSize;

// True when a gap of at least the padding separates the two along one axis; overlap on the other
// axis is then harmless. The gap may be exactly the padding: if that were 2, a frame at x = 2 with
// width 10 would allow a neighbour from x = 14 on.
bool apart(const FramePlace& a, const FramePlace& b) {
  const int p = artgen::kSheetPadding;
  return a.x + a.width + p <= b.x || b.x + b.width + p <= a.x || a.y + a.height + p <= b.y ||
         b.y + b.height + p <= a.y;
}

TEST(SheetPacker, FramesKeepTheirSizeAndPaddingInsideTheSheet) {
  const std::vector<std::vector<FrameSize>> cases = {
      {{100, 100}},
      std::vector<FrameSize>(40, {50, 50}),
      {{150, 150}, {100, 100}, {120, 120}, {12, 50}, {50, 12}, {12, 12}, {100, 100}},
      {{700, 10}, {10, 10}, {10, 700}},  // one frame wider than a square sheet would be
  };
  for (const auto& sizes : cases) {
    artgen::SheetLayout layout = artgen::packFrames(sizes);
    // Has to stop the test on a mismatch, since the loop indexes `places` by the positions in
    // `sizes`. The size checks there also pin down that places come back in input order.
    ASSERT_EQ(layout.places.size(), sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
      const FramePlace& a = layout.places[i];
      EXPECT_EQ(a.width, sizes[i].width);
      EXPECT_EQ(a.height, sizes[i].height);
      // The padding is required along the sheet's own borders too, not just between frames.
      EXPECT_GE(a.x, artgen::kSheetPadding);
      EXPECT_GE(a.y, artgen::kSheetPadding);
      EXPECT_LE(a.x + a.width + artgen::kSheetPadding, layout.width);
      EXPECT_LE(a.y + a.height + artgen::kSheetPadding, layout.height);
      // Starting at i + 1 compares each pair once: 40 frames make 780 pairs.
      for (size_t j = i + 1; j < sizes.size(); ++j)
        EXPECT_TRUE(apart(a, layout.places[j])) << i << " and " << j;
    }
  }
}

// Gives each test a folder named after it. SetUp clears whatever an interrupted run left there but
// does not create the folder; the writers do that when they write.
class Writers : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("artgen_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces are the end-of-stream iterator. A file that cannot be opened gives an empty
    // string.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir;
};

// Three frames, each filled with its own colour.
artgen::Sheet colouredSheet() {
  auto solid = [](double r, double g, double b) {
    // Captures the colour by value, because the painter is called after `solid` has returned.
    return [=](cairo_t* cr, int, int) {
      cairo_set_source_rgb(cr, r, g, b);
      cairo_paint(cr);
    };
  };
  return {"UI/Test/test.plist",
          {{"red.png", 30, 20, solid(1, 0, 0)},
           {"green.png", 64, 64, solid(0, 1, 0)},
           {"blue.png", 10, 90, solid(0, 0, 1)}}};
}

TEST_F(Writers, SheetPlistRectanglesCoverTheirFramesPixels) {
  artgen::writeSheet(dir, colouredSheet());
  std::optional<SheetTable> table = readSheetTable(dir / "UI/Test/test.plist");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->textureFileName, "test.png");
  ASSERT_EQ(table->frames.size(), 3u);

  cairo_surface_t* png = cairo_image_surface_create_from_png((dir / "UI/Test/test.png").c_str());
  // Must stop the test here: without a loaded image the data pointer below cannot be used.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(png);
  int stride = cairo_image_surface_get_stride(png);
  // The stride is in bytes, so the row is found on the byte pointer before the cast to 32-bit
  // pixels. Cairo keeps such a pixel as a native-endian word with alpha in the top byte, hence
  // 0xffff0000 for opaque red.
  auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x]; };
  const std::pair<const char*, uint32_t> expected[] = {
      {"red.png", 0xffff0000}, {"green.png", 0xff00ff00}, {"blue.png", 0xff0000ff}};
  for (auto [name, colour] : expected) {
    const FrameRect& r = table->frames.at(name);
    EXPECT_EQ(pixel(r.x, r.y), colour) << name;
    // Together with the first corner this catches a rectangle that is shifted or too large: for
    // the 30 x 20 frame the last pixel is 29 right of and 19 below the first.
    EXPECT_EQ(pixel(r.x + r.width - 1, r.y + r.height - 1), colour) << name;
    // The edge repeats one pixel into the padding (a scaled frame samples there), no further.
    for (auto [dx, dy] : {std::pair{-1, 0},
                          {r.width, r.height - 1},
                          {0, -1},
                          {r.width - 1, r.height},
                          {-1, -1},
                          {r.width, r.height}})
      EXPECT_EQ(pixel(r.x + dx, r.y + dy), colour) << name << " padding at " << dx << ", " << dy;
    // Two pixels past the frame's last column, just beyond the repeated edge, the alpha byte must
    // be zero.
    EXPECT_EQ(pixel(r.x + r.width + 1, r.y + r.height - 1) >> 24, 0u) << name << " bleeds to the right";
    EXPECT_EQ(pixel(r.x, r.y + r.height + 1) >> 24, 0u) << name << " bleeds downwards";
  }
  cairo_surface_destroy(png);
}

TEST_F(Writers, SameEntriesGiveTheSameBytes) {
  // Two separate roots keep the second run from overwriting the first, and an output path that
  // leaked into a file would show up as a difference.
  artgen::writeSheet(dir / "a", colouredSheet());
  artgen::writeSheet(dir / "b", colouredSheet());
  for (const char* file : {"UI/Test/test.png", "UI/Test/test.plist"})
    EXPECT_EQ(bytesOf(dir / "a" / file), bytesOf(dir / "b" / file)) << file;
}

TEST_F(Writers, JpgPathsAreWrittenAsJpeg) {
  // The extension in the path is the only thing here that names a format.
  artgen::Picture picture{"bg/back.jpg", 72, 128, [](cairo_t* cr, int, int) {
                            cairo_set_source_rgb(cr, 0.2, 0.6, 0.3);
                            cairo_paint(cr);
                          }};
  artgen::writePicture(dir, picture);
  std::string bytes = bytesOf(dir / "bg/back.jpg");
  ASSERT_GE(bytes.size(), 3u);
  // A JPEG file opens with the marker ff d8, and the next marker starts with ff again.
  EXPECT_EQ(bytes.substr(0, 3), std::string("\xff\xd8\xff"));
  EXPECT_EQ(imageSize(dir / "bg/back.jpg"), (PixelSize{72, 128}));
}

TEST_F(Writers, ManifestListsEveryFrameWithItsSize) {
  // writeSheet returns the manifest lines for what it wrote; writeManifest only puts them in a
  // file.
  std::vector<artgen::ManifestLine> lines = artgen::writeSheet(dir, colouredSheet());
  artgen::writeManifest(dir, lines);
  std::string manifest = bytesOf(dir / "artgen-manifest.txt");
  // Fields are separated by tabs, and a frame is named by its plist, a colon and its own name. The
  // closing newline is part of the match, so a height of 900 would not pass for 90.
  EXPECT_NE(manifest.find("frame\tUI/Test/test.plist:blue.png\t10\t90\n"), std::string::npos) << manifest;
  // Stops at the tab before the sheet's size, which depends on how the packer laid out the frames.
  EXPECT_NE(manifest.find("sheet\tUI/Test/test.png\t"), std::string::npos) << manifest;
}

}  // namespace
