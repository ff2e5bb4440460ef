/*
 * Answers size and sprite-sheet queries with an empty optional when a file can't be read as
 * expected. imageSize tells the format from the leading bytes: a PNG is settled from the 24 bytes
 * already read, while a JPEG's open stream goes on to jpegSize. readSheetTable works apart from
 * both, on XML, and looks values up through valueOf because a plist dict pairs keys with values
 * only by their order.
 */
#include "PngHeader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

std::optional<PixelSize> jpegSize(std::ifstream& in) {
  // Walk the marker segments up to a start-of-frame (baseline, extended or progressive).
  in.seekg(2);
  unsigned char m[4];
  while (in.read(reinterpret_cast<char*>(m), 4)) {
    if (m[0] != 0xff) return std::nullopt;
    int length = m[2] << 8 | m[3];
    if (m[1] == 0xc0 || m[1] == 0xc1 || m[1] == 0xc2) {
      unsigned char f[5];
      if (!in.read(reinterpret_cast<char*>(f), 5)) return std::nullopt;
      // One precision byte comes first, then height before width, each high byte first.
      return PixelSize{f[3] << 8 | f[4], f[1] << 8 | f[2]};
    }
    // The length counts its own two bytes, already read: a segment at offset 2 with length 16 puts
    // the next marker at offset 20.
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> imageSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  if (header[0] == 0xff && header[1] == 0xd8) return jpegSize(in);
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature, signature + 8, header)) return std::nullopt;
  auto be32 = [&](int at) {
    return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 | int(header[at + 3]);
  };
  return PixelSize{be32(16), be32(20)};
}

namespace {

// The value node that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
    if (std::string(key.child_value()) == name) return key.next_sibling();
  return {};
}

}  // namespace

std::optional<SheetTable> readSheetTable(const std::filesystem::path& plist) {
  pugi::xml_document doc;
  if (!doc.load_file(plist.c_str())) return std::nullopt;
  pugi::xml_node root = doc.child("plist").child("dict");
  pugi::xml_node frames = valueOf(root, "frames");
  pugi::xml_node metadata = valueOf(root, "metadata");
  if (!frames || !metadata) return std::nullopt;
  SheetTable table;
  table.textureFileName = valueOf(metadata, "textureFileName").child_value();
  for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
    FrameRect r;
    // The key's next sibling is the frame's own dict. Without a "frame" entry the text is empty,
    // the scan matches nothing and the whole sheet is rejected.
    std::string text = valueOf(key.next_sibling(), "frame").child_value();
    if (std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.width, &r.height) != 4)
      return std::nullopt;
    table.frames[key.child_value()] = r;
  }
  return table;
}
