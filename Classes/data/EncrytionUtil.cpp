/*
 * Scrambles stored text with a repeating key and supplies that key from the configuration.
 * progressKey() loads the key once and caches it, the default included, until reloadProgressKey()
 * empties the cache.
 */
#include "data/EncrytionUtil.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "data/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

std::optional<std::string>& cachedKey() {
  static std::optional<std::string> key;
  return key;
}

bool isFiveLowercaseLetters(const std::string& key) {
  if (key.size() != 5) return false;
  for (char c : key)
    if (c < 'a' || c > 'z') return false;
  return true;
}

std::string loadKey() {
  std::string text, error;
  Json::Value root;
  if (!pc::FileUtils::shared().readText(EncrytionUtil::kConfigFile, text)) {
    pc::log("progress store: %s is missing; the default scrambling key is used", EncrytionUtil::kConfigFile);
    return EncrytionUtil::kDefaultKey;
  }
  std::string key = parseJsonText(text, root, error) ? jsonString(root, "scrambleKey") : "";
  if (!isFiveLowercaseLetters(key)) {
    pc::log(
        "progress store: %s has no \"scrambleKey\" of five lowercase letters; the default scrambling key "
        "is used",
        EncrytionUtil::kConfigFile);
    return EncrytionUtil::kDefaultKey;
  }
  return key;
}

}  // namespace

int EncrytionUtil::XORM(std::string& text, int begin, int end, const char* key) {
  const size_t keyLength = key ? std::strlen(key) : 0;
  // Empty text with end = -1 is refused here too: the cast turns -1 into a huge index.
  if (begin < 0 || static_cast<size_t>(end) >= text.size() || begin > end || keyLength == 0) return -1;
  size_t k = 0;
  for (int i = begin; i <= end; ++i) {
    // The key position counts from begin, not from the start of the text, so both passes must use
    // the same begin.
    if (k == keyLength) k = 0;
    const char mixed = static_cast<char>(text[i] ^ key[k]);
    // With key letter 'a', '1' (0x31) becomes 'P' (0x50). A byte equal to its key letter would
    // become zero, so it stays, and stays again on the second pass.
    if (mixed != 0) text[i] = mixed;
    ++k;
  }
  return 0;
}

const std::string& EncrytionUtil::progressKey() {
  if (!cachedKey()) cachedKey() = loadKey();
  return *cachedKey();
}

// References returned earlier by progressKey() are invalid after this.
void EncrytionUtil::reloadProgressKey() { cachedKey().reset(); }

std::string EncrytionUtil::keyCheck(const std::string& key) {
  // 32-bit FNV-1a over a fixed prefix and the key.
  uint32_t hash = 2166136261u;
  for (char c : std::string("petchain progress key ") + key) {
    // The cast keeps bytes above 127 from being sign-extended, so the result is the same whether
    // char is signed or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}
