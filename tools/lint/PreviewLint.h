// The preview of a level taller than its board: it pans over the rows below the board at 500
// points a second, in at most PreviewLayer::kLongestPanSeconds; a longer pan is sped up so far
// that the player hardly sees those rows, and the designer is told.
#pragma once

#include <optional>
#include <string>

namespace lint {

// What is wrong with the preview of a level of `fileRows` rows on a board `visibleRows` high.
std::optional<std::string> previewProblem(int fileRows, int visibleRows);

}  // namespace lint
