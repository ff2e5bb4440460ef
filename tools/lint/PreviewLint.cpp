#include "PreviewLint.h"

#include <cmath>
#include <cstdio>

#include "board/PreviewLayer.h"

namespace lint {

std::optional<std::string> previewProblem(int fileRows, int visibleRows) {
  constexpr float kRowStep = 100;  // points between the centres of two rows
  const int hidden = fileRows - visibleRows;
  if (visibleRows <= 0 || hidden <= 0) return std::nullopt;
  const float distance = std::trunc(kRowStep * static_cast<float>(hidden)) - 10;
  const float seconds = distance / PreviewLayer::kPanSpeed;
  if (seconds <= PreviewLayer::kLongestPanSeconds) return std::nullopt;
  char text[160];
  std::snprintf(text, sizeof text,
                "%d rows below the board: the preview would pan %.0f s at %.0f points a second; the game "
                "hurries it through in %.0f s",
                hidden, seconds, PreviewLayer::kPanSpeed, PreviewLayer::kLongestPanSeconds);
  return text;
}

}  // namespace lint
