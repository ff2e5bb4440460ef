// The checks of the CSV tables: field counts, numbers, ids and the values each table must hold.
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "JsonPlace.h"
#include "Lint.h"
#include "data/HCSVFile.h"
#include "data/LevelData.h"

namespace lint {

namespace {

// Reads a CSV table into numbered rows and reports what breaks its schema, in three passes. The
// first compares each row with the schema's column list and copies the sound rows to a second
// list. The key pass runs over every row, sound or not, so that a bad field elsewhere in a row
// does not also show up as a gap in the ids. The value pass runs over the sound rows alone,
// because it turns fields into numbers without testing them again. A final row count applies to
// the tables of fixed size.
enum class Field { Int, Float, Text };

struct TableSchema {
  bool header;  // the first line is a header the game skips
  // One entry per column, in file order; its size is the exact number of fields a row must have.
  std::vector<Field> fields;
};

const std::map<std::string, TableSchema>& schemas() {
  using F = Field;
  static const std::map<std::string, TableSchema> kSchemas = {
      {"Point.csv", {true, {F::Int, F::Float, F::Float, F::Int, F::Int}}},
      {"worlds.csv", {true, {F::Int, F::Int}}},
      {"prop.csv", {true, {F::Int, F::Int}}},
      {"gold.csv", {true, {F::Int, F::Text, F::Int, F::Int}}},
      {"Tutorial.csv", {false, {F::Text, F::Text}}},
      {"level.csv", {false, std::vector<F>(8, F::Int)}},
      {"levelfruit.csv", {false, std::vector<F>(8, F::Int)}},
      {"probability.csv", {true, std::vector<F>(20, F::Int)}},
  };
  return kSchemas;
}

// Digits with an optional sign, within the 32-bit range (the game saturates beyond it).
bool isInt(const std::string& s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  // Rejects an empty string and a lone sign, where i already equals the size, and any non-digit
  // after the sign.
  if (i == s.size() || s.find_first_not_of("0123456789", i) != std::string::npos) return false;
  // strtoll clamps to the long long limits on overflow, so a number of thirty digits still falls
  // outside the int range tested next.
  const long long value = std::strtoll(s.c_str(), nullptr, 10);
  return value >= INT_MIN && value <= INT_MAX;
}

// A finite number that fits a 32-bit float: "nan" reads as 0 and "1e300" as the largest float.
bool isFloat(const std::string& s) {
  // strtod skips leading space, and for an empty string it leaves end at the terminator, so both
  // would pass the test on *end below.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  return *end == '\0' && std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

struct Row {
  int line;
  std::vector<std::string> fields;
};

}  // namespace

void Linter::checkTable(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return report(path, "1", "cannot be read");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  // at() throws for a name that has no schema, so callers must pass one of the names listed above.
  const TableSchema& schema = schemas().at(name);

  std::vector<Row> rows;
  int lineNumber = 0;
  bool headerSeen = !schema.header;
  for (std::string_view line : HCSVFile::splitLines(text, true)) {
    // Blank lines are counted before they are skipped, which keeps the reported numbers in step
    // with the lines split from the text.
    ++lineNumber;
    if (line.empty()) continue;
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    rows.push_back({lineNumber, HCSVFile::splitLine(line)});
  }
  if (rows.empty()) return report(path, "1", "the table has no data rows");

  auto line = [](const Row& row) { return std::to_string(row.line); };
  std::vector<Row> complete;
  for (const Row& row : rows) {
    if (row.fields.size() < schema.fields.size()) {
      report(path, line(row),
             "a row with " + std::to_string(row.fields.size()) +
                 (row.fields.size() == 1 ? " field" : " fields") + "; the table needs " +
                 std::to_string(schema.fields.size()));
      continue;
    }
    if (row.fields.size() > schema.fields.size()) {
      // The game reads the first columns and drops the rest; most often a comma in unquoted text.
      report(path, line(row),
             "a row with " + std::to_string(row.fields.size()) + " fields; the table has " +
                 std::to_string(schema.fields.size()) + " (text with a comma needs double quotes)");
      continue;
    }
    // A flag rather than an early exit, so that each bad field of the row gets its own report.
    bool ok = true;
    for (size_t c = 0; c < schema.fields.size(); ++c) {
      const std::string& field = row.fields[c];
      const bool good = schema.fields[c] == Field::Int     ? isInt(field)
                        : schema.fields[c] == Field::Float ? isFloat(field)
                                                           : !field.empty();
      if (!good) {
        report(path, line(row),
               "field " + std::to_string(c + 1) + " " + quoted(field) + " is " +
                   (schema.fields[c] == Field::Text ? "empty" : "not a number"));
        ok = false;
      }
    }
    if (ok) complete.push_back(row);
  }

  // Keys and ids: each at most once, numeric ids counting up from 1 without gaps.
  std::map<std::string, int> firstLine;
  int expectedId = 1;
  for (const Row& row : rows) {
    const std::string& key = row.fields[0];
    // emplace leaves an existing entry alone, so a third copy of a key still names the line of the
    // first.
    if (auto [it, fresh] = firstLine.emplace(key, row.line); !fresh) {
      report(path, line(row),
             quoted(key) + " repeats line " + std::to_string(it->second) + "; the first row wins");
      continue;
    }
    if (schema.fields[0] == Field::Int && isInt(key)) {
      if (csvInt(key) != expectedId)
        report(path, line(row), "id " + key + " where " + std::to_string(expectedId) + " comes next");
      // Counts on from the id found, not from the one expected: 1, 2, 4, 5 gives a single report,
      // at the 4. A repeated key never gets here, so 1, 2, 2, 3 reports the second 2 and accepts
      // the 3.
      expectedId = csvInt(key) + 1;
    }
  }

  // What each table's readers rely on.
  int previousNeed = -1;
  for (const Row& row : complete) {
    auto number = [&](int c) { return csvInt(row.fields[c]); };
    if (name == "Point.csv") {
      if (number(4) < 1 || number(4) > LevelData::kMapPages)
        report(path, line(row), "map page " + row.fields[4] + " is outside 1..30");
      if (number(3) < 1)
        report(path, line(row), "button image " + row.fields[3] + " is not a positive number");
    } else if (name == "worlds.csv") {
      if (number(1) < previousNeed)
        report(path, line(row),
               "stars needed " + row.fields[1] + " is below the previous area's " +
                   std::to_string(previousNeed));
      // Updated even after a drop: needs of 10, 5, 7 report the 5 but not the 7.
      previousNeed = number(1);
    } else if (name == "prop.csv" || name == "gold.csv") {
      const int price = number(name == "prop.csv" ? 1 : 2);
      if (price <= 0) report(path, line(row), "the amount must be above 0");
    }
  }
  const std::map<std::string, size_t> expectedRows = {{"prop.csv", 3}, {"gold.csv", 5}};
  // The count includes malformed and repeated rows, so a bad field does not also make the table
  // look short.
  if (auto it = expectedRows.find(name); it != expectedRows.end() && rows.size() != it->second)
    report(path, "1",
           "the table has " + std::to_string(rows.size()) + " rows; the game reads " +
               std::to_string(it->second));
}

}  // namespace lint
