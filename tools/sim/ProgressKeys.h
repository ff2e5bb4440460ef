// ProgressKeys: the player's progress as the scenario runner sees it — every key the game
// stores, set the way the game sets it and read back as plain values.
//
//   std::string why;
//   if (sim::isProgressKey("USER_GOLD", "69", why)) sim::setProgress("USER_GOLD", "69");
//   Json::Value store = sim::readProgress();   // {"USER_GOLD": 69, "INIT_DATA": true, ...}
#pragma once

#include <json/json.h>

#include <string>

namespace sim {

// True when `key` is a progress key and `value` fits it (a whole number; true/false for the
// two flags); false with `why` set otherwise.
bool isProgressKey(const std::string& key, const std::string& value, std::string& why);
// Stores a value checked by isProgressKey as the game does: scrambled, or plain for the plain
// keys, with the plain twins of the lives and the lives clock.
void setProgress(const std::string& key, const std::string& value);
// Every stored progress key with its plain value: numbers as numbers, the flags as booleans.
Json::Value readProgress();

}  // namespace sim
