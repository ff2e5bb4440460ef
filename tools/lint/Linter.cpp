/*
 * Decides which check a file gets from its name, collects the files to check from the resource
 * folders, and holds the reading helpers those checks share. checkResources() gathers paths, sorts
 * them and sends them through checkFile(), so a single file and a full run take the same route.
 * Findings accumulate in problems_ in the order they are made. Two lookups, the board size of a
 * level and the keys of the tutorial table, read other resource files on behalf of a check and
 * skip an unreadable one without a report.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FontLint.h"
#include "Lint.h"
#include "PlistLint.h"
#include "data/HCSVFile.h"
#include "data/JsonRead.h"

namespace fs = std::filesystem;

namespace lint {

namespace {

// Serves two purposes: checkFile() accepts these names as tables, and checkResources() demands
// that each exists in some folder. A .csv file with another name is still collected and ends in
// the "not a level file" report.
const char* const kTables[] = {"Point.csv",    "worlds.csv", "prop.csv",       "gold.csv",
                               "Tutorial.csv", "level.csv",  "levelfruit.csv", "probability.csv"};

// Binary mode keeps the bytes as they are in the file, line ends included. When the file cannot be
// opened, `out` is left unchanged.
bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// The property lists, bitmap fonts and font alias table the game reads.
bool isOtherResource(const std::string& path) {
  const fs::path file(path);
  return file.extension() == ".plist" || file.extension() == ".fnt" ||
         (file.filename() == "aliases.txt" && file.parent_path().filename() == "fonts");
}

// Expects a path that passed isOtherResource(): whatever is neither .plist nor .fnt is taken for
// the alias table.
void checkOtherResource(Linter& linter, const std::string& path) {
  const fs::path file(path);
  if (file.extension() == ".plist") return checkPropertyList(linter, path);
  if (file.extension() == ".fnt") return checkBitmapFont(linter, path);
  checkFontAliases(linter, path);
}

}  // namespace

int numberedFile(const std::string& fileName, const std::string& prefix) {
  const std::string suffix = ".json";
  // The exact length is tested first, which also keeps the suffix offset from going below zero.
  // "level_0007.json" has 6 + 4 + 5 = 15 characters; "level_7.json" is refused.
  if (fileName.size() != prefix.size() + 4 + suffix.size() || fileName.rfind(prefix, 0) != 0 ||
      fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0)
    return -1;
  int number = 0;
  for (size_t i = prefix.size(); i < prefix.size() + 4; ++i) {
    if (fileName[i] < '0' || fileName[i] > '9') return -1;
    number = number * 10 + (fileName[i] - '0');
  }
  return number;
}

Linter::Linter(std::vector<std::string> resourceFolders) : folders_(std::move(resourceFolders)) {}

void Linter::report(const std::string& file, const std::string& place, const std::string& reason) {
  problems_.push_back({file, place, reason});
}

void Linter::checkFile(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  // Number 0 is valid ("level_0000.json"), so the test is for >= 0, with -1 meaning no match.
  if (int level = numberedFile(name, "level_"); level >= 0) return checkLevel(path);
  if (int level = numberedFile(name, "tutorial_"); level >= 0) return checkTutorial(path, level);
  if (std::find(std::begin(kTables), std::end(kTables), name) != std::end(kTables))
    return checkTable(path, name);
  if (isOtherResource(path)) return checkOtherResource(*this, path);
  report(
      path, "1",
      "not a level file (level_NNNN.json), tutorial file (tutorial_NNNN.json), table of CSV/, property list, "
      "bitmap font or fonts/aliases.txt");
}

void Linter::checkResources() {
  std::vector<std::string> files;
  for (const std::string& folder : folders_) {
    std::error_code error;
    for (const char* sub : {"JSON", "CSV"}) {
      // With the error_code overload a folder that lacks this subfolder gives an empty range
      // instead of an exception, so resource folders need not have both.
      for (const auto& entry : fs::directory_iterator(fs::path(folder) / sub, error)) {
        const std::string name = entry.path().filename().string();
        const bool wanted = sub[0] == 'J'
                                ? numberedFile(name, "level_") >= 0 || numberedFile(name, "tutorial_") >= 0
                                : entry.path().extension() == ".csv";
        if (wanted && entry.is_regular_file()) files.push_back(entry.path().string());
      }
    }
  }
  // These kinds may lie at any depth, hence a recursive walk of the whole folder. Their names
  // never match those wanted above, so the two passes over one folder do not collect a file twice.
  for (const std::string& folder : folders_) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
      if (entry.is_regular_file() && isOtherResource(entry.path().string()))
        files.push_back(entry.path().string());
  }
  // Directory iteration has no defined order; sorting makes the reports come out the same from run
  // to run.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) checkFile(file);
  for (const char* table : kTables) {
    bool found = std::any_of(folders_.begin(), folders_.end(), [&](const std::string& folder) {
      return fs::exists(fs::path(folder) / "CSV" / table);
    });
    if (!found) report(std::string("CSV/") + table, "1", "table is missing from every resource folder");
  }
}

std::optional<Json::Value> Linter::readJson(const std::string& path) {
  std::string text, error;
  if (!readFile(path, text)) {
    report(path, "1", "cannot be read");
    return std::nullopt;
  }
  Json::Value root;
  if (!parseJsonText(text, root, error)) {
    report(path, "document", "not valid JSON: " + error);
    return std::nullopt;
  }
  // Callers look up members by key, so a valid document that is an array or a plain value is
  // refused here.
  if (!root.isObject()) {
    report(path, "document", "the document is not a JSON object");
    return std::nullopt;
  }
  return root;
}

std::optional<BoardShape> Linter::boardOf(int level, const std::string& nearPath) {
  char name[32];
  std::snprintf(name, sizeof name, "level_%04d.json", level);
  std::vector<fs::path> candidates = {fs::path(nearPath).parent_path() / name};
  for (const std::string& folder : folders_) candidates.push_back(fs::path(folder) / "JSON" / name);
  // The level beside nearPath wins over those in the resource folders. A candidate that cannot be
  // read or parsed is passed over; the first that parses decides, and its numbers are returned
  // without a range check.
  for (const fs::path& candidate : candidates) {
    std::string text, error;
    Json::Value root;
    if (!readFile(candidate.string(), text) || !parseJsonText(text, root, error)) continue;
    const Json::Value& size = jsonMember(jsonMember(root, "board"), "visibleSize");
    return BoardShape{jsonInt(size, "width"), jsonInt(size, "height")};
  }
  return std::nullopt;
}

const std::set<std::string>& Linter::tutorialKeys() {
  if (tutorialKeys_) return *tutorialKeys_;
  // Filled with an empty set before reading, so that a missing table is remembered too and later
  // calls do not search the folders again.
  tutorialKeys_.emplace();
  for (const std::string& folder : folders_) {
    std::string text;
    if (!readFile((fs::path(folder) / "CSV" / "Tutorial.csv").string(), text)) continue;
    for (std::string_view line : HCSVFile::splitLines(text)) {
      std::vector<std::string> fields = HCSVFile::splitLine(line);
      if (!fields.empty()) tutorialKeys_->insert(fields[0]);
    }
    break;  // the first folder that has the table is the one the game reads
  }
  return *tutorialKeys_;
}

}  // namespace lint
