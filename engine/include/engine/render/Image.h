// Image decoding: a PNG or JPEG file into straight RGBA8 pixels, through libpng and libjpeg
// (safe on any thread: no state is shared between calls); and the size of such a file from its
// header alone, for backends that draw nothing.
//
// This is the one decoder of the engine: render backends call it from decodeImage(), and
// textures call it when a backend that draws first needs their pixels.
//
//   std::vector<uint8_t> rgba; int w = 0, h = 0; std::string why;
//   if (!pc::decodeImagePixels("/abs/UI/star.png", rgba, w, h, &why)) pc::log("%s", why.c_str());
//   if (pc::readImageSize("/abs/UI/bg.jpg", w, h, &why)) { /* w x h, nothing decoded */ }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// False (and `reason`, when given, says why) when the file cannot be read or decoded.
bool decodeImagePixels(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height,
                       std::string* reason = nullptr);

// The size a PNG (its IHDR chunk) or a baseline or progressive JPEG (its start-of-frame marker)
// declares, read from the first bytes of the file without decoding a pixel. False (with the
// reason) when the file is missing, is neither, or its header is cut short or declares no size.
bool readImageSize(const std::string& fullPath, int& width, int& height, std::string* reason = nullptr);

}  // namespace pc
