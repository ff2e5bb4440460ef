// JSON paths for problem places ("board.tiles[3][2]") and the typed member checks the level and
// tutorial checks share.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/core/Excerpt.h"

namespace lint {

inline std::string member(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}
inline std::string element(const std::string& path, int index) {
  return path + "[" + std::to_string(index) + "]";
}
// A bounded excerpt: a 10 MB code is named by its start and its length, not echoed whole.
inline std::string quoted(const std::string& text) { return "\"" + pc::excerpt(text) + "\""; }

// The JSON type of a value in words, for "is a string, not an integer".
inline const char* typeName(const Json::Value& v) {
  switch (v.type()) {
    case Json::nullValue:
      return "null";
    case Json::intValue:
    case Json::uintValue:
      return "an integer";
    case Json::realValue:
      return "a real number";
    case Json::stringValue:
      return "a string";
    case Json::booleanValue:
      return "a boolean";
    case Json::arrayValue:
      return "an array";
    case Json::objectValue:
      return "an object";
  }
  return "unknown";
}

}  // namespace lint
