/*
 * Reads bitmap font descriptors and the font alias table line by line and reports what the game
 * would skip, read as 0 or overwrite. Both checks load the file through readLines and keep going
 * after a bad line, so one run covers the whole file. The font check splits each line with fields
 * and also collects what the file as a whole must have, which it judges after the last line.
 */
#include "FontLint.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "JsonPlace.h"
#include "Lint.h"

namespace fs = std::filesystem;

namespace lint {
namespace {

bool readLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    // Binary mode can leave the carriage return of a CRLF file, which would otherwise end up in
    // the line's last value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

// The key=value fields of a descriptor line after its tag; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line, std::string& tag) {
  std::map<std::string, std::string> out;
  std::istringstream words(line);
  words >> tag;
  std::string rest;
  std::getline(words, rest);
  // With id=65 x="4" after the tag, the first value ends at the space and gives 65; the second
  // opens with a quote, so it runs to the closing quote, may hold spaces and gives 4.
  std::size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    const std::size_t eq = rest.find('=', i);
    if (eq == std::string::npos) break;
    const std::string key = rest.substr(i, eq - i);
    std::size_t end;
    if (eq + 1 < rest.size() && rest[eq + 1] == '"') {
      end = rest.find('"', eq + 2);
      if (end == std::string::npos) end = rest.size();
      out[key] = rest.substr(eq + 2, end - eq - 2);
      // Steps over the closing quote. If that is missing, the value ran to the end of the line and
      // this passes the size, which ends the loop.
      ++end;
    } else {
      end = rest.find(' ', eq + 1);
      if (end == std::string::npos) end = rest.size();
      out[key] = rest.substr(eq + 1, end - eq - 1);
    }
    i = end;
  }
  return out;
}

// strtod stops at the first character it cannot use, so requiring the end of the text rejects
// 12px. Empty text also stops at its end and needs its own test; infinity and nan parse but are
// refused.
bool isNumber(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && errno != ERANGE && std::isfinite(value);
}

// The upper bound 0x10FFFF is the last Unicode code point, the 1114111 of the message in
// checkBitmapFont.
bool isCode(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && errno != ERANGE && value >= 0 && value <= 0x10FFFF;
}

}  // namespace

void checkBitmapFont(Linter& linter, const std::string& path) {
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return linter.report(path, "1", "cannot be read");
  const auto problem = [&](std::size_t index, const std::string& reason) {
    linter.report(path, std::to_string(index + 1), reason);
  };
  bool lineHeight = false, page = false;
  std::map<std::string, std::size_t> chars;  // code -> first line
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Fresh for each line: a blank line leaves it untouched, and an outer variable would still
    // hold the previous line's tag.
    std::string tag;
    const auto f = fields(lines[n], tag);
    // The return leaves this lambda, not the line loop, and stops at the first bad key: a line
    // with three missing keys yields one problem.
    const auto need = [&](std::initializer_list<const char*> keys, bool (*good)(const std::string&),
                          const char* what) {
      for (const char* key : keys) {
        auto it = f.find(key);
        if (it == f.end() || !good(it->second))
          return problem(n,
                         std::string(key) +
                             (it == f.end() ? " is missing" : " " + quoted(it->second) + " is not " + what) +
                             "; the game reads 0");
      }
    };
    if (tag == "common") {
      need({"lineHeight", "base"}, isNumber, "a number");
      // The count test guards at, which throws on a missing key.
      lineHeight = f.count("lineHeight") && isNumber(f.at("lineHeight")) &&
                   std::strtod(f.at("lineHeight").c_str(), nullptr) > 0;
      if (!lineHeight) problem(n, "the line height must be above 0");
    } else if (tag == "page" && f.count("id") && f.at("id") == "0") {
      page = true;
      const auto file = f.find("file");
      if (file == f.end() || file->second.empty()) {
        problem(n, "page 0 names no picture");
      } else if (!fs::exists(fs::path(path).parent_path() / file->second)) {
        problem(n, "the page picture " + quoted(file->second) + " is not beside the font");
      }
    } else if (tag == "char") {
      const auto id = f.find("id");
      if (id == f.end() || !isCode(id->second)) {
        problem(n, "a char without an id from 0 to 1114111; the game skips it");
        // The char is not recorded, so a font whose chars all lack a usable id also fails the
        // check at the end.
        continue;
      }
      need({"x", "y", "width", "height", "xoffset", "yoffset", "xadvance"}, isNumber, "a number");
      // emplace keeps the first line on a repeat, so a third copy names the first too.
      if (auto [it, fresh] = chars.emplace(id->second, n); !fresh)
        problem(n, "char " + id->second + " repeats line " + std::to_string(it->second + 1) +
                       "; this later line wins");
    } else if (tag == "kerning") {
      if (!f.count("first") || !isCode(f.at("first")) || !f.count("second") || !isCode(f.at("second")))
        problem(n, "a kerning without two character ids; the game skips it");
      else
        need({"amount"}, isNumber, "a number");
    }
  }
  // An empty file ends up here: it opens, gives no lines and leaves all three unset.
  if (!lineHeight || !page || chars.empty())
    linter.report(path, "document",
                  "not a bitmap font the game reads: it needs a common line with a line height, page 0 and "
                  "at least one char");
}

void checkFontAliases(Linter& linter, const std::string& path) {
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return linter.report(path, "1", "cannot be read");
  std::map<std::string, std::size_t> requested;  // face -> first line
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::string place = std::to_string(n + 1);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    // Exactly one tab with text on both sides passes: no tab, an empty requested face, an empty
    // provided one or a second tab is reported.
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size() ||
        line.find('\t', tab + 1) != std::string::npos) {
      linter.report(path, place, quoted(line) + " is not REQUESTED<tab>PROVIDED; the game skips the line");
      continue;
    }
    const std::string face = line.substr(0, tab), provided = line.substr(tab + 1);
    if (auto [it, fresh] = requested.emplace(face, n); !fresh)
      linter.report(
          path, place,
          quoted(face) + " repeats line " + std::to_string(it->second + 1) + "; this later line wins");
    // The provided face is a path relative to a resource folder; one folder that holds it as a
    // regular file is enough.
    bool found = false;
    for (const std::string& folder : linter.folders())
      found = found || fs::is_regular_file(fs::path(folder) / provided);
    if (!found)
      linter.report(path, place, "the provided face " + quoted(provided) + " is in no resource folder");
  }
}

}  // namespace lint
