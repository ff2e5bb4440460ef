// Temporary folders for tests.
#include "TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace pc::test {

std::string makeTempFolder(const std::string& tag) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / ("petchain-" + tag + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so it needs the string's own buffer, and `pattern` then
  // holds the real name.
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

void removeTree(const std::string& folder) {
  std::error_code ec;
  // Empty is what a failed makeTempFolder returns.
  if (!folder.empty()) fs::remove_all(folder, ec);
}

}  // namespace pc::test
