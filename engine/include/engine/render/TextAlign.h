// Text alignment inside a label's box, shared by the bitmap-font and TrueType labels.
#pragma once

namespace pc {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

}  // namespace pc
