// Gravity and refill: straight falls, portals, diagonal slides, new pieces from the top, moving
// cells and the diamond and jelly counts they feed.
#include "GameLayer.h"

#include "GameLayerRules.h"
#include "GameScene.h"
#include "LevelManager.h"

using namespace board;

bool GameLayer::isMove(AnimalObj* piece) const { return piece && piece->runningActionCount(kTagMoving) > 0; }

// The straight-fall scan moves a piece only into an empty cell that can take it, or through a
// portal entry a piece stands on; a column with neither is left alone without scanning.
bool GameLayer::columnMayFall(int col) const {
  for (int k = 0; k < boardHeight; ++k) {
    if (animalAt(k, col)) {
      if (holdsPortal(k, col, PortalEntry)) return true;
    } else if (isCanMoveDown(k, col) && !isWallLetters(k, col)) {
      return true;
    }
  }
  return false;
}

// An empty cell a piece could fall or slide into.
bool GameLayer::canTakePiece(int row, int col) const {
  return !animalAt(row, col) && isCanMoveDown(row, col) && !holdsPortal(row, col, PortalExit);
}

bool GameLayer::columnCanTakePiece(int col) const {
  for (int k = 0; k < boardHeight; ++k)
    if (canTakePiece(k, col)) return true;
  return false;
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
}

void GameLayer::fillVacanciesExistingByCol(int col) {
  if (col < 0 || col >= boardWidth) return;
  // A scan of this column earlier in the pass moved nothing, and nothing has moved since.
  int& settledAt = columnSettledAt_[static_cast<size_t>(col)];
  if (settledAt == refillMoves_) return;
  if (!columnMayFall(col)) {
    settledAt = refillMoves_;
    return;
  }
  for (int s = boardHeight - 1; s >= 0; --s) {
    // The gap counts the empty cells below the piece, not the walls between them; the piece lands
    // in the lowest of those cells (never in a wall it passes over).
    int gap = 0;
    int landing = -1;
    // A scan that reaches the top without moving anything has seen every cell a scan from
    // higher up would see, with at least as large a gap at each: those would move nothing either.
    bool reachedTop = true;
    for (int k = s; k >= 0; --k) {
      AnimalObj* p = animalAt(k, col);
      if (!isCanMoveDown(k, col) || isMove(p)) {
        gap = 0;
        continue;
      }
      if (isWallLetters(k, col)) continue;
      if (k + 1 < boardHeight && holdsPortal(k + 1, col, PortalExit)) {  // nothing falls onto an exit
        gap = 0;
        continue;
      }
      if (p && holdsPortal(k, col, PortalEntry)) {
        const Portal* entry = portalAt(k, col);
        const int r = entry->getMoveRow() - rowOffset, c = entry->getMoveCol();
        // The exit is taken, not in view, or a wall: the piece waits on the entry.
        reachedTop = false;
        if (!boxAt(r, c) || animalAt(r, c) || isWallLetters(r, c)) break;
        animals[k * boardWidth + col] = nullptr;
        animals[r * boardWidth + c] = p;
        ++refillMoves_;
        p->setPosition(positionOfItem(r, c));
        p->setRow(r);
        p->setCol(c);
        fillVacanciesExistingByCol(c);
        break;
      }
      if (!p) {
        if (gap++ == 0) landing = k;
        continue;
      }
      if (gap == 0) continue;
      animals[k * boardWidth + col] = nullptr;
      animals[landing * boardWidth + col] = p;
      startFall(p, landing, col, 0.8f, 1.2f);
      reachedTop = false;
      break;
    }
    if (reachedTop) {
      settledAt = refillMoves_;
      return;
    }
  }
}

void GameLayer::fillVacanciesExisting() {
  for (int c = 0; c < boardWidth; ++c) fillVacanciesExistingByCol(c);
  for (int c = 0; c < boardWidth; ++c) {
    if (!columnCanTakePiece(c)) continue;  // a full column gets no new piece
    int newPieces = 0;
    int top = 0;
    for (int s = boardHeight - 1; s >= 0; --s) {
      int lowestEmpty = -1;
      bool open = true;
      for (int k = s; k >= 0; --k) {
        if (isWallLetters(k, c)) continue;
        if (!isCanMoveDown(k, c) || holdsPortal(k, c, PortalExit)) {
          newPieces = 0;
          top = k;
          open = false;
          break;
        }
        if (animalAt(k, c)) {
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
      if (open && lowestEmpty >= 0) createAndDropAnimalByPoint(newPieces, top, c, lowestEmpty, c);
    }
  }
}

void GameLayer::moveDownL(int row, int col) { slideDiagonally(row, col, col - 1, true); }
void GameLayer::moveDownR(int row, int col) { slideDiagonally(row, col, col + 1, false); }

// The piece at (row - 1, from) slides into the empty cell (row, col). A slide from the upper
// left gets the fall stretch, one from the upper right keeps scale 1.
void GameLayer::slideDiagonally(int row, int col, int from, bool stretch) {
  const bool held = animalAt(row, col) != nullptr;
  fillVacanciesExistingByCol(col);
  if ((tileFlags(row, col) & kLettersUpperW) || held || from < 0 || from >= boardWidth || row == 0) return;
  if (isCanMoveDown(row - 1, col)) fillVacanciesExistingByCol(col);
  if (!isCanMoveDown(row - 1, from) || !isCanMoveDown(row, col)) return;
  AnimalObj* p = animalAt(row - 1, from);
  // The target may have been filled by the falls just run; never put two pieces in one cell.
  if (!p || isMove(p) || p->getAnimalType() == Scarecrow || animalAt(row, col)) return;
  animals[row * boardWidth + col] = p;
  animals[(row - 1) * boardWidth + from] = nullptr;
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
  for (int r = boardHeight - 1; r >= 0; --r) {
    if (!isCanMoveDown(r, col)) continue;
    fillVacanciesExistingByCol(col);
    if (holdsPortal(r, col, PortalExit) || animalAt(r, col)) continue;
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
  auto isDiamondAt = [this](int r, int c) {
    const AnimalObj* p = animalAt(r, c);
    return p && p->getAnimalType() == Diamond;
  };
  for (int i = boardHeight - 1; i >= 0; --i) {
    if (col - 1 >= 0 && isDiamondAt(i, col - 1)) fillVacanciesExistingByCol(col - 1);
    if (col + 1 < boardWidth && isDiamondAt(i, col + 1)) fillVacanciesExistingByCol(col + 1);
  }
  auto slideDiamond = [this](int r, int c, int from) {
    AnimalObj* p = animalAt(r - 1, from);
    animals[r * boardWidth + c] = p;
    animals[(r - 1) * boardWidth + from] = nullptr;
    p->stopAllActions();
    startFall(p, r, c, 1, 1);
    fillVacanciesExistingByCol(c);
    fillVacanciesExistingByCol(from);
  };
  for (int r = boardHeight - 1; r >= 0; --r) {
    if (!isCanMoveDown(r, col) || holdsPortal(r, col, PortalExit) || animalAt(r, col)) continue;
    if (r > 0 && col > 0 && isCanMoveDown(r - 1, col - 1) && isCanMoveDown(r, col) &&
        isDiamondAt(r - 1, col - 1) && !isMove(animalAt(r - 1, col - 1)))
      slideDiamond(r, col, col - 1);
    if (!animalAt(r, col) && r > 0 && col + 1 < boardWidth && isCanMoveDown(r - 1, col + 1) &&
        isCanMoveDown(r, col) && isDiamondAt(r - 1, col + 1) && !isMove(animalAt(r - 1, col + 1)))
      slideDiamond(r, col, col + 1);
  }
}

bool GameLayer::isDiamondMove() const {
  for (AnimalObj* p : animals)
    if (p && p->getAnimalType() == Diamond && isMove(p)) return true;
  return false;
}

void GameLayer::fillVacancies() {
  // Within one pass only the pass itself moves pieces, and every move it makes counts in
  // refillMoves_; between passes actions end and pieces change, so no scan result is kept.
  columnSettledAt_.assign(static_cast<size_t>(boardWidth), -1);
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
  for (size_t i = 0; i < pieceCodes.size() && i < tileCodes.size(); ++i) {
    const PieceKind kind = LevelManager::startingPiece(pieceCodes[i], tileCodes[i]).kind;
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
