// SharedLooks: the sprite frames and animations the pieces, cells and effects of one board share.
// A play makes and removes hundreds of pieces that show the same few frames of their colour's
// sheet and play the same few animations, and its cells and bursts show the same few pictures;
// the board looks each one up by name the first time it is needed, instead of every time.
// Frames and animations are only read by the sprites and actions that show them, so shared ones
// draw exactly what separate copies would.
//
//   SharedLooks& looks = board->sharedLooks;
//   auto* head = pc::Sprite::createWithFrame(looks.pet(Y).head.get());  // loads the sheet if needed
//   pop->runAction(pc::act::animate(looks.pet(Y).pop.get()));
//   auto* crumble = pc::Sprite::createWithFrame(looks.clip(SharedLooks::kStoneCrumble)->frames()[0].get());
//   auto* jelly = pc::Sprite::createWithFrame(looks.sludge(2, 5));  // "sludge_2_5.png"
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "data/BoardTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

class GameLayer;

class SharedLooks {
 public:
  // What a pet colour shows, from its sheet "UI/AnimalObj/Animal<n>/animal_<n>.plist".
  struct Pet {
    pc::RefPtr<pc::SpriteFrame> ring, ears, head, face, selectedFace;
    pc::RefPtr<pc::Animation> earTwitch;  // the ears' seven frames, 0.1 s each
    pc::RefPtr<pc::Animation> pop;        // the removal's eight frames, 24 a second
  };
  // Whole pictures of many pieces.
  enum Picture {
    kShadow,
    kShockMark,
    kHalo,
    kBeam,         // a power's beam along a row or column
    kBeamSparkle,  // the sparkle running out along a beam
    kPictureCount
  };
  // Numbered pictures <prefix>1.png .. played as one animation.
  enum Clip {
    kArrows,         // a power's arrows, 12 a second, played forever
    kShockGlow,      // the mark of a piece a spirit flies to, 10 a second, played forever
    kStoneCrumble,   // a stone hit or removed, 12 a second
    kSlimePop,       // a slime removed, 24 a second
    kScarecrowFall,  // a scarecrow removed, 24 a second
    kScarecrowHit,   // a scarecrow hit, 12 a second
    kSlimeTongue,    // the slime's tongue, 6 a second, twice
    kSludgeSplash,   // a jelly layer removed, 12 a second
    kPowerBurst,     // a piece a power removes, 24 a second
    kColourChange,   // a changing pet taking its next colour, 16 a second
    kMudSplash,      // a bomb's mud landing, 16 a second
    kColourSplash,   // the colour splash boost recolouring a pet, 12 a second
    kClipCount
  };

  // A sprite showing the first frame of `animation`.
  static pc::Sprite* onFirstFrame(pc::Animation* animation);
  // A sprite that plays `animation` once from its first frame and removes itself.
  static pc::Sprite* playedOnce(pc::Animation* animation);
  pc::Sprite* playedOnce(Clip which) { return playedOnce(clip(which)); }

  // The looks of pet colour G..B.
  const Pet& pet(AnimalType colour);
  pc::SpriteFrame* picture(Picture which);
  pc::Animation* clip(Clip which);

  // A cell's checker background: "game_map_1.png" on cells whose row + col is even, else
  // "game_map_2.png". Loads the cell sheets if needed.
  pc::SpriteFrame* cellBackground(bool even);
  pc::SpriteFrame* wallTile();  // a wall cell's bricks
  // The jelly picture "sludge_<layers>_<piece>.png", layers 1..5 and piece 1..6.
  pc::SpriteFrame* sludge(int layers, int piece);
  // The board frame picture "UI/Piece/<name>.png".
  pc::SpriteFrame* framePiece(const char* name);

  static constexpr int kSludgeLayers = 5, kSludgePieces = 6;

 private:
  void ensureCellSheets();
  std::array<Pet, B> pets_;  // by colour - 1; empty until the first pet of the colour
  std::array<pc::RefPtr<pc::SpriteFrame>, kPictureCount> pictures_;
  std::array<pc::RefPtr<pc::Animation>, kClipCount> clips_;
  bool cellSheetsLoaded_ = false;
  std::array<pc::RefPtr<pc::SpriteFrame>, 2> cellBackgrounds_;  // even, odd
  pc::RefPtr<pc::SpriteFrame> wallTile_;
  std::array<std::array<pc::RefPtr<pc::SpriteFrame>, kSludgePieces>, kSludgeLayers> sludge_;
  std::unordered_map<std::string, pc::RefPtr<pc::SpriteFrame>> framePieces_;
};

// The looks a board's piece or cell draws with: its board's, or its own when it was made without
// a board (tests).
class BoardLooks {
 public:
  SharedLooks& of(GameLayer* board);

 private:
  std::unique_ptr<SharedLooks> own_;
};
