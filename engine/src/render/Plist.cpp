/*
 * Reads an XML property list into a tree of Dict and Value, with typed lookups on it and parsers
 * for rectangle and point strings. parseText() lets pugixml build the document, then readDict()
 * and readValue() call each other down the nested dicts, sharing one tooDeep flag that stops the
 * walk. Bad XML or a missing root dict leaves the caller's root as it was; nesting that is too
 * deep clears it.
 */
#include "Plist.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pc::plist {

namespace {

// Sheets and particle files nest two or three dicts; reading is recursive, so a file nested
// thousands deep would overflow the stack: deeper than this it is not a property list of ours.
constexpr int kMostNestedDicts = 32;

Value readValue(const pugi::xml_node& node, int depth, bool& tooDeep);

Dict readDict(const pugi::xml_node& node, int depth, bool& tooDeep) {
  Dict d;
  if (depth > kMostNestedDicts) {
    tooDeep = true;
    return d;
  }
  for (pugi::xml_node key = node.child("key"); key && !tooDeep; key = key.next_sibling("key")) {
    // The value is whatever element follows the key. If that is another key, the value is of kind
    // Other and the second key is still read in its turn.
    pugi::xml_node value = key.next_sibling();
    if (!value) break;
    // A repeated key overwrites the earlier value.
    d[key.text().get()] = readValue(value, depth, tooDeep);
  }
  return d;
}

// Elements not named here, such as array, stay of kind Other, so the lookups answer with their
// fallback.
Value readValue(const pugi::xml_node& node, int depth, bool& tooDeep) {
  Value v;
  const std::string name = node.name();
  if (name == "string") {
    v.kind = Value::Kind::String;
    v.text = node.text().get();
  } else if (name == "real" || name == "integer") {
    v.kind = Value::Kind::Number;
    v.text = node.text().get();
    v.number = std::strtod(v.text.c_str(), nullptr);
  } else if (name == "true" || name == "false") {
    v.kind = Value::Kind::Bool;
    v.boolean = name == "true";
  } else if (name == "dict") {
    v.kind = Value::Kind::Dict;
    // Only a nested dict adds to the depth. The root counts as 1, so level 32 is still read and
    // level 33 raises the flag.
    v.dict = std::make_shared<Dict>(readDict(node, depth + 1, tooDeep));
  }
  return v;
}
}  // namespace

bool parseText(const std::string& xml, Dict& root, std::string& error) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
  if (!result) {
    error = result.description();
    return false;
  }
  pugi::xml_node top = doc.child("plist").child("dict");
  if (!top) {
    error = "no <plist><dict> root";
    return false;
  }
  bool tooDeep = false;
  root = readDict(top, 1, tooDeep);
  if (!tooDeep) return true;
  // Drops the partly read tree, so a caller never sees half a file.
  root.clear();
  error = "dicts nested more than " + std::to_string(kMostNestedDicts) + " deep";
  return false;
}

double number(const Dict& d, const std::string& key, double fallback) {
  auto it = d.find(key);
  if (it == d.end()) return fallback;
  if (it->second.kind == Value::Kind::Number) return it->second.number;
  if (it->second.kind == Value::Kind::String) {
    char* end = nullptr;
    double n = std::strtod(it->second.text.c_str(), &end);
    // end moves only if a number was read: "12px" gives 12, "px" gives the fallback.
    if (end != it->second.text.c_str()) return n;
  }
  return fallback;
}

std::string string(const Dict& d, const std::string& key, const std::string& fallback) {
  auto it = d.find(key);
  return it != d.end() && it->second.kind == Value::Kind::String ? it->second.text : fallback;
}

bool boolean(const Dict& d, const std::string& key, bool fallback) {
  auto it = d.find(key);
  if (it == d.end()) return fallback;
  if (it->second.kind == Value::Kind::Bool) return it->second.boolean;
  if (it->second.kind == Value::Kind::Number) return it->second.number != 0;
  return fallback;
}

const Dict* dict(const Dict& d, const std::string& key) {
  auto it = d.find(key);
  // The tree owns the returned dict, so the pointer must not outlive it.
  return it != d.end() && it->second.kind == Value::Kind::Dict ? it->second.dict.get() : nullptr;
}

bool parseRect(const std::string& text, Rect& out) {
  float x, y, w, h;
  // A blank in the format matches any run of whitespace or none, so "{{1,2},{3,4}}" and a
  // spaced-out form both parse. out is written only once all four numbers are read.
  if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
  out = Rect(x, y, w, h);
  return true;
}

bool parsePoint(const std::string& text, Vec2& out) {
  float x, y;
  if (std::sscanf(text.c_str(), " { %f , %f }", &x, &y) != 2) return false;
  out = Vec2(x, y);
  return true;
}

}  // namespace pc::plist
