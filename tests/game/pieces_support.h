// Reading back what a board piece or tile draws: the picture file or sheet frame of a sprite,
// and the sprites under a node.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace pieces_test {

// The resource path of the picture a sprite shows (a whole file, or the sheet of a frame).
inline std::string pictureOf(const pc::Node* node) {
  const auto* sprite = dynamic_cast<const pc::Sprite*>(node);
  return sprite && sprite->texture() ? sprite->texture()->path() : "";
}

inline bool showsFrame(const pc::Node* node, const std::string& frameName) {
  const auto* sprite = dynamic_cast<const pc::Sprite*>(node);
  const pc::SpriteFrame* frame = pc::SpriteFrameCache::shared().findFrame(frameName);
  return sprite && frame && sprite->isFrameDisplayed(frame);
}

// The sprites among `node`'s descendants, depth first.
inline void collectSprites(const pc::Node* node, std::vector<const pc::Sprite*>& out) {
  for (const pc::Node* child : node->children()) {
    if (const auto* sprite = dynamic_cast<const pc::Sprite*>(child)) out.push_back(sprite);
    collectSprites(child, out);
  }
}

inline std::vector<const pc::Sprite*> spritesUnder(const pc::Node* node) {
  std::vector<const pc::Sprite*> out;
  collectSprites(node, out);
  return out;
}

// The first sprite under `node` whose picture file is `path`, or nullptr.
inline const pc::Sprite* findPicture(const pc::Node* node, const std::string& path) {
  for (const pc::Sprite* sprite : spritesUnder(node))
    if (pictureOf(sprite) == path) return sprite;
  return nullptr;
}

}  // namespace pieces_test
