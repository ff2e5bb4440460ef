/*
 * Lays a copy of the whole level into content_, clipped to the board's rows, and pans it from the
 * lower rows up to the top ones. init places everything by the board's own cell positions, then
 * starts two things side by side: the pan action, whose last step sets panFinished_, and the frame
 * update, which counts frames_. Once both conditions hold, update takes the layer off the board.
 */
#include "board/PreviewLayer.h"

#include <cmath>

#include "board/AnimalBox.h"
#include "board/AnimalObj.h"
#include "board/GameLayer.h"
#include "board/Portal.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

namespace act = pc::act;

namespace {

constexpr int kTouchPriority = -1000;
constexpr int kZBackground = 0;
constexpr int kZContent = 1;
constexpr int kZClouds = 2000;
// These three order the copies inside content_, while the three z values above order the layer's
// direct children.
constexpr int kZTile = 0;
constexpr int kZPiece = 100;
constexpr int kZPortal = 300;
constexpr int kMinimumFrames = 30;
constexpr float kWindowMargin = 60;  // beyond the top and bottom cell centres, under the clouds

}  // namespace

PreviewLayer* PreviewLayer::create(GameLayer* board) { return pc::makeAutoreleased<PreviewLayer>(board); }

bool PreviewLayer::init(GameLayer* board) {
  if (!board || !pc::Layer::init()) return false;
  board_ = board;
  boardWidth_ = board->boardWidth;
  boardHeight_ = board->boardHeight;
  setTouchEnabled(true, kTouchPriority, true);
  addClouds();
  addBackground();
  content_ = pc::Node::create();
  clipToBoardWindow()->addChild(content_);
  copyLevel();

  const float rowStep = board->positionOfItem(0, 0).y - board->positionOfItem(1, 0).y;
  const int hiddenRows = board->tileRowCount - boardHeight_;
  // With rows 72 points apart and 5 hidden rows this is 360 - 10 = 350, a pan of 350 / 500 = 0.7
  // s. The level must have rows below the board: with none the distance would be -10.
  panDistance_ = std::trunc(rowStep * static_cast<float>(hiddenRows)) - 10;
  content_->setPosition(0, panDistance_);
  // Content starts panDistance_ too high, which brings the lower rows into the window. At {0, 0}
  // the copies stand at the positions taken from the board, so they line up with the originals
  // when the layer goes.
  content_->runAction(act::sequence(
      {act::sineInOut(act::moveTo(panSeconds(panDistance_), {0, 0})), act::call([this] { moveEnd(); })}));
  frames_ = 0;
  scheduleUpdate();
  return true;
}

// The strips that hide the level outside the board's window: one just above the top row, one
// just below the bottom row.
void PreviewLayer::addClouds() {
  const pc::Size visible = pc::Director::shared().visibleSize();
  const float scale = visible.width / 720;
  const float top = board_->positionOfItem(0, 0).y + 10;
  const float bottom = board_->positionOfItem(boardHeight_ - 1, 0).y - 10;
  for (bool above : {true, false}) {
    auto* cloud = pc::Sprite::create("UI/GameUI/game_cloud.png");
    cloud->setScale(scale);
    // Half the scaled height moves the picture's centre outward, so that its inner edge lies on
    // top or bottom: a 100-point picture at scale 1.5 is shifted by 75.
    const float half = cloud->contentSize().height * scale * 0.5f;
    cloud->setPosition(visible.width * 0.5f, above ? top + half : bottom - half);
    addChild(cloud, kZClouds);
  }
}

// The level shows only between the clouds: the clouds' scalloped outer edges would let the rows
// beyond them peek through.
pc::Node* PreviewLayer::clipToBoardWindow() {
  const pc::Size visible = pc::Director::shared().visibleSize();
  const float top = board_->positionOfItem(0, 0).y + kWindowMargin;
  const float bottom = board_->positionOfItem(boardHeight_ - 1, 0).y - kWindowMargin;
  auto* window = pc::Sprite::create("UI/white_bg.png");
  const pc::Size picture = window->contentSize();
  // Stretches the picture over the window. For 9 rows 72 points apart, top - bottom is 8 x 72 + 2
  // x 60 = 696. The size check avoids dividing by zero when the picture has no size.
  if (picture.width > 0 && picture.height > 0)
    window->setScale(visible.width / picture.width, (top - bottom) / picture.height);
  window->setPosition(visible.width * 0.5f, (top + bottom) * 0.5f);
  auto* clip = pc::ClippingNode::create(window);
  addChild(clip, kZContent);
  return clip;
}

void PreviewLayer::addBackground() {
  const pc::Director& director = pc::Director::shared();
  const pc::Size win = director.winSize(), visible = director.visibleSize();
  auto* background = pc::Sprite::create("UI/GameUI/game_bg_4.jpg");
  background->setScale(win.width / 720, win.height / 1280);
  background->setPosition(director.visibleOrigin() + pc::Vec2{visible.width * 0.5f, visible.height * 0.5f});
  addChild(background, kZBackground);
}

// Every file row: the board's own tiles and pieces copied where they stand, the rows below made
// afresh from the level file.
void PreviewLayer::copyLevel() {
  const int rows = board_->tileRowCount;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < boardWidth_; ++c) {
      if (r < boardHeight_) {
        // Type, level and state come from the live objects rather than the level file, so the copy
        // matches what the board holds now. A cell may lack a tile, a piece or both.
        if (const AnimalBox* box = board_->boxAt(r, c)) {
          AnimalBox* copy = AnimalBox::create(r, c, box->getAnimalBoxType(), box->getLevel(), board_);
          copy->setPosition(box->position());
          content_->addChild(copy, kZTile);
        }
        if (const AnimalObj* piece = board_->animalAt(r, c)) {
          AnimalObj* copy = AnimalObj::create(r, c, piece->getAnimalType(), piece->getLevel(), board_,
                                              piece->getAnimalStateType());
          copy->setPosition(piece->position());
          content_->addChild(copy, kZPiece);
        }
      } else if (AnimalBox* tile = board_->createTiles(r, c)) {
        tile->setPosition(board_->positionOfItem(r, c));
        content_->addChild(tile, kZTile);
        const AnimalBoxType kind = tile->getAnimalBoxType();
        // Empty and wall cells hold no piece, so createPieces is not asked for one there.
        if (kind != AnimalBoxType::Empty && kind != AnimalBoxType::Wall) {
          if (AnimalObj* piece = board_->createPieces(r, c)) {
            piece->setPosition(board_->positionOfItem(r, c));
            content_->addChild(piece, kZPiece);
          }
        }
      }
      // Runs for both kinds of row, and also where the cell got no tile.
      copyPortal(r, c);
    }
  }
}

// Entries are searched before exits, so a cell that is the entry of one pair and the exit of
// another shows the entry picture. The first match in transfers wins.
void PreviewLayer::copyPortal(int row, int col) {
  const int rows = board_->tileRowCount;
  Portal* copy = nullptr;
  for (const TransferData& t : board_->transfers) {
    if (t.row == row && t.col == col) {
      copy = Portal::create(row, col, PortalEntry);
      copy->setMoveRow(rows - t.exitRowFromBottom - board_->rowOffset - 1);
      copy->setMoveCol(t.exitCol);
      break;
    }
  }
  if (!copy) {
    for (const TransferData& t : board_->transfers) {
      // The exit row is counted up from the last file row, which is 0, while row counts down from
      // the top: of 20 rows, 3 from the bottom is 20 - 3 - 1 = 16.
      if (rows - t.exitRowFromBottom - 1 == row && t.exitCol == col) {
        copy = Portal::create(row, col, PortalExit);
        copy->setMoveRow(-1);
        copy->setMoveCol(-1);
        break;
      }
    }
  }
  if (!copy) return;
  copy->setPosition(board_->positionOfItem(row, col));
  content_->addChild(copy, kZPortal);
}

void PreviewLayer::moveEnd() { panFinished_ = true; }

void PreviewLayer::update(float) {
  // The first 30 calls only count, so the layer goes on the 31st at the earliest, however short
  // the pan was.
  if (frames_ < kMinimumFrames) {
    ++frames_;
    return;
  }
  if (!panFinished_) return;
  unscheduleUpdate();
  setTouchEnabled(false);
  // Cleared only while it still points here, so another preview stored there is kept. The removal
  // comes last because it may release the final reference to this layer, after which no member may
  // be touched.
  if (board_->previewRunning == this) board_->previewRunning = nullptr;
  removeFromParent();
}
