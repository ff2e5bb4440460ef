#include "board/AnimalObj.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/GameLayer.h"
#include "board/ParticleFireworksDestory.h"
#include "board/SharedLooks.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/DrawList.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

// One draw of the game's random sequence, 0 <= r <= 1.
float randomDraw() { return static_cast<float>(lrand48()) * (1.0f / 2147483648.0f); }

std::string num(int n) { return std::to_string(n); }

// Stacking of the looks inside a piece. The halo of a power glows behind the pet so its face
// stays readable; its arrows reach out beyond the head.
enum LookZ {
  kZShock = -2,
  kZShadow,
  kZPower,
  kZPreview,
  kZRing,
  kZEars,
  kZMain,
  kZFace,
  kZCage,
  kZBadge,
  kZLabel
};

constexpr int kTagNormalFace = 20;
constexpr int kTagSelectFace = 21;
constexpr int kTagRing = 22;
constexpr int kZHitAnimation = 600;  // hit and removal animations sit above every look
constexpr pc::Vec2 kCageLabelOffset{28, -30};
constexpr pc::Vec2 kBombLabelOffset{-8, -10};

std::string cageLabelText(int value) { return ":" + num(value); }

// Stone and scarecrow pictures exist for strengths 1..3; other strengths show the nearest.
std::string blockPicture(AnimalType type, int level) {
  const std::string kind = type == Stone ? "stone" : "scarecrow";
  return "UI/GameUI/game_" + kind + "_" + num(std::clamp(level, 1, 3)) + ".png";
}

}  // namespace

AnimalObj::AnimalObj()
    : row(0),
      col(0),
      isSelect(false),
      isNeedRemove(false),
      level(0),
      animalType(G),
      animalStateType(Normal),
      animalFunction(None),
      animalShock(NoShock),
      nextType(1),
      isLock(false),
      ignoreCheck(false),
      removeNum(0),
      isExplode(false),
      isEnabled(true),
      isTutorial(false),
      isAddShockIng(false) {}

AnimalObj::~AnimalObj() = default;

AnimalObj* AnimalObj::create(int row, int col, AnimalType type, int level, GameLayer* layer,
                             AnimalStateType state) {
  return pc::makeAutoreleased<AnimalObj>(row, col, type, level, layer, state);
}

bool AnimalObj::init(int r, int c, AnimalType type, int lv, GameLayer* layer, AnimalStateType state) {
  row = r;
  col = c;
  animalType = type;
  level = lv;
  animalStateType = state;
  layer_ = layer;
  InitObj();
  return true;
}

void AnimalObj::InitObj() {
  container_ = pc::Node::create();
  addChild(container_);
  powerEffect_ = pc::Node::create();
  container_->addChild(powerEffect_, kZPower);
  temporaryEffect_ = pc::Node::create();
  container_->addChild(temporaryEffect_, kZPreview);

  switch (animalType) {
    case G:
    case R:
    case Y:
    case P:
    case B: {
      // Looked up for a bomb too: the ring of its power comes from the same sheet.
      const SharedLooks::Pet& pet = sharedLooks().pet(animalType);
      if (animalStateType == Bomb)
        initBombLooks();
      else
        initAnimalLooks(pet);
      break;
    }
    case Stone:
    case Scarecrow:
      mainSprite_ = pc::Sprite::create(blockPicture(animalType, level));
      break;
    case Colours:
      mainSprite_ = pc::Sprite::create("UI/GameUI/game_colours.png");
      if (level > 1 || animalStateType == MovingCell) initCage();
      break;
    case Slime:
      initSlimeLooks();
      break;
    case Diamond:
      mainSprite_ = pc::Sprite::create("UI/GameUI/game_diamond.png");
      break;
  }
  if (!mainSprite_) mainSprite_ = pc::Sprite::create();  // an unknown kind draws nothing
  container_->addChild(mainSprite_, kZMain);
  setContentSize(mainSprite_->contentSize());
  addShadowAndShockMark();
}

void AnimalObj::initAnimalLooks(const SharedLooks::Pet& pet) {
  ring_ = pc::Sprite::createWithFrame(pet.ring.get());
  ring_->setVisible(false);
  container_->addChild(ring_, kZRing, kTagRing);
  ears_ = pc::Sprite::createWithFrame(pet.ears.get());
  container_->addChild(ears_, kZEars);
  mainSprite_ = pc::Sprite::createWithFrame(pet.head.get());
  normalFace_ = pc::Sprite::createWithFrame(pet.face.get());
  container_->addChild(normalFace_, kZFace, kTagNormalFace);
  selectFace_ = pc::Sprite::createWithFrame(pet.selectedFace.get());
  selectFace_->setVisible(false);
  container_->addChild(selectFace_, kZFace, kTagSelectFace);

  // The ears twitch after the same pause every time; the two draws happen once, here.
  const float r1 = randomDraw();
  const float r2 = randomDraw();
  const int pause = static_cast<int>(r1 * 10) + static_cast<int>(r2 * 20) + 5;
  ears_->runAction(pc::act::forever(pc::act::sequence(
      {pc::act::delay(static_cast<float>(pause)), pc::act::animate(pet.earTwitch.get(), true)})));

  // A moving cell always shows its cage: without it the pets would swap places unseen.
  if (level > 1 || animalStateType == MovingCell) initCage();
  // A caged piece is no longer Changing (the cage rule above turned it into Cell).
  if (animalStateType == Changing) {
    // A draw that rounds up to 1.0 would name a sixth colour; it stays the last pet.
    nextType = std::min(static_cast<int>(randomDraw() * 5 + 1), static_cast<int>(B));
    nextBadge_ = pc::Sprite::create("UI/GameUI/next_" + num(nextType) + ".png");
    nextBadge_->setPosition(30, 30);
    container_->addChild(nextBadge_, kZBadge);
  }
}

void AnimalObj::initBombLooks() {
  const std::string picture = "UI/GameUI/game_bomb_" + num(animalType) + "_1.png";
  mainSprite_ = pc::Sprite::create(picture);
  ring_ = pc::Sprite::create("UI/GameUI/game_bomb_guan.png");
  ring_->setVisible(false);
  container_->addChild(ring_, kZRing, kTagRing);
  levelLabel_ = pc::LabelAtlas::create(cageLabelText(level), "UI/GameUI/game_num_2.png", 16, 28, '0');
  levelLabel_->setPosition(kBombLabelOffset);
  container_->addChild(levelLabel_, kZLabel);
}

// Cage of an animal or colours piece with Level > 1 or in a moving cell, and its strength label.
void AnimalObj::initCage() {
  if (animalStateType == MovingCell) {
    cage_ = pc::Sprite::create("UI/GameUI/game_cell_move.png");
  } else {
    cage_ = pc::Sprite::create("UI/GameUI/game_cell.png");
    animalStateType = Cell;
  }
  container_->addChild(cage_, kZCage);
  levelLabel_ = pc::LabelAtlas::create(cageLabelText(level), "UI/GameUI/game_num_2.png", 16, 28, '0');
  levelLabel_->setPosition(kCageLabelOffset);
  container_->addChild(levelLabel_, kZLabel);
}

void AnimalObj::initSlimeLooks() {
  mainSprite_ = pc::Sprite::create("UI/AnimalObj/Slime/Slime_head.png");
  auto* tongue = pc::Sprite::create("UI/AnimalObj/Slime/Slime_tongue1.png");
  container_->addChild(tongue, 600);
  const float r1 = randomDraw();
  const float r2 = randomDraw();
  const int pause = static_cast<int>(r1 * 10) + static_cast<int>(r2 * 20);
  pc::Animation* lick = sharedLooks().clip(SharedLooks::kSlimeTongue);
  tongue->runAction(pc::act::forever(
      pc::act::sequence({pc::act::delay(static_cast<float>(pause)), pc::act::animate(lick, true)})));
}

void AnimalObj::addShadowAndShockMark() {
  container_->addChild(pc::Sprite::createWithFrame(sharedLooks().picture(SharedLooks::kShadow)), kZShadow);
  shockMark_ = pc::Sprite::createWithFrame(sharedLooks().picture(SharedLooks::kShockMark));
  shockMark_->setVisible(false);
  container_->addChild(shockMark_, kZShock);
}

// --- drawing ---

void AnimalObj::visit(const pc::DrawContext& context) {
  pc::Node* clip = isVisible() && context.list && layer_ ? layer_->entryClipFor(this) : nullptr;
  if (!clip) {
    Node::visit(context);
    return;
  }
  pc::DrawList& list = *context.list;
  list.beginStencil({});
  clip->visit(context);  // the stencil lies in the board's space, as this piece does
  list.beginClippedContent();
  Node::visit(context);
  list.endClip();
}

// --- selection ---

void AnimalObj::selectionHop() {
  auto* pulse = pc::act::sequence({pc::act::scaleTo(0.1f, 0.9f, 1.2f), pc::act::scaleTo(0.1f, 1, 1)});
  runAction(pc::act::together({pc::act::jumpBy(0.2f, {0, 0}, 20), pulse})->withTag(kTagSelectJump));
}

void AnimalObj::SelectMe() {
  // Colours has no faces or ring, but hops like the pets so the player sees it join.
  if (isAnimal() || animalType == Colours) {
    if (normalFace_) normalFace_->setVisible(false);
    if (selectFace_) selectFace_->setVisible(true);
    if (ring_) ring_->setVisible(true);
    powerEffect_->setVisible(false);
    if (!actionByTag(kTagSelectJump)) selectionHop();
  }
  isSelect = true;
}

void AnimalObj::UnSelectMe() {
  if (isAnimal() || animalType == Colours) {
    if (normalFace_) normalFace_->setVisible(true);
    if (selectFace_) selectFace_->setVisible(false);
    if (ring_) ring_->setVisible(false);
    powerEffect_->setVisible(true);
    if (isSelect && !actionByTag(kTagSelectJump) && !isNeedRemove) selectionHop();
  }
  isSelect = false;
}

void AnimalObj::Jump() {
  auto* pulse = pc::act::sequence({pc::act::scaleTo(0.1f, 0.9f, 1.2f), pc::act::scaleTo(0.1f, 1, 1)});
  runAction(pc::act::together({pc::act::jumpBy(0.15f, {0, 0}, 30), pulse})->withTag(kTagSelectJump));
}

void AnimalObj::moveEnd() {
  setScale(1);
  runAction(pc::act::sequence({pc::act::scaleTo(0.1f, 1.1f, 0.8f), pc::act::scaleTo(0.1f, 0.8f, 1.1f),
                               pc::act::scaleTo(0.1f, 1, 1)}));
}

// --- powers ---

// Each change of the chain being drawn clears the previews of the whole board, so an empty holder
// that stays empty costs no more than a look at its children.
void AnimalObj::fillEffect(pc::Node* holder, AnimalFunction function) {
  if (!holder->children().empty()) holder->removeAllChildren();
  if (function == Horizontal || function == Vertical || function == Cross) addPowerLooks(holder, function);
}

// Halo, ring and arrows of a power: the arrows run along a row for Horizontal, along a column
// for Vertical, both for Cross.
void AnimalObj::addPowerLooks(pc::Node* holder, AnimalFunction function) {
  SharedLooks& shared = sharedLooks();
  auto* halo = pc::Sprite::createWithFrame(shared.picture(SharedLooks::kHalo));
  halo->setScale(0.9f);
  halo->runAction(pc::act::forever(pc::act::rotateBy(4, 720)));
  holder->addChild(halo);
  if (isAnimal()) holder->addChild(pc::Sprite::createWithFrame(shared.pet(animalType).ring.get()));
  pc::Animation* turning = shared.clip(SharedLooks::kArrows);
  auto addArrows = [holder, turning](float rotation) {
    auto* arrows = SharedLooks::onFirstFrame(turning);
    arrows->setRotation(rotation);
    arrows->runAction(pc::act::forever(pc::act::animate(turning)));
    holder->addChild(arrows);
  };
  if (function != Vertical) addArrows(0);
  if (function != Horizontal) addArrows(90);
}

// Only a row or column power is drawn here; a Cross power (the closing bonus) shows through
// its preview, which the board reveals together with this node.
void AnimalObj::changeFunctionType(AnimalFunction function) {
  animalFunction = function;
  fillEffect(powerEffect_, function == Cross ? None : function);
}

void AnimalObj::TemporaryEffect(AnimalFunction function) { fillEffect(temporaryEffect_, function); }

void AnimalObj::SetTemporaryEffectEnabled(bool visible) { temporaryEffect_->setVisible(visible); }

void AnimalObj::SetEffVisible(bool visible) { powerEffect_->setVisible(visible); }

void AnimalObj::changeAnimalShock(AnimalShock shock) {
  animalShock = shock;
  const bool show = shock != NoShock;
  if (show == shockMark_->isVisible()) return;
  shockMark_->setVisible(show);
  // The glow only animates while it shows, so a board of hidden marks costs nothing per frame.
  if (show)
    shockMark_->runAction(pc::act::forever(pc::act::animate(sharedLooks().clip(SharedLooks::kShockGlow))));
  else
    shockMark_->stopAllActions();
}

void AnimalObj::SetEnabled(bool enabled) {
  isEnabled = enabled;
  isTutorial = enabled;
}

pc::Node* AnimalObj::GetParticleDestoryAniByName(const std::string& textureFile) {
  auto* burst = ParticleFireworksDestory::create();
  burst->setTexture(pc::TextureCache::shared().load(textureFile));
  burst->setAutoRemoveOnFinish(true);
  return burst;
}

// Six pieces of rubble thrown from a stone; the two offset draws of each follow its creation.
void AnimalObj::addDebrisBursts() {
  for (int i = 0; i < 6; ++i) {
    pc::Node* burst = GetParticleDestoryAniByName("UI/AnimalObj/Animal6/ston_20.png");
    const float u = randomDraw();
    const float v = randomDraw();
    burst->setPosition(u * 70 - 35, v * 20 - 30);
    addChild(burst, kZHitAnimation);
  }
}

// --- removal and obstacles ---

void AnimalObj::removeAnimal() {
  auto shrinkLooks = [this] { container_->runAction(pc::act::scaleTo(0.2f, 0)); };
  if (isAnimal()) {
    addChild(SharedLooks::playedOnce(sharedLooks().pet(animalType).pop.get()));
    shrinkLooks();
  } else if (animalType == Stone) {
    auto* crumble = sharedLooks().playedOnce(SharedLooks::kStoneCrumble);
    crumble->setPosition(0, -10);
    addChild(crumble, kZHitAnimation);
    addDebrisBursts();
    container_->setVisible(false);
  } else if (animalType == Slime) {
    addChild(sharedLooks().playedOnce(SharedLooks::kSlimePop));
    shrinkLooks();
  } else if (animalType == Scarecrow) {
    addChild(sharedLooks().playedOnce(SharedLooks::kScarecrowFall));
    shrinkLooks();
  }
  // Colours and Diamond have no picture: the node goes when its cell is emptied.
}

void AnimalObj::upNum(int chainLength) {
  if (!levelLabel_ || !(isAnimal() || animalType == Colours)) return;
  if (animalStateType != MovingCell && animalStateType != Cell) return;
  bool marked = false;
  if (layer_ && layer_->onBoard(row, col)) {
    const size_t index = static_cast<size_t>(row * layer_->boardWidth + col);
    const Shock* marker = index < layer_->shocks.size() ? layer_->shocks[index] : nullptr;
    marked = marker && marker->getAnimalAffect() != NoAffect;
  }
  int value = isSelect ? level - chainLength : level;
  if (marked) value -= 5;
  levelLabel_->setString(cageLabelText(value));
  levelLabel_->setVisible(value >= 1);
}

bool AnimalObj::takePortal(int entryCell, int move) {
  if (move != portalMove_) {
    portalMove_ = move;
    portalsTaken_.clear();
  }
  if (std::find(portalsTaken_.begin(), portalsTaken_.end(), entryCell) != portalsTaken_.end()) return false;
  portalsTaken_.push_back(entryCell);
  return true;
}

void AnimalObj::bombNext() {
  --level;
  if (level == 1 && mainSprite_) mainSprite_->setTexture("UI/GameUI/game_bomb_" + num(animalType) + "_2.png");
  if (levelLabel_) levelLabel_->setString(cageLabelText(level));
}

void AnimalObj::changeObjType(AnimalType kind) {
  if (kind != animalType) return;
  if (kind == Stone) {
    auto* crack = sharedLooks().playedOnce(SharedLooks::kStoneCrumble);
    crack->setPosition(0, -10);
    addChild(crack, kZHitAnimation);
    addDebrisBursts();
    --level;
    mainSprite_->setTexture(blockPicture(Stone, level));
  } else if (kind == Scarecrow) {
    --level;
    mainSprite_->setTexture(blockPicture(Scarecrow, level));
    addChild(sharedLooks().playedOnce(SharedLooks::kScarecrowHit));
  }
}
