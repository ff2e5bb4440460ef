/*
 * Moves whole files to and from strings in binary mode, so line endings and null bytes pass
 * through unchanged.
 */
#include "Files.h"

#include <fstream>
#include <sstream>

namespace pc::test {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace pc::test
