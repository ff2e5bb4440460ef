// Stalemates: after every move (and once after set-up) the board looks for a possible chain and,
// when there is none, repairs it locally by recolouring two neighbours of a random animal. A
// board that cannot be repaired that way loses the level.
#include "board/GameLayer.h"

#include <algorithm>

#include "board/ChainFinder.h"
#include "board/GameLayerRules.h"
#include "data/LevelManager.h"
#include "play/GameScene.h"

using namespace board;

namespace {

constexpr int kSoundColourSplash = 48;  // "colorsplash"

// The eight neighbours in the order the stalemate rules visit them: above, above-left,
// above-right, below, below-left, below-right, left, right.
constexpr int kAround[8][2] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};

}  // namespace

bool GameLayer::IsAnimal(const AnimalObj* piece) { return piece && isAnimalColour(piece->getAnimalType()); }

// No animal has two neighbours of its own colour: no chain of three can be drawn. States are not
// looked at (a caged animal chains like any other); the colours piece does not count.
bool GameLayer::CheckGameStalemate() const {
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      const AnimalObj* p = animals[r * boardWidth + c];
      if (!IsAnimal(p)) continue;
      int same = 0;
      for (const auto& step : kAround) {
        const AnimalObj* n = animalAt(r + step[0], c + step[1]);
        if (n && n->getAnimalType() == p->getAnimalType() && ++same >= 2) return false;
      }
    }
  }
  return true;
}

void GameLayer::CheckStalemate() {
  auto again = [this] { scheduleOnce(kStalemateCheck, kSettlePoll, [this](float) { CheckStalemate(); }); };
  if (anyPieceRunning(kTagMoving) || anyPieceRunning(kTagRemoving)) {
    again();
    return;
  }
  if (!CheckGameStalemate()) return;
  // A spirit is landing on an animal: look again once it has.
  if (std::any_of(animals.begin(), animals.end(),
                  [](const AnimalObj* p) { return IsAnimal(p) && p->getIsAddShockIng(); })) {
    again();
    return;
  }
  std::vector<AnimalObj*> candidates = repairCandidates();
  if (candidates.empty()) {
    // The test above leaves the colours piece out: a chain through one still keeps the level going.
    if (gameScene && !hasDrawableChain()) gameScene->GameOver();
    return;
  }
  UpStalemate(candidates);
  // A recoloured pet is a fresh, uncaged one and may fall away from the other two once the board
  // refills: unless a move comes first, look again when it has settled, so the board never waits
  // with no chain to draw.
  scheduleOnce(kStalemateRecheck, kSettlePoll, [this](float) { recheckStalemate(); });
}

// The animals beside two or more animals, in row-major order: the repair can give two of those
// neighbours the candidate's colour.
std::vector<AnimalObj*> GameLayer::repairCandidates() const {
  std::vector<AnimalObj*> candidates;
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      AnimalObj* p = animals[r * boardWidth + c];
      if (!IsAnimal(p)) continue;
      int animalsAround = 0;
      for (const auto& step : kAround) animalsAround += IsAnimal(animalAt(r + step[0], c + step[1])) ? 1 : 0;
      if (animalsAround >= 2) candidates.push_back(p);
    }
  }
  return candidates;
}

// Some chain can be drawn by the drawing rules (colours pieces included).
bool GameLayer::hasDrawableChain() const {
  return !board::ChainFinder(board::FinderLimits{.maxChains = 1}).find(*this).empty();
}

bool GameLayer::canBePlayed() const {
  return !CheckGameStalemate() || !repairCandidates().empty() || hasDrawableChain();
}

bool GameLayer::stalemateCheckDue() const {
  return isScheduled(kStalemateCheck) || isScheduled(kStalemateRecheck);
}

// Waits under its own key, so that a move cancels the whole look, not only its first step.
void GameLayer::recheckStalemate() {
  if (anyPieceRunning(kTagMoving) || anyPieceRunning(kTagRemoving)) {
    scheduleOnce(kStalemateRecheck, kSettlePoll, [this](float) { recheckStalemate(); });
    return;
  }
  CheckStalemate();
}

// Two animal neighbours of a random candidate take its colour, in the fixed neighbour order.
void GameLayer::UpStalemate(std::vector<AnimalObj*> candidates) {
  const size_t count = candidates.size();
  // A draw of exactly 1 would pick one past the last: it takes the last instead.
  const size_t pick = std::min(static_cast<size_t>(randomDraw() * static_cast<float>(count)), count - 1);
  const AnimalObj* chosen = candidates[pick];
  const AnimalType colour = chosen->getAnimalType();
  int recoloured = 0;
  for (const auto& step : kAround) {
    AnimalObj* n = animalAt(chosen->getRow() + step[0], chosen->getCol() + step[1]);
    if (!IsAnimal(n)) continue;
    recolourForRepair(n, colour);
    if (++recoloured == 2) return;
  }
}

// On a cage level the cages are what the objective counts: a caged pet the repair recolours keeps
// its cage (or moving cell) and its strength. Anywhere else it becomes a plain animal.
void GameLayer::recolourForRepair(AnimalObj* piece, AnimalType kind) {
  if (LevelManager::getInstance()->GetLevelType() != SkullLevel || !isCaged(piece)) {
    ChangeAnimal(piece, kind);
    return;
  }
  const int strength = piece->getLevel();
  // A cage is drawn for a strength above 1; one hit down to 1 keeps its cage all the same.
  AnimalObj* fresh = AnimalObj::create(piece->getRow(), piece->getCol(), kind, std::max(strength, 2), this,
                                       piece->getAnimalStateType());
  fresh->setLevel(strength);
  fresh->upNum(0);
  putInPlaceOf(piece, fresh);
}

// A plain animal of colour `kind` takes the piece's cell; nothing of the old piece is kept.
void GameLayer::ChangeAnimal(AnimalObj* piece, AnimalType kind) {
  putInPlaceOf(piece, AnimalObj::create(piece->getRow(), piece->getCol(), kind, 1, this, Normal));
}

void GameLayer::putInPlaceOf(AnimalObj* piece, AnimalObj* fresh) {
  const int r = piece->getRow(), c = piece->getCol();
  fresh->setPosition(positionOfItem(r, c));
  addChild(fresh, piece->zOrder());
  forgetPiece(piece);
  piece->removeFromParent();
  animals[r * boardWidth + c] = fresh;
  playSound(kSoundColourSplash);
}
