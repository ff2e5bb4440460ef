// The obstacles' part of a move: hits on stones, scarecrows and slime next to the chain, slime
// growth, sludge borders, colour changes and bomb countdowns with their mud shots.
#include "board/GameLayer.h"

#include <algorithm>
#include <cmath>

#include "board/GameLayerRules.h"
#include "play/GameScene.h"

using namespace board;

namespace {

constexpr int kSoundSlimeGrows = 21;    // "growing_dirt_1"
constexpr int kSoundColourChange = 24;  // "chameleon_jelly"
constexpr int kSoundBombHits = 43;      // "mushroom_bomb_hit"
constexpr int kMudShots = 6;
constexpr float kMudFlight = 0.75f;
constexpr float kShrinkSeconds = 0.3f;  // the old piece shrinks before its replacement shows
constexpr float kShrinkScale = 0.3f;
constexpr float kSlimeCrawl = 0.2f;
constexpr float kSlimeSettles = 1.201f;

// The piece a slime may swallow: a plain animal without a power.
bool isSwallowable(const AnimalObj* p) {
  return isAnimalColour(p->getAnimalType()) && p->getAnimalStateType() == Normal &&
         p->getAnimalFunction() == None;
}

}  // namespace

// The jelly borders of a cell and its eight neighbours are drawn again.
void GameLayer::upSludge(int row, int col) {
  // The nine cells' looks come from the 5 x 5 cells around the piece, each read once.
  const AnimalBox* reader = nullptr;
  for (int r = row - 1; r <= row + 1 && !reader; ++r)
    for (int c = col - 1; c <= col + 1 && !reader; ++c) reader = boxAt(r, c);
  if (!reader) return;
  int levels[5][5];
  for (int dRow = -2; dRow <= 2; ++dRow)
    for (int dCol = -2; dCol <= 2; ++dCol)
      levels[dRow + 2][dCol + 2] = reader->sludgeLevelAt(row + dRow, col + dCol);
  for (int dRow = -1; dRow <= 1; ++dRow)
    for (int dCol = -1; dCol <= 1; ++dCol)
      if (AnimalBox* box = boxAt(row + dRow, col + dCol))
        box->upSludge(
            AnimalBox::sludgeLookFrom([&](int r, int c) { return levels[dRow + r + 2][dCol + c + 2]; }));
}

// A chain piece's hits on the stones, scarecrows and slime above, below, left and right of it.
// Each obstacle takes at most one hit per move, however many chain pieces touch it.
void GameLayer::removeStone(AnimalObj* piece) {
  if (!piece) return;
  const int row = piece->getRow(), col = piece->getCol();
  constexpr int kOrthogonal[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& step : kOrthogonal) {
    AnimalObj* n = animalAt(row + step[0], col + step[1]);
    if (!n || !isBlock(n->getAnimalType()) || n->getIgnoreCheck()) continue;
    const AnimalType type = n->getAnimalType();
    if (type == Slime) slimeDestroyed = true;
    if (n->getLevel() == 1) {
      explodeAnimal(n);
      continue;
    }
    if (type == Stone && gameScene) gameScene->addScore(n);
    n->setIgnoreCheck(true);
    n->changeObjType(type);
  }
}

// After a move in which no slime was hit, the first slime in board order that has a plain
// animal beside it (left, right, below, above) swallows it. At most one per move.
void GameLayer::SlimeDevour() {
  if (slimeDestroyed) {
    slimeDestroyed = false;
    return;
  }
  constexpr int kSlimeReach[4][2] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
  for (AnimalObj* slime : animals) {
    if (!slime || slime->getAnimalType() != Slime) continue;
    for (const auto& step : kSlimeReach) {
      AnimalObj* n = animalAt(slime->getRow() + step[0], slime->getCol() + step[1]);
      if (!n) continue;
      if (n->getIsNeedRemove() || slime->getIsNeedRemove()) return;
      if (!isSwallowable(n)) continue;
      SlimeDevourToAnimal(slime, n);
      return;
    }
  }
}

// A new slime crawls from `slime` onto the victim's cell; the victim leaves without scoring.
void GameLayer::SlimeDevourToAnimal(AnimalObj* slime, AnimalObj* victim) {
  const int row = victim->getRow(), col = victim->getCol();
  const pc::Vec2 from = slime->position(), to = victim->position();
  AnimalObj* grown = AnimalObj::create(row, col, Slime, 1, this, Normal);
  grown->setPosition(from);
  grown->setVisible(false);
  addChild(grown, kZDropped);
  grown->runAction(act::moveTo(kSlimeCrawl, to)->withTag(kTagMoving));

  auto* crawl = pc::Sprite::create("UI/AnimalObj/Animal6/slime_move_1.png");
  crawl->setPosition(from);
  auto* frames = pc::Animation::create(1.0f / 12);
  for (int i = 1; i <= 14; ++i)
    frames->addFrameWithFile("UI/AnimalObj/Animal6/slime_move_" + std::to_string(i) + ".png");
  crawl->runAction(
      act::sequence({act::together({act::moveTo(kSlimeCrawl, to - pc::Vec2(0, 20)), act::animate(frames)}),
                     act::removeSelf()}));
  addChild(crawl, kZPiece);

  pc::RefPtr<AnimalObj> swallowed(victim);
  grown->runAction(act::sequence({act::delay(kSlimeSettles), act::call([this, grown, swallowed] {
                                    SlimeMoveEnd(grown, swallowed.get());
                                  })})
                       ->withTag(kTagMoving));
  forgetPiece(victim);
  animals[row * boardWidth + col] = grown;
  playSound(kSoundSlimeGrows);
}

void GameLayer::SlimeMoveEnd(pc::Node* node, AnimalObj* victim) {
  node->setVisible(true);
  victim->removeFromParent();
}

// Once per move: every changing animal takes its next colour and every bomb counts down; a bomb
// at the end of its countdown turns into a stone and throws its mud. It closes the turn: input
// returns.
void GameLayer::changeAnimal() {
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      Shock* marker = shockAt(r, c);
      if (!marker) continue;
      marker->changeAffect(NoAffect);
      AnimalObj* p = animalAt(r, c);
      if (!p || p->getIsNeedRemove() || p->getIsSelect()) continue;
      if (p->getAnimalStateType() == Changing) {
        replaceAnimated(p,
                        AnimalObj::create(r, c, static_cast<AnimalType>(p->getnextType()), 1, this, Changing),
                        SharedLooks::kColourChange);
        playSound(kSoundColourChange);
      } else if (p->getAnimalStateType() == Bomb) {
        if (p->getLevel() >= 2) {
          p->bombNext();
          continue;
        }
        AnimalObj* stone = AnimalObj::create(r, c, Stone, 1, this, Normal);
        stone->setIsLock(true);  // no mud shot of its own bomb lands on it before it shows
        replaceAnimated(p, stone, SharedLooks::kMudSplash);
        bombToStone(r, c);
        playSound(kSoundBombHits);
      }
    }
  }
  touchReady = true;
  boardBusy = true;
}

// `fresh` takes `old`'s cell at once, hidden; an effect plays on the cell while the old piece
// shrinks, then the new one shows.
void GameLayer::replaceAnimated(AnimalObj* old, AnimalObj* fresh, SharedLooks::Clip effectClip) {
  const int r = old->getRow(), c = old->getCol();
  const pc::Vec2 at = positionOfItem(r, c);
  fresh->setPosition(at);
  fresh->setVisible(false);
  addChild(fresh, kZMarker);
  forgetPiece(old);
  animals[r * boardWidth + c] = fresh;
  auto* effect = sharedLooks.playedOnce(effectClip);
  effect->setPosition(at);
  addChild(effect, kZMarker + 1);
  old->runAction(act::sequence({act::scaleTo(kShrinkSeconds, kShrinkScale),
                                act::call([this, old, shown = pc::RefPtr<AnimalObj>(fresh)] {
                                  changeVisible(old, shown.get());
                                })})
                     ->withTag(kTagMoving));
}

// Six mud shots from the bomb at (row, col): each turns one plain piece into a stone, or a stone
// into a stronger one (up to 3). A shot without a target is skipped.
void GameLayer::bombToStone(int row, int col) {
  const pc::Vec2 start = positionOfItem(row, col);
  for (int shot = 0; shot < kMudShots; ++shot) {
    AnimalObj* target = changeToStone();
    if (!target) continue;
    const int r = target->getRow(), c = target->getCol();
    int strength;
    if (target->getAnimalType() == Stone)
      strength = std::min(target->getLevel() + 1, 3);
    else
      strength = draw1000() <= 800 ? 1 : 2;
    AnimalObj* stone = AnimalObj::create(r, c, Stone, strength, this, Normal);
    const pc::Vec2 end = positionOfItem(r, c);
    stone->setPosition(end);
    stone->setVisible(false);
    addChild(stone, kZMarker);
    forgetPiece(target);
    animals[r * boardWidth + c] = stone;

    auto* mud = pc::Sprite::create("eff/mud/mud.png");
    mud->setPosition(start);
    const pc::Vec2 arc(start.x + (end.x - start.x) * 0.65f,
                       std::max(start.y, end.y) + std::fabs(start.y - end.y) * 0.4f);
    mud->runAction(act::sequence({act::bezierTo(kMudFlight, start, arc, end), act::removeSelf()}));
    addChild(mud, kZEffect);
    target->runAction(act::sequence({act::delay(kMudFlight),
                                     act::call([this, target, shown = pc::RefPtr<AnimalObj>(stone)] {
                                       moveEndBomb(target, shown.get());
                                     })})
                          ->withTag(kTagMoving));
  }
}

bool GameLayer::isMudTarget(const AnimalObj* p) const {
  if (!p) return false;
  const int type = p->getAnimalType();
  if (type < G || type > Stone || p->getAnimalStateType() != Normal || p->getAnimalFunction() != None)
    return false;
  if (p->getIsSelect() || p->getIsNeedRemove() || p->getIsLock() || p->runningActionCount(kTagMoving) > 0)
    return false;
  const Shock* marker = shockAt(p->getRow(), p->getCol());
  return marker && marker->getAnimalAffect() == NoAffect;
}

// The target of one mud shot: cells drawn uniformly until one holds an eligible piece; none when
// no piece on the board is eligible.
AnimalObj* GameLayer::changeToStone() {
  if (std::none_of(animals.begin(), animals.end(), [this](const AnimalObj* p) { return isMudTarget(p); }))
    return nullptr;
  const int cells = boardWidth * boardHeight;
  for (;;) {
    // A draw of exactly 1 names one cell past the last: it is drawn again.
    const int index = static_cast<int>(randomDraw() * static_cast<float>(cells));
    if (index < cells && isMudTarget(animals[index])) return animals[index];
  }
}

void GameLayer::moveEndBomb(pc::Node* node, AnimalObj* stone) {
  stone->setVisible(true);
  auto* splash = sharedLooks.playedOnce(SharedLooks::kMudSplash);
  splash->setPosition(stone->position());
  addChild(splash, kZMarker + 1);
  node->removeFromParent();
}
