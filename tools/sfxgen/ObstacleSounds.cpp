// Sounds of the board's obstacles and changes: slime, bombs, critters, colour changes
// and line clears. Low and rounded, so they sit under the brighter chain sounds.
#include <string>

#include "Instruments.h"
#include "SoundCatalog.h"

namespace sfxgen {

namespace {

// Slime spreads: a wet, wobbling "blorp" sinking in pitch.
Samples slimeSound(int variant) {
  Samples s = silence(0.5);
  Tone body = softNote(200.0 + 25.0 * variant, 0.45, 0.16, 1.0);
  body.freqEnd = 85.0 + 10.0 * variant;
  body.glideTime = 0.35;
  body.attack = 0.015;
  body.vibratoRate = 16.0 + 3.0 * variant;
  body.vibratoDepth = 1.5;
  addTone(s, 0.0, body);
  Noise wet;
  wet.duration = 0.4;
  wet.attack = 0.02;
  wet.decay = 0.12;
  wet.amp = 0.6;
  wet.cutoff = 1100.0;
  wet.cutoffEnd = 220.0;
  wet.resonance = 4.0;
  wet.seed = 200 + static_cast<uint64_t>(variant);
  addNoise(s, 0.0, wet);
  return s;
}

// A changing piece swaps colour: a rubbery wobble upward with a few sparkles.
Samples chameleonSound() {
  Samples s = silence(0.55);
  Tone t = softNote(380.0, 0.42, 0.2, 1.0);
  t.freqEnd = 900.0;
  t.glideTime = 0.3;
  t.vibratoRate = 7.0;
  t.vibratoDepth = 0.8;
  t.fmRatio = 2.0;
  t.fmIndex = 0.6;
  addTone(s, 0.0, t);
  addSparkle(s, 0.15, 0.25, 3, 2, 6, 0.25, 301);
  return s;
}

Samples explosionSound() {
  Samples s = silence(1.0);
  addThump(s, 0.0, 120.0, 35.0, 0.9, 1.0);
  Noise blast;
  blast.duration = 0.85;
  blast.attack = 0.004;
  blast.decay = 0.22;
  blast.amp = 0.9;
  blast.cutoff = 3000.0;
  blast.cutoffEnd = 150.0;
  blast.resonance = 0.8;
  blast.seed = 400;
  addNoise(s, 0.0, blast);
  for (int i = 0; i < 5; ++i) {  // falling debris
    Noise crackle;
    crackle.duration = 0.05;
    crackle.decay = 0.012;
    crackle.amp = 0.25;
    crackle.cutoff = 2500.0 - 300.0 * i;
    crackle.resonance = 1.5;
    crackle.bandPass = true;
    crackle.seed = 410 + static_cast<uint64_t>(i);
    addNoise(s, 0.12 + 0.09 * i, crackle);
  }
  return s;
}

// A bomb sets into stone: a dull thud with a short crack on top.
Samples bombToStoneSound() {
  Samples s = silence(0.45);
  addThump(s, 0.0, 180.0, 70.0, 0.35, 1.0);
  Noise crack;
  crack.duration = 0.12;
  crack.decay = 0.03;
  crack.amp = 0.6;
  crack.cutoff = 1300.0;
  crack.cutoffEnd = 500.0;
  crack.resonance = 2.0;
  crack.bandPass = true;
  crack.seed = 430;
  addNoise(s, 0.0, crack);
  return s;
}

Samples bombToDirtSound() {
  Samples s = silence(0.55);
  addThump(s, 0.0, 150.0, 60.0, 0.4, 0.8);
  Noise squelch;
  squelch.duration = 0.5;
  squelch.attack = 0.01;
  squelch.decay = 0.15;
  squelch.amp = 0.8;
  squelch.cutoff = 1500.0;
  squelch.cutoffEnd = 200.0;
  squelch.resonance = 3.0;
  squelch.seed = 440;
  addNoise(s, 0.0, squelch);
  return s;
}

// A critter is bumped: a wooden bonk and a small squeak.
Samples critterSound() {
  Samples s = silence(0.32);
  Tone bonk = marimba(300.0, 0.25, 1.0);
  bonk.freqEnd = 220.0;
  bonk.glideTime = 0.08;
  addTone(s, 0.0, bonk);
  Tone squeak = softNote(1200.0, 0.09, 0.05, 0.35);
  squeak.freqEnd = 1650.0;
  squeak.glideTime = 0.08;
  addTone(s, 0.06, squeak);
  return s;
}

// One piece turns into another kind: a bright upward bloop with sparkles.
Samples colourChangeSound() {
  Samples s = silence(0.4);
  Tone t = softNote(600.0, 0.18, 0.06, 1.0);
  t.freqEnd = 1200.0;
  t.glideTime = 0.06;
  addTone(s, 0.0, t);
  addSparkle(s, 0.05, 0.18, 3, 4, 8, 0.35, 480);
  return s;
}

// A line of pieces is crushed: a falling zap over a sweep of grit.
Samples lineCrushSound() {
  Samples s = silence(0.5);
  Noise sweep;
  sweep.duration = 0.42;
  sweep.attack = 0.005;
  sweep.decay = 0.15;
  sweep.amp = 0.7;
  sweep.cutoff = 4000.0;
  sweep.cutoffEnd = 300.0;
  sweep.resonance = 2.0;
  sweep.bandPass = true;
  sweep.seed = 500;
  addNoise(s, 0.0, sweep);
  Tone zap;
  zap.freq = 1100.0;
  zap.freqEnd = 180.0;
  zap.glideTime = 0.3;
  zap.duration = 0.35;
  zap.attack = 0.003;
  zap.decay = 0.12;
  zap.amp = 0.6;
  zap.partials = {{1.0, 1.0, 1.0}, {3.0, 0.25, 0.6}, {5.0, 0.1, 0.4}};
  addTone(s, 0.0, zap);
  return s;
}

}  // namespace

void addObstacleSounds(SoundCatalog& catalog) {
  for (int v = 1; v <= 3; ++v)
    catalog.push_back(
        {"music/growing_dirt_" + std::to_string(v) + ".ogg", [v] { return slimeSound(v); }, -4.0});
  catalog.push_back({"music/chameleon_jelly.ogg", chameleonSound, -4.0});
  catalog.push_back({"music/mushroom_bomb_explode.ogg", explosionSound, -3.0});
  catalog.push_back({"music/mushroom_bomb_hit.ogg", bombToStoneSound, -3.0});
  catalog.push_back({"music/mushroom_bomb_turn_into_dirt.ogg", bombToDirtSound, -3.0});
  catalog.push_back({"music/critter_hit.ogg", critterSound, -4.0});
  catalog.push_back({"music/colorsplash.ogg", colourChangeSound, -4.0});
  catalog.push_back({"music/line_crush.ogg", lineCrushSound, -3.0});
}

}  // namespace sfxgen
