/*
 * Renders catalogue entries in memory with Cairo and saves them below a root folder. The picture,
 * sheet and atlas writers share one route: create a transparent surface, draw into clipped regions
 * of it, encode the whole surface into a string and pass that to writeBytes. A sheet is packed
 * first, because its layout fixes the surface size and supplies the coordinates for both the
 * drawing and the plist. The functions here keep no state between calls; writeManifest takes the
 * lines the other writers returned, so it runs after them.
 */
#include "Writers.h"

#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace artgen {

namespace fs = std::filesystem;

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface newSurface(int width, int height) {
  if (width <= 0 || height <= 0) throw std::runtime_error("picture with no size");
  // Cairo reports a failed creation through the surface's status, not through a null pointer,
  // hence the check below. A new image surface starts fully transparent, so whatever is not drawn
  // stays clear.
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a drawing surface");
  return surface;
}

// Runs `draw` on a context clipped to (x, y, w, h) with the origin moved there.
template <typename Draw>
void drawInto(cairo_surface_t* surface, int x, int y, int w, int h, Draw&& draw) {
  cairo_t* cr = cairo_create(surface);
  // The clip rectangle is in surface coordinates, so it has to be set before the origin moves;
  // after the translate, (x, y) would be applied twice.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  draw(cr);
  // A Cairo context keeps its first error and ignores later drawing, so one check after the
  // callback covers all of it. The status must be read before the context is destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
}

// Copies the outermost pixels of the frame at (x, y, w, h) one pixel outwards, into the padding
// round it. A frame drawn scaled samples half a pixel beyond its edge; without this it takes in
// the transparent padding there, and tiles laid edge to edge show a seam of the backdrop.
void extrudeEdges(cairo_surface_t* surface, int x, int y, int w, int h) {
  // Direct pixel access needs pending drawing flushed first and mark_dirty afterwards, or Cairo
  // may work from stale contents.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int sheetW = cairo_image_surface_get_width(surface), sheetH = cairo_image_surface_get_height(surface);
  // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
  auto pixel = [&](int px, int py) { return reinterpret_cast<uint32_t*>(data + py * stride) + px; };
  auto copy = [&](int fromX, int fromY, int toX, int toY) {
    // A frame touching the sheet's border has no padding on that side; those copies are dropped.
    if (toX >= 0 && toY >= 0 && toX < sheetW && toY < sheetH) *pixel(toX, toY) = *pixel(fromX, fromY);
  };
  for (int i = 0; i < w; ++i) {
    copy(x + i, y, x + i, y - 1);
    copy(x + i, y + h - 1, x + i, y + h);
  }
  for (int j = -1; j <= h; ++j) {  // the sides, corners included
    // Clamping makes the corners repeat the frame's corner pixels. With y = 4 and h = 10, j = -1
    // reads row 4 for row 3, and j = 10 reads row 13 for row 14.
    const int fromY = std::clamp(y + j, y, y + h - 1);
    copy(x, fromY, x - 1, y + j);
    copy(x + w - 1, fromY, x + w, y + j);
  }
  cairo_surface_mark_dirty(surface);
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Cairo hands over the PNG in pieces, so each call appends to the string that encodePng passed as
// the closure.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string encodePng(cairo_surface_t* surface) {
  std::string bytes;
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png_stream(surface, appendToString, &bytes) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("PNG encoding failed");
  return bytes;
}

// JPEG pictures are opaque backgrounds; anything transparent is laid over white.
std::string encodeJpeg(cairo_surface_t* surface, int quality = 90) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  errors.error_exit = [](j_common_ptr) { throw std::runtime_error("JPEG encoding failed"); };
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer and replaces it as the data grows; the caller has to free
  // it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so it is set before this call, and the quality after
  // it, or the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(size_t(width) * 3);
  while (info.next_scanline < info.image_height) {
    const auto* src = reinterpret_cast<const uint32_t*>(pixels + size_t(info.next_scanline) * stride);
    for (int x = 0; x < width; ++x) {
      // Cairo stores premultiplied ARGB; adding (255 - alpha) lays the pixel over white.
      uint32_t p = src[x];
      // A premultiplied channel never exceeds alpha, so the sums below fit in a byte: alpha 128
      // with red 100 gives a background of 127 and a red of 227.
      unsigned background = 255 - (p >> 24);
      row[size_t(x) * 3 + 0] = static_cast<unsigned char>(((p >> 16) & 0xff) + background);
      row[size_t(x) * 3 + 1] = static_cast<unsigned char>(((p >> 8) & 0xff) + background);
      row[size_t(x) * 3 + 2] = static_cast<unsigned char>((p & 0xff) + background);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing writes out the last bytes and sets buffer and size to their final values, so the
  // copy has to come after it.
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

bool endsWith(const std::string& s, const std::string& suffix) {
  // The length test comes first because the unsigned subtraction would wrap for a string shorter
  // than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string sizes(int w, int h) { return std::to_string(w) + "\t" + std::to_string(h); }

// Works in one pass over the input, so the ampersands it adds are not escaped again.
std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string sheetPngPath(const std::string& plistPath) {
  // Only the last extension changes: "ui/hud.v2.plist" becomes "ui/hud.v2.png".
  return fs::path(plistPath).replace_extension(".png").generic_string();
}

std::vector<ManifestLine> writePicture(const fs::path& root, const Picture& picture) {
  Surface surface = newSurface(picture.width, picture.height);
  drawInto(surface.get(), 0, 0, picture.width, picture.height,
           [&](cairo_t* cr) { picture.draw(cr, picture.width, picture.height); });
  // The match is case sensitive; every path not ending in ".jpg" is encoded as PNG.
  bool jpeg = endsWith(picture.path, ".jpg");
  writeBytes(root / picture.path, jpeg ? encodeJpeg(surface.get()) : encodePng(surface.get()));
  return {{"picture", picture.path, sizes(picture.width, picture.height)}};
}

std::string sheetPlist(const Sheet& sheet, const SheetLayout& layout, const std::string& textureFileName) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  for (size_t i = 0; i < sheet.frames.size(); ++i) {
    // Places are matched to frames by index, so the layout must come from this sheet's frames in
    // the same order.
    const FramePlace& p = layout.places[i];
    std::string size = "{" + std::to_string(p.width) + "," + std::to_string(p.height) + "}";
    xml += "    <key>" + xmlEscaped(sheet.frames[i].name) + "</key>\n    <dict>\n";
    xml += "      <key>frame</key><string>{{" + std::to_string(p.x) + "," + std::to_string(p.y) + "}," +
           size + "}</string>\n";
    // Frames are stored whole and upright, so the offset is zero and the source size equals the
    // packed size.
    xml += "      <key>offset</key><string>{0,0}</string>\n";
    xml += "      <key>rotated</key><false/>\n";
    xml += "      <key>sourceSize</key><string>" + size + "</string>\n    </dict>\n";
  }
  xml += "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>textureFileName</key><string>" +
         xmlEscaped(textureFileName) + "</string>\n  </dict>\n</dict>\n</plist>\n";
  return xml;
}

std::vector<ManifestLine> writeSheet(const fs::path& root, const Sheet& sheet) {
  std::vector<FrameSize> frameSizes;
  for (const SheetFrame& f : sheet.frames) frameSizes.push_back({f.width, f.height});
  SheetLayout layout = packFrames(frameSizes);

  Surface surface = newSurface(layout.width, layout.height);
  std::vector<ManifestLine> lines;
  for (size_t i = 0; i < sheet.frames.size(); ++i) {
    const SheetFrame& f = sheet.frames[i];
    const FramePlace& p = layout.places[i];
    drawInto(surface.get(), p.x, p.y, p.width, p.height, [&](cairo_t* cr) { f.draw(cr, f.width, f.height); });
    // This writes outside the frame's clip, so the layout must leave a gap between frames or a
    // neighbour's pixels are overwritten.
    extrudeEdges(surface.get(), p.x, p.y, p.width, p.height);
    lines.push_back({"frame", sheet.plistPath + ":" + f.name, sizes(f.width, f.height)});
  }
  std::string pngPath = sheetPngPath(sheet.plistPath);
  writeBytes(root / pngPath, encodePng(surface.get()));
  writeBytes(root / sheet.plistPath, sheetPlist(sheet, layout, fs::path(pngPath).filename().string()));
  lines.push_back({"sheet", pngPath, sizes(layout.width, layout.height)});
  return lines;
}

std::vector<ManifestLine> writeAtlas(const fs::path& root, const DigitAtlas& atlas) {
  int count = int(atlas.glyphs.size());
  // Glyphs stand in one row: with a glyph width of 20, glyph 3 starts at x = 60. An atlas without
  // glyphs has zero width, which newSurface rejects.
  Surface surface = newSurface(atlas.glyphWidth * count, atlas.glyphHeight);
  for (int i = 0; i < count; ++i) {
    drawInto(surface.get(), i * atlas.glyphWidth, 0, atlas.glyphWidth, atlas.glyphHeight, [&](cairo_t* cr) {
      atlas.drawGlyph(cr, atlas.glyphs[size_t(i)], atlas.glyphWidth, atlas.glyphHeight);
    });
  }
  writeBytes(root / atlas.path, encodePng(surface.get()));
  return {{"atlas", atlas.path, sizes(atlas.glyphWidth, atlas.glyphHeight)}};
}

std::vector<ManifestLine> writeTextFile(const fs::path& root, const ArtCatalog::TextFile& file) {
  std::string text = file.contents();
  writeBytes(root / file.path, text);
  return {{"text", file.path, std::to_string(text.size())}};
}

void writeManifest(const fs::path& root, std::vector<ManifestLine> lines) {
  // Sorting makes the manifest independent of the order in which the lines were gathered.
  std::sort(lines.begin(), lines.end(),
            [](const ManifestLine& a, const ManifestLine& b) { return a.path < b.path; });
  std::string text;
  for (const ManifestLine& l : lines) text += l.kind + "\t" + l.path + "\t" + l.sizes + "\n";
  writeBytes(root / "artgen-manifest.txt", text);
}

}  // namespace artgen
