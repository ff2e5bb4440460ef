/*
 * Sets up a burst of two or three particles at the centre of the window, thrown mostly upward and
 * pulled down by gravity. A caller that wants it elsewhere moves it after create().
 */
#include "board/ParticleFireworksDestory.h"

#include <cstdlib>

#include "engine/core/Director.h"

ParticleFireworksDestory* ParticleFireworksDestory::create() {
  return pc::makeAutoreleased<ParticleFireworksDestory>();
}

bool ParticleFireworksDestory::init() {
  // A pick among two: int(r x 2) with r = lrand48() / 2^31.
  const int total = 2 + static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * 2);
  if (!pc::ParticleSystem::init(total)) return false;

  constexpr float kDuration = 0.2f;  // every particle leaves within it
  setDuration(kDuration);
  // Spreads the whole total over kDuration: 2 particles / 0.2 s is 10 a second, 3 are 15.
  setEmissionRate(total / kDuration);
  setGravity({0, -800});
  setSpeed(220, 0);
  setTangentialAccel(80, 20);
  setRadialAccel(100, 20);
  setRotationIsDir(true);
  const pc::Size window = pc::Director::shared().winSize();
  setPosition(window.width / 2, window.height / 2);
  setAngle(90, 30);
  setStartSpin(50, 20);
  setEndSpin(180, 60);
  setLife(0.8f, 0.1f);
  setStartColor({1, 1, 1, 1});
  setEndColor({1, 1, 1, 1});
  setStartSize(28, 0);
  setEndSize(5, 0);
  setBlendAdditive(false);
  return true;
}
