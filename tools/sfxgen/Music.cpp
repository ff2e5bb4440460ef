// The background music: a light country tune in G major at 120 beats a minute,
// 32 bars (64 s) that loop without a seam. A whistle and a marimba share the melody
// over a rolling banjo, an oom-pah bass, a shaker and a clip-clop woodblock.
//
// The tune is rendered onto a circle: anything that rings past the last bar (note
// tails, the room) is folded back onto the first bars, so the end flows into the start.
#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Instruments.h"
#include "SoundCatalog.h"

namespace sfxgen {

namespace {

constexpr double kBeat = 0.5;
constexpr double kEighth = kBeat / 2.0;
constexpr double kBar = 4.0 * kBeat;
constexpr int kBars = 32;
constexpr double kLoopSeconds = kBars * kBar;
constexpr double kTailSeconds = 3.0;

struct Chord {
  int root;  // MIDI note of the banjo's lowest string, E3..D4
  bool minor;
};

constexpr Chord kG{55, false}, kC{60, false}, kD{62, false}, kEm{52, true}, kAm{57, true};

// One chord a bar: A (bars 1-8), B (9-16), A again (17-24), C (25-32, back to G).
constexpr std::array<Chord, kBars> kChords{kG, kC, kG, kD, kG, kC, kD, kG, kC,  kG, kC, kD, kEm, kC, kD,  kD,
                                           kG, kC, kG, kD, kG, kC, kD, kG, kEm, kC, kG, kD, kC,  kG, kAm, kD};

// Melodies as "note:eighths" tokens, 8 eighths a bar; "r" is a rest.
constexpr const char* kThemeA =
    "D5:2 B4:1 D5:1 G5:2 D5:2  E5:2 C5:1 E5:1 G5:3 E5:1  D5:1 B4:1 G4:1 B4:1 D5:2 B4:2 "
    "A4:2 D5:1 C5:1 B4:2 A4:2  D5:2 B4:1 D5:1 G5:2 A5:1 B5:1  C6:2 B5:1 A5:1 G5:2 E5:2 "
    "D5:1 E5:1 F#5:1 A5:1 G5:1 F#5:1 E5:1 F#5:1  G5:4 r:2 D5:2";
constexpr const char* kThemeB =
    "E5:3 D5:1 C5:2 E5:2  D5:3 B4:1 G4:2 B4:2  C5:2 E5:2 G5:2 E5:2  F#5:3 E5:1 D5:4 "
    "B4:2 E5:2 G5:2 B5:2  A5:2 G5:2 E5:2 C5:2  D5:2 F#5:2 A5:2 F#5:2  A5:4 r:2 D5:2";
constexpr const char* kThemeC =
    "E5:2 G5:1 E5:1 B4:4  C5:2 E5:1 C5:1 G4:4  B4:2 D5:1 B4:1 G5:2 F#5:1 E5:1  F#5:3 E5:1 D5:4 "
    "E5:2 G5:2 C6:2 B5:1 A5:1  B5:2 G5:2 D5:2 B4:2  C5:2 E5:2 A5:2 G5:1 E5:1  F#5:2 A5:2 D5:2 "
    "C5:1 A4:1";

struct Note {
  int midi;  // -1 for a rest
  double start;
  double length;
};

int parsePitch(const std::string& name) {
  constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int semitone = kLetters[static_cast<size_t>(name[0] - 'A')];
  size_t pos = 1;
  if (name[pos] == '#') ++semitone, ++pos;
  return 12 * (std::atoi(name.c_str() + pos) + 1) + semitone;
}

std::vector<Note> parseMelody(const char* text, double start) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  double time = start;
  while (in >> token) {
    const size_t colon = token.find(':');
    const std::string pitch = token.substr(0, colon);
    const double length = std::atoi(token.c_str() + colon + 1) * kEighth;
    if (pitch != "r") notes.push_back({parsePitch(pitch), time, length});
    time += length;
  }
  return notes;
}

Tone whistle(const Note& n, double amp) {
  Tone t;
  t.freq = noteFreq(n.midi);
  t.duration = n.length * 0.95;
  t.attack = 0.03;
  t.decay = 1.5;
  t.amp = amp;
  t.partials = {{1.0, 1.0, 1.0}, {2.0, 0.12, 1.0}, {3.0, 0.05, 1.0}};
  t.vibratoRate = 5.5;
  t.vibratoDepth = n.length > kBeat ? 0.12 : 0.0;
  return t;
}

void addMelody(Samples& s, const char* theme, int firstBar, bool whistled, bool marimbaOctave) {
  for (const Note& n : parseMelody(theme, firstBar * kBar)) {
    if (whistled) addTone(s, n.start, whistle(n, 0.30));
    if (marimbaOctave) {
      const int octave = whistled ? -12 : 0;
      addTone(s, n.start, marimba(noteFreq(n.midi + octave), 0.5, whistled ? 0.2 : 0.35));
    }
  }
}

void addBanjo(Samples& s) {
  constexpr std::array<int, 8> kRoll{0, 1, 2, 3, 2, 1, 2, 3};  // a rolling pattern
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[static_cast<size_t>(bar)];
    const std::array<int, 4> strings{c.root, c.root + (c.minor ? 3 : 4), c.root + 7, c.root + 12};
    for (int e = 0; e < 8; ++e) {
      const double amp = e % 2 == 0 ? 0.22 : 0.16;
      const int note = strings[static_cast<size_t>(kRoll[static_cast<size_t>(e)])];
      addPluck(s, bar * kBar + e * kEighth, noteFreq(note), 0.7, amp, 0.5,
               2000u + static_cast<uint64_t>(bar) * 8u + static_cast<uint64_t>(e));
    }
  }
}

void addBass(Samples& s) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[static_cast<size_t>(bar)];
    const int root = c.root - 24 + (c.root >= 60 ? 0 : 12);  // G2..F#3
    for (int half = 0; half < 2; ++half) {
      // Strong upper partials let the bass line read on small phone speakers.
      Tone t = softNote(noteFreq(root + (half == 1 ? -5 : 0)), 0.45, 0.25, 0.3);
      t.partials = {{1.0, 1.0, 1.0}, {2.0, 0.6, 0.7}, {3.0, 0.3, 0.4}, {4.0, 0.1, 0.3}};
      addTone(s, bar * kBar + half * 2.0 * kBeat, t);
    }
  }
}

void addPercussion(Samples& s) {
  for (int bar = 0; bar < kBars; ++bar) {
    const bool breakdown = bar >= 24 && bar < 28;  // the kick rests for four bars
    for (int beat = 0; beat < 4; ++beat) {
      const double when = bar * kBar + beat * kBeat;
      if (beat % 2 == 0 && !breakdown) addThump(s, when, 130.0, 70.0, 0.2, 0.2);
      if (beat % 2 == 1) addTone(s, when, marimba(beat == 1 ? 720.0 : 960.0, 0.08, 0.1));
    }
    for (int e = 0; e < 8; ++e) {
      Noise shaker;
      shaker.duration = 0.07;
      shaker.attack = 0.008;
      shaker.decay = 0.02;
      shaker.amp = e % 2 == 1 ? 0.14 : 0.08;
      shaker.cutoff = 7000.0;
      shaker.resonance = 0.8;
      shaker.bandPass = true;
      shaker.seed = 3000u + static_cast<uint64_t>(bar) * 8u + static_cast<uint64_t>(e);
      addNoise(s, bar * kBar + e * kEighth, shaker);
    }
  }
}

Samples backgroundMusic() {
  Samples s = silence(kLoopSeconds + kTailSeconds);
  addBass(s);
  addBanjo(s);
  addPercussion(s);
  addMelody(s, kThemeA, 0, true, false);
  addMelody(s, kThemeB, 8, false, true);
  addMelody(s, kThemeA, 16, true, true);
  addMelody(s, kThemeC, 24, true, true);

  // Fold what rings past the loop's end back onto its start.
  const size_t loop = static_cast<size_t>(toSamples(kLoopSeconds));
  for (size_t i = loop; i < s.size(); ++i) s[i - loop] += s[i];
  s.resize(loop);
  reverb(s, 0.25, 1.0, true);
  return s;
}

}  // namespace

void addMusic(SoundCatalog& catalog) { catalog.push_back({"music/bg.ogg", backgroundMusic, -4.0, true}); }

}  // namespace sfxgen
