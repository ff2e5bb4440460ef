// Encodes a mono buffer as an Ogg Vorbis file.
//
// The stream serial number is a constant, so the same samples always give the same
// bytes. The file is written beside its target and renamed into place, so an
// interrupted run never leaves a truncated sound behind.
#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace sfxgen {

struct OggVorbisOptions {
  int sampleRate = kSampleRate;
  float quality = 0.4f;               // libvorbis VBR quality, -0.1 .. 1.0
  std::vector<std::string> comments;  // "KEY=value" tags
};

// Returns an empty string on success, otherwise a message naming what failed.
std::string writeOggVorbis(const std::string& path, const Samples& samples, const OggVorbisOptions& options);

}  // namespace sfxgen
