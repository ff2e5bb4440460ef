// Reading what the art tests need from generated files without decoding pictures: a PNG's or
// JPEG's size from its header, and the frame rectangles and texture name of a sprite-sheet plist.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct FrameRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct SheetTable {
  std::string textureFileName;
  std::map<std::string, FrameRect> frames;
};

// The width and height stored in a PNG's IHDR chunk (bytes 16..23) or a JPEG's frame header;
// nothing if the file is missing or is neither.
std::optional<PixelSize> imageSize(const std::filesystem::path& file);

// The frames of a sheet plist; nothing if the file is missing or malformed.
std::optional<SheetTable> readSheetTable(const std::filesystem::path& plist);
