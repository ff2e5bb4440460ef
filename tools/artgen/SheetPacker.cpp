#include "SheetPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace artgen {

namespace {

// Shelf packing into a sheet of the given width; returns the height used.
int packShelves(const std::vector<FrameSize>& sizes, const std::vector<size_t>& order, int width,
                std::vector<FramePlace>& places) {
  int x = kSheetPadding;
  int y = kSheetPadding;
  int shelfHeight = 0;
  for (size_t index : order) {
    const FrameSize& s = sizes[index];
    if (x > kSheetPadding && x + s.width + kSheetPadding > width) {
      y += shelfHeight + kSheetPadding;
      x = kSheetPadding;
      shelfHeight = 0;
    }
    places[index] = {x, y, s.width, s.height};
    x += s.width + kSheetPadding;
    shelfHeight = std::max(shelfHeight, s.height);
  }
  return y + shelfHeight + kSheetPadding;
}

}  // namespace

SheetLayout packFrames(const std::vector<FrameSize>& sizes) {
  SheetLayout layout;
  layout.places.resize(sizes.size());
  if (sizes.empty()) return layout;

  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

  long area = 0;
  int widest = 0;
  for (const FrameSize& s : sizes) {
    area += long(s.width + kSheetPadding) * (s.height + kSheetPadding);
    widest = std::max(widest, s.width);
  }
  // The narrowest power of two that holds the widest frame and makes a roughly square sheet.
  int width = 64;
  while (width < widest + 2 * kSheetPadding || double(width) * width < area) width *= 2;

  layout.width = width;
  layout.height = packShelves(sizes, order, width, layout.places);
  return layout;
}

}  // namespace artgen
