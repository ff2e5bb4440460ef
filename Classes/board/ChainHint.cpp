#include "board/ChainHint.h"

#include <cmath>
#include <limits>

#include "board/GameLayer.h"
#include "app/PopupLayer.h"
#include "board/GameLayerRules.h"
#include "engine/render/Sprite.h"
#include "play/GameScene.h"

using namespace board;

namespace {

// The 160-point halo shines out around a pet of a 100-point cell, growing and shrinking by a
// tenth each way.
constexpr float kGlowScale = 1.0f;
constexpr float kPulse = 0.75f;  // seconds from small to large
constexpr uint8_t kLineOpacity = 190;
constexpr pc::Color3B kLineColour = {255, 196, 64};  // the halo's gold
constexpr float kLineWidth = 14;

}  // namespace

ChainHint* ChainHint::create(GameLayer* board) {
  auto* hint = new ChainHint();
  if (hint->init(board)) {
    hint->autorelease();
    return hint;
  }
  delete hint;
  return nullptr;
}

ChainHint::ChainHint()
    // Every start cell is searched (each within its own budget of steps), so a chain through the
    // jelly at the bottom is weighed as well as one at the top.
    : finder_({.maxChains = std::numeric_limits<int>::max()}) {}

bool ChainHint::init(GameLayer* board) {
  board_ = board;
  scheduleUpdate();
  return true;
}

bool ChainHint::boardWaitsForPlayer() const {
  if (!board_->awaitsChain() || board_->tutorialStepShown() >= 0 || board_->previewRunning) return false;
  // A dialog over the play screen (pause, the coin shop) has the player's attention.
  for (const pc::Node* child : board_->gameScene->children())
    if (dynamic_cast<const PopupLayer*>(child)) return false;
  return true;
}

void ChainHint::update(float dt) {
  if (!enabled_ || !boardWaitsForPlayer()) {
    still_ = 0;
    searched_ = false;
    hide();
    return;
  }
  if (searched_ || (still_ += dt) < kDelay) return;
  searched_ = true;  // once per still board, even when it holds no chain
  show(choose());
}

Chain ChainHint::choose() {
  const ChainList& chains = finder_.find(*board_);
  if (chains.empty() || !board_->gameScene) return {};
  values_.prepare(*board_, *board_->gameScene, false);
  std::size_t best = 0;
  double bestValue = values_.of(chains[0]);
  for (std::size_t i = 1; i < chains.size(); ++i) {
    const double value = values_.of(chains[i]);
    if (value > bestValue || (value == bestValue && chains[i].size() > chains[best].size())) {
      best = i;
      bestValue = value;
    }
  }
  return Chain(chains[best].begin(), chains[best].end());
}

void ChainHint::show(Chain chain) {
  shown_ = std::move(chain);
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const pc::Vec2 at = board_->positionOfItem(shown_[i].row, shown_[i].col);
    if (pc::Sprite* glow = pc::Sprite::create("eff/halo.png")) {
      glow->setPosition(at);
      glow->setScale(kGlowScale * 0.9f);
      glow->runAction(act::forever(act::sequence({act::sineInOut(act::scaleTo(kPulse, kGlowScale * 1.1f)),
                                                  act::sineInOut(act::scaleTo(kPulse, kGlowScale * 0.9f))})));
      addChild(glow);
    }
    if (i == 0) continue;
    const pc::Vec2 from = board_->positionOfItem(shown_[i - 1].row, shown_[i - 1].col);
    if (pc::Sprite* line = pc::Sprite::create("UI/white_bg.png")) {
      const pc::Vec2 step = at - from;
      line->setPosition((from + at) * 0.5f);
      line->setScale(std::hypot(step.x, step.y) / line->contentSize().width,
                     kLineWidth / line->contentSize().height);
      // Rotations turn clockwise; design points grow upwards.
      line->setRotation(std::atan2(-step.y, step.x) * 180.0f / static_cast<float>(M_PI));
      line->setOpacity(kLineOpacity);
      line->setColor(kLineColour);
      addChild(line, 1);
    }
  }
}

void ChainHint::hide() {
  if (shown_.empty()) return;
  shown_.clear();
  removeAllChildren();
}
