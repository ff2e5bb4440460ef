// Magic sounds: spirits appearing and flying, the three boosts firing and the
// end-of-level bonus splash. Bells, glides and air, with a little room around them.
#include "Instruments.h"
#include "SoundCatalog.h"

namespace sfxgen {

namespace {

Samples spiritAppearSound() {
  Samples s = silence(1.0);
  Tone pad = softNote(noteFreq(kC5), 0.7, 0.0, 0.35);
  pad.attack = 0.25;
  pad.vibratoRate = 5.0;
  pad.vibratoDepth = 0.1;
  pad.partials = {{1.0, 1.0, 1.0}, {1.5, 0.5, 1.0}, {2.0, 0.3, 1.0}};
  addTone(s, 0.0, pad);
  addBellRun(s, 0.05, kC6, 0, 5, 0.055, 0.4, 0.6);
  reverb(s, 0.5, 0.9);
  return s;
}

// A special piece goes off: a magic swell rising over rushing air.
Samples specialEffectSound() {
  Samples s = silence(0.65);
  Tone rise = softNote(300.0, 0.5, 0.25, 0.8);
  rise.freqEnd = 1200.0;
  rise.glideTime = 0.4;
  rise.fmRatio = 1.5;
  rise.fmIndex = 0.8;
  addTone(s, 0.0, rise);
  addWhoosh(s, 0.0, 0.55, 500.0, 3000.0, 0.8, 600);
  return s;
}

Samples spiritFlySound() {
  Samples s = silence(0.55);
  addWhoosh(s, 0.0, 0.5, 400.0, 2500.0, 1.0, 610);
  Tone whistle = softNote(900.0, 0.4, 0.2, 0.3);
  whistle.freqEnd = 1400.0;
  whistle.glideTime = 0.35;
  whistle.attack = 0.08;
  addTone(s, 0.05, whistle);
  return s;
}

// Colour splash: a sweep of bells over two octaves and a splash of air.
Samples colourBoostSound() {
  Samples s = silence(1.2);
  addBellRun(s, 0.0, kC5, 0, 11, 0.045, 0.4, 0.5);
  addWhoosh(s, 0.0, 0.6, 800.0, 5000.0, 0.6, 620);
  addSparkle(s, 0.45, 0.4, 6, 3, 9, 0.3, 621);
  reverb(s, 0.45, 0.9);
  return s;
}

// Extra moves: a three-note "ta-da-ding" on wood and bells.
Samples movesBoostSound() {
  Samples s = silence(1.0);
  constexpr int kNotes[] = {79, 84, 88};  // G5 C6 E6
  for (int i = 0; i < 3; ++i) {
    addTone(s, 0.11 * i, marimba(noteFreq(kNotes[i]), 0.3, 0.8));
    addTone(s, 0.11 * i, bell(noteFreq(kNotes[i]), 0.3, 0.3));
  }
  addTone(s, 0.33, bell(noteFreq(91), 0.6, 0.8));  // G6 rings on
  reverb(s, 0.4, 0.8);
  return s;
}

// Super pets: a power-up sweep that lands on a bell chord.
Samples supergemBoostSound() {
  Samples s = silence(1.2);
  Tone sweep = softNote(200.0, 0.55, 0.0, 0.6);
  sweep.freqEnd = 1600.0;
  sweep.glideTime = 0.5;
  sweep.attack = 0.05;
  sweep.vibratoRate = 12.0;
  sweep.vibratoDepth = 0.4;
  sweep.partials = {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.0}, {3.0, 0.15, 1.0}};
  addTone(s, 0.0, sweep);
  addBellChord(s, 0.5, {84, 88, 91, 96}, 0.6, 0.45);
  reverb(s, 0.45, 0.9);
  return s;
}

// The bonus splash: a big bright swoosh into a major chord and sparkles.
Samples bonusSplashSound() {
  Samples s = silence(1.4);
  addWhoosh(s, 0.0, 0.45, 300.0, 4000.0, 0.9, 630);
  addBellChord(s, 0.3, {72, 76, 79, 84}, 0.8, 0.4);
  addSparkle(s, 0.35, 0.6, 8, 0, 10, 0.3, 631);
  reverb(s, 0.5, 1.0);
  return s;
}

}  // namespace

void addSpiritAndBoostSounds(SoundCatalog& catalog) {
  catalog.push_back({"music/SG_spirit_appear.ogg", spiritAppearSound, -3.0});
  catalog.push_back({"music/SG_spirit_levitate.ogg", specialEffectSound, -3.0});
  catalog.push_back({"music/SG_spirit_fly.ogg", spiritFlySound, -4.0});
  catalog.push_back({"music/pre_boost_sound_color.ogg", colourBoostSound, -3.0});
  catalog.push_back({"music/pre_boost_sound_moves.ogg", movesBoostSound, -3.0});
  catalog.push_back({"music/pre_boost_sound_supergem.ogg", supergemBoostSound, -3.0});
  catalog.push_back({"music/splash_time.ogg", bonusSplashSound, -3.0});
}

}  // namespace sfxgen
