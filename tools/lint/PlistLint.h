// Sprite sheets and particle definitions, the property lists the game reads leniently (a frame
// that does not read is skipped, a number that does not read is 0), checked strictly.
#pragma once

#include <string>

namespace lint {

class Linter;

// A "*.plist" file: a sheet when it has "frames", else a particle definition.
void checkPropertyList(Linter& linter, const std::string& path);

}  // namespace lint
