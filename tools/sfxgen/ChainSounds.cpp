// Sounds of drawing and clearing a chain: they play many times a second, so they are
// short, soft and tuned to one pentatonic scale so any overlap stays consonant.
#include <string>

#include "Instruments.h"
#include "SoundCatalog.h"

namespace sfxgen {

namespace {

// A water-drop "blup" for every piece that joins the chain.
Samples joinSound() {
  Samples s = silence(0.14);
  Tone t = softNote(520.0, 0.13, 0.04, 1.0);
  t.freqEnd = 820.0;
  t.glideTime = 0.035;
  t.attack = 0.004;
  addTone(s, 0.0, t);
  return s;
}

// A round pop; the n-th removed piece of a chain pops one scale step higher.
Samples removalSound(int n) {
  Samples s = silence(0.26);
  const double freq = noteFreq(pentatonicNote(kC5, n - 1));
  Tone t = softNote(freq * 0.75, 0.24, 0.07, 1.0);
  t.freqEnd = freq;
  t.glideTime = 0.018;
  t.attack = 0.002;
  t.partials = {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.5}, {3.0, 0.08, 0.3}};
  addTone(s, 0.0, t);
  Noise click;
  click.duration = 0.02;
  click.decay = 0.005;
  click.cutoff = 3000.0;
  click.amp = 0.25;
  click.seed = 100 + static_cast<uint64_t>(n);
  addNoise(s, 0.0, click);
  return s;
}

// A special piece joins: a bell with a shimmer an octave up, rising with n.
Samples mergeSound(int n) {
  Samples s = silence(0.5);
  const double freq = noteFreq(pentatonicNote(kG5, n - 1));
  addTone(s, 0.0, bell(freq, 0.45, 1.0));
  Tone shimmer = bell(freq * 2.0, 0.3, 0.3);
  shimmer.vibratoRate = 9.0;
  shimmer.vibratoDepth = 0.15;
  addTone(s, 0.03, shimmer);
  reverb(s, 0.35, 0.6);
  return s;
}

// A piece slides sideways: a tiny glassy tick (it can repeat every 120 ms).
Samples slideSound() {
  Samples s = silence(0.1);
  Tone t = softNote(1800.0, 0.09, 0.025, 1.0);
  t.freqEnd = 1500.0;
  t.glideTime = 0.05;
  t.attack = 0.003;
  addTone(s, 0.0, t);
  return s;
}

}  // namespace

void addChainSounds(SoundCatalog& catalog) {
  catalog.push_back({"music/connect_jelly.ogg", joinSound, -6.0});
  for (int n = 1; n <= 9; ++n) {
    catalog.push_back(
        {"music/removing_creatures_" + std::to_string(n) + ".ogg", [n] { return removalSound(n); }, -4.0});
    catalog.push_back({"music/SG_merge_" + std::to_string(n) + ".ogg", [n] { return mergeSound(n); }, -4.0});
  }
  catalog.push_back({"music/gem_trickle.ogg", slideSound, -9.0});
}

}  // namespace sfxgen
