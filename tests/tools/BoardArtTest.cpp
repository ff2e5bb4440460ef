// Every picture, sheet frame, digit atlas, font and particle file that the board, the play
// screen, its dialogs, the settings, the coin shop and the level start dialogs use is in the
// generated resources at the size the game lays it out with; jelly is opaque so stacked
// quadrants read as one colour.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HudSizes.h"
#include "MapSizes.h"
#include "PngHeader.h"
#include "ShopSizes.h"
#include "StartDialogSizes.h"

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = PETCHAIN_GENERATED_DIR;

// One row stands for a family of files: "{k}" becomes 1..5 (pet type, or jelly layers), "{n}"
// becomes first..last. A path "sheet.plist:frame" names a frame of that sheet.
struct Expected {
  const char* pattern;
  int first, last;
  int width, height;
};

const Expected kBoardArt[] = {
    {"UI/AnimalObj/Animal{k}/animal_{k}.plist:Animal_{k}_head.png", 1, 1, 100, 100},
    {"UI/AnimalObj/Animal{k}/animal_{k}.plist:Animal_{k}_ear_{n}.png", 1, 7, 100, 100},
    {"UI/AnimalObj/Animal{k}/animal_{k}.plist:Animal_{k}_expression_{n}.png", 1, 2, 100, 100},
    {"UI/AnimalObj/Animal{k}/animal_{k}.plist:Animal_{k}_guan.png", 1, 1, 120, 120},
    {"UI/AnimalObj/Animal{k}/animal_{k}.plist:Animal_{k}_{n}.png", 1, 8, 150, 150},
    {"UI/MapTiled/MapTiled.plist:game_map_{n}.png", 1, 2, 100, 100},
    {"UI/sludge/sludge.plist:sludge_{k}_{n}.png", 1, 6, 50, 50},
    {"UI/GameUI/game_bomb_{k}_{n}.png", 1, 2, 100, 100},
    {"UI/GameUI/next_{k}.png", 1, 1, 44, 44},
    {"UI/GameUI/game_bomb_guan.png", 1, 1, 120, 120},
    {"UI/GameUI/game_cell.png", 1, 1, 100, 100},
    {"UI/GameUI/game_cell_move.png", 1, 1, 100, 100},
    {"UI/GameUI/game_stone_{n}.png", 1, 3, 100, 100},
    {"UI/GameUI/game_scarecrow_{n}.png", 1, 3, 100, 100},
    {"UI/GameUI/game_colours.png", 1, 1, 100, 100},
    {"UI/GameUI/game_diamond.png", 1, 1, 100, 100},
    {"UI/GameUI/game_animal_down.png", 1, 1, 100, 100},
    {"UI/GameUI/game_bomb_down.png", 1, 1, 100, 100},
    {"UI/GameUI/game_transfer.png", 1, 1, 100, 100},
    {"UI/GameUI/game_by_transfer.png", 1, 1, 100, 100},
    {"UI/AnimalObj/Animal6/ston_{n}.png", 1, 11, 150, 150},
    {"UI/AnimalObj/Animal6/ston_20.png", 1, 1, 28, 28},
    {"UI/AnimalObj/Animal6/scarecrow_{n}.png", 1, 6, 122, 132},
    {"UI/AnimalObj/Animal6/slime_{n}.png", 1, 10, 93, 93},
    {"UI/AnimalObj/Animal6/slime_move_{n}.png", 1, 14, 113, 120},
    {"UI/AnimalObj/Animal6/sludge{n}.png", 1, 6, 103, 103},
    {"UI/AnimalObj/Slime/Slime_head.png", 1, 1, 100, 100},
    {"UI/AnimalObj/Slime/Slime_tongue{n}.png", 1, 5, 100, 100},
    {"UI/Piece/Piece_C.png", 1, 1, 50, 50},
    {"UI/Piece/Piece_{n}.png", 1, 4, 50, 50},
    {"UI/Piece/Piece_C_{n}.png", 1, 4, 50, 50},
    {"UI/Piece/Piece_Corner_{n}.png", 1, 4, 50, 50},
    {"UI/Piece/Piece_C_3_{n}.png", 1, 2, 50, 10},
    {"UI/Piece/Piece_C_3_{n}.png", 3, 4, 10, 50},
    {"UI/Piece/Piece_C_4_{n}.png", 1, 4, 10, 10},
};

std::string replaced(std::string text, const std::string& from, int value) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from))
    text.replace(at, from.size(), std::to_string(value));
  return text;
}

std::vector<std::string> expand(const Expected& e) {
  std::vector<std::string> paths;
  std::string pattern = e.pattern;
  int kinds = pattern.find("{k}") == std::string::npos ? 1 : 5;
  for (int k = 1; k <= kinds; ++k)
    for (int n = e.first; n <= e.last; ++n) paths.push_back(replaced(replaced(pattern, "{k}", k), "{n}", n));
  return paths;
}

// Checks a picture file, or a frame of a sheet (and that the frame lies inside the sheet).
void expectArt(const std::string& path, PixelSize size) {
  size_t colon = path.find(':');
  if (colon == std::string::npos) {
    EXPECT_EQ(imageSize(kRoot / path), size) << path;
    return;
  }
  fs::path plist = kRoot / path.substr(0, colon);
  std::optional<SheetTable> sheet = readSheetTable(plist);
  ASSERT_TRUE(sheet) << "unreadable sheet " << plist;
  auto frame = sheet->frames.find(path.substr(colon + 1));
  ASSERT_NE(frame, sheet->frames.end()) << path;
  const FrameRect& r = frame->second;
  EXPECT_EQ((PixelSize{r.width, r.height}), size) << path;
  std::optional<PixelSize> texture = imageSize(plist.parent_path() / sheet->textureFileName);
  ASSERT_TRUE(texture) << "no texture for " << plist;
  EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= texture->width && r.y + r.height <= texture->height)
      << path << " lies outside its sheet";
}

TEST(BoardArt, EveryBoardPictureAndFrameHasItsSize) {
  for (const Expected& e : kBoardArt)
    for (const std::string& path : expand(e)) expectArt(path, {e.width, e.height});
}

// The board stacks a thicker jelly cell's edge quadrant over its thinner neighbour's fill, so
// jelly must be opaque inside its shape or that quarter shows darker than the rest of the cell.
TEST(BoardArt, JellyIsOpaqueInsideAndDeepensWithLayers) {
  std::optional<SheetTable> sheet = readSheetTable(kRoot / "UI/sludge/sludge.plist");
  ASSERT_TRUE(sheet);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
      cairo_image_surface_create_from_png((kRoot / "UI/sludge" / sheet->textureFileName).c_str()),
      cairo_surface_destroy);
  ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(png.get());
  const int stride = cairo_image_surface_get_stride(png.get());
  // Premultiplied ARGB of pixel (x, y) of a frame.
  auto pixel = [&](const FrameRect& f, int x, int y) {
    return reinterpret_cast<const uint32_t*>(data + size_t(f.y + y) * stride)[f.x + x];
  };
  auto frame = [&](int layers, int piece) {
    auto it = sheet->frames.find("sludge_" + std::to_string(layers) + "_" + std::to_string(piece) + ".png");
    EXPECT_NE(it, sheet->frames.end());
    return it == sheet->frames.end() ? FrameRect{} : it->second;
  };
  auto brightness = [](uint32_t p) { return int((p >> 16) & 0xff) + int((p >> 8) & 0xff) + int(p & 0xff); };
  int lastCentre = 3 * 255 + 1;
  for (int layers = 1; layers <= 5; ++layers) {
    const FrameRect fill = frame(layers, 5);
    if (fill.width != 50 || fill.height != 50) continue;  // reported by the size test
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 50; ++x) {
        ASSERT_EQ(pixel(fill, x, y) >> 24, 255u) << "sludge_" << layers << "_5 at " << x << "," << y;
      }
    }
    // An edge piece is opaque away from its rounded corner and rim, as is an inside corner's tip.
    for (int piece = 1; piece <= 4; ++piece) {
      const FrameRect edge = frame(layers, piece);
      if (edge.width != 50 || edge.height != 50) continue;
      for (int y = 15; y < 35; ++y) {
        for (int x = 15; x < 35; ++x) {
          ASSERT_EQ(pixel(edge, x, y) >> 24, 255u)
              << "sludge_" << layers << "_" << piece << " at " << x << "," << y;
        }
      }
    }
    const FrameRect inner = frame(layers, 6);
    if (inner.width == 50) {
      EXPECT_EQ(pixel(inner, 1, 1) >> 24, 255u) << "sludge_" << layers << "_6";
    }
    const int centre = brightness(pixel(fill, 25, 25));
    EXPECT_LT(centre, lastCentre) << layers << " layers are no deeper than " << layers - 1;
    lastCentre = centre;
  }
}

// The objective icons show what the board shows: the jelly icon the board's two-layer jelly,
// the cage icon the board's wooden cage, in the same colours.
TEST(BoardArt, ObjectiveIconsLookLikeTheBoardsJellyAndCages) {
  using Png = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
  auto load = [](const fs::path& path) {
    Png png(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS) << path;
    return png;
  };
  auto pixel = [](const Png& png, int x, int y) {  // opaque pixels only: premultiplied = straight
    const unsigned char* data = cairo_image_surface_get_data(png.get());
    const uint32_t p =
        reinterpret_cast<const uint32_t*>(data + size_t(y) * cairo_image_surface_get_stride(png.get()))[x];
    EXPECT_EQ(p >> 24, 255u);
    return p;
  };
  auto distance = [](uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {16, 8, 0}) d += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
    return d;
  };

  std::optional<SheetTable> sludge = readSheetTable(kRoot / "UI/sludge/sludge.plist");
  ASSERT_TRUE(sludge);
  const Png sheet = load(kRoot / "UI/sludge" / sludge->textureFileName);
  const FrameRect fill = sludge->frames.at("sludge_2_5.png");
  const Png jellyIcon = load(kRoot / "UI/GameUI/game_jelly.png");
  EXPECT_LE(distance(pixel(jellyIcon, 32, 32), pixel(sheet, fill.x + 25, fill.y + 25)), 24);

  const Png cage = load(kRoot / "UI/GameUI/game_cell.png"),
            cageIcon = load(kRoot / "UI/GameUI/game_skull.png");
  EXPECT_LE(distance(pixel(cageIcon, 32, 32), pixel(cage, 50, 50)), 30) << "the middle bar of the cage";
}

TEST(BoardArt, EveryPlayScreenPictureHasItsSize) {
  for (const artgen::PictureSize& p : artgen::kPlayScreenPictures) expectArt(p.path, {p.width, p.height});
}

TEST(BoardArt, EveryStartDialogPictureHasItsSize) {
  for (const artgen::PictureSize& p : artgen::kStartDialogPictures) expectArt(p.path, {p.width, p.height});
}

TEST(BoardArt, DigitAtlasesHoldEveryGlyphInOneRow) {
  for (const artgen::GlyphSize& a : artgen::kPlayScreenDigitAtlases) {
    int glyphs = int(std::string(a.glyphs).size());
    EXPECT_EQ(imageSize(kRoot / a.path), (PixelSize{a.glyphWidth * glyphs, a.glyphHeight})) << a.path;
  }
}

TEST(BoardArt, EveryTitleAndMapPictureHasItsSize) {
  for (const artgen::PictureSize& p : artgen::kMapPictures) expectArt(p.path, {p.width, p.height});
  for (const artgen::PictureSize& p : artgen::kMapSheetFrames)
    expectArt(std::string(artgen::kLevelUiSheetPath) + ":" + p.path, {p.width, p.height});
  for (const artgen::PictureSize& p : artgen::kTitlePictures) expectArt(p.path, {p.width, p.height});
  for (int folder = 1; folder <= artgen::kTitlePetFolders; ++folder)
    for (int frame = 1; frame <= artgen::kTitlePetFrames; ++frame)
      expectArt("UI/MainUI/" + std::to_string(folder) + "/" + std::to_string(frame) + ".png",
                {artgen::kTitlePetSize, artgen::kTitlePetSize});
  for (int page = 1; page <= artgen::kMapPageCount; ++page)
    expectArt(
        "UI/LevelUI/map/map_" + std::to_string(page) + (page == artgen::kMapPageCount ? ".png" : ".jpg"),
        {720, 1280});
  for (const artgen::GlyphSize& a : artgen::kMapDigitAtlases) {
    int glyphs = int(std::string(a.glyphs).size());
    EXPECT_EQ(imageSize(kRoot / a.path), (PixelSize{a.glyphWidth * glyphs, a.glyphHeight})) << a.path;
  }
}

TEST(BoardArt, ParticleFilesArePropertyLists) {
  for (const char* path : artgen::kPlayScreenTextFiles) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((kRoot / path).c_str()) && doc.child("plist").child("dict")) << path;
  }
  pugi::xml_document gold;
  EXPECT_TRUE(gold.load_file((kRoot / "UI/BuyUI/gold.plist").c_str()) && gold.child("plist").child("dict"));
}

TEST(BoardArt, EveryShopAndSettingsPictureHasItsSize) {
  for (const artgen::PictureSize& p : artgen::kShopPictures) expectArt(p.path, {p.width, p.height});
  for (const artgen::PictureSize& p : artgen::kSettingsPictures) expectArt(p.path, {p.width, p.height});
  for (const artgen::GlyphSize& a : artgen::kShopDigitAtlases) {
    int glyphs = int(std::string(a.glyphs).size());
    EXPECT_EQ(imageSize(kRoot / a.path), (PixelSize{a.glyphWidth * glyphs, a.glyphHeight})) << a.path;
  }
  // Shared with other screens, whose module may draw them instead: there, in one row of glyphs.
  for (const artgen::PictureSize& p : artgen::kSharedPictures)
    EXPECT_TRUE(imageSize(kRoot / p.path)) << p.path;
  const artgen::GlyphSize& coins = artgen::kSharedDigitAtlas;
  EXPECT_EQ(imageSize(kRoot / coins.path),
            (PixelSize{coins.glyphWidth * int(std::string(coins.glyphs).size()), coins.glyphHeight}));
  const int priceGlyphs = int(std::string(artgen::kPriceGlyphs).size());
  EXPECT_EQ(imageSize(kRoot / artgen::kPriceCell.path),
            (PixelSize{artgen::kPriceCell.width * priceGlyphs, artgen::kPriceCell.height}));
}

// The price font names its page beside it and has a glyph for every character a price shows.
TEST(BoardArt, ThePriceFontCoversEveryPriceCharacter) {
  std::ifstream in(kRoot / "UI/BuyUI/buy_font.fnt");
  std::string fnt((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(fnt.find("page id=0 file=\"buy_font.png\""), std::string::npos);
  for (char c : std::string("$ .0123456789"))
    EXPECT_NE(fnt.find("char id=" + std::to_string(int(c)) + " "), std::string::npos) << "'" << c << "'";
}

}  // namespace
