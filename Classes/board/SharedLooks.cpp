/*
 * Looks up frames and animations on first request and keeps them in members, so later requests
 * return the same object. Pets and cell pictures come from sprite sheets, which must be in the
 * shared frame cache before a frame is looked up by name; the other pictures and clips are read
 * from single files. Returned pointers stay owned by SharedLooks, and since many sprites share one
 * animation, a change to it would show in all of them.
 */
#include "board/SharedLooks.h"

#include <cassert>
#include <iterator>
#include <string>

#include "board/GameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

// Files <prefix>1.png to <prefix><count>.png, each shown for delay seconds. The slime's tongue, 5
// pictures of 1/6 s played twice, lasts about 1.67 s.
struct ClipSource {
  const char* prefix;
  int count;
  float delay;
  unsigned loops;
};

// By SharedLooks::Clip.
constexpr ClipSource kClips[] = {
    {"eff/arrows/arrows", 10, 1.0f / 12, 1},
    {"eff/createshock/shock_", 13, 0.1f, 1},
    {"UI/AnimalObj/Animal6/ston_", 11, 1.0f / 12, 1},
    {"UI/AnimalObj/Animal6/slime_", 10, 1.0f / 24, 1},
    {"UI/AnimalObj/Animal6/scarecrow_", 6, 1.0f / 24, 1},
    {"UI/AnimalObj/Animal6/scarecrow_", 6, 1.0f / 12, 1},
    {"UI/AnimalObj/Slime/Slime_tongue", 5, 1.0f / 6, 2},
    {"UI/AnimalObj/Animal6/sludge", 6, 1.0f / 12, 1},
    {"eff/diffusion1/diffusion_", 11, 1.0f / 24, 1},
    {"eff/change/change_", 11, 1.0f / 16, 1},
    {"eff/mud/mud_", 7, 1.0f / 16, 1},
    {"eff/Color/Color_", 13, 1.0f / 12, 1},
};
// Catches a missing or extra row, but not two swapped ones: a new clip must take the same place
// here as in the enum.
static_assert(std::size(kClips) == SharedLooks::kClipCount);

// By SharedLooks::Picture.
constexpr const char* kPictures[] = {"UI/GameUI/game_animal_down.png", "eff/createshock/shock_1.png",
                                     "eff/halo.png", "eff/diffusion/diffusion.png",
                                     "eff/diffusion/diffusion_1_1.png"};
static_assert(std::size(kPictures) == SharedLooks::kPictureCount);

// Takes frames by name from the cache, so their sheet must be loaded first. Numbering starts at 1.
pc::Animation* sheetFrames(const std::string& prefix, int count, float delay) {
  auto* animation = pc::Animation::create(delay);
  for (int i = 1; i <= count; ++i) animation->addFrameWithName(prefix + std::to_string(i) + ".png");
  return animation;
}

}  // namespace

const SharedLooks::Pet& SharedLooks::pet(AnimalType colour) {
  assert(isAnimalColour(colour));
  Pet& looks = pets_[colour - 1];
  // head stands for the whole set: once it is filled, the other looks are taken as filled too.
  if (looks.head) return looks;
  const std::string n = std::to_string(colour);
  // The sheet is loaded by the title screen; a board opened straight from the command line (or
  // a test) loads it here.
  auto& cache = pc::SpriteFrameCache::shared();
  const std::string sheet = "UI/AnimalObj/Animal" + n + "/animal_" + n + ".plist";
  if (!cache.hasSheet(sheet)) cache.addSheet(sheet);
  const std::string frame = "Animal_" + n + "_";
  looks.ring = cache.frame(frame + "guan.png");
  looks.ears = cache.frame(frame + "ear_1.png");
  looks.head = cache.frame(frame + "head.png");
  looks.face = cache.frame(frame + "expression_1.png");
  looks.selectedFace = cache.frame(frame + "expression_2.png");
  looks.earTwitch = sheetFrames(frame + "ear_", 7, 0.1f);
  // The bare prefix is enough here: for colour 3 the frames are "Animal_3_1.png" to
  // "Animal_3_8.png".
  looks.pop = sheetFrames(frame, 8, 1.0f / 24);
  return looks;
}

pc::SpriteFrame* SharedLooks::picture(Picture which) {
  auto& frame = pictures_[which];
  // Picture values index both pictures_ and kPictures, so kPictureCount is not a valid argument.
  if (!frame) frame = pc::SpriteFrame::createFromFile(kPictures[which]);
  return frame.get();
}

pc::Animation* SharedLooks::clip(Clip which) {
  auto& animation = clips_[which];
  if (animation) return animation.get();
  const ClipSource& source = kClips[which];
  animation = pc::Animation::create(source.delay, source.loops);
  for (int i = 1; i <= source.count; ++i)
    animation->addFrameWithFile(source.prefix + std::to_string(i) + ".png");
  return animation.get();
}

// The flag spares later calls the cache lookups. hasSheet is still asked the first time, because
// the cache is shared and other code may have loaded a sheet already.
void SharedLooks::ensureCellSheets() {
  if (cellSheetsLoaded_) return;
  auto& cache = pc::SpriteFrameCache::shared();
  for (const char* sheet : {"UI/MapTiled/MapTiled.plist", "UI/sludge/sludge.plist"})
    if (!cache.hasSheet(sheet)) cache.addSheet(sheet);
  cellSheetsLoaded_ = true;
}

pc::SpriteFrame* SharedLooks::cellBackground(bool even) {
  ensureCellSheets();
  auto& frame = cellBackgrounds_[even ? 0 : 1];
  if (!frame) frame = pc::SpriteFrameCache::shared().frame(even ? "game_map_1.png" : "game_map_2.png");
  return frame.get();
}

pc::SpriteFrame* SharedLooks::wallTile() {
  ensureCellSheets();
  if (!wallTile_) wallTile_ = pc::SpriteFrameCache::shared().frame("game_wall.png");
  return wallTile_.get();
}

pc::SpriteFrame* SharedLooks::sludge(int layers, int piece) {
  // Both numbers count from 1 and the array from 0: sludge(2, 5) is kept in sludge_[1][4]. With
  // NDEBUG defined the assert is gone, so callers must keep to the ranges.
  assert(layers >= 1 && layers <= kSludgeLayers && piece >= 1 && piece <= kSludgePieces);
  ensureCellSheets();
  auto& frame = sludge_[layers - 1][piece - 1];
  if (!frame)
    frame = pc::SpriteFrameCache::shared().frame("sludge_" + std::to_string(layers) + "_" +
                                                 std::to_string(piece) + ".png");
  return frame.get();
}

pc::SpriteFrame* SharedLooks::framePiece(const char* name) {
  // The key is a std::string, so equal names at different addresses share one entry; name must not
  // be null. A new entry starts empty and is filled below.
  auto& frame = framePieces_[name];
  if (!frame) frame = pc::SpriteFrame::createFromFile("UI/Piece/" + std::string(name) + ".png");
  return frame.get();
}

// The animation needs at least one frame, as front() on an empty list is undefined.
pc::Sprite* SharedLooks::onFirstFrame(pc::Animation* animation) {
  return pc::Sprite::createWithFrame(animation->frames().front().get());
}

pc::Sprite* SharedLooks::playedOnce(pc::Animation* animation) {
  auto* sprite = onFirstFrame(animation);
  // Removal follows the animation in the sequence, so the caller only has to add the sprite to a
  // parent.
  sprite->runAction(pc::act::sequence({pc::act::animate(animation), pc::act::removeSelf()}));
  return sprite;
}

// A given board takes precedence even if own_ exists. Without one, own_ is made once and kept, so
// repeated calls share their frames; that reference lasts as long as this BoardLooks.
SharedLooks& BoardLooks::of(GameLayer* board) {
  if (board) return board->sharedLooks;
  if (!own_) own_ = std::make_unique<SharedLooks>();
  return *own_;
}
