// sfxgen: synthesizes every sound effect and the background music of the game and
// writes them as Ogg Vorbis files under the output folder ("music/...").
//
//   sfxgen --out build/Resources            write everything
//   sfxgen --out /tmp/sounds --report       also print duration and peak of each file
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "OggVorbisWriter.h"
#include "SoundCatalog.h"

namespace {

struct Result {
  double seconds = 0.0;
  double peakDb = 0.0;
  double rmsDb = 0.0;
  std::string error;
};

Result produce(const sfxgen::SoundEntry& entry, const std::filesystem::path& outDir) {
  Result result;
  sfxgen::Samples samples = entry.render();
  if (samples.empty()) {
    result.error = entry.path + ": rendered no samples";
    return result;
  }
  if (!entry.loops) sfxgen::fadeTail(samples, 0.02);
  sfxgen::normalizePeak(samples, entry.peakDb);
  result.seconds = static_cast<double>(samples.size()) / sfxgen::kSampleRate;
  result.peakDb = sfxgen::peakDbfs(samples);
  result.rmsDb = sfxgen::rmsDbfs(samples);

  sfxgen::OggVorbisOptions options;
  options.comments.push_back("TITLE=" + std::filesystem::path(entry.path).stem().string());
  if (entry.loops) {
    // Players that honour loop tags wrap at the exact end; the music is built to be seamless.
    options.comments.push_back("LOOPSTART=0");
    options.comments.push_back("LOOPLENGTH=" + std::to_string(samples.size()));
  }
  const std::filesystem::path target = outDir / entry.path;
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) {
    result.error = entry.path + ": cannot create folder: " + ec.message();
    return result;
  }
  result.error = sfxgen::writeOggVorbis(target.string(), samples, options);
  return result;
}

int run(int argc, char** argv) {
  CLI::App app{"Synthesizes the game's sound effects and music as Ogg Vorbis files."};
  std::string outDir;
  bool report = false;
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  app.add_option("--out", outDir, "Resource folder to write music/*.ogg into")->required();
  app.add_flag("--report", report, "Print duration, peak and loudness of every file");
  app.add_option("--jobs", jobs, "Sounds rendered and encoded at once")->check(CLI::Range(1u, 256u));
  CLI11_PARSE(app, argc, argv);

  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec || !std::filesystem::is_directory(outDir)) {
    std::fprintf(stderr, "sfxgen: cannot use output folder '%s'%s%s\n", outDir.c_str(), ec ? ": " : "",
                 ec ? ec.message().c_str() : "");
    return 1;
  }

  sfxgen::SoundCatalog catalog;
  sfxgen::addChainSounds(catalog);
  sfxgen::addObstacleSounds(catalog);
  sfxgen::addSpiritAndBoostSounds(catalog);
  sfxgen::addInterfaceSounds(catalog);
  sfxgen::addMusic(catalog);

  // Two entries for one path would have two threads writing the same file.
  std::set<std::string> paths;
  for (const sfxgen::SoundEntry& entry : catalog) {
    if (!paths.insert(entry.path).second) {
      std::fprintf(stderr, "sfxgen: %s is listed twice\n", entry.path.c_str());
      return 1;
    }
  }

  // The music is by far the longest job; start it first so it does not finish last alone.
  std::vector<size_t> order(catalog.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_partition(order.begin(), order.end(), [&](size_t i) { return catalog[i].loops; });

  std::vector<Result> results(catalog.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t k = next++; k < order.size(); k = next++) {
      const size_t i = order[k];
      try {
        results[i] = produce(catalog[i], outDir);
      } catch (const std::exception& e) {
        results[i].error = catalog[i].path + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned j = 0; j < std::min<size_t>(jobs, catalog.size()); ++j) threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();

  int failures = 0;
  for (size_t i = 0; i < catalog.size(); ++i) {
    const Result& result = results[i];
    if (!result.error.empty()) {
      std::fprintf(stderr, "sfxgen: %s\n", result.error.c_str());
      ++failures;
    } else if (report) {
      std::printf("%-44s %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", catalog[i].path.c_str(), result.seconds,
                  result.peakDb, result.rmsDb);
    }
  }
  if (failures > 0) return 1;
  std::printf("sfxgen: wrote %zu sounds to %s\n", catalog.size(), outDir.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
}
