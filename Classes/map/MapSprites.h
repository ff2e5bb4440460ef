// The map's small pictures come from the sheet "UI/LevelUI/level_ui.plist", whose frames are
// named by their file paths; any other picture is read from its file.
//
//   pc::Sprite* lock = mapSprite("UI/LevelUI/level_lock.png");
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

inline constexpr const char* kLevelUiSheet = "UI/LevelUI/level_ui.plist";

inline pc::Sprite* mapSprite(const std::string& path) {
  if (pc::SpriteFrame* frame = pc::SpriteFrameCache::shared().findFrame(path))
    return pc::Sprite::createWithFrame(frame);
  return pc::Sprite::create(path);
}
