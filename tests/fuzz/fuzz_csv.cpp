// Fuzzes the CSV reader: the first byte picks the separators, the rest is the table, read both
// through a file and by the splitting functions, and every field converted as the tables do.
#include "FuzzSupport.h"
#include "HCSVFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  if (size == 0) return 0;
  static const char* const kSeparators[] = {",", ";", ",\t", "\t", ", "};
  const std::string separators = kSeparators[data[0] % 5];
  folder.write("CSV/fuzz.csv", data + 1, size - 1);
  HCSVFile csv(separators);
  csv.openFile("CSV/fuzz.csv");
  for (int r = -1; r <= csv.getRowCount(); ++r) {
    for (int c = -1; c <= csv.getColumnCount(); ++c) {
      const std::string& field = csv.getData(r, c);
      csvInt(field);
      csvFloat(field);
    }
  }
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  for (std::string_view line : HCSVFile::splitLines(text, true)) HCSVFile::splitLine(line, separators);
  return 0;
}
