/*
 * Builds synth voices in two layers. The functions returning a Tone only fill in its settings, so
 * a caller can still change the glide, vibrato or partials before mixing it with addTone. The add
 * functions build on those voices or on Noise and mix straight into the caller's buffer. Scale
 * steps become MIDI notes through pentatonicNote and then frequencies through noteFreq, and random
 * effects take their seed from the caller.
 */
#include "Instruments.h"

#include <array>
#include <cmath>

namespace sfxgen {

int pentatonicNote(int root, int step) {
  constexpr std::array<int, 5> kIntervals{0, 2, 4, 7, 9};
  // Subtracting 4 makes the division round down for negative steps, which keeps the index below
  // within 0 to 4. Step -1 gives octave -1 and index 4, so root - 3; step 7 gives octave 1 and
  // index 2, so root + 16.
  const int octave = step >= 0 ? step / 5 : (step - 4) / 5;
  return root + 12 * octave + kIntervals[static_cast<size_t>(step - 5 * octave)];
}

Tone bell(double freq, double duration, double amp) {
  Tone t;
  t.freq = freq;
  t.duration = duration;
  t.attack = 0.002;
  t.decay = duration * 0.35;
  t.amp = amp;
  t.partials = {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.5}, {3.01, 0.12, 0.3}};
  // Sidebands of a 3.5 ratio sit above the fundamental: a clear pitch with a struck shimmer.
  t.fmRatio = 3.5;
  t.fmIndex = 1.0;
  t.fmDecay = 0.06;
  return t;
}

Tone marimba(double freq, double duration, double amp) {
  Tone t;
  t.freq = freq;
  t.duration = duration;
  t.attack = 0.002;
  // The decay grows with the duration up to a cap reached at 0.875 s; a 0.3 s note gets 0.12.
  t.decay = std::min(0.35, duration * 0.4);
  t.amp = amp;
  t.partials = {{1.0, 1.0, 1.0}, {3.93, 0.22, 0.25}, {9.2, 0.06, 0.1}};
  return t;
}

Tone softNote(double freq, double duration, double decay, double amp) {
  Tone t;
  t.freq = freq;
  t.duration = duration;
  t.attack = 0.006;
  t.decay = decay;
  t.amp = amp;
  t.partials = {{1.0, 1.0, 1.0}, {2.0, 0.18, 0.6}};
  return t;
}

void addBellChord(Samples& out, double start, std::initializer_list<int> notes, double duration, double amp) {
  for (int note : notes) addTone(out, start, bell(noteFreq(note), duration, amp));
}

void addBellRun(Samples& out, double start, int root, int firstStep, int steps, double gap, double duration,
                double amp) {
  // The last bell starts at start + gap * (steps - 1), so the buffer needs room for that plus one
  // duration.
  for (int i = 0; i < steps; ++i)
    addTone(out, start + gap * i, bell(noteFreq(pentatonicNote(root, firstStep + i)), duration, amp));
}

void addCoinClink(Samples& out, double start, double freq, double amp) {
  // A struck metal disc: inharmonic partials that die fast, struck twice as it settles.
  Tone t;
  t.freq = freq;
  t.duration = 0.35;
  t.attack = 0.001;
  t.decay = 0.09;
  t.amp = amp;
  t.partials = {{1.0, 1.0, 1.0}, {1.47, 0.6, 0.8}, {2.76, 0.3, 0.5}};
  addTone(out, start, t);
  // The second strike reuses the same tone, quieter and slightly sharper, and ends 0.415 s after
  // start.
  t.amp = amp * 0.55;
  t.freq = freq * 1.005;
  addTone(out, start + 0.065, t);
}

void addSparkle(Samples& out, double start, double duration, int count, int lowStep, int highStep, double amp,
                uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Each ping stays in the early part of its own slot, which spreads them evenly without a
    // strict beat. The draws for time, step and loudness share one generator, so reordering them
    // changes the sound a seed gives.
    const double when = start + duration * (i + 0.6 * rng.uniform()) / count;
    // The + 1 makes highStep reachable: for steps 5 to 10, a draw of 0.99 gives 5 + 5 = 10.
    const int step = lowStep + static_cast<int>(rng.uniform() * (highStep - lowStep + 1));
    const double loudness = amp * (0.6 + 0.4 * rng.uniform());
    addTone(out, when, bell(noteFreq(pentatonicNote(kC6, step)), 0.25, loudness));
  }
}

void addWhoosh(Samples& out, double start, double duration, double fromHz, double toHz, double amp,
               uint64_t seed) {
  Noise n;
  n.duration = duration;
  n.attack = duration * 0.45;
  n.decay = duration * 0.25;
  n.amp = amp;
  n.cutoff = fromHz;
  n.cutoffEnd = toHz;
  n.resonance = 2.5;
  n.bandPass = true;
  n.seed = seed;
  addNoise(out, start, n);
}

void addThump(Samples& out, double start, double fromHz, double toHz, double duration, double amp) {
  Tone t;
  t.freq = fromHz;
  t.freqEnd = toHz;
  // Glide and decay scale with the duration: a 0.9 s thump gets 0.54 and 0.27.
  t.glideTime = duration * 0.6;
  t.duration = duration;
  t.attack = 0.003;
  t.decay = duration * 0.3;
  t.amp = amp;
  addTone(out, start, t);
}

}  // namespace sfxgen
