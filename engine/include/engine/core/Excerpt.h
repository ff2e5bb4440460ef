// A bounded quote of outside text for messages: a 10 MB line in a file is named by its first
// few dozen bytes and its length, never echoed whole.
//
//   log("unknown command \"%s\"", pc::excerpt(word).c_str());   // "chainchain... (10485760 bytes)"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

inline std::string excerpt(std::string_view text, std::size_t most = 40) {
  if (text.size() <= most) return std::string(text);
  std::size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace pc
