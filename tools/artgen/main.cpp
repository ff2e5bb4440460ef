// artgen: draws every picture, sprite sheet, digit atlas and generated text file of the game
// into a resource folder, plus "artgen-manifest.txt" listing each file and sheet frame with
// its size.
//
//   artgen --out build/default/Resources [--jobs 4]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "Modules.h"
#include "Writers.h"

namespace {

using artgen::ArtCatalog;
using artgen::ManifestLine;
using Job = std::function<std::vector<ManifestLine>()>;

// Two entries writing one file, or two sheets defining one frame name (the game's frame
// cache is global), would silently lose a picture: refuse to run instead.
std::vector<std::string> findClashes(const ArtCatalog& catalog) {
  std::map<std::string, int> uses;
  for (const auto& p : catalog.pictures) ++uses[p.path];
  for (const auto& a : catalog.atlases) ++uses[a.path];
  for (const auto& t : catalog.textFiles) ++uses[t.path];
  for (const auto& s : catalog.sheets) {
    ++uses[s.plistPath];
    ++uses[artgen::sheetPngPath(s.plistPath)];
    for (const auto& f : s.frames) ++uses["frame " + f.name];
  }
  std::vector<std::string> clashes;
  for (const auto& [name, count] : uses)
    if (count > 1) clashes.push_back(name);
  return clashes;
}

std::vector<Job> jobsFor(const ArtCatalog& catalog, const std::filesystem::path& root) {
  std::vector<Job> jobs;
  // Sheets are the longest jobs; starting them first keeps every thread busy to the end.
  for (const auto& s : catalog.sheets)
    jobs.push_back([&root, e = &s] { return artgen::writeSheet(root, *e); });
  for (const auto& p : catalog.pictures)
    jobs.push_back([&root, e = &p] { return artgen::writePicture(root, *e); });
  for (const auto& a : catalog.atlases)
    jobs.push_back([&root, e = &a] { return artgen::writeAtlas(root, *e); });
  for (const auto& t : catalog.textFiles)
    jobs.push_back([&root, e = &t] { return artgen::writeTextFile(root, *e); });
  return jobs;
}

// Runs every job on `threads` threads; returns the error messages of failed jobs.
std::vector<std::string> runJobs(const std::vector<Job>& jobs, unsigned threads,
                                 std::vector<std::vector<ManifestLine>>& results) {
  results.assign(jobs.size(), {});
  std::atomic<size_t> next{0};
  std::mutex errorsLock;
  std::vector<std::string> errors;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        results[i] = jobs[i]();
      } catch (const std::exception& e) {
        std::lock_guard lock(errorsLock);
        errors.push_back(e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  return errors;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws every picture, sprite sheet and digit atlas of the game"};
  std::string outDir;
  unsigned jobCount = std::max(1u, std::thread::hardware_concurrency());
  app.add_option("--out", outDir, "resource folder to write into")->required();
  app.add_option("--jobs", jobCount, "drawing threads")->check(CLI::Range(1u, 256u));
  CLI11_PARSE(app, argc, argv);

  ArtCatalog catalog;
  artgen::addPetArt(catalog);
  artgen::addBoardArt(catalog);
  artgen::addObstacleArt(catalog);
  artgen::addHudArt(catalog);
  artgen::addEffectsArt(catalog);
  artgen::addDialogArt(catalog);
  artgen::addBackgroundArt(catalog);
  artgen::addTitleArt(catalog);
  artgen::addMapPageArt(catalog);
  artgen::addMapWidgetArt(catalog);
  artgen::addStartDialogArt(catalog);
  artgen::addShopArt(catalog);  // last: it draws the shared pictures no module drew

  std::vector<std::string> clashes = findClashes(catalog);
  for (const auto& c : clashes) std::fprintf(stderr, "artgen: defined twice: %s\n", c.c_str());
  if (!clashes.empty()) return 1;

  std::filesystem::path root(outDir);
  std::error_code error;
  std::filesystem::create_directories(root, error);
  if (error) {
    std::fprintf(stderr, "artgen: cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
    return 1;
  }
  std::vector<Job> jobs = jobsFor(catalog, root);
  std::vector<std::vector<ManifestLine>> results;
  std::vector<std::string> errors = runJobs(jobs, jobCount, results);
  // One failing disk tends to fail every job; a few lines say enough.
  const size_t shown = std::min<size_t>(errors.size(), 5);
  for (size_t i = 0; i < shown; ++i) std::fprintf(stderr, "artgen: %s\n", errors[i].c_str());
  if (errors.size() > shown) std::fprintf(stderr, "artgen: ... and %zu more errors\n", errors.size() - shown);
  if (!errors.empty()) return 1;

  std::vector<ManifestLine> manifest;
  for (auto& lines : results) manifest.insert(manifest.end(), lines.begin(), lines.end());
  try {
    artgen::writeManifest(root, std::move(manifest));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  std::printf("artgen: wrote %zu entries into %s\n", jobs.size(), outDir.c_str());
  return 0;
}
