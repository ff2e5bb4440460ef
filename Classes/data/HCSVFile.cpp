/*
 * Turns a text file into rows of string fields and converts fields to numbers. openFile() reads
 * the bytes, splitLines() cuts them into views, and splitLine() copies each view into fields. Rows
 * may differ in length; the column count is that of the longest, and getData() covers the gaps.
 */
#include "data/HCSVFile.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

std::vector<std::string_view> HCSVFile::splitLines(std::string_view text, bool keepBlank) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (keepBlank || !line.empty()) lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  // "a\n" yields "a" and an empty rest, which is dropped; "a\n\n" still keeps its one blank line.
  if (keepBlank && !lines.empty() && lines.back().empty()) lines.pop_back();  // text ended in "\n"
  return lines;
}

std::vector<std::string> HCSVFile::splitLine(std::string_view line, std::string_view separators) {
  std::vector<std::string> fields;
  if (line.empty()) return fields;
  size_t pos = 0;
  while (true) {
    std::string field;
    // A quote is special only as the first character of a field. Text after the closing quote is
    // appended up to the next separator, so "a,b"c,d gives a,bc and d.
    if (line[pos] == '"') {
      ++pos;
      while (pos < line.size()) {
        if (line[pos] == '"') {
          if (pos + 1 < line.size() && line[pos + 1] == '"') {
            field += '"';
            pos += 2;
            continue;
          }
          ++pos;  // closing quote
          break;
        }
        field += line[pos++];
      }
    }
    while (pos < line.size() && separators.find(line[pos]) == std::string_view::npos) field += line[pos++];
    fields.push_back(std::move(field));
    if (pos >= line.size()) break;
    ++pos;  // past the separator; a separator at the very end leaves one more, empty field
    // Without this, "a," would lose its empty second field, and the next round would read
    // line[pos] past the end.
    if (pos == line.size()) {
      fields.emplace_back();
      break;
    }
  }
  return fields;
}

bool HCSVFile::openFile(const std::string& path) {
  rows_.clear();
  columnCount_ = 0;
  std::vector<uint8_t> bytes;
  if (!pc::FileUtils::shared().readBytes(path, bytes)) {
    pc::log("table %s is missing or unreadable; it is read as empty", path.c_str());
    return true;
  }
  // The lines are views into bytes, so they must be split into owned strings before this function
  // returns.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (std::string_view line : splitLines(text)) {
    rows_.push_back(splitLine(line, separators_));
    if (static_cast<int>(rows_.back().size()) > columnCount_)
      columnCount_ = static_cast<int>(rows_.back().size());
  }
  return true;
}

const std::string& HCSVFile::getData(int row, int column) const {
  // Static, so the reference returned for a missing cell stays valid.
  static const std::string kEmpty;
  if (row < 0 || row >= getRowCount()) return kEmpty;
  const auto& fields = rows_[row];
  if (column < 0 || column >= static_cast<int>(fields.size())) return kEmpty;
  return fields[column];
}

int csvInt(const std::string& text) {
  // strtoll itself saturates at the long long limits, so even longer digit strings reach the
  // clamps below with the right sign.
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

float csvFloat(const std::string& text) {
  double value = std::strtod(text.c_str(), nullptr);
  // Must precede the clamp: fmin and fmax ignore a NaN operand, so NaN would come out as FLT_MAX.
  if (std::isnan(value)) return 0;
  return static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, value)));
}
