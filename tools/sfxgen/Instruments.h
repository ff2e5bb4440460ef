// Ready-made voices shared by the sound modules: bells, bell chords and runs, marimba notes,
// coin clinks, sparkles, whooshes and thumps, each mixed into a buffer at a start time in
// seconds.
// They keep one palette across all sounds: soft attacks, round bells, no harsh edges.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Synth.h"

namespace sfxgen {

// MIDI notes the sounds are tuned around.
constexpr int kC3 = 48;
constexpr int kC5 = 72;
constexpr int kG5 = 79;
constexpr int kC6 = 84;

// MIDI note of step `step` on the major pentatonic scale rooted at `root`.
int pentatonicNote(int root, int step);

// A round FM bell that rings for `duration`.
Tone bell(double freq, double duration, double amp);
// A wooden bar: bright knock, warm body, short ring.
Tone marimba(double freq, double duration, double amp);
// A soft sine with a little second harmonic and an exponential decay.
Tone softNote(double freq, double duration, double decay, double amp);

// Bells on the MIDI `notes`, all struck at `start`.
void addBellChord(Samples& out, double start, std::initializer_list<int> notes, double duration, double amp);
// `steps` bells up the pentatonic scale from step `firstStep` above `root`, one every `gap`.
void addBellRun(Samples& out, double start, int root, int firstStep, int steps, double gap, double duration,
                double amp);

void addCoinClink(Samples& out, double start, double freq, double amp);
// `count` tiny bell pings scattered over `duration`, on pentatonic steps lowStep..highStep
// above C6.
void addSparkle(Samples& out, double start, double duration, int count, int lowStep, int highStep, double amp,
                uint64_t seed);
// Air rushing past: band-passed noise sweeping fromHz -> toHz, loudest in the middle.
void addWhoosh(Samples& out, double start, double duration, double fromHz, double toHz, double amp,
               uint64_t seed);
// A soft low drum: a sine falling fromHz -> toHz.
void addThump(Samples& out, double start, double fromHz, double toHz, double duration, double amp);

}  // namespace sfxgen
