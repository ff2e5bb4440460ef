// Checks the sounds the game plays, as a player's device would get them: every file of
// the sound table decodes, is as short as its use needs, is neither clipped nor faint,
// the removal pops climb in pitch and the music loops without a jump.
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The ok flag turns true only once the whole stream has been read, so a file that breaks off
// midway leaves its early samples here with ok still false. A rate of 0, as in a file that never
// opened, gives 0 seconds instead of a division by zero.
struct Decoded {
  bool ok = false;
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // first channel
  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Reads the stream block by block until the decoder reports its end, keeping the first channel.
// Once the file is open, every way out passes through ov_clear, which also closes it.
Decoded decode(const fs::path& path) {
  Decoded out;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return out;
  const vorbis_info* info = ov_info(&file, -1);
  out.channels = info->channels;
  out.rate = info->rate;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long frames = ov_read_float(&file, &pcm, 4096, &section);
    // A negative count means an error or a gap in the data; either one fails the file, even if
    // later blocks could still be read.
    if (frames < 0) {
      ov_clear(&file);
      return out;
    }
    if (frames == 0) break;
    // The pcm buffers belong to the decoder and hold good only until its next read, so the block
    // is copied at once.
    out.samples.insert(out.samples.end(), pcm[0], pcm[0] + frames);
  }
  ov_clear(&file);
  out.ok = true;
  return out;
}

// Full scale (1.0) gives 0 dB. The floor of 1e-9 keeps the logarithm finite: a silent or empty
// buffer comes out at about -180 dB.
double peakDbfs(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  return 20.0 * std::log10(std::max(peak, 1e-9f));
}

// The mean of the squares is already a power, hence 10 times the logarithm where the peak uses 20.
// The range must hold at least one sample, as the sum is divided by its length.
double rmsDbfs(const float* begin, const float* end) {
  double sum = 0.0;
  for (const float* p = begin; p != end; ++p) sum += static_cast<double>(*p) * *p;
  return 10.0 * std::log10(std::max(sum / static_cast<double>(end - begin), 1e-18));
}

// Dominant pitch of the loudest 46 ms: the shortest lag whose normalized
// autocorrelation comes within 10% of the best one (so an octave below never wins).
double dominantPitch(const Decoded& d) {
  constexpr size_t kWindow = 2048;
  const std::vector<float>& s = d.samples;
  // The window is compared with copies of itself shifted later, so a second window of samples must
  // follow it. A sound under 4096 samples (93 ms at 44100 Hz) gets 0, which fails the pitch test
  // even though the length table admits pops from 0.03 s.
  if (s.size() < 2 * kWindow) return 0.0;
  size_t best = 0;
  double bestEnergy = -1.0;
  for (size_t start = 0; start + 2 * kWindow <= s.size(); start += 256) {
    double energy = 0.0;
    for (size_t i = start; i < start + kWindow; ++i) energy += s[i] * s[i];
    if (energy > bestEnergy) bestEnergy = energy, best = start;
  }
  // These lags span pitches from about 4000 Hz down to 60 Hz: 11 to 735 samples at 44100 Hz. The
  // longest is well below kWindow, so s[i + lag] stays inside the buffer.
  const size_t minLag = static_cast<size_t>(d.rate / 4000), maxLag = static_cast<size_t>(d.rate / 60);
  std::vector<double> correlation(maxLag + 1, 0.0);
  double top = 0.0;
  for (size_t lag = minLag; lag <= maxLag; ++lag) {
    double cross = 0.0, e0 = 0.0, e1 = 0.0;
    for (size_t i = best; i < best + kWindow; ++i) {
      cross += s[i] * s[i + lag];
      e0 += s[i] * s[i];
      e1 += s[i + lag] * s[i + lag];
    }
    // Dividing by the energy of both windows lets a decaying sound still score near 1 at its
    // period. The tiny floor avoids dividing by zero in silence.
    correlation[lag] = cross / std::sqrt(std::max(e0 * e1, 1e-18));
    top = std::max(top, correlation[lag]);
  }
  for (size_t lag = minLag; lag <= maxLag; ++lag) {
    // For a steady 441 Hz sine at 44100 Hz, lags 100, 200 and 300 all score near 1. The scan first
    // passes the 0.9 mark at about lag 93, climbs to 100 and returns 441 Hz before it ever sees
    // 200.
    if (correlation[lag] < 0.9 * top) continue;
    while (lag < maxLag && correlation[lag + 1] > correlation[lag]) ++lag;  // climb to the peak
    return static_cast<double>(d.rate) / static_cast<double>(lag);
  }
  // Reached when every lag correlates negatively, which leaves top at 0.
  return 0.0;
}

// One row of the length table: a path below the generated folder and its shortest and longest
// length in seconds, both inclusive.
struct Expected {
  std::string path;
  double minSeconds;
  double maxSeconds;
};

// Every sound file the game plays, with the length its use allows.
std::vector<Expected> expectedSounds() {
  constexpr double kChainMax = 0.6;   // plays on every join or removal of a long chain
  constexpr double kRepeatMax = 0.3;  // repeats every 120-300 ms
  constexpr double kEffectMax = 3.0;
  std::vector<Expected> list{{"music/connect_jelly.ogg", 0.03, kChainMax},
                             {"music/gem_trickle.ogg", 0.03, kRepeatMax},
                             {"music/menu_button_click.ogg", 0.03, kRepeatMax},
                             {"music/bg.ogg", 60.0, 300.0}};
  // The pitch test walks the same numbers 1 to 9, so a change in the count of removal pops has to
  // be made in both places.
  for (int n = 1; n <= 9; ++n) {
    list.push_back({"music/removing_creatures_" + std::to_string(n) + ".ogg", 0.03, kChainMax});
    list.push_back({"music/SG_merge_" + std::to_string(n) + ".ogg", 0.1, 1.0});
  }
  for (int n = 1; n <= 3; ++n) list.push_back({"music/growing_dirt_" + std::to_string(n) + ".ogg", 0.1, 1.0});
  for (const char* name : {"chameleon_jelly",
                           "mushroom_bomb_explode",
                           "critter_hit",
                           "SG_spirit_appear",
                           "SG_spirit_levitate",
                           "SG_spirit_fly",
                           "pre_boost_sound_color",
                           "pre_boost_sound_moves",
                           "pre_boost_sound_supergem",
                           "mushroom_bomb_hit",
                           "mushroom_bomb_turn_into_dirt",
                           "objective_complete",
                           "splash_time",
                           "colorsplash",
                           "gold_cost",
                           "show_target",
                           "level_unlock_stars",
                           "lose",
                           "win_stars",
                           "line_crush",
                           "win",
                           "buy_prop",
                           "unlock_level",
                           "coins"})
    list.push_back({std::string("music/") + name + ".ogg", 0.1, kEffectMax});
  return list;
}

// The build supplies this folder through a macro. The tests only read from it; fresh output goes
// to the scratch folder.
const fs::path kGenerated = SFXGEN_GENERATED_DIR;

TEST(GeneratedSounds, EveryFileDecodesFitsItsUseAndIsComfortablyLoud) {
  for (const Expected& e : expectedSounds()) {
    SCOPED_TRACE(e.path);
    const Decoded d = decode(kGenerated / e.path);
    // A file that does not decode ends the whole test here, while the expectations below let the
    // remaining files be checked too.
    ASSERT_TRUE(d.ok) << "missing or undecodable";
    EXPECT_EQ(d.channels, 1);
    EXPECT_TRUE(d.rate == 44100 || d.rate == 22050) << d.rate;
    EXPECT_GE(d.seconds(), e.minSeconds);
    EXPECT_LE(d.seconds(), e.maxSeconds);
    const double peak = peakDbfs(d.samples);
    // The limit is strict: a single decoded sample of magnitude 1.0 gives 0 dB and fails. The
    // lower limit of -12 dB is about a quarter of full scale.
    EXPECT_LT(peak, 0.0) << "clips";
    EXPECT_GT(peak, -12.0) << "too faint";
  }
}

TEST(GeneratedSounds, RemovalPopsRiseInPitchWithTheirPlaceInTheChain) {
  double previous = 0.0;
  for (int n = 1; n <= 9; ++n) {
    const std::string path = "music/removing_creatures_" + std::to_string(n) + ".ogg";
    SCOPED_TRACE(path);
    const Decoded d = decode(kGenerated / path);
    ASSERT_TRUE(d.ok);
    const double pitch = dominantPitch(d);
    EXPECT_GT(pitch, 150.0);
    // A factor of 1.03 is about half a semitone: after a pop at 500 Hz the next must exceed 515
    // Hz. The first pop is compared with 0, so only the 150 Hz floor tests it.
    EXPECT_GT(pitch, previous * 1.03) << "not clearly above the pop before it";
    previous = pitch;
  }
}

TEST(GeneratedSounds, MusicLoopsWithoutAJumpOrAGap) {
  const Decoded d = decode(kGenerated / "music/bg.ogg");
  ASSERT_TRUE(d.ok);
  const std::vector<float>& s = d.samples;
  // The loudness checks below take one second from each end, so the music must be longer than that
  // for the pointers to stay inside the buffer.
  ASSERT_GT(s.size(), static_cast<size_t>(d.rate));

  // The step from the last sample to the first is no bigger than ordinary steps inside.
  std::vector<float> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
  // Picks the step that 99.9% of the others do not exceed, without a full sort. Taking the largest
  // step instead would let one sharp attack in the music excuse an equally large jump at the wrap.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  const float ordinaryStep = steps[steps.size() * 999 / 1000];
  EXPECT_LE(std::fabs(s.front() - s.back()), ordinaryStep);

  // Neither end fades away, or the loop would dip at the wrap.
  const size_t second = static_cast<size_t>(d.rate);
  const double whole = rmsDbfs(s.data(), s.data() + s.size());
  // A drop of 6 dB is about half the amplitude.
  EXPECT_GT(rmsDbfs(s.data(), s.data() + second), whole - 6.0);
  EXPECT_GT(rmsDbfs(s.data() + s.size() - second, s.data() + s.size()), whole - 6.0);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The quotes keep a path with spaces in one piece in the shell that std::system starts.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A scratch folder of this process's own: the suite runs these tests side by side, each in its
// own process, and once more all in one.
fs::path scratchFolder() { return fs::path(SFXGEN_SCRATCH_DIR) / std::to_string(getpid()); }

TEST(Sfxgen, WritesTheSameBytesOnEveryRun) {
  const fs::path scratch = scratchFolder() / "again";
  // A failed assertion leaves the folder behind, and a later process may get the same id; old
  // files must not pass for fresh ones.
  fs::remove_all(scratch);
  const std::string command = quoted(SFXGEN_EXECUTABLE) + " --out " + quoted(scratch) + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const Expected& e : expectedSounds()) {
    SCOPED_TRACE(e.path);
    const std::string fresh = readBytes(scratch / e.path);
    // Without this check, a file missing from both folders would compare as equal.
    ASSERT_FALSE(fresh.empty());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
    EXPECT_TRUE(fresh == readBytes(kGenerated / e.path)) << "differs from the build's copy";
  }
  fs::remove_all(scratchFolder());
}

TEST(Sfxgen, RefusesAnOutputFolderThatIsAFile) {
  const fs::path scratch = scratchFolder() / "not_a_folder";
  fs::create_directories(scratch.parent_path());
  // The temporary stream closes at the end of this statement, so the byte is on disk before the
  // tool starts. The same byte must still be there after the tool has refused the path.
  std::ofstream(scratch) << "x";
  const std::string command = quoted(SFXGEN_EXECUTABLE) + " --out " + quoted(scratch) + " 2> /dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_EQ(readBytes(scratch), "x");
  fs::remove_all(scratchFolder());
}

}  // namespace
