/*
 * Simulates and draws a cloud of small textured quads. The parameters come from a definition file,
 * or just a particle count is given; each update first emits what the rate allows, then ages and
 * moves the live particles. Positions are kept in the world's, the parent's or the node's own
 * frame depending on the position type, and draw has to undo the same mapping that emission
 * applied. Stopping ends emission only: particles already alive play out their lives.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "Plist.h"
#include "QuadDraw.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace pc {

namespace {
// Summed float steps can land just short of an interval or of the duration; this tolerance lets
// the emission or the stop happen in the frame where it is due.
constexpr float kTimeEpsilon = 1e-5f;
constexpr float kDegToRad = static_cast<float>(M_PI) / 180;

// Each system gets its own stream; counting systems keeps runs reproducible.
uint64_t nextDefaultSeed() {
  static uint64_t systems = 0;
  // Counting from 1 keeps the seed nonzero, which random11 needs: a xorshift state of zero stays
  // zero for ever. The seed depends on the order in which systems are created.
  return 0x9E3779B97F4A7C15ull * ++systems;
}

Color4F parseColor(const plist::Dict& d, const std::string& key, Color4F fallback) {
  const std::string text = plist::string(d, key);
  Color4F c;
  // All four numbers must parse, otherwise the whole colour falls back. The %f conversion also
  // accepts "inf" and "nan", which the check below turns away.
  if (std::sscanf(text.c_str(), " %f , %f , %f , %f", &c.r, &c.g, &c.b, &c.a) != 4) return fallback;
  const bool finite = std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
  return finite ? c : fallback;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A definition asking for more live particles than this gets this many: every one is drawn
// each frame, and a file is outside input.
constexpr int kMaxDefinitionParticles = 10000;

// A number of a definition as a float: missing, not finite or beyond the float range reads as 0.
float definitionFloat(const plist::Dict& d, const char* key) {
  const double value = plist::number(d, key);
  return std::isfinite(value) && std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0;
}

int definitionParticles(const plist::Dict& d) {
  const double value = plist::number(d, "maxParticles");
  if (!(value > 0)) return 0;  // also NaN
  // The cap is tested before the cast, since converting a double too large for int is undefined.
  return value >= kMaxDefinitionParticles ? kMaxDefinitionParticles : static_cast<int>(value);
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& definitionPath) {
  return makeAutoreleased<ParticleSystem>(definitionPath);
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int total) {
  return makeAutoreleased<ParticleSystem>(total);
}

bool ParticleSystem::init(int total) {
  setTotalParticles(total);
  rng_ = nextDefaultSeed();
  scheduleUpdate();
  return true;
}

bool ParticleSystem::init(const std::string& definitionPath) {
  // Seeds the generator and schedules updates before the file is read, so that even a system whose
  // definition fails gets the update in which it can remove itself.
  init(0);
  std::string xml, error = "file not found";
  plist::Dict d;
  if (!FileUtils::shared().readText(definitionPath, xml) || !plist::parseText(xml, d, error)) {
    // An empty system: it emits nothing and, when asked to, removes itself at once.
    log("cannot load particle definition %s: %s", definitionPath.c_str(), error.c_str());
    active_ = false;
    return true;
  }
  const auto f = [&](const char* key) { return definitionFloat(d, key); };
  setTotalParticles(definitionParticles(d));
  duration_ = f("duration");
  angle_ = {f("angle"), f("angleVariance")};
  speed_ = {f("speed"), f("speedVariance")};
  gravity_ = {f("gravityX"), f("gravityY")};
  radialAccel_ = {f("radialAccel"), f("radialAccelVariance")};
  tangentialAccel_ = {f("tangentialAccel"), f("tangentialAccelVariance")};
  life_ = {f("life"), f("lifeVariance")};
  startSize_ = {f("startSize"), f("startSizeVariance")};
  endSize_ = {f("endSize"), f("endSizeVariance")};
  startSpin_ = {f("startSpin"), f("startSpinVariance")};
  endSpin_ = {f("endSpin"), f("endSpinVariance")};
  startColor_ = parseColor(d, "startColor", {1, 1, 1, 1});
  startColorVar_ = parseColor(d, "startColorVariance", {0, 0, 0, 0});
  endColor_ = parseColor(d, "endColor", {1, 1, 1, 1});
  endColorVar_ = parseColor(d, "endColorVariance", {0, 0, 0, 0});
  posVar_ = {f("positionVarianceX"), f("positionVarianceY")};
  additive_ = plist::boolean(d, "additive");
  // Without an explicit rate, emission is set to keep about total_ particles alive: 50 particles
  // living 2 seconds need 25 per second.
  emissionRate_ = d.count("emissionRate") ? f("emissionRate") : life_.value > 0 ? total_ / life_.value : 0;

  const std::string picture = plist::string(d, "textureFileName");
  if (!picture.empty()) {
    const auto slash = definitionPath.find_last_of('/');
    const std::string beside =
        slash == std::string::npos ? picture : definitionPath.substr(0, slash + 1) + picture;
    // The picture beside the definition wins: "fx/fire.plist" naming "spark.png" tries
    // "fx/spark.png" first, then "spark.png" as given.
    texture_ = TextureCache::shared().load(FileUtils::shared().exists(beside) ? beside : picture);
  }
  return true;
}

void ParticleSystem::setTotalParticles(int total) {
  total_ = std::max(0, total);
  // Trimming keeps the list no longer than total_; otherwise the unsigned subtraction that counts
  // free places in update would wrap to a huge number.
  if (particles_.size() > static_cast<std::size_t>(total_)) particles_.resize(total_);
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCarry_ = 0;
  particles_.clear();
}

void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
  emitCarry_ = 0;
}

float ParticleSystem::random11() {
  // xorshift64*: small, fast, and independent of the C library's generators.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  const uint64_t bits = (rng_ * 0x2545F4914F6CDD1Dull) >> 11;
  // The top 53 bits become a fraction from 0 up to 1, which is stretched to the range -1 to 1: the
  // middle value 2^52 gives 0.5 and then 0.
  return static_cast<float>(static_cast<double>(bits) * 0x1p-53 * 2 - 1);
}

Vec2 ParticleSystem::emitterOrigin() const {
  // Free and Relative record where the emitter stood, so live particles stay behind when the node
  // moves, while Grouped ones travel with it.
  switch (positionType_) {
    case PositionType::Free:
      return convertToWorldSpace({0, 0});
    case PositionType::Relative:
      return nodeToParent().apply({0, 0});
    case PositionType::Grouped:
      break;
  }
  return {0, 0};
}

void ParticleSystem::emit() {
  Particle p{};
  p.start = emitterOrigin();
  p.pos = p.start + Vec2(posVar_.x * random11(), posVar_.y * random11());
  const float angle = vary(angle_) * kDegToRad;
  const float speed = vary(speed_);
  p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.radialAccel = vary(radialAccel_);
  p.tangentialAccel = vary(tangentialAccel_);
  p.life = std::max(0.0f, vary(life_));
  // Has to come before the deltas below, which divide by the life.
  if (p.life <= 0) return;
  p.size = std::max(0.0f, vary(startSize_));
  // The sentinel makes the end size follow this particle's own varied start size, so its size
  // delta is zero.
  const float endSize = endSize_.value == kSameAsStart ? p.size : std::max(0.0f, vary(endSize_));
  // Deltas are rates per second: shrinking from 20 to 10 over a life of 2 gives -5.
  p.sizeDelta = (endSize - p.size) / p.life;
  p.rotation = vary(startSpin_);
  p.rotationDelta = (vary(endSpin_) - p.rotation) / p.life;
  // Channels are held within 0 to 1 here and in advance, because draw multiplies them into the
  // context's colour and casts the products to bytes.
  const auto color = [this](Color4F base, Color4F var) {
    return Color4F{clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
                   clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11())};
  };
  p.color = color(startColor_, startColorVar_);
  const Color4F end = color(endColor_, endColorVar_);
  p.colorDelta = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life, (end.b - p.color.b) / p.life,
                  (end.a - p.color.a) / p.life};
  particles_.push_back(p);
}

// Gravity mode: the radial acceleration pushes away from where the particle was emitted, the
// tangential one at right angles to that (counter-clockwise for positive values).
void ParticleSystem::advance(Particle& p, float dt) const {
  Vec2 radial = p.pos - p.start;
  const float length = radial.length();
  // A particle still at its start point has no outward direction. The zero vector avoids a
  // division by zero and leaves only gravity acting until the particle has moved away.
  radial = length > 1e-6f ? radial * (1 / length) : Vec2();
  const Vec2 tangential(-radial.y, radial.x);
  const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
  p.dir += accel * dt;
  p.pos += p.dir * dt;
  p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
  p.rotation += p.rotationDelta * dt;
  p.color = {clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
             clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
}

void ParticleSystem::update(float dt) {
  if (active_ && emissionRate_ > 0) {
    // At a rate of 10 the interval is 0.1, so a step of 0.25 emits two particles and carries 0.05
    // over to the next update.
    const float interval = 1 / emissionRate_;
    // While the system is full no time is added to the carry, so freed places are not filled by a
    // burst saved up in the meantime.
    if (particles_.size() < static_cast<std::size_t>(total_)) emitCarry_ += dt;
    // No more tries than free places: a particle born without life is not kept, and at a huge
    // rate the carry no longer shrinks by one interval, so counting kept ones alone never ends.
    for (std::size_t tries = total_ - particles_.size(); tries > 0 && emitCarry_ + kTimeEpsilon >= interval;
         --tries) {
      emit();
      emitCarry_ -= interval;
    }
    elapsed_ += dt;
    if (duration_ != kForever && elapsed_ + kTimeEpsilon >= duration_) stopSystem();
  }
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    // Particles emitted above are aged by the full step too, so one whose life is no longer than
    // dt is gone before it is drawn.
    p.life -= dt;
    if (p.life <= 0) {
      // The last particle fills the gap, which makes removal cheap but does not keep the order.
      // The index stays put so that the moved particle is updated as well.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    advance(p, dt);
    ++i;
  }
  if (autoRemove_ && isFinished() && parent()) {
    retain();  // stays alive until the frame's pool drains, whoever called this update
    autorelease();
    removeFromParent();
  }
}

void ParticleSystem::draw(const DrawContext& context) {
  if (!context.list || particles_.empty() || !texture_ || texture_->isEmpty()) return;
  const TextureHandle handle = texture_->handle();
  if (handle == 0) return;
  // Particles live in the frame of the position type; map that frame to window pixels.
  Affine toWindow = context.world;
  // World positions are first brought back into the node's own frame, from which the context's
  // transform leads on to the window; the Relative case does the same from the parent's frame.
  if (positionType_ == PositionType::Free) toWindow = nodeToWorld().inverse().then(context.world);
  if (positionType_ == PositionType::Relative) toWindow = nodeToParent().inverse().then(context.world);
  const BlendMode blend = additive_ ? BlendMode::Additive : BlendMode::Alpha;
  for (const Particle& p : particles_) {
    // The angle is negated because atan2 counts counter-clockwise and the quad turns clockwise:
    // moving straight up gives -90, which points the picture's right side up.
    const float degrees = rotationIsDir_ ? -std::atan2(p.dir.y, p.dir.x) / kDegToRad : p.rotation;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad), h = p.size / 2;
    const auto corner = [&](float x, float y, float u, float v) {
      // Clockwise rotation in y-up space.
      const Vec2 w = toWindow.apply({p.pos.x + x * c + y * s, p.pos.y - x * s + y * c});
      return Vertex{w.x,
                    w.y,
                    static_cast<uint8_t>(p.color.r * context.color.r),
                    static_cast<uint8_t>(p.color.g * context.color.g),
                    static_cast<uint8_t>(p.color.b * context.color.b),
                    static_cast<uint8_t>(p.color.a * context.opacity),
                    u,
                    v};
    };
    // The lower corners get v = 1 and the upper ones v = 0, since picture rows run downwards while
    // y runs up.
    const Vertex quad[4] = {corner(-h, -h, 0, 1), corner(h, -h, 1, 1), corner(h, h, 1, 0),
                            corner(-h, h, 0, 0)};
    context.list->addQuad(handle, blend, quad);
  }
}

}  // namespace pc
