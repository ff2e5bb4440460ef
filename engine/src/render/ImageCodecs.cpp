/*
 * Decodes a PNG or JPEG file into packed 8-bit RGBA, four bytes a pixel with the top row first.
 * Both decoders take the same path: read the header, refuse a side of 0 or above kLargestSide,
 * then size a local buffer and read the pixels into it. The caller's rgba, width and height are
 * written only after the last step that can fail, so a failed call changes nothing but reason.
 */
#include "ImageCodecs.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

// jpeglib.h wants FILE and size_t declared first.
#include <jpeglib.h>
#include <png.h>

namespace pc {
namespace {

// Pictures beyond this side are treated as broken: no texture of ours comes near it.
constexpr unsigned kLargestSide = 1 << 15;

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// libjpeg reports errors through a callback that must not return: it jumps back to the decoder.
struct JpegErrors {
  // Must stay the first member: jumpBack() casts libjpeg's pointer to it back to the whole
  // JpegErrors.
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->back, 1);
}

}  // namespace

bool decodePng(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height,
               std::string& reason) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, fullPath.c_str())) {
    reason = image.message;
    png_image_free(&image);
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > kLargestSide || image.height > kLargestSide) {
    reason = "the image header declares no usable size";
    png_image_free(&image);
    return false;
  }
  // Set before the size is computed, because PNG_IMAGE_SIZE depends on the format: 100 x 50 pixels
  // at four bytes each make 20000.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    reason = image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  rgba = std::move(pixels);
  return true;
}

bool decodeJpeg(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height,
                std::string& reason) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(fullPath.c_str(), "rb"));
  if (!file) {
    reason = "cannot open the file";
    return false;
  }
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  // Replaced after jpeg_std_error, which fills in all the handlers; its own error_exit would end
  // the process.
  errors.manager.error_exit = jumpBack;
  // Everything the jump may skip lives outside this frame's locals that need destructors.
  std::vector<uint8_t> pixels;
  // Gives 0 when first reached. An error in a libjpeg call below lands here again with 1, the
  // message already formatted by jumpBack().
  if (setjmp(errors.back)) {
    reason = errors.message;
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file.get());
  jpeg_read_header(&info, TRUE);
  // Belongs between reading the header, which picks a default colour space, and starting, which
  // fixes the output layout.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  if (info.output_width == 0 || info.output_height == 0 || info.output_width > kLargestSide ||
      info.output_height > kLargestSide) {
    reason = "the image header declares no usable size";
    jpeg_destroy_decompress(&info);
    return false;
  }
  const std::size_t row = static_cast<std::size_t>(info.output_width) * 4;
  pixels.resize(row * info.output_height);
  // jpeg_read_scanlines advances output_scanline, which is both the loop's counter and the index
  // of the row to fill.
  while (info.output_scanline < info.output_height) {
    JSAMPROW line = pixels.data() + row * info.output_scanline;
    jpeg_read_scanlines(&info, &line, 1);
  }
  jpeg_finish_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  jpeg_destroy_decompress(&info);
  rgba = std::move(pixels);
  return true;
}

}  // namespace pc
