// Whole files for tests: read one into a string, write a string as one.
//
//   pc::test::writeFile(dir.file("script"), "chain 8,0 8,1 8,2\n");
//   EXPECT_EQ(pc::test::readFile(dir.file("out")), "");
#pragma once

#include <string>

namespace pc::test {

// The file's bytes; "" when it cannot be read.
std::string readFile(const std::string& path);
// Replaces the file with `bytes`; false when it cannot be written.
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace pc::test
