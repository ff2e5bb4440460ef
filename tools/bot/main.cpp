// petchain-bot: plays levels headless with playing personas and reports how hard each level is.
//
//   petchain-bot --level all --plays 1000 --report build/bot-report
//   petchain-bot --level 12-24 --persona greedy,careful --boosts super --jobs 4
#include <CLI/CLI.hpp>

#include <cinttypes>
#include <cstdio>
#include <map>
#include <sstream>
#include <thread>

#include "Boosts.h"
#include "Progress.h"
#include "Report.h"
#include "SimSession.h"
#include "Workers.h"
#include "data/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Bounds both the search that "all" makes and the highest number a range may name.
constexpr int kHighestLevel = 9999;

// "N", "A-B" or "all" (every level that has a file, from 1 up).
bool parseLevels(const std::string& text, std::vector<int>& levels) {
  if (text == "all") {
    // Every number is tried, so gaps in the numbering are skipped and do not end the search.
    for (int level = 1; level <= kHighestLevel; ++level)
      if (pc::FileUtils::shared().exists(LevelManager::levelFileName(level))) levels.push_back(level);
    return !levels.empty();
  }
  int first = 0, last = 0;
  char dash = 0, rest = 0;
  // "12" fills one field and "12-24" three. The fourth catches trailing text: "12-24x" reads four
  // and "12x" two, and both are refused.
  const int read = std::sscanf(text.c_str(), "%d%c%d%c", &first, &dash, &last, &rest);
  if (read == 1)
    last = first;
  else if (read != 3 || dash != '-')
    return false;
  // Refuses "0", "24-12" and "10000" before anything is added to `levels`.
  if (first < 1 || last < first || last > kHighestLevel) return false;
  for (int level = first; level <= last; ++level) levels.push_back(level);
  return true;
}

bool parsePersonas(const std::string& text, std::vector<bot::Persona>& personas, std::string& bad) {
  std::istringstream words(text);
  for (std::string name; std::getline(words, name, ',');) {
    const auto persona = bot::personaNamed(name);
    if (!persona) {
      bad = name;
      return false;
    }
    personas.push_back(*persona);
  }
  // An empty text yields no name at all, which is refused with `bad` left as it was.
  return !personas.empty();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"petchain-bot: play levels headless with personas and report their difficulty"};
  std::string levelText = "all", personaText = "greedy", boostText, reportFolder = "bot-report";
  int plays = 1000;
  int64_t seed = 1;
  // hardware_concurrency may return 0 when the count is unknown; one job is the least that can
  // run.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::string> resources;
  std::string recordFolder;
  app.add_option("--level", levelText, "Levels to play: N, A-B or all (default all)");
  app.add_option("--plays", plays, "Plays per level and persona (default 1000)")
      ->check(CLI::Range(1, 1000000));
  app.add_option("--persona", personaText,
                 "random, greedy, careful or human, or a comma-separated list (default greedy)");
  app.add_option("--seed", seed, "Seed of the first play; play i uses seed + i (default 1)");
  app.add_option("--boosts", boostText, "Boosts taken into every level: any of life,super,color");
  app.add_option("--jobs", jobs, "Worker processes (default: the number of cores)")
      ->check(CLI::Range(1, 1024));
  app.add_option("--report", reportFolder, "Folder for report.json, report.csv and difficulty.svg/.png");
  app.add_option("--resources", resources, "Resource folder searched first (repeatable)")
      ->check(CLI::ExistingDirectory);
  app.add_option(
         "--record", recordFolder,
         "Record every play's input in this folder (level-N-persona-seed.rec), for petchain-sim --replay")
      ->check(CLI::ExistingDirectory);
  std::string targetsFile;
  app.add_option("--targets", targetsFile,
                 "Tuning record whose per-level targets the plot draws (tuning.json)")
      ->check(CLI::ExistingFile);
  // The macro returns from main by itself on --help or a bad option, so the code below sees only
  // arguments that passed their checks.
  CLI11_PARSE(app, argc, argv);

  pc::setLogEchoEnabled(false);
  std::vector<std::string> folders = resources;
  // The built-in folders go last, so a file in a --resources folder is found before theirs.
  folders.push_back(PETCHAIN_GENERATED_DIR);
  folders.push_back(PETCHAIN_AUTHORED_DIR);
  // Must come before parseLevels, which looks for level files through this same instance when
  // given "all".
  pc::FileUtils::shared().setSearchFolders(folders);

  std::vector<int> levels;
  if (!parseLevels(levelText, levels)) {
    std::fprintf(stderr, "petchain-bot: --level wants N, A-B or all, with level files present (got \"%s\")\n",
                 levelText.c_str());
    // Status 2 marks an input or folder that cannot be used; status 1 is for a report that could
    // not be written or plays that were lost.
    return 2;
  }
  std::vector<bot::Persona> personas;
  std::string bad;
  if (!parsePersonas(personaText, personas, bad)) {
    std::fprintf(stderr, "petchain-bot: unknown persona \"%s\" (expected random, greedy, careful or human)\n",
                 bad.c_str());
    return 2;
  }
  SkillData boosts;
  if (!sim::parseBoosts(boostText, boosts, bad)) {
    std::fprintf(stderr, "petchain-bot: unknown boost \"%s\" (expected life, super or color)\n", bad.c_str());
    return 2;
  }

  // Asked before any play starts, so a problem ends the run at once and not after hours of work.
  if (const std::string problem = sim::temporaryFolderProblem(); !problem.empty()) {
    std::fprintf(stderr, "petchain-bot: %s\n", problem.c_str());
    return 2;
  }

  // Level by level, so levels complete in order while the workers share each one.
  std::vector<bot::PlayRequest> requests;
  for (int level : levels)
    for (bot::Persona persona : personas)
      for (int i = 0; i < plays; ++i) {
        // Every persona and level gets the same run of seeds: with --seed 5 and --plays 3 they are
        // 5, 6 and 7, so the personas meet equal seeds. The request carries the folders given by
        // hand, without the two built-in ones.
        requests.push_back({level, persona, seed + i, boosts, resources, ""});
        if (!recordFolder.empty())
          requests.back().recordPath = recordFolder + "/level-" + std::to_string(level) + "-" +
                                       bot::personaName(persona) + "-" + std::to_string(seed + i) + ".rec";
      }

  std::map<std::pair<int, bot::Persona>, std::vector<bot::PlayResult>> byLevel;
  // A level is done when all its personas are: 1000 plays with two personas make 2000.
  const long perLevel = static_cast<long>(plays) * static_cast<long>(personas.size());
  std::map<int, long> playedOfLevel;
  int levelsDone = 0;
  long playsDone = 0;
  bot::Progress progress(static_cast<int>(levels.size()), static_cast<long>(requests.size()));
  const bot::RunOutcome run = bot::runPlays(requests, jobs, [&](const bot::PlayResult& result) {
    // Results come in no fixed order, so each is filed by its level and persona. The statistics
    // are built from this map; `run` is read just for its count of missing plays.
    byLevel[{result.level, result.persona}].push_back(result);
    // Equality counts a level once, at its last play. A level that lost plays with a worker stays
    // below the total and is not counted as done.
    if (++playedOfLevel[result.level] == perLevel) ++levelsDone;
    progress.update(levelsDone, ++playsDone);
  });
  progress.finish();

  std::vector<bot::LevelStats> stats;
  // The map is ordered by level and then persona, which gives the report a fixed row order. A pair
  // with no result at all has no row.
  for (const auto& [key, results] : byLevel) stats.push_back(bot::summarise(results));
  std::string error;
  bot::LevelLabels labels = bot::LevelLabels::fromResources(levels);
  if (!targetsFile.empty() && !labels.readTargets(targetsFile)) {
    std::fprintf(stderr, "petchain-bot: cannot read the targets of %s\n", targetsFile.c_str());
    return 2;
  }
  if (!bot::writeReport(reportFolder, stats, labels, error)) {
    std::fprintf(stderr, "petchain-bot: %s\n", error.c_str());
    return 1;
  }
  for (const bot::LevelStats& s : stats)
    std::printf(
        "level %4d  %-7s  won %5.1f %%  [%5.1f, %5.1f]  stars 1/2/3 %3.0f/%3.0f/%3.0f %%  seed %" PRId64 "\n",
        s.level, bot::personaName(s.persona), 100 * s.winRate, 100 * s.winLow, 100 * s.winHigh,
        100 * s.starShare[1], 100 * s.starShare[2], 100 * s.starShare[3], s.winningSeed);
  // Tested after the report is written, so a run with lost plays still leaves a report of those
  // that arrived, but ends with status 1.
  if (run.missing > 0) {
    std::fprintf(stderr, "petchain-bot: %d plays were lost with a failed worker\n", run.missing);
    return 1;
  }
  std::printf("report written to %s\n", reportFolder.c_str());
  return 0;
}
