// Gravity and refill: straight falls, portals, diagonal slides, new pieces from the top, moving
// cells and the diamond and jelly counts they feed.
#include "board/GameLayer.h"

#include <cassert>

#include "board/GameLayerRules.h"
#include "board/RisingRows.h"
#include "data/LevelManager.h"
#include "engine/core/Log.h"
#include "play/GameScene.h"

using namespace board;

namespace {

static_assert(LevelManager::kMaxBoardSide <= 64, "a column's rows are the bits of one 64-bit mask");

uint64_t rowBit(int row) { return uint64_t{1} << row; }
bool has(uint64_t mask, int row) { return (mask >> row) & 1; }
void setBit(uint64_t& mask, uint64_t bit, bool on) { mask = on ? mask | bit : mask & ~bit; }

}  // namespace

bool GameLayer::isMove(AnimalObj* piece) const { return piece && piece->runningActionCount(kTagMoving) > 0; }

void GameLayer::readRefillFacts() {
  refill_.assign(static_cast<size_t>(boardWidth), RefillColumn{});
  // The per-cell arrays are walked together, row by row.
  AnimalObj* const* piece = animals.data();
  AnimalBox* const* box = boxes.data();
  Portal* const* portal = portals.data();
  RefillColumn* const columnsEnd = refill_.data() + boardWidth;
  for (int r = 0; r < boardHeight; ++r) {
    const uint64_t bit = rowBit(r);
    for (RefillColumn* column = refill_.data(); column != columnsEnd; ++column, ++piece, ++box, ++portal) {
      if (*box) column->cell |= bit;
      if (*portal) {
        if ((*portal)->getPortalType() == PortalEntry) column->entry |= bit;
        if ((*portal)->getPortalType() == PortalExit) column->exit |= bit;
      }
      if (const AnimalObj* p = *piece) {
        column->held |= bit;
        const AnimalType type = p->getAnimalType();
        if (type == Diamond) column->diamond |= bit;
        if (type == Stone || type == Slime || p->getAnimalStateType() == Cell) column->blocks |= bit;
        if (p->runningActionCount(kTagMoving) > 0) column->moving |= bit;
      }
    }
  }
}

// Nothing passes or lands where there is no cell, a piece that stops falls, or letters that do.
bool GameLayer::opensAt(int row, int col) const {
  const RefillColumn& column = refill_[static_cast<size_t>(col)];
  if (column.lettersRead) return has(column.open, row);
  return has(column.cell & ~column.blocks, row) && !(tileFlags(row, col) & kStopsFalls);
}

const GameLayer::RefillColumn& GameLayer::openColumn(int col) {
  RefillColumn& column = refill_[static_cast<size_t>(col)];
  if (column.lettersRead) return column;
  uint64_t stops = 0;
  for (int r = 0; r < boardHeight; ++r) {
    const uint8_t flags = tileFlags(r, col);
    if (flags & kLettersWall) column.wall |= rowBit(r);
    if (flags & kStopsFalls) stops |= rowBit(r);
  }
  column.open = column.cell & ~column.blocks & ~stops;
  column.lettersRead = true;
  return column;
}

void GameLayer::noteCell(int row, int col) {
  RefillColumn& column = refill_[static_cast<size_t>(col)];
  const uint64_t bit = rowBit(row);
  AnimalObj* p = animals[row * boardWidth + col];
  setBit(column.held, bit, p != nullptr);
  setBit(column.moving, bit, isMove(p));
  setBit(column.diamond, bit, p && p->getAnimalType() == Diamond);
}

AnimalObj* GameLayer::shiftPiece(int fromRow, int fromCol, int toRow, int toCol) {
  assert(!has(refill_[static_cast<size_t>(fromCol)].blocks, fromRow) &&
         "a piece that stops falls never moves");
  AnimalObj* p = animals[fromRow * boardWidth + fromCol];
  animals[fromRow * boardWidth + fromCol] = nullptr;
  animals[toRow * boardWidth + toCol] = p;
  noteCell(fromRow, fromCol);
  noteCell(toRow, toCol);
  return p;
}

bool GameLayer::refillSawMoving() const {
  for (const RefillColumn& column : refill_)
    if (column.moving) return true;
  return false;
}

// The straight-fall scan moves a piece only into an empty cell that can take it, or through a
// portal entry a piece stands on; a column with neither is left alone without scanning.
bool GameLayer::columnMayFall(int col) {
  const RefillColumn& pieces = refill_[static_cast<size_t>(col)];
  if (pieces.held & pieces.entry) return true;
  if (!(pieces.cell & ~pieces.held)) return false;  // no empty cell
  const RefillColumn& column = openColumn(col);
  return (column.open & ~column.held & ~column.wall) != 0;
}

bool GameLayer::columnCanTakePiece(int col) {
  const RefillColumn& pieces = refill_[static_cast<size_t>(col)];
  if (!(pieces.cell & ~pieces.held)) return false;  // no empty cell
  const RefillColumn& column = openColumn(col);
  return (column.open & ~column.held & ~column.exit) != 0;
}

void GameLayer::landingAfter(AnimalObj* piece, float seconds) {
  piece->runAction(
      act::sequence({act::delay(seconds + 0.001f), act::call([this, piece] { moveEnd(piece, piece); })}));
}

void GameLayer::startFall(AnimalObj* piece, int row, int col, float scaleX, float scaleY) {
  const pc::Vec2 target = positionOfItem(row, col);
  const float seconds = (piece->position().y - target.y) / kFallSpeed;
  ++refillMoves_;
  piece->setRow(row);
  piece->setCol(col);
  piece->setScale(1);
  piece->runAction(act::moveTo(seconds, target)->withTag(kTagMoving));
  piece->setScale(scaleX, scaleY);
  landingAfter(piece, seconds);
  noteCell(row, col);
}

// Asked many times a pass, mostly of a column already settled: kept small to be inlined.
inline void GameLayer::fillVacanciesExistingByCol(int col) {
  if (col < 0 || col >= boardWidth) return;
  // A scan of this column earlier in the pass moved nothing, and nothing has moved since.
  if (columnSettledAt_[static_cast<size_t>(col)] == refillMoves_) return;
  fallColumn(col);
}

void GameLayer::fallColumn(int col) {
  int& settledAt = columnSettledAt_[static_cast<size_t>(col)];
  if (!columnMayFall(col)) {
    settledAt = refillMoves_;
    return;
  }
  const RefillColumn& column = openColumn(col);
  const int movesBefore = refillMoves_;
  for (int s = boardHeight - 1; s >= 0; --s) {
    // The gap counts the empty cells below the piece, not the walls between them; the piece lands
    // in the lowest of those cells (never in a wall it passes over).
    int gap = 0;
    int landing = -1;
    // A scan that reaches the top without moving anything has seen every cell a scan from
    // higher up would see, with at least as large a gap at each: those would move nothing either.
    bool reachedTop = true;
    for (int k = s; k >= 0; --k) {
      if (!has(column.open, k) || has(column.moving, k)) {
        gap = 0;
        continue;
      }
      if (has(column.wall, k)) continue;
      if (k + 1 < boardHeight && has(column.exit, k + 1)) {  // nothing falls onto an exit
        gap = 0;
        continue;
      }
      const bool held = has(column.held, k);
      if (held && has(column.entry, k)) {
        const Portal* entry = portalAt(k, col);
        const int r = entry->getMoveRow() - rowOffset, c = entry->getMoveCol();
        // The exit is taken, not in view, or a wall: the piece waits on the entry. So does a piece
        // that came back to an entry it took in this move: the portals lead round a loop.
        reachedTop = false;
        if (!boxAt(r, c) || animalAt(r, c) || isWallLetters(r, c)) break;
        if (!animalAt(k, col)->takePortal(fileIndex(k, col), movesMade_)) {
          noteLoopingPortal(k, col);
          break;
        }
        AnimalObj* p = shiftPiece(k, col, r, c);
        ++refillMoves_;
        p->setPosition(positionOfItem(r, c));
        p->setRow(r);
        p->setCol(c);
        fillVacanciesExistingByCol(c);
        break;
      }
      if (!held) {
        if (gap++ == 0) landing = k;
        continue;
      }
      if (gap == 0) continue;
      startFall(shiftPiece(k, col, landing, col), landing, col, 0.8f, 1.2f);
      reachedTop = false;
      break;
    }
    if (reachedTop) {
      settledAt = refillMoves_;
      return;
    }
  }
  // A scan that moved nothing changed nothing: it would move nothing again until something moves.
  if (refillMoves_ == movesBefore) settledAt = refillMoves_;
}

void GameLayer::noteLoopingPortal(int row, int col) {
  if (portalLoopLogged_) return;
  portalLoopLogged_ = true;
  pc::log("level %d: the portal at row %d, column %d leads a piece back to itself; the piece waits on it",
          level_, row + rowOffset, col);
}

void GameLayer::fillVacanciesExisting() {
  for (int c = 0; c < boardWidth; ++c) fillVacanciesExistingByCol(c);
  for (int c = 0; c < boardWidth; ++c) {
    if (!columnCanTakePiece(c)) continue;  // a full column gets no new piece
    const RefillColumn& column = openColumn(c);
    int newPieces = 0;
    int top = 0;
    for (int s = boardHeight - 1; s >= 0; --s) {
      int lowestEmpty = -1;
      bool open = true;
      for (int k = s; k >= 0; --k) {
        if (has(column.wall, k)) continue;
        if (!has(column.open, k) || has(column.exit, k)) {
          newPieces = 0;
          top = k;
          open = false;
          break;
        }
        if (has(column.held, k)) {
          top = k;
          open = false;
          break;
        }
        top = k;
        if (lowestEmpty < 0) {
          lowestEmpty = k;
          ++newPieces;
        }
      }
      if (open && lowestEmpty >= 0) {
        createAndDropAnimalByPoint(newPieces, top, c, lowestEmpty, c);
        noteCell(lowestEmpty, c);
      }
    }
  }
}

void GameLayer::moveDownL(int row, int col) { slideDiagonally(row, col, col - 1, true); }
void GameLayer::moveDownR(int row, int col) { slideDiagonally(row, col, col + 1, false); }

// The piece at (row - 1, from) slides into the empty cell (row, col). A slide from the upper
// left gets the fall stretch, one from the upper right keeps scale 1.
void GameLayer::slideDiagonally(int row, int col, int from, bool stretch) {
  const RefillColumn& column = openColumn(col);
  const bool held = has(column.held, row);
  fillVacanciesExistingByCol(col);
  if ((tileFlags(row, col) & kLettersUpperW) || held || from < 0 || from >= boardWidth || row == 0) return;
  if (has(column.open, row - 1)) fillVacanciesExistingByCol(col);
  if (!opensAt(row - 1, from) || !has(column.open, row)) return;
  AnimalObj* p = animalAt(row - 1, from);
  // The target may have been filled by the falls just run; never put two pieces in one cell.
  if (!p || has(refill_[static_cast<size_t>(from)].moving, row - 1) || p->getAnimalType() == Scarecrow ||
      has(column.held, row))
    return;
  shiftPiece(row - 1, from, row, col);
  p->stopAllActions();
  if (stretch)
    startFall(p, row, col, 0.8f, 1.2f);
  else
    startFall(p, row, col, 1, 1);
  fillVacanciesExistingByCol(from);
  playSound(25);
}

void GameLayer::fillVacanciesByCol(int col) {
  // Nothing to fall and no cell to slide into: every step below would find nothing to do.
  if (!columnMayFall(col) && !columnCanTakePiece(col)) return;
  const RefillColumn& column = openColumn(col);
  for (int r = boardHeight - 1; r >= 0; --r) {
    if (!has(column.open, r)) continue;
    fillVacanciesExistingByCol(col);
    if (has(column.exit, r) || has(column.held, r)) continue;
    if (draw1000() > 499) {
      moveDownR(r, col);
      moveDownL(r, col);
    } else {
      moveDownL(r, col);
      moveDownR(r, col);
    }
  }
}

void GameLayer::checkDiamondDown(int col) {
  auto isDiamondAt = [this](int r, int c) { return has(refill_[static_cast<size_t>(c)].diamond, r); };
  // Only the falls and slides below move a diamond: without one beside the column they never start.
  const bool left = col > 0 && refill_[static_cast<size_t>(col - 1)].diamond;
  const bool right = col + 1 < boardWidth && refill_[static_cast<size_t>(col + 1)].diamond;
  if (!left && !right) return;
  for (int i = boardHeight - 1; i >= 0; --i) {
    if (col - 1 >= 0 && isDiamondAt(i, col - 1)) fillVacanciesExistingByCol(col - 1);
    if (col + 1 < boardWidth && isDiamondAt(i, col + 1)) fillVacanciesExistingByCol(col + 1);
  }
  auto slideDiamond = [this](int r, int c, int from) {
    AnimalObj* p = shiftPiece(r - 1, from, r, c);
    p->stopAllActions();
    startFall(p, r, c, 1, 1);
    fillVacanciesExistingByCol(c);
    fillVacanciesExistingByCol(from);
  };
  // A diamond that slides from (r - 1, from) is one that stands still in an open cell.
  auto slides = [this](int r, int from) {
    const RefillColumn& source = refill_[static_cast<size_t>(from)];
    return has(source.diamond & ~source.moving, r - 1) && opensAt(r - 1, from);
  };
  // Only an empty cell takes a diamond, and only a slide into one changes the column.
  if (!(refill_[static_cast<size_t>(col)].cell & ~refill_[static_cast<size_t>(col)].held)) return;
  const RefillColumn& column = openColumn(col);
  for (int r = boardHeight - 1; r >= 0; --r) {
    if (!has(column.open, r) || has(column.exit, r) || has(column.held, r)) continue;
    if (r > 0 && col > 0 && slides(r, col - 1)) slideDiamond(r, col, col - 1);
    if (!has(column.held, r) && r > 0 && col + 1 < boardWidth && slides(r, col + 1))
      slideDiamond(r, col, col + 1);
  }
}

bool GameLayer::isDiamondMove() const {
  for (const RefillColumn& column : refill_)
    if (column.diamond & column.moving) return true;
  return false;
}

void GameLayer::fillVacancies() {
  // Within one pass only the pass itself moves pieces, and every move it makes counts in
  // refillMoves_ and is noted in refill_; between passes actions end and pieces change, so no
  // scan result or cell fact is kept.
  columnSettledAt_.assign(static_cast<size_t>(boardWidth), -1);
  readRefillFacts();
  if (draw1000() <= 399)
    for (int c = 0; c < boardWidth; ++c) checkDiamondDown(c);
  fillVacanciesExisting();
  if (isDiamondMove()) return;  // ordinary slides wait while a diamond falls
  if (fillToggle == 0) {
    for (int c = boardWidth - 1; c >= 0; --c) fillVacanciesByCol(c);
    fillToggle = 1;
  } else {
    for (int c = 0; c < boardWidth; ++c) fillVacanciesByCol(c);
    fillToggle = 0;
  }
}

void GameLayer::moveAnimal() {
  const int d = draw1000();
  std::vector<AnimalObj*> moving;
  for (AnimalObj* p : animals)
    if (p && p->getAnimalStateType() == MovingCell) moving.push_back(p);
  if (moving.empty()) return;
  // A draw of exactly 1 would pick one past the last: it takes the last instead.
  const size_t pick = static_cast<size_t>(randomDraw() * static_cast<float>(moving.size()));
  AnimalObj* w = moving[std::min(pick, moving.size() - 1)];
  if (isMove(w) || w->getAnimalStateType() != MovingCell) return;
  int r = w->getRow(), c = w->getCol();
  if (d <= 250) {
    if (c < 1) return;
    --c;  // left
  } else if (d <= 750) {
    if (r + 1 >= boardHeight) return;
    ++r;  // below
  } else {
    if (r < 1) return;
    --r;  // above; there is no step to the right
  }
  AnimalObj* neighbour = animalAt(r, c);
  if (neighbour && isAnimalColour(neighbour->getAnimalType())) swapAnimal(w, neighbour);
}

void GameLayer::swapAnimal(AnimalObj* a, AnimalObj* b) {
  const int ar = a->getRow(), ac = a->getCol(), br = b->getRow(), bc = b->getCol();
  animals[ar * boardWidth + ac] = b;
  animals[br * boardWidth + bc] = a;
  a->setRow(br);
  a->setCol(bc);
  b->setRow(ar);
  b->setCol(ac);
  const pc::Vec2 pa = a->position(), pb = b->position();
  a->runAction(act::moveTo(0.2f, pb)->withTag(kTagMoving));
  b->runAction(act::moveTo(0.2f, pa)->withTag(kTagMoving));
}

void GameLayer::countDiamond() {
  diamondCount = 0;
  scarecrowCount = 0;
  const LevelType type = LevelManager::getInstance()->GetLevelType();
  if (type != ItemLevel && type != DiggingLevel) return;
  // Only what can reach the board counts: the rows in view as set up, the rows below as the
  // digging scroll reads them (lower-case letters there never rise in).
  const size_t inView = static_cast<size_t>(boardWidth) * static_cast<size_t>(boardHeight);
  for (size_t i = 0; i < pieceCodes.size() && i < tileCodes.size(); ++i) {
    const PieceKind kind = i < inView ? LevelManager::startingPiece(pieceCodes[i], tileCodes[i]).kind
                                      : rising::startingPiece(pieceCodes[i], tileCodes[i]).kind;
    if (kind == PieceKind::Diamond) ++diamondCount;
    if (kind == PieceKind::Scarecrow) ++scarecrowCount;
  }
}

void GameLayer::countJellyObjective() {
  jellyCount = 0;
  LevelManager* levels = LevelManager::getInstance();
  if (levels->GetLevelType() != JellyLevel) return;
  for (const std::string& letters : tileLetters_)
    if (letters == "j" || letters == "J") ++jellyCount;
  levels->SetTargetNumber(jellyCount);
}

// The board's end-of-move step for diamonds has nothing to do: collection is the periodic
// update's.
void GameLayer::checkDiamond() {}
