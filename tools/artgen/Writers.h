// Turns catalogue entries into files under an output root: pictures (PNG, or JPEG for ".jpg"
// paths), sprite sheets (one packed PNG plus its plist frame table), digit atlases and text
// files. Each writer returns the manifest lines of what it wrote, so main() can list every
// file and every sheet frame with its size.
//
// Manifest lines ("artgen-manifest.txt", sorted by path, tab separated):
//   picture <path> <width> <height>
//   sheet   <png path> <width> <height>
//   frame   <plist path>:<frame name> <width> <height>
//   atlas   <path> <glyph width> <glyph height>
//   text    <path> <bytes>
//
// Writers throw std::runtime_error when a file cannot be written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ArtCatalog.h"
#include "SheetPacker.h"

namespace artgen {

struct ManifestLine {
  std::string kind;
  std::string path;
  std::string sizes;  // "w\th" or the byte count of a text file
};

std::vector<ManifestLine> writePicture(const std::filesystem::path& root, const Picture& picture);
std::vector<ManifestLine> writeSheet(const std::filesystem::path& root, const Sheet& sheet);
std::vector<ManifestLine> writeAtlas(const std::filesystem::path& root, const DigitAtlas& atlas);
std::vector<ManifestLine> writeTextFile(const std::filesystem::path& root, const ArtCatalog::TextFile& file);
void writeManifest(const std::filesystem::path& root, std::vector<ManifestLine> lines);

// The plist frame table of a packed sheet, in the format the engine reads.
std::string sheetPlist(const Sheet& sheet, const SheetLayout& layout, const std::string& textureFileName);

// The PNG written beside a sheet's plist: same folder and stem.
std::string sheetPngPath(const std::string& plistPath);

}  // namespace artgen
