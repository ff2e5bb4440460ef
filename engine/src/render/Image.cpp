#include "engine/render/Image.h"

#include <array>
#include <cstring>
#include <fstream>

#include "ImageCodecs.h"

namespace pc {
namespace {
constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
}  // namespace

bool decodeImagePixels(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height,
                       std::string* reason) {
  std::string why;
  uint8_t start[8] = {};
  std::ifstream(fullPath, std::ios::binary).read(reinterpret_cast<char*>(start), sizeof start);
  bool ok = false;
  if (start[0] == 0xff && start[1] == 0xd8) {
    ok = decodeJpeg(fullPath, rgba, width, height, why);
  } else if (std::memcmp(start, kPngSignature.data(), kPngSignature.size()) == 0) {
    ok = decodePng(fullPath, rgba, width, height, why);
  } else {
    why = "not a readable PNG or JPEG image";
  }
  if (!ok && reason) *reason = why;
  return ok;
}

namespace {

// Pictures beyond this side are treated as broken: no texture of ours comes near it.
constexpr uint32_t kLargestSide = 1 << 15;

uint32_t bigEndian(const uint8_t* p, int bytes) {
  uint32_t value = 0;
  // The bytes 0x01 and 0x2c give 1 << 8 | 0x2c = 300.
  for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
  return value;
}

bool setSize(uint32_t w, uint32_t h, int& width, int& height, std::string* reason) {
  if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) {
    if (reason) *reason = "the image header declares no usable size";
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The signature, then the IHDR chunk: length 13, "IHDR", width and height (big-endian).
bool pngSize(std::istream& in, int& width, int& height, std::string* reason) {
  uint8_t head[24];
  // Counted from the start of the file, 8 signature bytes and a 4-byte length put the chunk name
  // at 12, the width at 16 and the height at 20.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) || std::memcmp(head + 12, "IHDR", 4) != 0) {
    if (reason) *reason = "a PNG without its IHDR header";
    return false;
  }
  return setSize(bigEndian(head + 16, 4), bigEndian(head + 20, 4), width, height, reason);
}

// Walks the markers after SOI up to the first start of frame (SOF0..SOF15 but DHT, JPG and DAC),
// whose segment holds the precision, then the height and the width.
bool jpegSize(std::istream& in, int& width, int& height, std::string* reason) {
  auto fail = [reason] {
    if (reason) *reason = "a JPEG without a frame header";
    return false;
  };
  for (;;) {
    int byte = in.get();
    while (byte != EOF && byte != 0xff) byte = in.get();  // to the next marker
    while (byte == 0xff) byte = in.get();                 // fill bytes
    if (byte == EOF) return fail();
    const int marker = byte;
    if (marker == 0xd9 || marker == 0xda) return fail();                 // end, or scan data first
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length follows
    uint8_t length[2];
    if (!in.read(reinterpret_cast<char*>(length), 2)) return fail();
    const uint32_t segment = bigEndian(length, 2);
    // The length includes its own two bytes, so a smaller value is invalid and would wrap the
    // unsigned subtraction in the seek below.
    if (segment < 2) return fail();
    const bool startOfFrame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startOfFrame) {
      uint8_t frame[5];
      // Two length bytes and the five frame bytes make 7. The height is stored before the width.
      if (segment < 7 || !in.read(reinterpret_cast<char*>(frame), sizeof frame)) return fail();
      return setSize(bigEndian(frame + 3, 2), bigEndian(frame + 1, 2), width, height, reason);
    }
    if (!in.seekg(segment - 2, std::ios::cur)) return fail();
  }
}

}  // namespace

bool readImageSize(const std::string& fullPath, int& width, int& height, std::string* reason) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) {
    if (reason) *reason = "cannot open the file";
    return false;
  }
  uint8_t start[8] = {};
  in.read(reinterpret_cast<char*>(start), 2);
  // The stream is left just behind the two SOI bytes, which is where jpegSize starts walking.
  if (in && start[0] == 0xff && start[1] == 0xd8) return jpegSize(in, width, height, reason);
  if (in && in.read(reinterpret_cast<char*>(start + 2), 6) &&
      std::memcmp(start, kPngSignature.data(), kPngSignature.size()) == 0) {
    // The signature check has consumed 8 bytes, while pngSize counts its offsets from the start of
    // the file.
    in.seekg(0);
    return pngSize(in, width, height, reason);
  }
  if (reason) *reason = "not a readable PNG or JPEG image";
  return false;
}

}  // namespace pc
