/*
 * Draws a picture as a 3 x 3 grid, so that its corners keep their size while the edges and the
 * centre stretch to the content size. init() stores the frame and insets, spans() cuts each axis
 * into three, and draw() pairs the column and row spans into textured rectangles.
 */
#include "engine/render/NineSprite.h"

#include "QuadDraw.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace pc {

NineSprite* NineSprite::create(const std::string& path) {
  return makeAutoreleased<NineSprite>(SpriteFrame::createFromFile(path), Insets{}, true);
}

NineSprite* NineSprite::create(const std::string& path, Insets insets) {
  return makeAutoreleased<NineSprite>(SpriteFrame::createFromFile(path), insets, false);
}

bool NineSprite::init(SpriteFrame* frame, Insets insets, bool defaultInsets) {
  setAnchorPoint({0.5f, 0.5f});
  frame_ = frame;
  const Size size = frame && !frame->isEmpty() ? frame->size() : Size();
  // The default is a third of each side: a 30 x 60 picture gives 10, 10, 20, 20.
  insets_ = defaultInsets ? Insets{size.width / 3, size.width / 3, size.height / 3, size.height / 3} : insets;
  setContentSize(size);
  return true;
}

namespace {
// Splits one axis into three spans: the fixed start, the stretched middle and the fixed end. Fixed
// parts that do not fit the target shrink proportionally.
void spans(float sourceStart, float sourceLength, float lead, float trail, float target, float source[4],
           float dest[4]) {
  lead = std::clamp(lead, 0.0f, sourceLength);
  // The lead is served first and the trail gets what remains: insets of 20 and 20 on a length of
  // 30 become 20 and 10.
  trail = std::clamp(trail, 0.0f, sourceLength - lead);
  // With 20 and 10 on a target of 15, fit is 0.5 and dest becomes 0, 10, 10, 15: the middle
  // vanishes.
  const float fit = lead + trail > target && lead + trail > 0 ? target / (lead + trail) : 1;
  source[0] = sourceStart;
  source[1] = sourceStart + lead;
  source[2] = sourceStart + sourceLength - trail;
  source[3] = sourceStart + sourceLength;
  dest[0] = 0;
  dest[1] = lead * fit;
  dest[2] = target - trail * fit;
  dest[3] = target;
}
}  // namespace

void NineSprite::draw(const DrawContext& context) {
  if (!frame_ || frame_->isEmpty()) return;
  const Rect src = frame_->rect();
  const Size size = contentSize();
  float sx[4], dx[4], sy[4], dy[4];
  spans(src.minX(), src.size.width, insets_.left, insets_.right, size.width, sx, dx);
  // Source rows run top-down; destination rows bottom-up, so the top inset ends at the top.
  spans(src.minY(), src.size.height, insets_.top, insets_.bottom, size.height, sy, dy);
  for (int row = 0; row < 3; ++row) {
    // dy counts down from the top edge while y points up: at height 100 with dy starting 0, 20,
    // the first row covers 80 to 100.
    const float top = size.height - dy[row], bottom = size.height - dy[row + 1];
    for (int col = 0; col < 3; ++col) {
      const Rect local(dx[col], bottom, dx[col + 1] - dx[col], top - bottom);
      const Rect source(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
      // Zero insets and a squeezed-out middle leave empty cells, which have nothing to draw.
      if (local.size.width <= 0 || local.size.height <= 0 || source.size.width <= 0 ||
          source.size.height <= 0)
        continue;
      drawTextureRect(context, frame_->texture(), local, source);
    }
  }
}

}  // namespace pc
