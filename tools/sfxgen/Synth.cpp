/*
 * Builds sounds by addition: a caller makes a zeroed buffer, mixes tones, filtered noise and
 * plucked strings into it at chosen start times, then runs whole-buffer passes such as filtering,
 * reverb and level setting. The voices add to what is already there and stop at the buffer's end,
 * so the buffer must be long enough beforehand. Tones and noise take their loudness curve from one
 * shared envelope, and randomness comes from explicitly seeded generators, which makes a render
 * repeatable. Filter, comb and all-pass state lives only within one call.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sfxgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kNyquistGuard = 0.45 * kSampleRate;  // partials above this would alias

// Takes off at most one turn, which is enough only while a single step stays below a full turn,
// that is, while the frequency is under the sample rate.
double wrapPhase(double phase) { return phase >= kTwoPi ? phase - kTwoPi : phase; }

// Zero-delay-feedback state-variable filter; stays stable while its cutoff sweeps.
class StateVariableFilter {
 public:
  void set(double cutoff, double q) {
    // The tangent below blows up at half the sample rate, so the cutoff is held just short of it.
    cutoff = std::clamp(cutoff, 10.0, 0.49 * kSampleRate);
    g_ = std::tan(M_PI * cutoff / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  }
  // Returns {low-pass, band-pass} outputs.
  std::pair<double, double> process(double x) {
    const double a2 = g_ * a1_;
    const double a3 = g_ * a2;
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // The two integrator memories carry over between samples and are untouched by set(), so a
    // sweep can change coefficients without restarting the filter.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1 * k_};
  }

 private:
  double g_ = 0.0, k_ = 1.0, a1_ = 1.0, ic1_ = 0.0, ic2_ = 0.0;
};

// An echo line that feeds back on itself. The one-pole average in `store` dulls each round trip,
// so high frequencies die sooner than low ones. `line` must be sized before use, since the
// position wraps modulo its length.
struct Comb {
  std::vector<float> line;
  size_t pos = 0;
  float store = 0.0f;
  float process(float in, float feedback, float damp) {
    const float out = line[pos];
    store = out * (1.0f - damp) + store * damp;
    line[pos] = in + store * feedback;
    pos = (pos + 1) % line.size();
    return out;
  }
};

struct AllPass {
  std::vector<float> line;
  size_t pos = 0;
  float process(float in) {
    const float delayed = line[pos];
    const float out = delayed - in;
    line[pos] = in + delayed * 0.5f;
    pos = (pos + 1) % line.size();
    return out;
  }
};

}  // namespace

uint64_t Rng::next() {
  // The state advances by a constant and unsigned overflow wraps, so the sequence depends only on
  // the starting state.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, giving values from 0 up to but not
// including 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Rng::bipolar() { return uniform() * 2.0 - 1.0; }

int toSamples(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate))); }

Samples silence(double seconds) { return Samples(toSamples(seconds), 0.0f); }

// Multiplies a linear rise, an exponential fall that begins once the attack ends, and a short
// closing fade that prevents a click. The fade is 10 ms or a tenth of the duration, whichever is
// shorter: 8 ms for a 0.08 s sound. A decay of zero means no fall at all.
double envelope(double t, double duration, double attack, double decay) {
  if (t < 0.0 || t >= duration) return 0.0;
  const double rise = attack > 0.0 && t < attack ? t / attack : 1.0;
  const double fall = decay > 0.0 && t > attack ? std::exp(-(t - attack) / decay) : 1.0;
  const double fadeLength = std::min(0.01, duration * 0.1);
  const double fade = std::min(1.0, (duration - t) / fadeLength);
  return rise * fall * fade;
}

double noteFreq(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

void addTone(Samples& out, double start, const Tone& tone) {
  const int first = toSamples(start);
  // A start past the buffer's end makes this negative, and the loop then does nothing.
  const int count = std::min(toSamples(tone.duration), static_cast<int>(out.size()) - first);
  const size_t partialCount = tone.partials.size();
  std::vector<double> phase(partialCount, 0.0), modPhase(partialCount, 0.0);
  const bool glides = tone.freqEnd > 0.0 && tone.glideTime > 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double freq = tone.freq;
    // Interpolates by ratio, so the pitch moves evenly to the ear: 520 to 820 Hz passes about 653
    // Hz halfway, then holds at 820.
    if (glides) freq *= std::pow(tone.freqEnd / tone.freq, std::min(1.0, t / tone.glideTime));
    if (tone.vibratoDepth > 0.0)
      freq *= std::pow(2.0, tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t) / 12.0);
    const double index =
        tone.fmRatio > 0.0 ? tone.fmIndex * (tone.fmDecay > 0.0 ? std::exp(-t / tone.fmDecay) : 1.0) : 0.0;
    double sample = 0.0;
    for (size_t p = 0; p < partialCount; ++p) {
      const Partial& partial = tone.partials[p];
      const double partialFreq = freq * partial.ratio;
      // Phase is accumulated rather than computed from t, so a changing frequency causes no jumps.
      // It advances even for a muted partial, which keeps its place if a glide brings it back
      // below the limit.
      phase[p] = wrapPhase(phase[p] + kTwoPi * partialFreq / kSampleRate);
      if (partialFreq > kNyquistGuard) continue;
      double arg = phase[p];
      if (index > 0.0) {
        modPhase[p] = wrapPhase(modPhase[p] + kTwoPi * partialFreq * tone.fmRatio / kSampleRate);
        arg += index * std::sin(modPhase[p]);
      }
      const double env = envelope(t, tone.duration, tone.attack, tone.decay * partial.decayScale);
      sample += partial.amp * env * std::sin(arg);
    }
    out[first + i] += static_cast<float>(tone.amp * sample);
  }
}

void addNoise(Samples& out, double start, const Noise& noise) {
  const int first = toSamples(start);
  const int count = std::min(toSamples(noise.duration), static_cast<int>(out.size()) - first);
  Rng rng(noise.seed);
  StateVariableFilter filter;
  const bool sweeps = noise.cutoffEnd > 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // A fixed cutoff needs its coefficients only once; a sweep recomputes them for each sample.
    if (sweeps || i == 0) {
      const double progress = t / noise.duration;
      filter.set(sweeps ? noise.cutoff * std::pow(noise.cutoffEnd / noise.cutoff, progress) : noise.cutoff,
                 noise.resonance);
    }
    const auto [low, band] = filter.process(rng.bipolar());
    const double env = envelope(t, noise.duration, noise.attack, noise.decay);
    out[first + i] += static_cast<float>(noise.amp * env * (noise.bandPass ? band : low));
  }
}

// Plucked string: a burst of noise one period long circulates in a delay loop that averages
// neighbouring samples, so the tone mellows as it rings.
void addPluck(Samples& out, double start, double freq, double duration, double amp, double brightness,
              uint64_t seed) {
  const int first = toSamples(start);
  const int count = std::min(toSamples(duration), static_cast<int>(out.size()) - first);
  if (count <= 0) return;
  // The two-point average in the loop adds half a sample of delay.
  const double loopDelay = kSampleRate / freq - 0.5;
  const int period = static_cast<int>(std::ceil(loopDelay));
  // Brightness 0.5 gives a loop gain of 0.99575 and a smoothing of 0.45.
  const double loss = 0.992 + 0.0075 * brightness;
  const double smoothing = 0.75 - 0.6 * brightness;  // softer excitation for darker plucks
  std::vector<double> y(count, 0.0);
  Rng rng(seed);
  double excitation = 0.0;
  for (int i = 0; i < count; ++i) {
    double in = 0.0;
    if (i < period) {
      excitation = smoothing * excitation + (1.0 - smoothing) * rng.bipolar();
      in = excitation;
    }
    const double readPos = i - loopDelay;
    double fed = 0.0;
    // Reading starts at 1 because the average also needs the sample before `base`. The fractional
    // part of the delay is interpolated to keep the pitch in tune.
    if (readPos >= 1.0) {
      const int base = static_cast<int>(readPos);
      const double frac = readPos - base;
      const double a = y[base] * (1.0 - frac) + (base + 1 < i ? y[base + 1] : 0.0) * frac;
      const double b = y[base - 1] * (1.0 - frac) + y[base] * frac;
      fed = loss * 0.5 * (a + b);
    }
    y[i] = in + fed;
    const double t = static_cast<double>(i) / kSampleRate;
    // With no attack or decay the envelope adds just the closing fade; the loop loss does the
    // rest.
    out[first + i] += static_cast<float>(amp * y[i] * envelope(t, duration, 0.0, 0.0));
  }
}

void lowPass(Samples& s, double cutoff) {
  const double a = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
  double state = 0.0;
  for (float& x : s) {
    state += a * (x - state);
    x = static_cast<float>(state);
  }
}

// Four parallel combs feed two all-passes in series, and the result is added to the undiminished
// dry signal. The buffer keeps its length, so a non-circular tail is cut at the end.
void reverb(Samples& s, double mix, double roomSize, bool circular) {
  if (s.empty()) return;
  constexpr std::array<int, 4> kCombDelays{1116, 1188, 1277, 1356};
  constexpr std::array<int, 2> kAllPassDelays{556, 441};
  std::array<Comb, 4> combs;
  for (size_t c = 0; c < combs.size(); ++c)
    combs[c].line.assign(std::max(1, static_cast<int>(kCombDelays[c] * roomSize)), 0.0f);
  std::array<AllPass, 2> allPasses;
  for (size_t a = 0; a < allPasses.size(); ++a) allPasses[a].line.assign(kAllPassDelays[a], 0.0f);
  // Room size 1.0 gives 0.82; the cap at 1.5 holds it to 0.88, below 1, so the echoes die away.
  const float feedback = static_cast<float>(0.7 + 0.12 * std::min(roomSize, 1.5));
  constexpr float kDamp = 0.3f;

  // A loop runs through twice so the second pass starts with the end's tail in the rooms.
  const size_t n = s.size();
  const size_t passes = circular ? 2 : 1;
  Samples wet(n);
  for (size_t pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      const float in = s[i] * 0.25f;
      float sum = 0.0f;
      for (Comb& comb : combs) sum += comb.process(in, feedback, kDamp);
      for (AllPass& allPass : allPasses) sum = allPass.process(sum);
      // The second pass overwrites the first. `s` must stay dry until both are done, hence the
      // separate buffer.
      wet[i] = sum;
    }
  }
  for (size_t i = 0; i < n; ++i) s[i] += static_cast<float>(mix) * wet[i];
}

// Scales backwards from the end: the last sample becomes zero and earlier ones rise linearly
// towards full level.
void fadeTail(Samples& s, double seconds) {
  const size_t length = std::min(s.size(), static_cast<size_t>(toSamples(seconds)));
  for (size_t i = 0; i < length; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

double peakDbfs(const Samples& s) {
  float peak = 0.0f;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  // Silence has no finite decibel value, so -200 stands for it.
  return peak > 0.0f ? 20.0 * std::log10(peak) : -200.0;
}

double rmsDbfs(const Samples& s) {
  if (s.empty()) return -200.0;
  double sum = 0.0;
  for (float x : s) sum += static_cast<double>(x) * x;
  const double rms = std::sqrt(sum / s.size());
  return rms > 0.0 ? 20.0 * std::log10(rms) : -200.0;
}

void normalizePeak(Samples& s, double dbfs) {
  float peak = 0.0f;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  if (peak <= 0.0f) return;
  // A peak of 0.25 with a target of -6 dB gives a gain of about 2. Silence returned earlier,
  // avoiding a division by zero.
  const float gain = static_cast<float>(std::pow(10.0, dbfs / 20.0) / peak);
  for (float& x : s) x *= gain;
}

}  // namespace sfxgen
