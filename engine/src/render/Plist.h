// A reader for the XML property lists of sprite sheets and particle definitions: the root dict as
// a tree of values. Private to the render module.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace pc::plist {

struct Value;
using Dict = std::map<std::string, Value>;

struct Value {
  enum class Kind { String, Number, Bool, Dict, Other } kind = Kind::Other;
  std::string text;            // String (and the raw text of numbers)
  double number = 0;           // Number
  bool boolean = false;        // Bool
  std::shared_ptr<Dict> dict;  // Dict
};

// Parses the file's root dict; false (with `error` set) when it is not a property list.
bool parseText(const std::string& xml, Dict& root, std::string& error);

// Lookups that give `fallback` when the key is missing or of another kind.
double number(const Dict& d, const std::string& key, double fallback = 0);
std::string string(const Dict& d, const std::string& key, const std::string& fallback = "");
bool boolean(const Dict& d, const std::string& key, bool fallback = false);
const Dict* dict(const Dict& d, const std::string& key);

// "{{x,y},{w,h}}" and "{x,y}"; false when malformed.
bool parseRect(const std::string& text, Rect& out);
bool parsePoint(const std::string& text, Vec2& out);

}  // namespace pc::plist
