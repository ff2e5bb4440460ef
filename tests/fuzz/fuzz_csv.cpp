// Fuzzes the CSV reader: the first byte picks the separators, the rest is the table, read both
// through a file and by the splitting functions; every field the file reader holds must be the
// one the splitting functions give, and every field is converted as the tables do. Lookups just
// outside each row and column are checked too.
#include "FuzzSupport.h"
#include "data/HCSVFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  if (size == 0) return 0;
  static const char* const kSeparators[] = {",", ";", ",\t", "\t", ", "};
  const std::string separators = kSeparators[data[0] % 5];
  folder.write("CSV/fuzz.csv", data + 1, size - 1);
  HCSVFile csv(separators);
  csv.openFile("CSV/fuzz.csv");

  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<std::string_view> lines = HCSVFile::splitLines(text);
  if (static_cast<int>(lines.size()) != csv.getRowCount()) std::abort();
  for (int r = 0; r < csv.getRowCount(); ++r) {
    const std::vector<std::string> fields = HCSVFile::splitLine(lines[r], separators);
    if (static_cast<int>(fields.size()) > csv.getColumnCount()) std::abort();
    for (int c = 0; c < static_cast<int>(fields.size()); ++c) {
      const std::string& field = csv.getData(r, c);
      if (field != fields[c]) std::abort();
      csvInt(field);
      csvFloat(field);
    }
    if (!csv.getData(r, -1).empty() || !csv.getData(r, static_cast<int>(fields.size())).empty()) std::abort();
  }
  if (!csv.getData(-1, 0).empty() || !csv.getData(csv.getRowCount(), 0).empty()) std::abort();
  for (std::string_view line : HCSVFile::splitLines(text, true)) HCSVFile::splitLine(line, separators);
  return 0;
}
