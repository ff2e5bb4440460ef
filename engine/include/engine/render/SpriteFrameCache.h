// SpriteFrameCache: the frames of every loaded sprite sheet, by frame name.
//
// A sheet is a plist beside its PNG (format in docs/resource-formats.md). Frame names are the
// keys of the sheet's `frames` dict ("animal_1.png").
//
//   pc::SpriteFrameCache::shared().addSheet("UI/LevelUI/level_ui.plist");
//   auto* s = pc::Sprite::createWithFrameName("level_lock.png");
//
// A missing or malformed sheet logs one line and adds nothing; a missing frame logs
// "no sprite frame <name>" once and gives an empty frame (a sprite of size 0 that draws nothing).
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/SpriteFrame.h"

namespace pc {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& shared();

  // Adds the frames of the sheet; false (logged) when the sheet or its picture cannot be read.
  bool addSheet(const std::string& plistPath);
  bool hasSheet(const std::string& plistPath) const { return sheets_.count(plistPath) != 0; }
  void addFrame(const std::string& name, SpriteFrame* frame);
  // Never null: an empty frame when the name is unknown.
  SpriteFrame* frame(const std::string& name);
  SpriteFrame* findFrame(const std::string& name) const;  // nullptr when unknown, no log
  void removeFrame(const std::string& name);
  void clear();

 private:
  SpriteFrameCache() = default;
  std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
  std::unordered_set<std::string> sheets_, reportedMissing_;
};

}  // namespace pc
