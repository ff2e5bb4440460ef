// PreviewLayer: the look over a level taller than the board before it is played.
//
// Over a background and between the two cloud strips, a copy of the whole level starts with its
// lower rows in view and pans back up to the rows the board shows, at 500 points a second with
// a soft start and end, and in at most kLongestPanSeconds (faster over a level of hundreds of
// rows, which would keep the player waiting minutes). Meanwhile it takes every touch, so nothing
// reaches the board. After the pan, and at least 30 frames, it removes itself and clears the
// board's previewRunning; the board's updates (and the boosts that wait for them) then start.
//
//   if (board->boardHeight < board->tileRowCount) {
//     board->previewRunning = PreviewLayer::create(board);
//     board->addChild(board->previewRunning, 996);
//   }
#pragma once

#include <algorithm>

#include "engine/core/Layer.h"

class GameLayer;

class PreviewLayer : public pc::Layer {
 public:
  static constexpr float kPanSpeed = 500;  // points per second
  static constexpr float kLongestPanSeconds = 5;
  // How long the pan over `distance` points lasts.
  static float panSeconds(float distance) { return std::min(distance / kPanSpeed, kLongestPanSeconds); }

  static PreviewLayer* create(GameLayer* board);
  bool init(GameLayer* board);
  void update(float dt) override;  // every frame
  void moveEnd();                  // the pan has finished
  bool touchBegan(pc::Touch*) override { return true; }

  float panDistance() const { return panDistance_; }
  pc::Node* content() const { return content_; }  // the copy of the level that pans

 protected:
  using pc::Layer::init;

 private:
  void addClouds();
  void addBackground();
  pc::Node* clipToBoardWindow();
  void copyLevel();
  void copyPortal(int row, int col);

  GameLayer* board_ = nullptr;
  int boardWidth_ = 0, boardHeight_ = 0;
  pc::Node* content_ = nullptr;
  float panDistance_ = 0;
  int frames_ = 0;
  bool panFinished_ = false;
};
