// Packs the frames of a sprite sheet into one picture.
//
// Frames are laid on shelves, tallest first, with `kSheetPadding` pixels between neighbours and
// around the border, so filtering never bleeds one frame into the next (the sheet writer repeats
// each frame's edge one pixel into its padding, so a scaled frame keeps its edge too). The
// result is deterministic: equal inputs give equal layouts.
//
//   std::vector<artgen::FrameSize> sizes = {{100, 100}, {150, 150}};
//   artgen::SheetLayout layout = artgen::packFrames(sizes);
//   // layout.places[i] is where frame i goes; layout.width x layout.height is the sheet.
#pragma once

#include <vector>

namespace artgen {

constexpr int kSheetPadding = 2;

struct FrameSize {
  int width = 0;
  int height = 0;
};

struct FramePlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct SheetLayout {
  int width = 0;
  int height = 0;
  std::vector<FramePlace> places;  // in the order of the input sizes
};

SheetLayout packFrames(const std::vector<FrameSize>& sizes);

}  // namespace artgen
