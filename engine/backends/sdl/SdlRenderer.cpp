/*
 * Replays a draw list on an SDL_Renderer, one command at a time, while a stack of open clips
 * decides where each batch lands. A clip moves through three steps: beginStencil pushes a level
 * and redirects drawing, beginContent turns the stencil into a clip rectangle or a mask, and
 * endClip pops the level and repairs the pixels the mask hides. The current clip rectangle is
 * shared state that each level saves and gives back. The offscreen targets are shared by all
 * levels, except for the saved copy of the frame, which is kept per depth.
 */
#include "sdl/SdlRenderer.h"

#include "sdl/TriangleSplit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace pc {

// The draw list's vertices go to SDL_RenderGeometry without a copy.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
// drawBatch reinterprets the vertex array in place, so a field moved in Vertex has to stop the
// build here; otherwise positions, colours and texture coordinates would be read from the wrong
// bytes.
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// RGBA32 means the bytes R, G, B, A in memory order on either endianness, which is why the mask
// code can take alpha from byte 3 of each pixel.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

// Replaces the destination's alpha by the source's and keeps its colour: turns a copy of the
// frame into "these pixels, only where the mask hides the clipped content".
SDL_BlendMode replaceAlphaMode() {
  // Colour becomes source * 0 + destination * 1, and alpha becomes source * 1 + destination * 0.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
}

// A stencil pixel counts when it is more opaque than the threshold; threshold 1 (or more) counts
// every pixel the stencil drew at all.
bool stencilCounts(uint8_t alpha, float threshold) {
  // With threshold 0.5 the limit is 127.5, so alpha 128 counts and 127 does not.
  return threshold >= 1 ? alpha > 0 : static_cast<float>(alpha) > threshold * 255;
}

// Edges that only touch do not intersect. {0,0,10,10} and {4,6,10,10} give {4,6,6,4}. On false,
// `out` is still written, with at least one side 0.
bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  return out.w > 0 && out.h > 0;
}

// The rectangle of a stencil that is a single axis-aligned untextured quad counting everywhere
// (not inverted): such clips need only SDL's clip rectangle.
bool rectStencil(const DrawList& list, std::size_t begin, SDL_Rect& rect) {
  const auto& commands = list.commands();
  const DrawCommand& head = commands[begin];
  // A match needs two more commands after the head: the quad and the BeginContent that ends the
  // stencil.
  if (head.stencil.inverted || begin + 2 >= commands.size()) return false;
  const DrawCommand& quad = commands[begin + 1];
  if (quad.kind != DrawCommand::Kind::Triangles || quad.texture != 0 || quad.vertexCount != 4 ||
      quad.indexCount != 6 || commands[begin + 2].kind != DrawCommand::Kind::BeginContent)
    return false;
  const Vertex* v = &list.vertices()[quad.firstVertex];
  float xs[2] = {v[0].x, v[0].x}, ys[2] = {v[0].y, v[0].y};
  for (int i = 0; i < 4; ++i) {
    // Alpha is interpolated between the corners, so when all four corners count, the pixels
    // between them count too.
    if (!stencilCounts(v[i].a, head.stencil.alphaThreshold)) return false;
    xs[0] = std::min(xs[0], v[i].x), xs[1] = std::max(xs[1], v[i].x);
    ys[0] = std::min(ys[0], v[i].y), ys[1] = std::max(ys[1], v[i].y);
  }
  // Every corner must lie on an extreme in both x and y. A diamond with corners (5,0), (10,5),
  // (5,10), (0,5) fails at its first corner, whose x of 5 is neither 0 nor 10, and goes through a
  // mask instead.
  for (int i = 0; i < 4; ++i) {
    const bool onX = std::abs(v[i].x - xs[0]) < 1e-3f || std::abs(v[i].x - xs[1]) < 1e-3f;
    const bool onY = std::abs(v[i].y - ys[0]) < 1e-3f || std::abs(v[i].y - ys[1]) < 1e-3f;
    if (!onX || !onY) return false;
  }
  // The edges are rounded first and the size is taken from them, so two rectangles sharing an edge
  // still meet: x from 10.4 to 20.6 becomes 10 to 21, a width of 11.
  const int x0 = static_cast<int>(std::lround(xs[0])), y0 = static_cast<int>(std::lround(ys[0]));
  rect = {x0, y0, static_cast<int>(std::lround(xs[1])) - x0, static_cast<int>(std::lround(ys[1])) - y0};
  return true;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderer::~SdlRenderer() { dropTextures(); }

void SdlRenderer::rebind(SDL_Renderer* renderer) {
  // The textures belong to the old renderer, which must still exist at this point; they go before
  // the pointer changes.
  dropTextures();
  renderer_ = renderer;
}

void SdlRenderer::dropTextures() {
  Texture::forgetBackend(this);
  textures_.clear([](SDL_Texture* t) { SDL_DestroyTexture(t); });
  // The loop runs over the addresses of the members so that each one is also set to null, which
  // makes ensureTargets build new targets for the next masked frame.
  for (SDL_Texture** t : {&frameTarget_, &stencilTarget_, &restoreTexture_}) {
    if (*t) SDL_DestroyTexture(*t);
    *t = nullptr;
  }
  for (SDL_Texture* t : copyPool_)
    if (t) SDL_DestroyTexture(t);
  copyPool_.clear();
  targetWidth_ = targetHeight_ = 0;
}

bool SdlRenderer::decodeImage(const std::string& fullPath, std::vector<uint8_t>& rgba, int& width,
                              int& height) {
  return decodeImagePixels(fullPath, rgba, width, height);
}

TextureHandle SdlRenderer::createTexture(const uint8_t* rgba, int width, int height) {
  // Handle 0 stands for "no texture": drawBatch draws such batches in plain vertex colours.
  if (!renderer_ || !rgba || width <= 0 || height <= 0) return 0;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    log("cannot create a %dx%d texture: %s", width, height, SDL_GetError());
    return 0;
  }
  // The pitch of width * 4 requires the rows of `rgba` to be tightly packed.
  SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return textures_.add(texture);
}

void SdlRenderer::destroyTexture(TextureHandle handle) {
  if (SDL_Texture* texture = textures_.take(handle)) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlRenderer::textureFor(TextureHandle handle) const { return textures_.at(handle); }

void SdlRenderer::setOutputSize(int width, int height) {
  // renderFrame asks the renderer for its output size and overwrites these values, so they hold
  // only until the next frame.
  width_ = width;
  height_ = height;
}

void SdlRenderer::renderFrame(const DrawList& list, Color4B clearColor) {
  if (!renderer_) return;
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  const auto& commands = list.commands();
  bool masked = false;
  // A single clip that needs a mask sends the whole frame to the offscreen target, because the
  // mask steps copy from the frame as a texture. The search stops at the first one.
  for (std::size_t i = 0; i < commands.size() && !masked; ++i) {
    SDL_Rect unused;
    masked = commands[i].kind == DrawCommand::Kind::BeginStencil && !rectStencil(list, i, unused);
  }
  // Without targets, beginStencil opens levels that are neither rectangular nor masked: their
  // stencil shapes are skipped and their content is drawn in full.
  if (masked && !ensureTargets(width_, height_)) masked = false;  // logged; drawn unclipped
  targetsActive_ = masked;
  SDL_SetRenderTarget(renderer_, masked ? frameTarget_ : nullptr);
  clips_.clear();
  hasRect_ = false;
  applyClipRect();
  SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(renderer_);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    switch (commands[i].kind) {
      case DrawCommand::Kind::Triangles:
        drawBatch(list, commands[i]);
        break;
      case DrawCommand::Kind::BeginStencil:
        beginStencil(list, i);
        break;
      case DrawCommand::Kind::BeginContent:
        beginContent();
        break;
      case DrawCommand::Kind::EndClip:
        endClip();
        break;
    }
  }
  while (!clips_.empty()) endClip();  // an unbalanced list still ends whole
  if (masked) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The finished frame replaces the output pixel for pixel; blending would let its alpha mix in
    // what was there before.
    SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
  }
  if (presents_) {
    SDL_RenderPresent(renderer_);
  } else {
    // SDL may queue draw calls, so without a present they have to be pushed out explicitly.
    SDL_RenderFlush(renderer_);  // the frame is complete when this returns
  }
}

void SdlRenderer::drawBatch(const DrawList& list, const DrawCommand& command) {
  // The quad of a rectangular clip also stops here: it only describes the clip and must not appear
  // in the picture.
  if (!clips_.empty() && clips_.back().drawingStencil && !clips_.back().masked) return;  // no stencil target
  if (hasRect_ && (rect_.w <= 0 || rect_.h <= 0)) return;                                // clipped away
  SDL_Texture* texture = nullptr;
  if (command.texture != 0) {
    texture = textureFor(command.texture);
    // A handle with no texture behind it drops the batch, which would otherwise show as a solid
    // shape.
    if (!texture) return;
  }
  const SDL_BlendMode mode = command.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL_RenderGeometry takes its blend mode from the texture if there is one and from the
  // renderer's draw mode if not. The texture's mode is set for each batch because the same texture
  // may be drawn both ways.
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  // The pointer starts at the command's first vertex, so the indices count from there and not from
  // the start of the list.
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&list.vertices()[command.firstVertex]);
  const int* indices = &list.indices()[command.firstIndex];
  const int indexCount = static_cast<int>(command.indexCount);
  if (isSoftware() && (hasLargeTriangle(vertices, indices, indexCount, kSoftwareTriangleLimit) ||
                       hasTurnedTriangle(vertices, indices, indexCount))) {
    splitVertices_.clear();
    const SDL_FRect visible{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    splitForSoftware(vertices, indices, indexCount, kSoftwareTriangleLimit, visible, splitVertices_);
    // The split pieces form a plain triangle list, hence no index array.
    SDL_RenderGeometry(renderer_, texture, splitVertices_.data(), static_cast<int>(splitVertices_.size()),
                       nullptr, 0);
    return;
  }
  SDL_RenderGeometry(renderer_, texture, vertices, static_cast<int>(command.vertexCount), indices,
                     indexCount);
}

bool SdlRenderer::isSoftware() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool SdlRenderer::ensureTargets(int width, int height) {
  if (frameTarget_ && targetWidth_ == width && targetHeight_ == height) return true;
  for (SDL_Texture** t : {&frameTarget_, &stencilTarget_, &restoreTexture_}) {
    if (*t) SDL_DestroyTexture(*t);
    *t = nullptr;
  }
  // The pooled copies have the size of the old targets, so they go with them.
  for (SDL_Texture* t : copyPool_)
    if (t) SDL_DestroyTexture(t);
  copyPool_.clear();
  frameTarget_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  stencilTarget_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  // This one is streaming because endClip locks it and writes the pixels from the CPU.
  restoreTexture_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!frameTarget_ || !stencilTarget_ || !restoreTexture_) {
    log("clipping is off: cannot create render targets: %s", SDL_GetError());
    return false;
  }
  targetWidth_ = width;
  targetHeight_ = height;
  // Setting the mode doubles as the test for support: SDL returns an error when the renderer
  // cannot do this blend, and clips then take the CPU path.
  customBlendWorks_ = SDL_SetTextureBlendMode(restoreTexture_, replaceAlphaMode()) == 0;
  return true;
}

// Creates the copy for a depth on first use and keeps it for later frames. The result is null when
// creation fails; beginContent then saves the pixels on the CPU.
SDL_Texture* SdlRenderer::copyTargetFor(std::size_t depth) {
  if (copyPool_.size() <= depth) copyPool_.resize(depth + 1, nullptr);
  if (!copyPool_[depth]) {
    copyPool_[depth] =
        SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, targetWidth_, targetHeight_);
  }
  return copyPool_[depth];
}

void SdlRenderer::applyClipRect() { SDL_RenderSetClipRect(renderer_, hasRect_ ? &rect_ : nullptr); }

// Reads from whichever render target is current, so the caller has to select it first. The result
// is tightly packed, area.w * 4 bytes a row.
bool SdlRenderer::readTarget(const SDL_Rect& area, std::vector<uint8_t>& rgba) {
  rgba.resize(static_cast<std::size_t>(area.w) * area.h * 4);
  return SDL_RenderReadPixels(renderer_, &area, kPixelFormat, rgba.data(), area.w * 4) == 0;
}

// The pixels the stencil that starts at `commandIndex` can touch, within the output; empty when
// it draws nothing there.
SDL_Rect SdlRenderer::stencilBounds(const DrawList& list, std::size_t commandIndex) const {
  const auto& commands = list.commands();
  // The box starts inside out, so a stencil without vertices stays empty: at 720 x 1280 it begins
  // at (720,1280) and ends at (0,0), and the intersection below fails.
  float x0 = static_cast<float>(width_), y0 = static_cast<float>(height_), x1 = 0, y1 = 0;
  int depth = 0;
  for (std::size_t i = commandIndex + 1; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (c.kind == DrawCommand::Kind::BeginStencil) ++depth;
    if (c.kind == DrawCommand::Kind::EndClip) --depth;
    if (c.kind == DrawCommand::Kind::BeginContent && depth-- == 0) break;
    if (c.kind != DrawCommand::Kind::Triangles) continue;
    for (uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
      const Vertex& p = list.vertices()[v];
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  }
  // Rounding outwards keeps partly covered pixels: x from 10.2 to 20.7 gives 10 with a width of
  // 11.
  const SDL_Rect touched{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                         static_cast<int>(std::ceil(x1) - std::floor(x0)),
                         static_cast<int>(std::ceil(y1) - std::floor(y0))};
  SDL_Rect bounds;
  if (!intersect(touched, {0, 0, width_, height_}, bounds)) bounds = {0, 0, 0, 0};
  return bounds;
}

void SdlRenderer::beginStencil(const DrawList& list, std::size_t commandIndex) {
  ClipLevel level;
  level.params = list.commands()[commandIndex].stencil;
  // The rectangle in force is saved in the level so that endClip can bring it back.
  level.hadRect = hasRect_;
  level.previousRect = rect_;
  level.byRect = rectStencil(list, commandIndex, level.rect);
  level.masked = !level.byRect && targetsActive_;
  if (level.masked) level.bounds = stencilBounds(list, commandIndex);
  clips_.push_back(std::move(level));
  if (!clips_.back().masked) return;
  const SDL_Rect& bounds = clips_.back().bounds;
  SDL_SetRenderTarget(renderer_, stencilTarget_);
  SDL_RenderSetClipRect(renderer_, &bounds);
  // Blending must be off for the clear: a transparent fill would otherwise change nothing, and the
  // shapes of an earlier stencil would count in this mask.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &bounds);
}

void SdlRenderer::beginContent() {
  // A BeginContent without a stencil in progress is ignored.
  if (clips_.empty() || !clips_.back().drawingStencil) return;
  ClipLevel& level = clips_.back();
  level.drawingStencil = false;
  if (level.byRect) {
    SDL_Rect next = level.rect;
    // Nested clips can only narrow the visible area; when the two do not overlap, the rectangle
    // becomes empty and drawBatch skips the content.
    if (hasRect_ && !intersect(rect_, level.rect, next)) next = {0, 0, 0, 0};
    rect_ = next;
    hasRect_ = true;
    applyClipRect();
    return;
  }
  if (!level.masked) return;
  const SDL_Rect bounds = level.bounds;
  // An inverted clip keeps the outer rectangle, because its content also shows beyond the
  // stencil's bounds.
  if (!level.params.inverted) {
    // Nothing of the content shows outside the stencil's bounds.
    SDL_Rect next = bounds;
    if (hasRect_ && !intersect(rect_, bounds, next)) next = {0, 0, 0, 0};
    rect_ = next;
    hasRect_ = true;
  }
  SDL_SetRenderTarget(renderer_, frameTarget_);
  // An empty stencil needs no mask. A plain clip now has an empty rectangle and draws nothing, an
  // inverted one shows everything, and `hide` stays empty, so endClip has nothing to restore.
  if (bounds.w <= 0 || bounds.h <= 0) {
    applyClipRect();
    return;
  }
  SDL_SetRenderTarget(renderer_, stencilTarget_);
  std::vector<uint8_t> stencil;
  // If the read fails, the stencil is treated as fully transparent: from threshold 0 up, a plain
  // clip hides its content and an inverted one shows it.
  if (!readTarget(bounds, stencil)) stencil.assign(static_cast<std::size_t>(bounds.w) * bounds.h * 4, 0);
  const std::size_t pixels = stencil.size() / 4;
  // The mask is now held in the level itself, so a clip nested in the content can reuse the
  // stencil target.
  level.hide.resize(pixels);
  for (std::size_t i = 0; i < pixels; ++i) {
    const bool shows =
        stencilCounts(stencil[i * 4 + 3], level.params.alphaThreshold) != level.params.inverted;
    level.hide[i] = shows ? 0 : 1;
  }
  SDL_SetRenderTarget(renderer_, frameTarget_);
  if (customBlendWorks_ && !forceCpuClip_) {
    // Each depth has its own copy; a nested clip would otherwise overwrite the frame its outer
    // clip still has to restore.
    level.copy = copyTargetFor(clips_.size() - 1);
  }
  if (level.copy) {
    SDL_SetRenderTarget(renderer_, level.copy);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The copy must take colour and alpha unchanged, over whatever an earlier clip left in the
    // pooled texture.
    SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frameTarget_, &bounds, &bounds);
    SDL_SetRenderTarget(renderer_, frameTarget_);
  } else {
    readTarget(bounds, level.before);
  }
  // The clip rectangle does not carry over when the render target changes, so it is set again
  // before the content is drawn.
  applyClipRect();
}

// Puts back, outside the mask, the frame as it was before the clipped content: the copy (or the
// read-back pixels) gets alpha 255 where the mask hides and 0 where it shows, and is blended on.
void SdlRenderer::endClip() {
  if (clips_.empty()) return;
  ClipLevel level = std::move(clips_.back());
  clips_.pop_back();
  // The outer rectangle returns first, so the restored pixels below stay within the enclosing
  // clip.
  hasRect_ = level.hadRect;
  rect_ = level.previousRect;
  // The clip ended before its content began, so drawing still goes to the stencil target and has
  // to return to the frame.
  if (level.masked && level.drawingStencil) SDL_SetRenderTarget(renderer_, frameTarget_);
  if (!level.masked || level.drawingStencil || level.hide.empty()) {
    applyClipRect();
    return;
  }
  const SDL_Rect& bounds = level.bounds;
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(restoreTexture_, &bounds, &locked, &pitch) == 0) {
    for (int y = 0; y < bounds.h; ++y) {
      // Rows of the locked texture may be padded, so they are found through the pitch, while
      // `hide` and `before` are packed by the width of the bounds.
      auto* row = static_cast<uint8_t*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch;
      for (int x = 0; x < bounds.w; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * bounds.w + x;
        uint8_t* px = row + x * 4;
        if (level.copy) {
          // The colour does not matter here: replaceAlphaMode multiplies it by zero and keeps the
          // copy's own.
          px[0] = px[1] = px[2] = 0;
        } else {
          px[0] = level.before[i * 4], px[1] = level.before[i * 4 + 1], px[2] = level.before[i * 4 + 2];
        }
        px[3] = level.hide[i] ? 255 : 0;
      }
    }
    SDL_UnlockTexture(restoreTexture_);
  }
  if (level.copy) {
    SDL_SetRenderTarget(renderer_, level.copy);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The mode is set again for every clip because the CPU path below puts this same texture into
    // ordinary blending.
    SDL_SetTextureBlendMode(restoreTexture_, replaceAlphaMode());
    SDL_RenderCopy(renderer_, restoreTexture_, &bounds, &bounds);
    SDL_SetRenderTarget(renderer_, frameTarget_);
    applyClipRect();
    SDL_SetTextureBlendMode(level.copy, SDL_BLENDMODE_BLEND);
    // Where the mask hides, alpha 255 covers the content with the saved pixel; where it shows,
    // alpha 0 leaves the content alone.
    SDL_RenderCopy(renderer_, level.copy, &bounds, &bounds);
  } else {
    applyClipRect();
    SDL_SetTextureBlendMode(restoreTexture_, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, restoreTexture_, &bounds, &bounds);
  }
}

bool SdlRenderer::readFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (!renderer_) return false;
  // Reads from the output itself, not from an offscreen target. `width` and `height` may already
  // be changed when this returns false.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  return SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, rgba.data(), width * 4) == 0;
}

}  // namespace pc
