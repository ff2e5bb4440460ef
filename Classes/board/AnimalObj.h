// AnimalObj: one piece on the board — an animal, a block, slime, a diamond or the colours
// piece — with its state (cage, bomb, changing colour), its power and its looks.
//
// The board (GameLayer) owns the logic; a piece knows how to draw itself in every state, how to
// show selection, previews, powers and its removal, and keeps the flags the board's rules read.
//
//   AnimalObj* pet = AnimalObj::create(2, 3, G, 4, board, Normal);  // caged: state becomes Cell
//   board->addChild(pet, 300);
//   pet->SelectMe();                    // selected face, ring and the hop (action tag 666)
//   pet->upNum(3);                      // the cage label shows what a chain of 3 leaves: ":1"
//
// The piece is drawn around its position (anchor at the origin, looks centred on it); its content
// size is its main picture's. Creation draws from lrand48 in a fixed order (an animal's ear pause:
// two draws; then a changing animal's next colour: one draw; a slime's tongue pause: two draws),
// because those draws are part of the game's one random sequence.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Property.h"
#include "board/SharedLooks.h"
#include "data/BoardTypes.h"
#include "engine/core/Node.h"

namespace pc {
class Sprite;
class LabelAtlas;
}  // namespace pc
class GameLayer;

class AnimalObj : public pc::Node {
 public:
  AnimalObj();  // for create(); nodes are made through create()
  static AnimalObj* create(int row, int col, AnimalType type, int level, GameLayer* layer,
                           AnimalStateType state);
  bool init(int row, int col, AnimalType type, int level, GameLayer* layer, AnimalStateType state);

  GAME_PROPERTY(int, row, Row)
  GAME_PROPERTY(int, col, Col)
  GAME_PROPERTY(bool, isSelect, IsSelect)          // part of the chain being drawn
  GAME_PROPERTY(bool, isNeedRemove, IsNeedRemove)  // part of a committed chain
  GAME_PROPERTY(int, level, Level)                 // cage strength, bomb countdown, block strength, or 1
  GAME_PROPERTY(AnimalType, animalType, AnimalType)
  GAME_PROPERTY(AnimalStateType, animalStateType, AnimalStateType)
  GAME_PROPERTY(AnimalFunction, animalFunction, AnimalFunction)
  GAME_PROPERTY(AnimalShock, animalShock, AnimalShock)
  GAME_PROPERTY(int, nextType, nextType)  // the colour a changing piece turns into, 1..5
  GAME_PROPERTY(bool, isLock, IsLock)
  GAME_PROPERTY(bool, ignoreCheck, IgnoreCheck)  // already handled during the current removal
  GAME_PROPERTY(int, removeNum, RemoveNum)       // 1-based place in the committed chain, 0 otherwise
  GAME_PROPERTY(bool, isExplode, IsExplode)      // removal started
  GAME_PROPERTY(bool, isEnabled, IsEnabled)      // may be touched
  GAME_PROPERTY(bool, isTutorial, IsTutorial)
  GAME_PROPERTY(bool, isAddShockIng, IsAddShockIng)  // a flying spirit is on its way to it

 public:
  // Builds the looks of the piece's kind and state (and applies the cage rule for Level > 1).
  void InitObj();

  // Selection while a chain is drawn.
  void SelectMe();
  void UnSelectMe();
  void Jump();     // the end-of-level hop
  void moveEnd();  // landing squash after a fall

  // Powers and their previews.
  void changeFunctionType(AnimalFunction function);
  void TemporaryEffect(AnimalFunction function);
  void SetTemporaryEffectEnabled(bool visible);
  void SetEffVisible(bool visible);
  void changeAnimalShock(AnimalShock shock);

  void SetEnabled(bool enabled);  // sets IsEnabled and IsTutorial
  // A one-shot burst of ParticleFireworksDestory with the given texture, removed when finished.
  pc::Node* GetParticleDestoryAniByName(const std::string& textureFile);

  // The removal pictures of the piece's kind.
  void removeAnimal();
  // The cage label while a chain of `chainLength` is drawn (0 = no chain).
  void upNum(int chainLength);
  // One bomb countdown step.
  void bombNext();
  // A hit on a Stone or Scarecrow: one strength step off, the picture of the new strength and
  // the hit animation. Any other kind: nothing.
  void changeObjType(AnimalType kind);

  GameLayer* gameLayer() const { return layer_; }

  // Portals: a piece goes through one entry (a cell of the level file) at most once in a move
  // (`move` counts the board's moves). False, and nothing noted, for an entry it already took: a
  // portal whose exit leads back to its entry would carry it round for ever.
  bool takePortal(int entryCell, int move);

  // Draws clipped at the board's top edge while the piece drops in from above it.
  void visit(const pc::DrawContext& context) override;

  // The looks, for the board's effects and for tests (null where the kind has none).
  pc::Node* looks() const { return container_; }  // every look: moved, shaken or shrunk together
  pc::Sprite* mainSprite() const { return mainSprite_; }
  pc::Sprite* cageSprite() const { return cage_; }
  pc::LabelAtlas* levelLabel() const { return levelLabel_; }
  pc::Sprite* nextBadge() const { return nextBadge_; }
  pc::Node* powerEffect() const { return powerEffect_; }
  pc::Node* temporaryEffect() const { return temporaryEffect_; }
  pc::Sprite* shockMark() const { return shockMark_; }

 protected:
  ~AnimalObj() override;

 private:
  SharedLooks& sharedLooks() { return looks_.of(layer_); }
  void initAnimalLooks(const SharedLooks::Pet& pet);
  void initBombLooks();
  void initCage();
  void initSlimeLooks();
  void addShadowAndShockMark();
  void fillEffect(pc::Node* holder, AnimalFunction function);
  void addPowerLooks(pc::Node* holder, AnimalFunction function);
  void selectionHop();
  void addDebrisBursts();
  bool isAnimal() const { return isAnimalColour(animalType); }

  GameLayer* layer_ = nullptr;
  BoardLooks looks_;
  int portalMove_ = -1;            // the move of portalsTaken_
  std::vector<int> portalsTaken_;  // entry cells gone through in that move
  // Child nodes; the container holds every look so removal can shrink them together.
  pc::Node* container_ = nullptr;
  pc::Sprite* mainSprite_ = nullptr;  // head, block, bomb, slime, diamond or colours picture
  pc::Sprite* normalFace_ = nullptr;  // tag 20
  pc::Sprite* selectFace_ = nullptr;  // tag 21
  pc::Sprite* ring_ = nullptr;        // tag 22
  pc::Sprite* ears_ = nullptr;
  pc::LabelAtlas* levelLabel_ = nullptr;
  pc::Sprite* cage_ = nullptr;
  pc::Sprite* nextBadge_ = nullptr;
  pc::Node* powerEffect_ = nullptr;
  pc::Node* temporaryEffect_ = nullptr;
  pc::Sprite* shockMark_ = nullptr;
};
