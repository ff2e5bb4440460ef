// Guarded reads from a parsed JSON tree. JsonCpp throws when a value of the wrong kind is asked
// for a member or converted to an integer; level and tutorial files come from outside the code,
// so every read goes through these helpers, which answer the reader's defaults instead:
// a null value, 0, false, "" or an empty array.
//
//   int moves = jsonInt(jsonMember(root, "moveLimitObjective"), "moveLimit");
#pragma once

#include <json/json.h>

#include <string>

// Parses `text` (comments allowed and dropped) into `root`. On a syntax error `root` keeps what
// was read before the error, `error` says where, and false is returned.
bool parseJsonText(const std::string& text, Json::Value& root, std::string& error);

// The member `key` of an object; a null value when `value` is not an object or has no such member.
const Json::Value& jsonMember(const Json::Value& value, const char* key);
// Element `index` of an array; a null value when out of range or not an array.
const Json::Value& jsonElement(const Json::Value& value, int index);
// Number of elements of an array, 0 for anything else.
int jsonSize(const Json::Value& value);

// An integer member: its value when it is a JSON integer in int range, else 0.
int jsonInt(const Json::Value& object, const char* key);
bool jsonBool(const Json::Value& object, const char* key);
std::string jsonString(const Json::Value& object, const char* key);
// The array itself when `value` is an array, else an empty array.
Json::Value jsonArrayOrEmpty(const Json::Value& value);
