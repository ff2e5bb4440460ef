// GameLayer: the board. It builds a level's cells and pieces from the level file, takes the
// player's chain, removes it with its powers, refills the board and paces the turn until input
// returns. The play screen (GameScene) owns it, scores what it reports and decides the level.
//
// Cells are addressed (row, col), row 0 at the top visible row; every per-cell array is indexed
// row * boardWidth + col. Cells are 100 points apart and centred on the screen (positionOfItem).
// A piece is busy while it runs an action tagged 100 (moving, or its removal is scheduled) or
// 101 (being removed); the board is idle when no piece is busy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/AnimalBox.h"
#include "board/AnimalObj.h"
#include "board/Portal.h"
#include "board/Shock.h"
#include "data/BoardTypes.h"
#include "data/TutorialManager.h"
#include "engine/core/Layer.h"
#include "engine/render/Animation.h"

class ChainHint;
class GameScene;
namespace pc {
class Sprite;
}

// Action tags on pieces and the layer.
constexpr int kTagMoving = 100;    // a fall, slide, swap or scroll; or a scheduled removal
constexpr int kTagRemoving = 101;  // the removal delay of an exploded piece
constexpr int kTagSelectJump = 666;
constexpr int kTagRefusedShake = 667;  // the shake of a chain released without effect
constexpr int kTagTutorialHint = 66665;

class GameLayer : public pc::Layer {
 public:
  static GameLayer* create();
  bool init() override;
  void SetGameScene(GameScene* scene) { gameScene = scene; }

  // --- set-up ---
  void initData();
  void initMatrix();
  AnimalBox* createTiles(int row, int col);
  AnimalObj* createPieces(int row, int col);
  // The tile code's letters and number at (row, col) of the view; rows below the visible board
  // read the file rows that scrolling will bring in. "" and 0 outside the file grid.
  const std::string& GetType(int row, int col) const;
  int GetNum(int row, int col) const;
  pc::Vec2 positionOfItem(int row, int col) const;
  // New pieces drop in from above the top row and show only inside the board: a piece that
  // stands above the top row's centres (and is not hopping in place) draws clipped at the top
  // edge of the top row's cells, through this stencil; nullptr when it draws unclipped.
  pc::Node* entryClipFor(const AnimalObj* piece) const;

  // --- spawning ---
  AnimalType RandomType();
  void createAndDropAnimalByPoint(int k, int startRow, int startCol, int row, int col);

  // --- chain drawing ---
  bool touchBegan(pc::Touch* touch) override;  // the board's touch start
  void touchMoved(pc::Touch* touch) override;
  void touchEnded(pc::Touch* touch) override;
  void touchCancelled(pc::Touch* touch) override;
  // True while the player may start a chain: the board is idle and takes touches, no finger is
  // down, and the level is being played.
  bool awaitsChain() const;
  // The hint shown when the player waits (ChainHint.h).
  ChainHint* chainHint() const { return hint_; }
  AnimalObj* fruitOfPoint(pc::Vec2 point) const;
  static bool isCircleCollision(pc::Vec2 p1, float r1, pc::Vec2 p2, float r2);
  bool checkAndConnect(int row, int col);
  // The linking rules of a drawn chain, also used by tools that look for chains on the board:
  // which pieces a chain may start on, and whether `to` may follow `from`.
  static bool canStartChainWith(const AnimalObj* piece);
  static bool canLink(const AnimalObj* from, const AnimalObj* to);
  void connectAnimal();
  void createXian(AnimalObj* from, AnimalObj* to);

  // --- resolution ---
  void checkAffect();
  void clearAffect();
  void affectHorizontal(int row);
  void affectVertical(int col);
  void checkAndRemoveChain();
  void RemoveChain(pc::Node* node, AnimalObj* piece);
  void explodeChain(pc::Node* node);
  void removeAffectAnimal();
  void explodeAnimal(AnimalObj* piece);
  void UpSchedule(AnimalObj* piece);
  void Action(pc::Node* node, void* data);  // the after-move sequence
  void update(float dt) override;           // the periodic update, every 0.06 s

  // --- gravity and refill ---
  bool isMove(AnimalObj* piece) const;
  void fillVacancies();  // one refill pass: falls, portals, new pieces, diagonal slides
  void moveAnimal();
  void swapAnimal(AnimalObj* a, AnimalObj* b);
  void countDiamond();
  void countJellyObjective();
  void checkDiamond();

  // --- removal helpers ---
  bool CheckGameOver();  // the scene decides: play on, lose, or the end-of-level bonus
  void removeThis(pc::Node* node);
  void changeVisible(pc::Node* node, AnimalObj* piece);
  void AnimalJump(pc::Node* node, AnimalObj* piece);
  void moveEnd(pc::Node* node, AnimalObj* piece);

  // --- the turn's other participants (obstacles, spirits, boosts, tutorial, scrolling,
  //     stalemates): called from their places in the turn ---
  void removeStone(AnimalObj* piece);
  void upSludge(int row, int col);
  void SlimeDevour();
  void changeAnimal();  // ends the obstacles' turn: input returns (touchReady, boardBusy)
  void UpTutorial();
  bool CheckTutorial();
  void InitTutorial();
  void CheckStalemate();
  static bool IsAnimal(const AnimalObj* piece);  // one of the five colours, in any state
  bool CheckGameStalemate() const;               // true when no chain of three can be drawn
  void UpStalemate(std::vector<AnimalObj*> candidates);
  void ChangeAnimal(AnimalObj* piece, AnimalType kind);  // a plain animal of `kind` takes its cell
  void upShockState();
  void clearShockState();
  void setShock();
  void addShock();  // lands the spirits; those that find no target while pieces move wait
  void InitSkill(SkillData skills);
  float GameOverJump();
  void RemoveExistingSkill();
  void GameOverAddSkill(pc::Vec2 point, int count);
  void Preview();
  void checkMapMove();                    // the digging scroll check of the periodic update
  void releaseSpirit(pc::Vec2 position);  // one spirit rising from a short chain's end

  // --- state (other classes read these by name) ---
  int boardWidth = 0, boardHeight = 0;
  pc::Size viewSize;
  std::vector<AnimalObj*> animals;  // not owned: the layer's children
  std::vector<AnimalBox*> boxes;
  std::vector<Portal*> portals;
  std::vector<Shock*> shocks;
  std::vector<std::string> tileCodes, pieceCodes;  // every code of the file, row-major
  std::vector<TransferData> transfers;
  int tileRowCount = 0;
  int rowOffset = 0;
  int spawnChance[5] = {0, 0, 0, 0, 0};
  std::vector<AnimalObj*> chain;
  AnimalObj* lastAnimal = nullptr;
  AnimalObj* nextAnimal = nullptr;
  int chainLength = 0;
  std::vector<pc::Node*> shockObjs;
  GameScene* gameScene = nullptr;
  bool boardReady = false;
  bool boardBusy = false;
  bool boardIdle = false;
  bool touchReady = true;
  bool refillArmed = false;
  bool addShocksPending = false;
  bool slimeDestroyed = false;
  bool noItemSpawn = false;
  int diamondCount = 0, scarecrowCount = 0, jellyCount = 0;
  bool tutorialLinesOnTop = false;
  struct {
    int x = 0, y = 0;
  } tutorialShockCell;
  bool mapMoveAllowed = false;
  bool mapMovePending = false;
  pc::Node* previewRunning = nullptr;  // the level preview while it runs
  int fillToggle = 0;

  // Cell helpers used across the board's rules.
  bool onBoard(int row, int col) const {
    return row >= 0 && row < boardHeight && col >= 0 && col < boardWidth;
  }
  AnimalObj* animalAt(int row, int col) const {
    return onBoard(row, col) ? animals[row * boardWidth + col] : nullptr;
  }
  AnimalBox* boxAt(int row, int col) const {
    return onBoard(row, col) ? boxes[row * boardWidth + col] : nullptr;
  }
  Portal* portalAt(int row, int col) const {
    return onBoard(row, col) ? portals[row * boardWidth + col] : nullptr;
  }
  Shock* shockAt(int row, int col) const {
    return onBoard(row, col) ? shocks[row * boardWidth + col] : nullptr;
  }
  // True while some piece runs an action with this tag.
  bool anyPieceRunning(int tag) const;
  // True while a stalemate check or the look after a repair is still to come.
  bool stalemateCheckDue() const;
  // True when a chain of three can be drawn, or the stalemate repair can make one: false for a
  // board that no number of moves would let the player play.
  bool canBePlayed() const;
  // The frames and animations every piece of this board shows, looked up once.
  SharedLooks sharedLooks;

 protected:
  GameLayer() = default;

 private:
  // Tile-letter facts of every file cell, decoded once so the refill scans stay cheap.
  enum TileFlag : uint8_t {
    kLettersUpperW = 1,  // exactly "W"
    kLettersWall = 2,    // exactly "W" or "w": falls pass over it
    kStopsFalls = 4,     // exactly "E" or "w": nothing falls through it
  };
  uint8_t tileFlags(int row, int col) const;
  const std::string& tileCodeAt(int row, int col) const;  // "" outside the file grid
  int fileIndex(int row, int col) const { return (row + rowOffset) * boardWidth + col; }
  bool isWallLetters(int row, int col) const { return tileFlags(row, col) & kLettersWall; }

  // --- the refill pass (GameLayerFalls.cpp); its steps run only inside fillVacancies ---
  void fillVacanciesExistingByCol(int col);  // the straight falls of one column
  void fallColumn(int col);                  // the same, for a column not known to be settled
  void fillVacanciesExisting();
  void moveDownL(int row, int col);
  void moveDownR(int row, int col);
  void fillVacanciesByCol(int col);
  void checkDiamondDown(int col);
  bool isDiamondMove() const;
  // True when a straight-fall scan of the column could move something.
  bool columnMayFall(int col);
  // True when the column has an empty cell a piece could fall or slide into.
  bool columnCanTakePiece(int col);
  void slideDiagonally(int row, int col, int from, bool stretch);
  void startFall(AnimalObj* piece, int row, int col, float scaleX, float scaleY);
  void noteLoopingPortal(int row, int col);  // logs the first portal a piece came back to
  void landingAfter(AnimalObj* piece, float seconds);
  // What a pass knows of each column, one bit per row (row r is bit r). The cells, pieces and
  // portals are read when the pass starts and kept true by its moves: only the pass moves pieces
  // meanwhile, and every cell it writes is read again (noteCell) but for `blocks`, which stays
  // true as the pass never moves such a piece. The tile letters are read when first asked (a
  // column without an empty cell seldom is).
  struct RefillColumn {
    uint64_t cell = 0;     // the position has a cell (a box)
    uint64_t held = 0;     // a piece is in the cell
    uint64_t moving = 0;   // its piece runs a kTagMoving action
    uint64_t diamond = 0;  // its piece is a diamond
    uint64_t blocks = 0;   // its piece stops falls: a stone, a slime or a caged piece
    uint64_t entry = 0;    // a portal entry
    uint64_t exit = 0;     // a portal exit
    // Once the letters are read:
    uint64_t wall = 0;  // "W" or "w": falls pass over it
    uint64_t open = 0;  // a piece may pass or land here: a cell, not blocked, no "E" or "w"
    bool lettersRead = false;
  };
  void readRefillFacts();
  const RefillColumn& openColumn(int col);  // the column with its tile letters read
  bool opensAt(int row, int col) const;     // `open` of one cell, without reading the column's letters
  void noteCell(int row, int col);          // reads the held, moving and diamond bits of the cell again
  // Moves the piece of one cell to another (empty) one; returns it.
  AnimalObj* shiftPiece(int fromRow, int fromCol, int toRow, int toCol);
  // True when some piece runs a kTagMoving action, as the pass just run knows it: asked right
  // after the pass, it answers anyPieceRunning(kTagMoving) without asking every piece.
  bool refillSawMoving() const;
  void startChainAt(pc::Vec2 point);
  void markEnd(AnimalObj* end, AnimalAffect affect, AnimalFunction preview);
  void cancelChain();
  void unselectAllAndClearLines();
  void removeLineFrom(const AnimalObj* piece);
  void refreshCageLabels();
  void clearIgnoreCheck();
  void drawBeams(int row, int col, AnimalAffect affect);
  void placePortals();
  void placeClouds();
  void makeEntryClip();
  pc::Vec2 touchPoint(pc::Touch* touch) const;
  void followFinger(pc::Vec2 point);
  void shakeRefusedChain();

  // A piece leaving the board is no longer the end of the chain or the piece being joined.
  void forgetPiece(const AnimalObj* piece);

  std::vector<pc::RefPtr<AnimalObj>> chainHold_;  // the committed chain, until the turn ends
  int movesMade_ = 0;                             // chains committed on this board
  bool portalLoopLogged_ = false;                 // a portal loop has been logged for this board
  int refillMoves_ = 0;                           // pieces set moving (or carried through a portal) by refill
  std::vector<int> columnSettledAt_;  // per column, in a refill pass: refillMoves_ when a scan moved nothing
  std::vector<RefillColumn> refill_;  // per column, in a refill pass
  bool refillSettled_ = false;        // the last tick's refill pass moved nothing on a still board
  std::vector<std::string> tileLetters_;  // per file cell
  std::vector<uint8_t> tileFlags_;        // per file cell
  int level_ = 0;
  ChainHint* hint_ = nullptr;  // a child of the layer
  pc::Vec2 lastTouchPoint_;         // where the finger was at the previous touch event
  pc::RefPtr<pc::Node> entryClip_;  // everything below the top edge of the top row's cells
  float topRowCentreY_ = 0;

  // --- obstacles (GameLayerObstacles.cpp) ---
  void SlimeDevourToAnimal(AnimalObj* slime, AnimalObj* victim);
  void SlimeMoveEnd(pc::Node* node, AnimalObj* victim);
  void replaceAnimated(AnimalObj* old, AnimalObj* fresh, SharedLooks::Clip effectClip);
  void bombToStone(int row, int col);
  AnimalObj* changeToStone();
  bool isMudTarget(const AnimalObj* piece) const;
  void moveEndBomb(pc::Node* node, AnimalObj* stone);

  // --- stalemates (GameLayerStalemate.cpp) ---
  std::vector<AnimalObj*> repairCandidates() const;
  bool hasDrawableChain() const;
  void recolourForRepair(AnimalObj* piece, AnimalType kind);
  void putInPlaceOf(AnimalObj* piece, AnimalObj* fresh);  // `fresh` takes the piece's cell and place

  // --- boosts and the end-of-level bonus (GameLayerBoosts.cpp) ---
 public:
  void UpSkill();                         // fires the boost icons once the board is quiet
  void MoveSkillBack(pc::Node* marker);   // fires the boost of the marker's tag (1, 2, 3)
  void InitSkillLife(pc::Node* marker);   // three extra moves fly to the move counter
  void InitSkillSuper(pc::Node* marker);  // two spirits make two supergems
  void InitSkillColor(pc::Node* marker);  // up to ten animals take one colour
  void SkillMoveEnd();                    // the boosts are done: input opens
  void GameOverAddSkillMoveEnd(pc::Node* spirit, AnimalObj* piece);  // a bonus spirit arrived
  const SkillData& skills() const { return skills_; }

 private:
  void addStarBurst(pc::Vec2 at);
  SkillData skills_;
  pc::Node* skillIcons_ = nullptr;  // the boost icons until they fire

  // --- the guided tutorial (GameLayerTutorial.cpp) ---
 public:
  void removeLayer(pc::Ref* sender);  // the tap on "Tap to continue"
  // The step on show, counted from 0; -1 before a tutorial, without one and after its last step.
  int tutorialStepShown() const;
  int minimumChainLength() const { return minChainLength_; }
  // The layer of the veil and the step's message; null when a tap has taken it away.
  pc::Node* tutorialLayer() const { return tutorialLayer_; }
  pc::Sprite* tutorialOverlay() const { return dimOverlay_; }

 private:
  void createTutorialLayer();
  void addDimOverlay();
  void showTutorialStep(const TutorialStep& step);
  void showTutorialFinger(const TutorialStep& step);
  void showTutorialMessage(const TutorialStep& step);
  void endTutorial();
  void releaseTutorialPieces();
  std::vector<TutorialStep> tutorialSteps_;
  int tutorialStepNumber_ = 1;  // 1-based
  int minChainLength_ = 3;
  pc::Layer* tutorialLayer_ = nullptr;  // a child of the board
  pc::Sprite* dimOverlay_ = nullptr;    // a child of the tutorial layer

  // --- scrolling and the preview (GameLayerScroll.cpp) ---
 public:
  void MoveMap();     // digs one row down
  void MapMoveEnd();  // a scroll may start again

 private:
  void scrollOffTop(int col);
  void scrollUp(int row, int col);
  void scrollInBottom(int col);
  AnimalObj* createScrolledPiece(int row, int col);
  Portal* createScrolledPortal(int row, int col);
  void matchMarkersToTiles();

  // --- spirits (GameLayerSpirits.cpp) ---
 public:
  // A random animal that may become a supergem, or null when there is none.
  AnimalObj* createShock();
  void moveEndShock(pc::Node* spirit, AnimalObj* piece);  // a spirit has landed on `piece`
  void ShockFlyMusic();
  // A new spirit rising from `from` (board points), in shockObjs: it lands with the move's
  // spirits. A supergem the board scrolls away sends one.
  pc::Node* launchSpirit(pc::Vec2 from);

 private:
  bool mayBecomeSupergem(const AnimalObj* piece) const;
  void recheckStalemate();  // the look at the board after a stalemate repair
  AnimalObj* tutorialSpiritTarget() const;
};

// The refill pass reads this of every cell it scans: defined here to be inlined.

inline uint8_t GameLayer::tileFlags(int row, int col) const {
  if (col < 0 || col >= boardWidth || row + rowOffset < 0) return 0;
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  return index < tileFlags_.size() ? tileFlags_[index] : 0;
}
