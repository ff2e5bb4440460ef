// Sounds of buttons, coins, targets, unlocks and the win and lose dialogs.
#include "Instruments.h"
#include "SoundCatalog.h"

namespace sfxgen {

namespace {

// Every button press: a soft wooden tok.
Samples buttonSound() {
  Samples s = silence(0.08);
  addTone(s, 0.0, marimba(1000.0, 0.075, 1.0));
  Noise click;
  click.duration = 0.012;
  click.decay = 0.003;
  click.cutoff = 4000.0;
  click.amp = 0.2;
  click.seed = 700;
  addNoise(s, 0.0, click);
  return s;
}

Samples coinsSpentSound() {
  Samples s = silence(0.55);
  for (int i = 0; i < 3; ++i) addCoinClink(s, 0.08 * i, 2600.0 - 300.0 * i, 0.7);
  return s;
}

Samples coinsFlySound() {
  Samples s = silence(0.75);
  addWhoosh(s, 0.0, 0.35, 1500.0, 4000.0, 0.3, 710);
  for (int i = 0; i < 5; ++i) addCoinClink(s, 0.06 * i, 1900.0 + 220.0 * i, 0.55);
  return s;
}

// A coin pack arrives: a shower of coins settling on a bright chord.
Samples coinPackSound() {
  Samples s = silence(1.4);
  Rng rng(720);
  for (int i = 0; i < 14; ++i)
    addCoinClink(s, 0.065 * i + 0.02 * rng.uniform(), 1800.0 + 1400.0 * rng.uniform(), 0.45);
  addBellChord(s, 0.9, {84, 88, 91}, 0.5, 0.35);
  reverb(s, 0.3, 0.7);
  return s;
}

// The level target is shown: a rising "ding-dong" over a soft pad.
Samples showTargetSound() {
  Samples s = silence(0.85);
  addTone(s, 0.0, bell(noteFreq(kC6), 0.5, 0.7));
  addTone(s, 0.18, bell(noteFreq(kC6 + 7), 0.6, 0.7));
  Tone pad = softNote(noteFreq(kC5), 0.7, 0.0, 0.2);
  pad.attack = 0.15;
  addTone(s, 0.0, pad);
  reverb(s, 0.4, 0.8);
  return s;
}

Samples newLevelSound() {
  Samples s = silence(1.05);
  addBellRun(s, 0.0, kC6, 0, 6, 0.07, 0.45, 0.5);
  addSparkle(s, 0.35, 0.45, 6, 5, 10, 0.25, 730);
  reverb(s, 0.45, 0.9);
  return s;
}

// The map moves on to the next level: a whoosh carrying three rising wooden notes.
Samples nextLevelSound() {
  Samples s = silence(0.9);
  addWhoosh(s, 0.0, 0.5, 300.0, 2000.0, 0.5, 740);
  for (int i = 0; i < 3; ++i)
    addTone(s, 0.2 + 0.1 * i, marimba(noteFreq(pentatonicNote(kC5, 2 * i + 2)), 0.4, 0.8));
  reverb(s, 0.35, 0.7);
  return s;
}

// One star of the win dialog lands: a bright ding with a soft bump and sparkles.
Samples starLandsSound() {
  Samples s = silence(0.6);
  addThump(s, 0.0, 160.0, 90.0, 0.15, 0.4);
  addTone(s, 0.0, bell(noteFreq(kC6 + 4), 0.5, 0.8));
  addSparkle(s, 0.04, 0.25, 4, 5, 10, 0.25, 750);
  reverb(s, 0.35, 0.7);
  return s;
}

Samples objectiveCompleteSound() {
  Samples s = silence(1.05);
  for (int i = 0; i < 4; ++i) addTone(s, 0.08 * i, marimba(noteFreq(pentatonicNote(kC5, i + 1)), 0.3, 0.7));
  addBellChord(s, 0.32, {79, 84, 88}, 0.6, 0.4);
  reverb(s, 0.4, 0.8);
  return s;
}

// The level is won: a bouncy run up to a ringing major chord over a low C.
Samples winSound() {
  Samples s = silence(2.3);
  constexpr int kRun[] = {72, 76, 79, 84, 79, 84};
  for (int i = 0; i < 6; ++i) {
    addTone(s, 0.12 * i, marimba(noteFreq(kRun[i]), 0.3, 0.7));
    addTone(s, 0.12 * i, bell(noteFreq(kRun[i]), 0.25, 0.2));
  }
  addBellChord(s, 0.72, {84, 88, 91, 96}, 1.4, 0.35);
  addTone(s, 0.72, softNote(noteFreq(kC3), 1.2, 0.5, 0.35));
  addSparkle(s, 0.8, 0.9, 10, 3, 12, 0.2, 760);
  reverb(s, 0.5, 1.0);
  return s;
}

// The level is lost: a gentle, sighing "wah wah wah waah" stepping down.
Samples loseSound() {
  Samples s = silence(2.0);
  constexpr int kNotes[] = {67, 66, 65, 64};  // G4 F#4 F4 E4
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    Tone t;
    t.freq = noteFreq(kNotes[i]);
    t.duration = last ? 0.9 : 0.33;
    t.attack = 0.04;
    t.decay = last ? 0.45 : 0.2;
    t.amp = 0.8;
    t.partials = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.8}, {3.0, 0.25, 0.6}, {4.0, 0.12, 0.5}};
    if (last) {
      t.vibratoRate = 5.0;
      t.vibratoDepth = 0.25;
      t.freqEnd = t.freq * 0.97;
      t.glideTime = 0.8;
    }
    addTone(s, 0.36 * i, t);
  }
  lowPass(s, 2500.0);
  reverb(s, 0.35, 0.8);
  return s;
}

}  // namespace

void addInterfaceSounds(SoundCatalog& catalog) {
  catalog.push_back({"music/menu_button_click.ogg", buttonSound, -5.0});
  catalog.push_back({"music/gold_cost.ogg", coinsSpentSound, -4.0});
  catalog.push_back({"music/buy_prop.ogg", coinsFlySound, -4.0});
  catalog.push_back({"music/coins.ogg", coinPackSound, -3.0});
  catalog.push_back({"music/show_target.ogg", showTargetSound, -3.0});
  catalog.push_back({"music/level_unlock_stars.ogg", newLevelSound, -3.0});
  catalog.push_back({"music/unlock_level.ogg", nextLevelSound, -3.0});
  catalog.push_back({"music/win_stars.ogg", starLandsSound, -3.0});
  catalog.push_back({"music/objective_complete.ogg", objectiveCompleteSound, -3.0});
  catalog.push_back({"music/win.ogg", winSound, -3.0});
  catalog.push_back({"music/lose.ogg", loseSound, -3.0});
}

}  // namespace sfxgen
