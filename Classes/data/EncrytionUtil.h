// The symmetric scrambling of stored numbers: each byte of text[begin..end] is combined with the
// key by exclusive or, except where that would give a zero byte (then the byte stays). Running it
// twice with the same key gives the text back, and the length never changes.
//
//   std::string text = "120";
//   EncrytionUtil::XORM(text, 0, int(text.size()) - 1, EncrytionUtil::progressKey().c_str());
//
// The key of the progress store is a setting of the resources, "config/progress.json"
// ({"scrambleKey": "<five lowercase letters>"}), read at first use; without a usable one the
// default key is used. With lowercase letters no digit or minus sign ever scrambles to a digit.
#pragma once

#include <string>

class EncrytionUtil {
 public:
  // Returns 0, or -1 with the text unchanged when begin < 0, end is not below the text length,
  // begin > end or the key is empty.
  static int XORM(std::string& text, int begin, int end, const char* key);

  // The progress store's key. When the configuration is missing or its key is not five lowercase
  // letters, an error is logged and kDefaultKey is used.
  static const std::string& progressKey();
  // Forgets the loaded key so the next progressKey() reads the configuration again.
  static void reloadProgressKey();
  // A check value of a key, stored beside the values it scrambled: a store whose check value
  // differs from the key's was written with another key. Eight hex digits; says nothing
  // useful about the key itself.
  static std::string keyCheck(const std::string& key);
  static constexpr const char* kConfigFile = "config/progress.json";
  static constexpr const char* kDefaultKey = "qvtmk";
};
