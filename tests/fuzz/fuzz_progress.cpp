// Fuzzes the scrambled progress values: the scrambling itself on any text, range and key, the
// progress key's configuration file, and the reading of stored text by UserData::GetValueByKey.
// Input: byte 0 and 1 pick the range, byte 2 the key's length; then the key, then the rest is
// the text (also written as the stored value and as "config/progress.json").
#include <algorithm>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "data/EncrytionUtil.h"
#include "data/UserData.h"
#include "engine/platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  // SQLite's own in-memory database: the values go through the same store code without a
  // durable write per input.
  static const bool storeOpen = pc::Settings::shared().open(":memory:");
  (void)storeOpen;
  if (size < 3) return 0;
  const int begin = static_cast<int8_t>(data[0]);
  const int end = static_cast<int8_t>(data[1]);
  const std::size_t keyLength = std::min<std::size_t>(data[2] % 8, size - 3);
  const std::string key(reinterpret_cast<const char*>(data + 3), keyLength);
  const std::string text(reinterpret_cast<const char*>(data + 3 + keyLength), size - 3 - keyLength);

  // Scrambling twice with the same key gives a text without zero bytes back, at the same length.
  std::string scrambled = text;
  if (EncrytionUtil::XORM(scrambled, begin, end, key.c_str()) == 0) {
    if (scrambled.size() != text.size()) std::abort();
    EncrytionUtil::XORM(scrambled, begin, end, key.c_str());
    if (text.find('\0') == std::string::npos && scrambled != text) std::abort();
  } else if (scrambled != text) {
    std::abort();  // a refused range leaves the text as it was
  }
  EncrytionUtil::XORM(scrambled, 0, static_cast<int>(scrambled.size()) - 1, nullptr);

  folder.write(EncrytionUtil::kConfigFile, text);
  EncrytionUtil::reloadProgressKey();
  EncrytionUtil::progressKey();

  pc::Settings::shared().setString("USER_GOLD", text);
  UserData user;
  user.GetValueByKey("USER_GOLD", "0");
  user.GetLongValueByKey("USER_GOLD", "0");
  user.GetUserLives();  // absent: the default text

  // Whatever the configured key, a stored number reads back as itself, and its typed getter
  // brings it into range.
  const int number = static_cast<int>(static_cast<uint32_t>(data[0]) << 24 | data[1] << 16 | data[2] << 8 |
                                      (size > 3 ? data[3] : 0));
  user.SetConutStar(number);
  if (user.GetValueByKey("COUNT_STAR", "0") != number) std::abort();
  const int stars = user.GetCountStar();
  if (stars < 0 || stars > UserData::kMostStars * UserData::kHighestLevel) std::abort();
  return 0;
}
