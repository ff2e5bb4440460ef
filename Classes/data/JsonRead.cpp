/*
 * Wraps JsonCpp so that a wrong kind or a missing key gives a default instead of an exception. The
 * typed readers go through jsonMember(), which checks for an object first, and then test the
 * value's kind before converting it.
 */
#include "data/JsonRead.h"

#include <exception>
#include <memory>

namespace {
// One shared null that outlives every caller, so jsonMember() and jsonElement() can return
// references even when nothing is found.
const Json::Value& nullValue() {
  static const Json::Value kNull;
  return kNull;
}
}  // namespace

bool parseJsonText(const std::string& text, Json::Value& root, std::string& error) {
  Json::CharReaderBuilder builder;
  builder["allowComments"] = true;
  builder["collectComments"] = false;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  // Clears what an earlier parse left in the caller's root and error.
  root = Json::Value();
  error.clear();
  try {
    if (reader->parse(text.data(), text.data() + text.size(), &root, &error)) return true;
  } catch (const std::exception& e) {  // the reader throws on nesting beyond its stack limit
    error = e.what();
  }
  // The reader's message spans lines ("* Line 2, Column 28\n  Syntax error: ..."): make it one.
  std::string line;
  for (char c : error) {
    if (c == '\n' || c == '*') c = ' ';
    if (c != ' ' || (!line.empty() && line.back() != ' ')) line += c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  error = line;
  return false;
}

// The reference points into value's tree when the member exists, so it must not outlive that tree.
const Json::Value& jsonMember(const Json::Value& value, const char* key) {
  if (!value.isObject()) return nullValue();
  const Json::Value* found = value.find(key, key + std::char_traits<char>::length(key));
  return found ? *found : nullValue();
}

const Json::Value& jsonElement(const Json::Value& value, int index) {
  // The index is checked for being negative before the cast to the unsigned ArrayIndex, where -1
  // would turn into a huge position.
  if (!value.isArray() || index < 0 || index >= static_cast<int>(value.size())) return nullValue();
  return value[static_cast<Json::ArrayIndex>(index)];
}

int jsonSize(const Json::Value& value) { return value.isArray() ? static_cast<int>(value.size()) : 0; }

int jsonInt(const Json::Value& object, const char* key) {
  const Json::Value& v = jsonMember(object, key);
  // isInt also accepts a real with an integral value in range (3.0), which asInt converts exactly.
  return v.isInt() ? v.asInt() : 0;
}

bool jsonBool(const Json::Value& object, const char* key) {
  const Json::Value& v = jsonMember(object, key);
  // No conversion takes place: a number such as 1 or the text "true" reads as false.
  return v.isBool() && v.asBool();
}

std::string jsonString(const Json::Value& object, const char* key) {
  const Json::Value& v = jsonMember(object, key);
  return v.isString() ? v.asString() : std::string();
}

// Returns a copy, so the result stays usable after the source tree is gone.
Json::Value jsonArrayOrEmpty(const Json::Value& value) {
  return value.isArray() ? value : Json::Value(Json::arrayValue);
}
