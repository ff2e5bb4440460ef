// Every picture, sheet frame, digit atlas and particle file that the board and the play
// screen use is in the generated resources at the size the game lays it out with.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "HudSizes.h"
#include "PngHeader.h"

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
    {"UI/Piece/Piece_C_3_{n}.png", 1, 2, 50, 12},
    {"UI/Piece/Piece_C_3_{n}.png", 3, 4, 12, 50},
    {"UI/Piece/Piece_C_4_{n}.png", 1, 4, 12, 12},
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

TEST(BoardArt, EveryPlayScreenPictureHasItsSize) {
  for (const artgen::PictureSize& p : artgen::kPlayScreenPictures) expectArt(p.path, {p.width, p.height});
}

TEST(BoardArt, DigitAtlasesHoldEveryGlyphInOneRow) {
  for (const artgen::GlyphSize& a : artgen::kPlayScreenDigitAtlases) {
    int glyphs = int(std::string(a.glyphs).size());
    EXPECT_EQ(imageSize(kRoot / a.path), (PixelSize{a.glyphWidth * glyphs, a.glyphHeight})) << a.path;
  }
}

TEST(BoardArt, ParticleFilesArePropertyLists) {
  for (const char* path : artgen::kPlayScreenTextFiles) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((kRoot / path).c_str()) && doc.child("plist").child("dict")) << path;
  }
}

}  // namespace
