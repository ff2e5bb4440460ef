// SharedLooks: the sprite frames and animations the pieces of one board share. A play makes and
// removes hundreds of pieces that show the same few frames of their colour's sheet and play the
// same few animations; the board looks each one up by name the first time a piece needs it,
// instead of once per piece. Frames and animations are only read by the sprites and actions
// that show them, so shared ones draw exactly what separate copies would.
//
//   SharedLooks& looks = board->sharedLooks;
//   auto* head = pc::Sprite::createWithFrame(looks.pet(Y).head.get());  // loads the sheet if needed
//   pop->runAction(pc::act::animate(looks.pet(Y).pop.get()));
//   auto* crumble = pc::Sprite::createWithFrame(looks.clip(SharedLooks::kStoneCrumble)->frames()[0].get());
#pragma once

#include <array>

#include "BoardTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"

class SharedLooks {
 public:
  // What a pet colour shows, from its sheet "UI/AnimalObj/Animal<n>/animal_<n>.plist".
  struct Pet {
    pc::RefPtr<pc::SpriteFrame> ring, ears, head, face, selectedFace;
    pc::RefPtr<pc::Animation> earTwitch;  // the ears' seven frames, 0.1 s each
    pc::RefPtr<pc::Animation> pop;        // the removal's eight frames, 24 a second
  };
  // Whole pictures of many pieces.
  enum Picture { kShadow, kShockMark, kHalo, kPictureCount };
  // Numbered pictures <prefix>1.png .. played as one animation.
  enum Clip {
    kArrows,         // a power's arrows, 12 a second, played forever
    kShockGlow,      // the mark of a piece a spirit flies to, 10 a second, played forever
    kStoneCrumble,   // a stone hit or removed, 12 a second
    kSlimePop,       // a slime removed, 24 a second
    kScarecrowFall,  // a scarecrow removed, 24 a second
    kScarecrowHit,   // a scarecrow hit, 12 a second
    kSlimeTongue,    // the slime's tongue, 6 a second, twice
    kClipCount
  };

  // The looks of pet colour G..B.
  const Pet& pet(AnimalType colour);
  pc::SpriteFrame* picture(Picture which);
  pc::Animation* clip(Clip which);

 private:
  std::array<Pet, B> pets_;  // by colour - 1; empty until the first pet of the colour
  std::array<pc::RefPtr<pc::SpriteFrame>, kPictureCount> pictures_;
  std::array<pc::RefPtr<pc::Animation>, kClipCount> clips_;
};
