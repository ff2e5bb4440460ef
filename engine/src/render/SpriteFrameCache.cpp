/*
 * Keeps sprite frames by name and fills itself from property-list sheets. addSheet reads the list,
 * loads the one picture it refers to through the texture cache, and adds a frame on that shared
 * texture for each well-formed entry. Lookups go through findFrame, which gives null for an
 * unknown name, while frame gives an empty frame instead.
 */
#include "engine/render/SpriteFrameCache.h"

#include "Plist.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace pc {

SpriteFrameCache& SpriteFrameCache::shared() {
  static SpriteFrameCache cache;
  return cache;
}

namespace {
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // The slash stays, so a file name can be appended: "ui/a.plist" gives "ui/", and a bare name
  // gives an empty folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

bool SpriteFrameCache::addSheet(const std::string& plistPath) {
  if (hasSheet(plistPath)) return true;
  std::string xml, error;
  plist::Dict root;
  if (!FileUtils::shared().readText(plistPath, xml)) {
    log("cannot load sprite sheet %s: file not found", plistPath.c_str());
    return false;
  }
  if (!plist::parseText(xml, root, error)) {
    log("cannot load sprite sheet %s: %s", plistPath.c_str(), error.c_str());
    return false;
  }
  const plist::Dict* frames = plist::dict(root, "frames");
  const plist::Dict* meta = plist::dict(root, "metadata");
  std::string picture = meta ? plist::string(*meta, "textureFileName") : std::string();
  if (picture.empty()) {  // a sheet without metadata names its picture after itself
    const auto dot = plistPath.find_last_of('.');
    // "ui/a.plist" becomes "ui/a.png"; without a dot, substr keeps the whole path and ".png" is
    // added.
    picture = plistPath.substr(0, dot) + ".png";
  } else {
    picture = folderOf(plistPath) + picture;
  }
  if (!frames) {
    log("cannot load sprite sheet %s: no frames", plistPath.c_str());
    return false;
  }
  Texture* texture = TextureCache::shared().load(picture);
  if (texture->isEmpty()) return false;  // the texture cache logged why
  for (const auto& [name, value] : *frames) {
    Rect rect;
    if (value.kind != plist::Value::Kind::Dict ||
        !plist::parseRect(plist::string(*value.dict, "frame"), rect)) {
      log("sprite sheet %s: frame %s is malformed", plistPath.c_str(), name.c_str());
      // One bad entry costs only itself; the rest of the sheet still loads.
      continue;
    }
    addFrame(name, SpriteFrame::create(texture, rect));
  }
  // Recorded only after the frames are in, so a sheet that failed earlier is read again on the
  // next call.
  sheets_.insert(plistPath);
  return true;
}

// A name already present is replaced, so the sheet loaded last wins.
void SpriteFrameCache::addFrame(const std::string& name, SpriteFrame* frame) { frames_[name] = frame; }

SpriteFrame* SpriteFrameCache::frame(const std::string& name) {
  if (SpriteFrame* found = findFrame(name)) return found;
  // insert reports true only for a new name, which limits the log to one line per name until
  // clear. The empty frame is not stored, so a frame added later under that name is found.
  if (reportedMissing_.insert(name).second) log("no sprite frame %s", name.c_str());
  return SpriteFrame::createEmpty();
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeFrame(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::clear() {
  frames_.clear();
  sheets_.clear();
  reportedMissing_.clear();
}

}  // namespace pc
