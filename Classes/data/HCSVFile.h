// A comma-separated table read whole into rows of text fields.
//
//   HCSVFile csv;
//   csv.openFile("CSV/prop.csv");
//   int price = atoi(csv.getData(1, 1).c_str());   // row 1 (after the header), column 1
//
// Lines end at line feeds; blank lines are dropped, so they never shift the header row. A
// carriage return before the line feed is dropped too. A field that starts with a double quote
// runs to the closing quote and may hold separators; "" inside it stands for one quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class HCSVFile {
 public:
  explicit HCSVFile(std::string separators = ",") : separators_(std::move(separators)) {}

  // Reads and splits the file; a missing or unreadable file logs a line and gives no rows.
  // Always true.
  bool openFile(const std::string& path);
  // The field text, or "" when the row or column does not exist.
  const std::string& getData(int row, int column) const;

  int getRowCount() const { return static_cast<int>(rows_.size()); }
  int getColumnCount() const { return columnCount_; }

  // Splits one line (without its line end) into fields.
  static std::vector<std::string> splitLine(std::string_view line, std::string_view separators = ",");
  // Splits a whole text into lines at line feeds, dropping a trailing carriage return and, when
  // `keepBlank` is false, empty lines.
  static std::vector<std::string_view> splitLines(std::string_view text, bool keepBlank = false);

 private:
  std::string separators_;
  std::vector<std::vector<std::string>> rows_;
  int columnCount_ = 0;
};

// The C library's integer rule: blanks skipped, optional sign, digits up to the first non-digit;
// none gives 0. Out-of-range values saturate instead of overflowing.
int csvInt(const std::string& text);
// The C floating-point text rule, narrowed to 32 bits (clamped to the float range; no number or
// NaN gives 0).
float csvFloat(const std::string& text);

// Lookup by id in a loaded table: the first row whose id (column 0) equals `id`; the last row
// when none does (asking for the level after the last one yields the last level); a row of
// zeros when the table is empty.
template <class Row>
Row lookupById(const std::vector<Row>& rows, int id) {
  for (const Row& row : rows)
    if (row.id == id) return row;
  return rows.empty() ? Row{} : rows.back();
}

// Converts rows `firstRow` .. last of a reader with `convert(reader, row)` into records.
template <class Row, class Convert>
std::vector<Row> readRows(const HCSVFile& csv, int firstRow, Convert convert) {
  std::vector<Row> rows;
  for (int r = firstRow; r < csv.getRowCount(); ++r) rows.push_back(convert(csv, r));
  return rows;
}
