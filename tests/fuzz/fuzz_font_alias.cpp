// Fuzzes the font alias table "fonts/aliases.txt": the input is the table; the faces asked for
// are the game's own and each requested name that the table itself holds.
#include <sstream>

#include "FontLibrary.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  folder.write("fonts/aliases.txt", data, size);
  pc::resolveFontAlias("fonts/VAG Rounded LT Pro Thin.ttf");
  pc::resolveFontAlias("");
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  for (int asked = 0; asked < 4 && std::getline(lines, line); ++asked)
    pc::resolveFontAlias(line.substr(0, line.find('\t')));
  return 0;
}
