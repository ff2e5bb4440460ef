// The catalogue of every sound file sfxgen writes.
//
// Each module (chain, obstacles, spirits and boosts, interface, music) adds its entries
// through a `void addXxxSounds(SoundCatalog&)` function that main() calls. An entry
// renders its samples at kSampleRate; main() normalizes them to `peakDb`, encodes them
// as Ogg Vorbis and writes them under the output folder at `path`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace sfxgen {

struct SoundEntry {
  std::string path;  // relative to the resource root, e.g. "music/win.ogg"
  std::function<Samples()> render;
  double peakDb = -3.0;  // loudest sample after normalization
  bool loops = false;    // background music: tagged so players loop the whole file
};

using SoundCatalog = std::vector<SoundEntry>;

void addChainSounds(SoundCatalog& catalog);
void addObstacleSounds(SoundCatalog& catalog);
void addSpiritAndBoostSounds(SoundCatalog& catalog);
void addInterfaceSounds(SoundCatalog& catalog);
void addMusic(SoundCatalog& catalog);

}  // namespace sfxgen
