// Boosts chosen before the level, fired once the board is quiet, and the board's side of the
// end-of-level bonus.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board/GameLayer.h"
#include "board/GameLayerRules.h"
#include "board/ShockObj.h"
#include "engine/core/Director.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "play/GameScene.h"

using namespace board;

namespace {

// The icons and the star bursts share this order, which puts them above the spirits and colour
// splashes at 600.
constexpr int kZBoostIcons = 3000;
constexpr int kZSpirit = 600;
constexpr int kZSplashEffect = 600;
constexpr float kBoostStep = 1.5f;     // between two boosts firing
constexpr float kBoostLanding = 0.4f;  // from a boost's burst to its effect
constexpr float kBoostSpiritFlight = 0.8f;
constexpr float kBonusSpiritStep = 0.2f;  // between two bonus spirits leaving
constexpr float kBonusSpiritFlight = 0.2f;
constexpr float kJumpStep = 0.06f;  // the closing wave, per anti-diagonal
constexpr int kSplashedAnimals = 10;

// The value does two jobs: it names the icon's picture file (tag 2 loads skill_2.png) and, copied
// from icon to marker, it picks the effect in MoveSkillBack. Renumbering therefore changes the
// pictures too.
enum BoostTag { kBoostMoves = 1, kBoostSupergems = 2, kBoostColour = 3 };
constexpr int kSoundBoostColour = 40, kSoundBoostMoves = 41, kSoundBoostSupergems = 42;
constexpr int kSoundSpiritFly = 30;

// The tint of the colour splash for each animal colour.
pc::Color3B splashTint(AnimalType colour) {
  switch (colour) {
    case G:
      return {255, 88, 101};
    case R:
      return {84, 189, 239};
    case Y:
      return {252, 252, 252};
    case P:
      return {254, 231, 23};
    default:
      return {240, 148, 97};
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Boosts at the start of a level
// ---------------------------------------------------------------------------------------------

void GameLayer::InitSkill(SkillData skills) {
  // Input stays closed through the whole boost sequence: InitSkill shows the icons, UpSkill fires
  // them, and SkillMoveEnd opens input again.
  touchReady = false;
  skills_ = skills;
  skillIcons_ = pc::Node::create();
  addChild(skillIcons_, kZBoostIcons);
  // The order of this table is both the left-to-right order of the icons and the order in which
  // they fire.
  const std::pair<bool, BoostTag> chosen[] = {
      {skills.skillLife != 0, kBoostMoves},
      {skills.skillSuper != 0, kBoostSupergems},
      {skills.skillColor != 0, kBoostColour},
  };
  for (auto [taken, tag] : chosen) {
    if (!taken) continue;
    auto* icon = pc::Sprite::create("UI/GameUI/skill_" + std::to_string(tag) + ".png");
    skillIcons_->addChild(icon, 0, tag);
  }
  const int n = static_cast<int>(skillIcons_->children().size());
  if (n == 0) {
    // Nothing to fire: input opens at once, and no later boost end may open it in the middle
    // of the first move.
    touchReady = true;
    return;
  }
  const pc::Size visible = pc::Director::shared().visibleSize();
  // Icons stand 180 apart, so n of them span 180 * (n - 1) and the first sits half of that left of
  // the middle. With a width of 720 and three icons, left is 360 - 180 = 180 and the icons stand
  // at 180, 360 and 540.
  const float left = std::trunc(visible.width * 0.5f - static_cast<float>(n * 90 - 90));
  const float y = visible.height * 0.25f * 1.7f;
  for (int k = 0; k < n; ++k) skillIcons_->children()[k]->setPosition(left + 180.0f * k, y);
  scheduleOnce("upSkill", 1, [this](float) { UpSkill(); });
}

// Firing waits for a quiet board: while pieces move or are being removed, or a preview runs, the
// method only schedules itself again one second later.
void GameLayer::UpSkill() {
  if (anyPieceRunning(kTagMoving) || anyPieceRunning(kTagRemoving) || previewRunning) {
    scheduleOnce("upSkill", 1, [this](float) { UpSkill(); });
    return;
  }
  // A copy: the icons remove themselves from the container as they fire.
  const std::vector<pc::Node*> icons(skillIcons_->children().begin(), skillIcons_->children().end());
  for (size_t k = 0; k < icons.size(); ++k) {
    // Icon k starts at 1.5 * k seconds and takes one second to swell and fade, so it is gone
    // before the next one starts.
    const float wait = kBoostStep * static_cast<float>(k);
    icons[k]->runAction(act::sequence(
        {act::delay(wait), act::together({act::scaleTo(1, 1.3f), act::fadeOut(1)}), act::removeSelf()}));
    // An invisible marker carries the icon's place and tag to MoveSkillBack, so the effect does
    // not depend on an icon that is fading and about to remove itself.
    auto* marker = pc::Sprite::create();
    marker->setVisible(false);
    marker->setPosition(icons[k]->position());
    marker->setTag(icons[k]->tag());
    addChild(marker);
    marker->runAction(act::sequence({act::delay(wait + 0.1f),
                                     act::callWithNode([this](pc::Node* self) { MoveSkillBack(self); }),
                                     act::delay(0.5f), act::removeSelf()}));
  }
  // Input returns on a timer, not when the effects report back, so this sum must cover them. With
  // three boosts the last burst comes at 3.1 s, its effect at 3.5 s, supergem spirits land at
  // about 4.3 s, and input opens at 4.7 s. Lengthening a delay or flight means checking this sum
  // again.
  const float done = kBoostStep * static_cast<float>(icons.size()) + 0.2f;
  scheduleOnce("skillMoveEnd", done, [this](float) { SkillMoveEnd(); });
}

void GameLayer::addStarBurst(pc::Vec2 at) {
  constexpr int kStars = 100;
  constexpr float kEmission = 0.1f;  // an explosion: every star leaves at once
  auto* burst = pc::ParticleSystem::createWithTotalParticles(kStars);
  burst->setDuration(kEmission);
  // 100 stars over 0.1 s gives 1000 per second, enough to use up the full count within the short
  // duration.
  burst->setEmissionRate(kStars / kEmission);
  burst->setAngle(90, 360);
  burst->setSpeed(400);
  burst->setLife(0.6f);
  burst->setStartSize(30);
  burst->setStartColor({1, 1, 1, 1});
  burst->setEndColor({1, 1, 1, 1});
  burst->setTexture(pc::TextureCache::shared().load("UI/star.png"));
  burst->setAnchorPoint({0.5f, 0.5f});
  burst->setAutoRemoveOnFinish(true);
  burst->setPosition(at);
  addChild(burst, kZBoostIcons);
}

void GameLayer::MoveSkillBack(pc::Node* marker) {
  addStarBurst(marker->position());
  pc::RefPtr<pc::Node> held(marker);  // the marker removes itself 0.5 s after firing
  void (GameLayer::*apply)(pc::Node*) = nullptr;
  switch (marker->tag()) {
    case kBoostMoves:
      apply = &GameLayer::InitSkillLife;
      playSound(kSoundBoostMoves);
      break;
    case kBoostSupergems:
      apply = &GameLayer::InitSkillSuper;
      playSound(kSoundBoostSupergems);
      break;
    case kBoostColour:
      apply = &GameLayer::InitSkillColor;
      playSound(kSoundBoostColour);
      break;
    default:
      return;
  }
  // The wait runs on the layer, not on the marker, so the marker's own removal cannot cut it
  // short.
  runAction(act::sequence(
      {act::delay(kBoostLanding), act::call([this, held, apply] { (this->*apply)(held.get()); })}));
}

void GameLayer::InitSkillLife(pc::Node* marker) {
  if (gameScene) gameScene->AddLife(marker);
}

void GameLayer::InitSkillSuper(pc::Node* marker) {
  for (int i = 0; i < 2; ++i) {
    AnimalObj* target = createShock();
    // If the second search fails, the first piece keeps its supergem.
    if (!target) return;  // no plain animal left: the boost has nothing to land on
    // Draws of 500 and more give a vertical supergem, the rest a horizontal one.
    target->changeFunctionType(draw1000() > 499 ? Vertical : Horizontal);
    target->SetEffVisible(false);
    target->setIsAddShockIng(true);
    auto* spirit = ShockObj::create();
    spirit->setPosition(marker->position());
    addChild(spirit, kZSpirit);
    // The counted reference keeps the piece alive until the spirit arrives, even if it leaves the
    // board meanwhile.
    pc::RefPtr<AnimalObj> piece(target);
    spirit->runAction(
        act::sequence({act::moveTo(kBoostSpiritFlight, target->position()),
                       act::callWithNode([this, piece](pc::Node* self) { moveEndShock(self, piece.get()); })})
            ->withTag(kTagMoving));
  }
}

void GameLayer::InitSkillColor(pc::Node*) {
  // The flag must be cleared again on the way out, so an early return added between here and the
  // end would leave it set.
  noItemSpawn = true;
  const AnimalType colour = RandomType();
  const pc::Color3B tint = splashTint(colour);
  std::vector<AnimalObj*> candidates;
  for (AnimalObj* p : animals) {
    if (IsAnimal(p) && p->getAnimalType() != colour && p->getAnimalFunction() == None &&
        p->getAnimalStateType() == Normal)
      candidates.push_back(p);
  }
  // With fewer than ten candidates, all of them change colour.
  for (int i = 0; i < kSplashedAnimals && !candidates.empty(); ++i) {
    // A draw of 0.37 over 20 candidates gives 7.4, so index 7; a draw of exactly 1 gives 20, which
    // the next line brings back to 19.
    const auto e = static_cast<size_t>(randomDraw() * static_cast<float>(candidates.size()));
    const size_t pick = std::min(e, candidates.size() - 1);  // r may round to exactly 1
    AnimalObj* chosen = candidates[pick];
    auto* splash = sharedLooks.playedOnce(SharedLooks::kColourSplash);
    splash->setColor(tint);
    splash->setPosition(chosen->position());
    addChild(splash, kZSplashEffect);
    ChangeAnimal(chosen, colour);
    // Taking the piece out of the list keeps it from being picked twice.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  noItemSpawn = false;
}

void GameLayer::SkillMoveEnd() { touchReady = true; }

// ---------------------------------------------------------------------------------------------
// The end-of-level bonus
// ---------------------------------------------------------------------------------------------

float GameLayer::GameOverJump() {
  // Cells with the same row + column jump together. On a 9 x 9 board the far corner has d = 16 and
  // starts at 0.96 s; the returned time is 0.06 * 18 = 1.08 s, which does not include the length
  // of the jump itself.
  for (int d = 0; d < boardWidth + boardHeight; ++d) {
    for (int r = 0; r <= d && r < boardHeight; ++r) {
      const int c = d - r;
      AnimalObj* p = c < boardWidth ? animalAt(r, c) : nullptr;
      if (!p) continue;
      p->runAction(act::sequence(
          {act::delay(kJumpStep * static_cast<float>(d)), act::call([this, p] { AnimalJump(p, p); })}));
    }
  }
  return kJumpStep * static_cast<float>(boardWidth + boardHeight);
}

void GameLayer::RemoveExistingSkill() {
  chain.clear();
  // The pieces are gathered before the first mark is made, so marking cannot change which ones are
  // visited.
  for (AnimalObj* p : animals)
    if (p && p->getAnimalFunction() != None) chain.push_back(p);
  for (AnimalObj* p : chain) {
    const int row = p->getRow(), col = p->getCol();
    switch (p->getAnimalFunction()) {
      case Horizontal:
        markEnd(p, AffectRow, Horizontal);
        affectHorizontal(row);
        break;
      case Vertical:
        markEnd(p, AffectColumn, Vertical);
        affectVertical(col);
        break;
      case Cross:
        markEnd(p, AffectBoth, Cross);
        affectVertical(col);
        affectHorizontal(row);
        break;
      default:
        break;
    }
  }
  // Removal runs once, after all the powers have marked their lines, rather than piece by piece.
  removeAffectAnimal();
  clearAffect();
  // The pieces leave the board shortly; the list must not outlive them.
  chain.clear();
}

void GameLayer::GameOverAddSkill(pc::Vec2 point, int count) {
  // A negative count would become a huge number in the size_t cast below. With zero no spirit
  // flies, but RemoveExistingSkill still runs after 0.6 s.
  count = std::max(0, count);
  // The list may already hold spirits, so the new ones are found from this index on.
  const size_t first = shockObjs.size();
  for (int i = 0; i < count; ++i) {
    auto* spirit = ShockObj::create();
    spirit->setPosition(point);
    addChild(spirit, kZSpirit);
    shockObjs.push_back(spirit);
  }
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    pc::Node* spirit = shockObjs[first + i];
    AnimalObj* target = createShock();
    if (!target) {  // nothing left to turn into a cross: the spirit fades away
      spirit->runAction(act::sequence({act::fadeOut(kBonusSpiritFlight), act::removeSelf()}));
      continue;
    }
    if (Shock* marker = shockAt(target->getRow(), target->getCol())) marker->changeAffect(AffectBoth);
    target->TemporaryEffect(Cross);
    // The piece is a cross from this moment, though its look stays hidden until
    // GameOverAddSkillMoveEnd shows it when the spirit lands.
    target->changeFunctionType(Cross);
    target->SetTemporaryEffectEnabled(false);
    target->SetEffVisible(false);
    pc::RefPtr<AnimalObj> piece(target);
    spirit->runAction(act::sequence({act::delay(kBonusSpiritStep * static_cast<float>(i)),
                                     act::moveTo(kBonusSpiritFlight, target->position()),
                                     act::callWithNode([this, piece](pc::Node* self) {
                                       GameOverAddSkillMoveEnd(self, piece.get());
                                     })})
                          ->withTag(kTagMoving));
  }
  // The spirits remove themselves when they land or fade, so the list must not keep their
  // pointers.
  shockObjs.clear();
  // For five spirits the last one leaves at 0.8 s and lands at 1.0 s, and the powers go off at 1.6
  // s, leaving 0.6 s in which the last cross can be seen.
  runAction(act::sequence({act::delay(kBonusSpiritStep * static_cast<float>(count) + 0.6f),
                           act::call([this] { RemoveExistingSkill(); })}));
}

void GameLayer::GameOverAddSkillMoveEnd(pc::Node* spirit, AnimalObj* piece) {
  playSound(kSoundSpiritFly);
  piece->SetTemporaryEffectEnabled(true);
  piece->SetEffVisible(true);
  spirit->removeFromParent();
}
