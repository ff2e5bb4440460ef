// Building blocks for synthesizing sound effects and music.
//
// A sound is a mono buffer of float samples at kSampleRate. Voices (tones, noise bursts,
// plucked strings) are mixed into a buffer at a start time in seconds; filters and the
// reverb work on a whole buffer in place. Everything is deterministic: randomness comes
// only from `Rng` with a seed chosen by the caller.
//
//   Samples s = silence(0.3);
//   Tone t;  t.freq = 880;  t.duration = 0.2;  t.decay = 0.05;
//   addTone(s, 0.0, t);
#pragma once

#include <cstdint>
#include <vector>

namespace sfxgen {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// Small, fast, seedable noise source (splitmix64).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next();
  double uniform();  // [0, 1)
  double bipolar();  // [-1, 1)

 private:
  uint64_t state_;
};

struct Partial {
  double ratio = 1.0;  // frequency relative to the fundamental
  double amp = 1.0;
  double decayScale = 1.0;  // higher partials may die faster (< 1)
};

// A pitched voice: sum of partials with optional glide, vibrato and FM brightness.
struct Tone {
  double freq = 440.0;
  double freqEnd = 0.0;  // > 0: glide from freq to freqEnd over glideTime
  double glideTime = 0.0;
  double duration = 0.2;  // total length; a short fade ends it without a click
  double attack = 0.005;
  double decay = 0.0;  // > 0: exponential decay time constant after the attack
  double amp = 1.0;
  std::vector<Partial> partials{{1.0, 1.0, 1.0}};
  double vibratoRate = 0.0;
  double vibratoDepth = 0.0;  // in semitones
  double fmRatio = 0.0;       // > 0: each partial is phase-modulated at this ratio
  double fmIndex = 0.0;
  double fmDecay = 0.0;  // > 0: the modulation index decays with this time constant
};

// Filtered noise: the filter is a band-pass (or low-pass) whose centre sweeps.
struct Noise {
  double duration = 0.2;
  double attack = 0.002;
  double decay = 0.0;  // > 0: exponential decay time constant
  double amp = 1.0;
  double cutoff = 2000.0;
  double cutoffEnd = 0.0;  // > 0: sweep the cutoff exponentially to this value
  double resonance = 0.7;  // 0.5 (gentle) .. 8 (whistling)
  bool bandPass = false;
  uint64_t seed = 1;
};

Samples silence(double seconds);
int toSamples(double seconds);

// The envelope shared by every voice: linear attack, exponential decay, short end fade.
double envelope(double t, double duration, double attack, double decay);

void addTone(Samples& out, double start, const Tone& tone);
void addNoise(Samples& out, double start, const Noise& noise);
// A plucked string (Karplus-Strong); brightness 0..1 sets how quickly highs die away.
void addPluck(Samples& out, double start, double freq, double duration, double amp, double brightness,
              uint64_t seed);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFreq(double midiNote);

void lowPass(Samples& s, double cutoff);

// A small room (parallel combs into series all-passes). When `circular` is true the
// buffer is treated as a loop: the tail of the end rings on into the start.
void reverb(Samples& s, double mix, double roomSize, bool circular = false);

// Fades the last `seconds` to silence, so a cut reverb tail never ends in a click.
void fadeTail(Samples& s, double seconds);

// Scales the buffer so its largest magnitude sits at `dbfs` (e.g. -3).
void normalizePeak(Samples& s, double dbfs);
double peakDbfs(const Samples& s);
double rmsDbfs(const Samples& s);

}  // namespace sfxgen
