// Levels taller than the board: the preview pan before play and the digging scroll.
//
// The board shows file rows rowOffset .. rowOffset + boardHeight - 1. While no scarecrow stands
// in the upper rows, it digs one row down about every half second: the top row leaves upwards,
// every other row moves up one cell and the next file row rises in at the bottom.
#include <algorithm>

#include "board/GameLayer.h"
#include "board/GameLayerRules.h"
#include "board/PreviewLayer.h"
#include "data/LevelManager.h"

using namespace board;

namespace {

constexpr int kZPreview = 996;
constexpr int kZScrolledPiece = 100;
constexpr float kScrollTime = 0.2f;
constexpr float kScrollGone = 0.201f;   // a top row's nodes leave the board just after their move
constexpr float kScrollPause = 0.501f;  // from one scroll to the next check that may scroll
constexpr float kRowStep = 100;

// The tile letters rows scrolled into view are read with.
bool scrolledTileKind(const std::string& letters, AnimalBoxType& kind) {
  if (letters == "W")
    kind = AnimalBoxType::Wall;
  else if (letters == "X" || letters == "A")
    kind = AnimalBoxType::Normal;
  else if (letters == "E")
    kind = AnimalBoxType::Empty;
  else if (letters == "J")
    kind = AnimalBoxType::Sludge;
  else
    return false;
  return true;
}

bool isCodeLetter(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '@' || ch == '*' || ch == '#';
}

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
  AnimalBoxType kind;
  if (!scrolledTileKind(GetType(row, col), kind)) return;  // no cell here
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

// Rows that scroll into view know the upper-case piece kinds only: the five colours, "@" (a
// random colour), "D" (a stone on an "A" tile, else a scarecrow), "*" and "#". A moving cell is
// kept ("M" as the code's last letter); no bombs, changing pieces or diamonds rise in.
AnimalObj* GameLayer::createScrolledPiece(int row, int col) {
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  if (index >= pieceCodes.size()) return nullptr;
  const std::string& code = pieceCodes[index];
  if (code.empty()) return nullptr;
  std::string digits;
  char lastLetter = 0;
  for (char ch : code) {
    if (isCodeLetter(ch))
      lastLetter = ch;
    else
      digits += ch;
  }
  const int number = LevelManager::codeNumber(digits);
  const int level = number == 0 ? 1 : number;
  const AnimalStateType movable = lastLetter == 'M' ? MovingCell : Normal;
  AnimalType type;
  AnimalStateType state = Normal;
  switch (code[0]) {
    case 'G':
      type = G;
      state = movable;
      break;
    case 'R':
      type = R;
      state = movable;
      break;
    case 'Y':
      type = Y;
      state = movable;
      break;
    case 'P':
      type = P;
      state = movable;
      break;
    case 'B':
      type = B;
      state = movable;
      break;
    case '@':
      type = RandomType();
      state = movable;
      break;
    case 'D':
      type = GetType(row, col) == "A" ? Stone : Scarecrow;
      break;
    case '*':
      type = Colours;
      state = movable;
      break;
    case '#':
      type = Slime;
      break;
    default:
      return nullptr;
  }
  return AnimalObj::create(row, col, type, level, this, state);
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
