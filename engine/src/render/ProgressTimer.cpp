#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "QuadDraw.h"

namespace pc {

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return makeAutoreleased<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
  setAnchorPoint({0.5f, 0.5f});
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->contentSize() : Size());
}

void ProgressTimer::setPercentage(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(Vec2 midpoint) {
  midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::draw(const DrawContext& context) {
  if (!sprite_ || !sprite_->spriteFrame() || sprite_->spriteFrame()->isEmpty() || percent_ <= 0) return;
  if (type_ == Type::Bar) {
    drawBar(context);
  } else {
    drawRadial(context);
  }
}

// Along an axis with change rate r the shown span grows from the midpoint m: at fraction a it is
// [r m (1 - a), 1 - r (1 - m)(1 - a)], so rate 0 always shows the whole axis.
void ProgressTimer::drawBar(const DrawContext& context) const {
  const float a = percent_ / 100;
  const auto span = [a](float m, float r, float& lo, float& hi) {
    r = std::clamp(r, 0.0f, 1.0f);
    lo = r * m * (1 - a);
    hi = 1 - r * (1 - m) * (1 - a);
  };
  float x0, x1, y0, y1;
  span(midpoint_.x, rate_.x, x0, x1);
  span(midpoint_.y, rate_.y, y0, y1);
  const Size size = contentSize();
  const SpriteFrame* frame = sprite_->spriteFrame();
  const Rect src = frame->rect();
  const Rect local(x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height);
  const Rect source(src.minX() + x0 * src.size.width, src.minY() + (1 - y1) * src.size.height,
                    (x1 - x0) * src.size.width, (y1 - y0) * src.size.height);
  drawTextureRect(context, frame->texture(), local, source, sprite_->blendMode());
}

namespace {
// Where the ray from `m` (inside the unit square) in direction `d` leaves the square.
Vec2 exitPoint(Vec2 m, Vec2 d) {
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
  return {m.x + d.x * t, m.y + d.y * t};
}

// Clockwise angle from twelve o'clock of `p` around `m`, in 0 .. 2 pi.
float clockAngle(Vec2 m, Vec2 p) {
  const float angle = std::atan2(p.x - m.x, p.y - m.y);
  return angle < 0 ? angle + 2 * static_cast<float>(M_PI) : angle;
}
}  // namespace

// A fan around the midpoint: from twelve o'clock clockwise over the square's corners to the end of
// the sweep. Counter-clockwise sweeps are the clockwise one mirrored left to right.
void ProgressTimer::drawRadial(const DrawContext& context) const {
  const float sweep = percent_ / 100 * 2 * static_cast<float>(M_PI);
  const auto mirror = [&](Vec2 p) { return reverse_ ? Vec2(1 - p.x, p.y) : p; };
  const Vec2 m = mirror(midpoint_);
  std::vector<Vec2> fan{m, Vec2(m.x, 1)};
  for (Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
    if (clockAngle(m, corner) < sweep) fan.push_back(corner);
  }
  fan.push_back(percent_ >= 100 ? Vec2(m.x, 1) : exitPoint(m, {std::sin(sweep), std::cos(sweep)}));

  const SpriteFrame* frame = sprite_->spriteFrame();
  const Texture* texture = frame->texture();
  const TextureHandle handle = texture->handle();
  if (!context.list || handle == 0) return;
  const Rect src = frame->rect();
  const Size size = contentSize();
  const auto tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (Vec2 p : fan) {
    p = mirror(p);
    vertices.push_back(vertexAt(context, {p.x * size.width, p.y * size.height},
                                (src.minX() + p.x * src.size.width) / tw,
                                (src.minY() + (1 - p.y) * src.size.height) / th));
  }
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  context.list->addTriangles(handle, sprite_->blendMode(), vertices.data(),
                             static_cast<uint32_t>(vertices.size()), indices.data(),
                             static_cast<uint32_t>(indices.size()));
}

}  // namespace pc
