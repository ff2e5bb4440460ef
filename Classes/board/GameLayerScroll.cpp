// Levels taller than the board: the preview pan before play and the digging scroll.
//
// The board shows file rows rowOffset .. rowOffset + boardHeight - 1. While no scarecrow stands
// in the upper rows, it digs one row down about every half second: the top row leaves upwards,
// every other row moves up one cell and the next file row rises in at the bottom.
#include <algorithm>

#include "board/GameLayer.h"
#include "board/GameLayerRules.h"
#include "board/PreviewLayer.h"
#include "board/RisingRows.h"
#include "data/LevelManager.h"

using namespace board;

namespace {

constexpr int kZPreview = 996;
constexpr int kZScrolledPiece = 100;
constexpr float kScrollTime = 0.2f;
constexpr float kScrollGone = 0.201f;   // a top row's nodes leave the board just after their move
constexpr float kScrollPause = 0.501f;  // from one scroll to the next check that may scroll
constexpr float kRowStep = 100;

}  // namespace

void GameLayer::Preview() {
  if (boardHeight >= tileRowCount) return;
  PreviewLayer* preview = PreviewLayer::create(this);
  if (!preview) return;
  previewRunning = preview;
  addChild(preview, kZPreview);
}

void GameLayer::checkMapMove() {
  if (boardBusy || !mapMoveAllowed || rowOffset + boardHeight >= tileRowCount) return;
  // Right after a scroll the row that just rose in is not looked at either. The top row always is:
  // a scarecrow never leaves the board through the top (on a board of one or two rows it would).
  const int lastRow = std::max(boardHeight - 2 - (mapMovePending ? 1 : 0), 0);
  int scarecrows = 0;
  bool moving = false;
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      AnimalObj* p = animalAt(r, c);
      if (!p) continue;
      if (isMove(p)) moving = true;
      if (p->getAnimalType() == Scarecrow) ++scarecrows;
    }
  }
  if (moving) boardBusy = true;
  if (!moving) {
    mapMovePending = scarecrows == 0;
    if (mapMovePending) MoveMap();
  } else if (scarecrows > 0) {
    mapMovePending = false;
  }
  if (rowOffset + boardHeight == tileRowCount) mapMovePending = false;
}

void GameLayer::MoveMap() {
  mapMoveAllowed = false;
  if (rowOffset + boardHeight < tileRowCount) {
    ++rowOffset;
    for (int c = 0; c < boardWidth; ++c) scrollOffTop(c);
    for (int r = 1; r < boardHeight; ++r)
      for (int c = 0; c < boardWidth; ++c) scrollUp(r, c);
    for (int c = 0; c < boardWidth; ++c) scrollInBottom(c);
    matchMarkersToTiles();
  }
  // Frames and jelly borders follow the new neighbours (a tile that rose in at the bottom drew
  // the board's edge below itself).
  for (AnimalBox* box : boxes) {
    if (!box) continue;
    box->upbox();
    box->upSludge();
  }
  // A chain being drawn is cancelled: its cells have moved.
  clearAffect();
  unselectAllAndClearLines();
  clearShockState();
  chain.clear();
  lastAnimal = nextAnimal = nullptr;
  refreshCageLabels();
  runAction(act::sequence({act::delay(kScrollPause), act::call([this] { MapMoveEnd(); })}));
}

void GameLayer::MapMoveEnd() { mapMoveAllowed = true; }

// The top row's tile, piece and portal rise out of view and leave the board.
void GameLayer::scrollOffTop(int col) {
  const int index = col;  // row 0
  auto leave = [](pc::Node* node) {
    if (!node) return;
    node->runAction(act::moveBy(kScrollTime, {0, kRowStep})->withTag(kTagMoving));
    node->runAction(act::sequence({act::delay(kScrollGone), act::removeSelf()}));
  };
  if (AnimalObj* p = animals[index]) {
    // A supergem is not lost: its spirit turns another animal into one.
    if (p->getAnimalFunction() != None) releaseSpirit(p->position());
  }
  leave(animals[index]);
  leave(boxes[index]);
  leave(portals[index]);
  animals[index] = nullptr;
  boxes[index] = nullptr;
  portals[index] = nullptr;
}

// The contents of (row, col) move up one cell.
void GameLayer::scrollUp(int row, int col) {
  const int from = row * boardWidth + col, to = from - boardWidth;
  const pc::Vec2 target = positionOfItem(row - 1, col);
  auto move = [&](pc::Node* node) {
    if (node) node->runAction(act::moveTo(kScrollTime, target)->withTag(kTagMoving));
  };
  if (AnimalObj* p = animals[from]) p->setRow(row - 1);
  if (AnimalBox* box = boxes[from]) box->setRow(row - 1);
  if (Portal* portal = portals[from]) portal->setRow(row - 1);
  move(animals[from]);
  move(boxes[from]);
  move(portals[from]);
  animals[to] = animals[from];
  boxes[to] = boxes[from];
  portals[to] = portals[from];
  animals[from] = nullptr;
  boxes[from] = nullptr;
  portals[from] = nullptr;
}

// The next file row rises in from below the board into the bottom row.
void GameLayer::scrollInBottom(int col) {
  const int row = boardHeight - 1, index = row * boardWidth + col;
  const pc::Vec2 cell = positionOfItem(row, col);
  auto riseIn = [&](pc::Node* node) {
    node->setPosition(cell - pc::Vec2{0, kRowStep});
    node->runAction(act::moveTo(kScrollTime, cell)->withTag(kTagMoving));
  };
  const TileKind tile = rising::tileKind(GetType(row, col));
  if (tile == TileKind::None) return;  // no cell here
  const auto kind = static_cast<AnimalBoxType>(tile);
  const int layers = GetNum(row, col);
  AnimalBox* box = AnimalBox::create(row, col, kind, layers == 0 ? 1 : layers, this);
  riseIn(box);
  addChild(box, kZTile);
  boxes[index] = box;
  if (kind != AnimalBoxType::Empty && kind != AnimalBoxType::Wall) {
    if (AnimalObj* piece = createScrolledPiece(row, col)) {
      riseIn(piece);
      addChild(piece, kZScrolledPiece);
      animals[index] = piece;
    }
  }
  if (Portal* portal = createScrolledPortal(row, col)) {
    portal->setPosition(cell);
    addChild(portal, kZPortal);
    portals[index] = portal;
  }
}

// A piece of a row that rises into view (RisingRows.h says which).
AnimalObj* GameLayer::createScrolledPiece(int row, int col) {
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  if (index >= pieceCodes.size()) return nullptr;
  const PieceCode code = rising::piece(pieceCodes[index], GetType(row, col));
  if (code.kind == PieceKind::None) return nullptr;
  const AnimalType type =
      code.kind == PieceKind::RandomColour ? RandomType() : static_cast<AnimalType>(code.kind);
  return AnimalObj::create(row, col, type, code.level, this, static_cast<AnimalStateType>(code.state));
}

Portal* GameLayer::createScrolledPortal(int row, int col) {
  const int fileRow = row + rowOffset;
  for (const TransferData& t : transfers) {
    if (t.row == fileRow && t.col == col) {
      Portal* entry = Portal::create(row, col, PortalEntry);
      entry->setMoveRow(tileRowCount - t.exitRowFromBottom - 1);
      entry->setMoveCol(t.exitCol);
      return entry;
    }
  }
  for (const TransferData& t : transfers) {
    if (tileRowCount - t.exitRowFromBottom - 1 == fileRow && t.exitCol == col) {
      Portal* exit = Portal::create(row, col, PortalExit);
      exit->setMoveRow(-1);
      exit->setMoveCol(-1);
      return exit;
    }
  }
  return nullptr;
}

// One effect marker per existing cell: the cells that rose in get one, the holes lose theirs.
void GameLayer::matchMarkersToTiles() {
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      Shock*& marker = shocks[r * boardWidth + c];
      const bool cell = boxAt(r, c) != nullptr;
      if (cell && !marker) {
        marker = Shock::create(r, c, NoAffect);
        marker->setPosition(positionOfItem(r, c));
        addChild(marker, kZMarker);
      } else if (!cell && marker) {
        marker->removeFromParent();
        marker = nullptr;
      }
    }
  }
}
