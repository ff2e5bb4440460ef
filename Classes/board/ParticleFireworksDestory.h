// ParticleFireworksDestory: the small burst shown where a piece is destroyed — two or three
// particles thrown up and falling back over 0.8 s, shrinking and spinning.
//
//   auto* burst = ParticleFireworksDestory::create();
//   burst->setTexture(pc::TextureCache::shared().load(pieceImage));
//   burst->setPosition(piece->position());
//   burst->setAutoRemoveOnFinish(true);
//   board->addChild(burst, 50);
//
// The count (2 or 3) is drawn from the game's lrand48 sequence when the burst is created.
#pragma once

#include "engine/render/ParticleSystem.h"

class ParticleFireworksDestory : public pc::ParticleSystem {
 public:
  static ParticleFireworksDestory* create();
  bool init() override;
};
