// ParticleSystem: many small textured quads emitted from the node's position, each living for a
// while under gravity, radial and tangential acceleration, growing or shrinking, spinning and
// changing colour (gravity mode). Set up from a definition file (docs/resource-formats.md) or in
// code; every value has a variance (the value +/- variance, drawn uniformly).
//
//   auto* stars = pc::ParticleSystem::create("UI/PauseUI/Stars.plist");
//   stars->setPosition(gate->position());
//   stars->setAutoRemoveOnFinish(true);
//   parent->addChild(stars, 1000);
//
//   auto* burst = pc::ParticleSystem::createWithTotalParticles(3);   // in code
//   burst->setDuration(0.2f);
//   burst->setEmissionRate(3 / 0.2f);
//   burst->setGravity({0, -800});
//   burst->setTexture(pc::TextureCache::shared().load("UI/AnimalObj/Animal1/a.png"));
//
// Angles are degrees counter-clockwise from +x (y up); spins are degrees clockwise like node
// rotation. Each system draws from its own small seeded generator, so particles never disturb the
// game's lrand48 sequence and a run with the same seed looks the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace pc {

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

class ParticleSystem : public Node {
 public:
  static constexpr float kForever = -1;
  static constexpr float kSameAsStart = -1;
  // Where live particles are kept: in the scene (they stay where they were emitted when the
  // emitter moves), relative to the emitter's parent, or grouped with the emitter.
  enum class PositionType { Free, Relative, Grouped };

  static ParticleSystem* create(const std::string& definitionPath);
  static ParticleSystem* createWithTotalParticles(int total);
  bool init(const std::string& definitionPath);
  bool init(int total);

  // --- emission ---
  void setTotalParticles(int total);
  int totalParticles() const { return total_; }
  void setDuration(float seconds) { duration_ = seconds; }  // kForever = never stops by itself
  float duration() const { return duration_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float emissionRate() const { return emissionRate_; }
  void setPositionVariance(Vec2 v) { posVar_ = v; }
  void setPositionType(PositionType type) { positionType_ = type; }

  // --- motion (gravity mode) ---
  void setGravity(Vec2 g) { gravity_ = g; }
  Vec2 gravity() const { return gravity_; }
  void setAngle(float degrees, float variance = 0) { angle_ = {degrees, variance}; }
  void setSpeed(float speed, float variance = 0) { speed_ = {speed, variance}; }
  void setRadialAccel(float accel, float variance = 0) { radialAccel_ = {accel, variance}; }
  void setTangentialAccel(float accel, float variance = 0) { tangentialAccel_ = {accel, variance}; }
  void setRotationIsDir(bool on) { rotationIsDir_ = on; }

  // --- looks ---
  void setLife(float seconds, float variance = 0) { life_ = {seconds, variance}; }
  void setStartSize(float size, float variance = 0) { startSize_ = {size, variance}; }
  void setEndSize(float size, float variance = 0) { endSize_ = {size, variance}; }  // kSameAsStart
  void setStartSpin(float degrees, float variance = 0) { startSpin_ = {degrees, variance}; }
  void setEndSpin(float degrees, float variance = 0) { endSpin_ = {degrees, variance}; }
  void setStartColor(Color4F c, Color4F variance = {0, 0, 0, 0}) {
    startColor_ = c, startColorVar_ = variance;
  }
  void setEndColor(Color4F c, Color4F variance = {0, 0, 0, 0}) { endColor_ = c, endColorVar_ = variance; }
  void setTexture(Texture* texture) { texture_ = texture; }
  Texture* texture() const { return texture_.get(); }
  void setBlendAdditive(bool additive) { additive_ = additive; }
  bool isBlendAdditive() const { return additive_; }

  // --- life cycle ---
  // Removes the system from its parent once emission has stopped and the last particle died.
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  void setSeed(uint64_t seed) { rng_ = seed ? seed : 1; }
  void resetSystem();  // starts emitting again from nothing
  void stopSystem();   // stops emitting; live particles finish their lives
  bool isActive() const { return active_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // True once emission has stopped and no particle is left.
  bool isFinished() const { return !active_ && particles_.empty(); }

  void update(float dt) override;
  void draw(const DrawContext& context) override;

 private:
  struct Ranged {
    float value = 0, variance = 0;
  };
  struct Particle {
    Vec2 pos, start, dir;  // pos in the frame of positionType_; start = where it was emitted
    float radialAccel, tangentialAccel;
    float size, sizeDelta, rotation, rotationDelta, life;
    Color4F color, colorDelta;
  };
  float random11();  // uniform in -1..1
  float vary(Ranged r) { return r.value + r.variance * random11(); }
  Vec2 emitterOrigin() const;  // the node's origin in the frame of positionType_
  void emit();
  void advance(Particle& p, float dt) const;

  int total_ = 0;
  float duration_ = kForever, emissionRate_ = 0, emitCarry_ = 0, elapsed_ = 0;
  Vec2 posVar_, gravity_;
  PositionType positionType_ = PositionType::Free;
  Ranged angle_, speed_, radialAccel_, tangentialAccel_, life_, startSize_, startSpin_, endSpin_;
  Ranged endSize_{kSameAsStart, 0};
  Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
  bool rotationIsDir_ = false, additive_ = false, autoRemove_ = false, active_ = true;
  RefPtr<Texture> texture_;
  std::vector<Particle> particles_;
  uint64_t rng_ = 1;
};

}  // namespace pc
