// The fonts the game reads: bitmap font descriptors ("*.fnt": a line that does not read is
// skipped, a number that does not read is 0) and the alias table "fonts/aliases.txt" (a line
// without its tab is skipped), checked strictly.
#pragma once

#include <string>

namespace lint {

class Linter;

void checkBitmapFont(Linter& linter, const std::string& path);
void checkFontAliases(Linter& linter, const std::string& path);

}  // namespace lint
