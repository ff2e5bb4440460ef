// Image decoding: a PNG or JPEG file into straight RGBA8 pixels, through SDL2_image.
//
// This is the one decoder of the engine: render backends call it from decodeImage(), and the
// texture cache calls it directly when the director has no render backend, so texture sizes are
// known in every configuration.
//
//   std::vector<uint8_t> rgba; int w = 0, h = 0; std::string why;
//   if (!pc::decodeImagePixels("/abs/UI/star.png", rgba, w, h, &why)) pc::log("%s", why.c_str());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// False (and `reason`, when given, says why) when the file cannot be read or decoded.
bool decodeImagePixels(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width, int& height,
                       std::string* reason = nullptr);

}  // namespace pc
