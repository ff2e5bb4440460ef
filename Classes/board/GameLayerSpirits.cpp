// Supergem spirits: released by long chains and lucky short ones, they land on plain animals
// and turn them into supergems.
#include <algorithm>
#include <vector>

#include "board/GameLayer.h"
#include "board/GameLayerRules.h"
#include "board/ShockObj.h"
#include "data/TutorialManager.h"
#include "engine/core/Director.h"

using namespace board;

namespace {

constexpr int kZSpirit = 600;
constexpr float kRiseSeconds = 10;    // spirits drift up slowly while the move resolves
constexpr float kRiseHeight = 0.85f;  // of the visible height
constexpr float kLandingSeconds = 0.2f;
constexpr int kSpiritEvery = 6;  // the 7th, 13th, 19th ... piece of a chain releases one
constexpr int kSoundSpiritAppear = 28;
constexpr int kSoundSpiritFly = 30;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Marks while a chain is drawn, and the release
// ---------------------------------------------------------------------------------------------

void GameLayer::clearShockState() {
  for (AnimalObj* p : animals)
    if (p) p->changeAnimalShock(NoShock);
}

void GameLayer::upShockState() {
  clearShockState();
  if (level_ <= 2) return;  // the first two levels release no spirits
  const int n = static_cast<int>(chain.size());
  for (int i = 1; i <= (n - 1) / kSpiritEvery; ++i) chain[kSpiritEvery * i]->changeAnimalShock(Shocked);
}

pc::Node* GameLayer::launchSpirit(pc::Vec2 from) {
  auto* spirit = ShockObj::create();
  spirit->setPosition(from);
  addChild(spirit, kZSpirit);
  shockObjs.push_back(spirit);
  const float top = pc::Director::shared().visibleSize().height * kRiseHeight;
  spirit->runAction(act::moveTo(kRiseSeconds, {from.x, top})->withTag(kTagMoving));
  return spirit;
}

void GameLayer::setShock() {
  for (AnimalObj* p : chain) {
    if (p->getAnimalShock() != Shocked) continue;
    p->changeAnimalShock(NoShock);
    launchSpirit(p->position());
  }
}

void GameLayer::releaseSpirit(pc::Vec2 position) {
  launchSpirit(position);
  playSound(kSoundSpiritAppear);
}

// ---------------------------------------------------------------------------------------------
// Landing
// ---------------------------------------------------------------------------------------------

bool GameLayer::mayBecomeSupergem(const AnimalObj* p) const {
  if (!p || !isAnimalColour(p->getAnimalType()) || p->getAnimalStateType() != Normal ||
      p->getAnimalFunction() != None)
    return false;
  if (p->getIsSelect() || p->getIsNeedRemove() || p->getIsLock() || p->getIgnoreCheck() ||
      p->getIsExplode() || p->runningActionCount(kTagMoving) > 0)
    return false;
  const Shock* marker = shockAt(p->getRow(), p->getCol());
  return !marker || marker->getAnimalAffect() == NoAffect;
}

AnimalObj* GameLayer::createShock() {
  if (std::none_of(animals.begin(), animals.end(),
                   [this](const AnimalObj* p) { return mayBecomeSupergem(p); }))
    return nullptr;
  const int cells = boardWidth * boardHeight;
  for (;;) {
    // A draw of exactly 1 names no cell and is drawn again like any cell that does not qualify.
    const int index = static_cast<int>(randomDraw() * static_cast<float>(cells));
    if (index < cells && mayBecomeSupergem(animals[index])) return animals[index];
  }
}

// In a tutorial level that names a landing cell, the spirits land there.
AnimalObj* GameLayer::tutorialSpiritTarget() const {
  if (!TutorialManager::getInstance()->getIsTutorial()) return nullptr;
  if (tutorialShockCell.x == 0 || tutorialShockCell.y == 0) return nullptr;
  return animalAt(boardHeight - tutorialShockCell.y - 1, tutorialShockCell.x);
}

void GameLayer::addShock() {
  const bool tutorialCell =
      TutorialManager::getInstance()->getIsTutorial() && tutorialShockCell.x != 0 && tutorialShockCell.y != 0;
  std::vector<pc::Node*> waiting;
  for (pc::Node* spirit : shockObjs) {
    AnimalObj* target = nullptr;
    if (tutorialCell) {
      target = tutorialSpiritTarget();
      if (target) target->changeFunctionType(Horizontal);
    } else if ((target = createShock())) {
      target->changeFunctionType(draw1000() > 499 ? Vertical : Horizontal);
      target->SetEffVisible(false);  // until the spirit arrives
    }
    if (!target && anyPieceRunning(kTagMoving)) {
      // The pieces may qualify once they stand still (a scroll moves them all): it waits for them.
      waiting.push_back(spirit);
      continue;
    }
    spirit->stopActionByTag(kTagMoving);
    if (!target) {  // nowhere to land on a still board: the spirit fades away
      spirit->runAction(act::sequence({act::fadeOut(kLandingSeconds), act::removeSelf()}));
      continue;
    }
    target->setIsAddShockIng(true);
    pc::RefPtr<AnimalObj> piece(target);
    spirit->runAction(
        act::sequence({act::moveTo(kLandingSeconds, target->position()),
                       act::callWithNode([this, piece](pc::Node* self) { moveEndShock(self, piece.get()); })})
            ->withTag(kTagMoving));
  }
  // The spirits live on until they land; those still waiting try again on the next tick.
  shockObjs = std::move(waiting);
  if (!shockObjs.empty()) addShocksPending = true;
}

void GameLayer::moveEndShock(pc::Node* spirit, AnimalObj* piece) {
  ShockFlyMusic();
  // A piece taken into the chain meanwhile shows its power again when it is let go.
  if (!piece->getIsSelect()) piece->SetEffVisible(true);
  piece->setIsAddShockIng(false);
  spirit->removeFromParent();
}

void GameLayer::ShockFlyMusic() { playSound(kSoundSpiritFly); }
