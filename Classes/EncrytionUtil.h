// The symmetric scrambling of stored numbers: each byte of text[begin..end] is combined with the
// key by exclusive or, except where that would give a zero byte (then the byte stays). Running it
// twice with the same key gives the text back, and the length never changes.
//
//   std::string text = "120";
//   EncrytionUtil::XORM(text, 0, int(text.size()) - 1, EncrytionUtil::progressKey().c_str());
//
// The key of the progress store is part of the resources' configuration, "config/progress.json"
// ({"scrambleKey": "<five lowercase letters>"}), read at first use. With lowercase letters no
// digit or minus sign ever scrambles to a digit.
#pragma once

#include <string>

class EncrytionUtil {
 public:
  // Returns 0, or -1 with the text unchanged when begin < 0, end is not below the text length,
  // begin > end or the key is empty.
  static int XORM(std::string& text, int begin, int end, const char* key);

  // The progress store's key. When the configuration is missing or its key is not five lowercase
  // letters, an error is logged and the key is empty: XORM then refuses, so numbers are stored
  // and read in plain decimal text for as long as the configuration is broken.
  static const std::string& progressKey();
  // Forgets the loaded key so the next progressKey() reads the configuration again.
  static void reloadProgressKey();
  static constexpr const char* kConfigFile = "config/progress.json";
};
