// ChainHint: when the player could draw a chain but has not touched the board for a while, the
// pets of one good chain glow and pulse gently, joined by a faint line in the chain's order,
// until the next touch. The chain is the one that does most for the level's objective (a jelly
// cell, a diamond's way down, a cage, the recipe's colour), then the longest.
//
//   board->addChild(ChainHint::create(board), kZHint);   // once, when the board is built
//
// It only looks: the search runs once per still board, draws nothing from the game's random
// sequence and changes nothing the rules read, so a play with hints shown is the same game as a
// play without. Nothing shows during a tutorial step (the finger teaches there), the level
// preview, a scroll, the boosts' firing or the end-of-level bonus (the board does not wait for
// the player then), nor under a dialog.
#pragma once

#include "board/ChainFinder.h"
#include "board/ChainValue.h"
#include "engine/core/Node.h"

class GameLayer;

class ChainHint : public pc::Node {
 public:
  static constexpr float kDelay = 5.0f;  // seconds of a still, open board before the hint shows

  static ChainHint* create(GameLayer* board);
  void update(float dt) override;
  // The cells of the chain on show, in drawing order; empty when no hint shows.
  const board::Chain& shown() const { return shown_; }

  // Off, the hint never shows (a play with and without it can be compared).
  void setEnabled(bool on) { enabled_ = on; }

  // The chain the hint would show on the board as it stands; empty when none can be drawn.
  board::Chain choose();

 private:
  ChainHint();
  bool init(GameLayer* board);
  bool boardWaitsForPlayer() const;
  void show(board::Chain chain);
  void hide();

  GameLayer* board_ = nullptr;  // the parent
  float still_ = 0;             // seconds the board has waited for the player
  bool enabled_ = true;
  bool searched_ = false;  // this still board has been searched
  board::ChainFinder finder_;
  board::ChainValues values_;
  board::Chain shown_;
};
