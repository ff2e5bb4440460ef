/*
 * Builds a match board from a level's codes, turns the finger's path into a chain of pieces and
 * resolves that chain through delayed actions. A release of three or more pieces marks them,
 * removes them one after another, fires the powers at the chain's end and then lets Action poll
 * until the board has settled. The grids (animals, boxes, portals, shocks) share the index row *
 * boardWidth + col, with null for an empty slot. The scheduled update owns the idle, busy and
 * settled flags that touches, refills and the end of a turn wait for, so code that moves pieces
 * has to work through those flags.
 */
#include "board/GameLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/UIUtil.h"
#include "board/ChainHint.h"
#include "board/GameLayerRules.h"
#include "board/Xian.h"
#include "data/LevelManager.h"
#include "data/TutorialManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Animation.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "play/GameScene.h"

namespace act = pc::act;

using namespace board;

// ---------------------------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------------------------

GameLayer* GameLayer::create() {
  auto* layer = new GameLayer();
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// The order matters: initData supplies the sizes and codes initMatrix builds from, and the hint is
// added once the grids exist. boardBusy and refillArmed start true, so the first tick that is not
// held back by the preview works out for itself whether anything moves and then looks for
// vacancies.
bool GameLayer::init() {
  if (!pc::Layer::init()) return false;
  mapMoveAllowed = true;
  mapMovePending = false;
  initData();
  initMatrix();
  boardBusy = true;
  refillArmed = true;
  Preview();
  schedule("update", kTickInterval, [this](float dt) { update(dt); });
  hint_ = ChainHint::create(this);
  addChild(hint_, kZHint);
  return true;
}

void GameLayer::initData() {
  level_ = UserData::sharedUserData()->selectedLevel;
  LevelManager* levels = LevelManager::getInstance();
  levels->InitLveleData(level_);
  TutorialManager::getInstance()->InitTutorialData(level_);
  pc::log("selectlevel   %d", level_);

  const std::array<int, 5> weights = levels->GetSpawnChance();
  std::copy(weights.begin(), weights.end(), spawnChance);
  viewSize = levels->GetViewSize();

  BoardCodes codes = levels->GetBoardCodes();
  // Both sides must lie between 1 and kMaxBoardSide before they are kept, because initMatrix
  // multiplies them to size every grid.
  const bool sane = codes.width > 0 && codes.height > 0 && codes.width <= LevelManager::kMaxBoardSide &&
                    codes.height <= LevelManager::kMaxBoardSide;
  if (!sane) codes = BoardCodes{};  // no cells: the level plays as an empty board
  boardWidth = codes.width;
  boardHeight = codes.height;
  tileRowCount = codes.rowCount;
  tileCodes = std::move(codes.tiles);
  pieceCodes = std::move(codes.pieces);
  transfers = std::move(codes.transfers);

  // One entry is made per tile code, in the same order, so a single file index reads tileCodes,
  // tileLetters_ and tileFlags_ alike.
  tileLetters_.clear();
  tileFlags_.clear();
  for (const std::string& code : tileCodes) {
    tileLetters_.push_back(LevelManager::decodeTile(code).letters);
    tileFlags_.push_back(decodeTileFlags(tileLetters_.back()));
  }
}

// Tiles come first because markers, portals and pieces are placed only where boxAt finds a cell.
// boardReady stays false meanwhile: it keeps update away from a half-built board and stops
// RandomType from turning a starting piece into an extra diamond.
void GameLayer::initMatrix() {
  boardReady = false;
  const size_t cells = static_cast<size_t>(boardWidth * boardHeight);
  animals.assign(cells, nullptr);
  boxes.assign(cells, nullptr);
  portals.assign(cells, nullptr);
  shocks.assign(cells, nullptr);

  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      AnimalBox* box = createTiles(r, c);
      if (!box) continue;
      box->setPosition(positionOfItem(r, c));
      addChild(box, kZTile);
      boxes[r * boardWidth + c] = box;
    }
  }
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      if (!boxAt(r, c)) continue;
      Shock* marker = Shock::create(r, c, NoAffect);
      marker->setPosition(positionOfItem(r, c));
      addChild(marker, kZMarker);
      shocks[r * boardWidth + c] = marker;
    }
  }
  placePortals();
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      // Created for every cell (a random piece draws its colour even where it is not placed).
      AnimalObj* piece = createPieces(r, c);
      const AnimalBox* box = boxAt(r, c);
      if (!piece || !box || !LevelManager::startsWithPiece(static_cast<TileKind>(box->getAnimalBoxType())))
        continue;
      piece->setPosition(positionOfItem(r, c));
      addChild(piece, kZPiece);
      animals[r * boardWidth + c] = piece;
    }
  }
  placeClouds();
  makeEntryClip();

  for (AnimalBox* box : boxes)
    if (box) box->upSludge();
  countDiamond();
  countJellyObjective();
  InitTutorial();
  scheduleOnce(kStalemateCheck, kSettlePoll, [this](float) { CheckStalemate(); });
  boardReady = true;
}

// Places a layer whose upper edge is the top of row 0. On a 720 by 1280 view with 9 rows, row 0 is
// centred at y 1040, so the edge is at 1090; the layer is 2370 high and starts at -1280, which
// brings its top to exactly 1090.
void GameLayer::makeEntryClip() {
  const pc::Size visible = pc::Director::shared().visibleSize();
  topRowCentreY_ = positionOfItem(0, 0).y;
  const float topEdge = topRowCentreY_ + 50;  // cells are 100 points
  // As wide as three screens and from a screen below: only the top edge clips.
  entryClip_ = pc::ColorLayer::create({255, 255, 255, 255}, visible.width * 3, topEdge + visible.height);
  entryClip_->setPosition(-visible.width, -visible.height);
}

// Gives the clip only to a direct child of the board that is still above the top row. The half
// point of tolerance leaves a piece resting in row 0 unclipped, and a piece hopping under
// kTagSelectJump is exempt because its hop may rise over the edge.
pc::Node* GameLayer::entryClipFor(const AnimalObj* piece) const {
  if (!entryClip_ || piece->parent() != this || piece->position().y <= topRowCentreY_ + 0.5f) return nullptr;
  return piece->actionByTag(kTagSelectJump) ? nullptr : entryClip_.get();
}

// Transfers use rows of the level file, so the board row is compared after adding rowOffset. Exit
// rows count from the bottom: with 9 file rows, an exitRowFromBottom of 2 means row 9 - 2 - 1 = 6.
// An entry stores that file row and column as its destination, while an exit stores -1 for both.
void GameLayer::placePortals() {
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      if (!boxAt(r, c)) continue;  // no cell, no portal
      for (const TransferData& t : transfers) {
        Portal* portal = nullptr;
        if (t.row == r + rowOffset && t.col == c) {
          portal = Portal::create(r, c, PortalEntry);
          portal->setMoveRow(tileRowCount - t.exitRowFromBottom - 1);
          portal->setMoveCol(t.exitCol);
        } else if (t.exitCol == c && tileRowCount - t.exitRowFromBottom - 1 == r + rowOffset) {
          portal = Portal::create(r, c, PortalExit);
          portal->setMoveRow(-1);
          portal->setMoveCol(-1);
        }
        if (!portal) continue;
        portal->setPosition(positionOfItem(r, c));
        addChild(portal, kZPortal);
        portals[r * boardWidth + c] = portal;
        break;  // the first transfer that matches decides
      }
    }
  }
}

// Tall (digging) levels hide the rows beyond the view under two cloud strips.
void GameLayer::placeClouds() {
  if (boardHeight <= 0 || boardHeight >= tileRowCount) return;
  const pc::Size visible = pc::Director::shared().visibleSize();
  const float scale = visible.width / 720;
  // These are the strips' inner edges, 10 points outside the centres of the first and last rows.
  // As a row reaches 50 points from its centre, each strip covers the outer 40 points of its row;
  // half the scaled height is then added or subtracted to get the sprite's centre.
  const float tops[2] = {positionOfItem(0, 0).y + 10, positionOfItem(boardHeight - 1, 0).y - 10};
  for (int i = 0; i < 2; ++i) {
    auto* cloud = pc::Sprite::create("UI/GameUI/game_cloud.png");
    cloud->setScale(scale);
    const float half = cloud->contentSize().height * scale * 0.5f;
    cloud->setPosition(visible.width * 0.5f, i == 0 ? tops[i] + half : tops[i] - half);
    addChild(cloud, kZCloud);
  }
}

AnimalBox* GameLayer::createTiles(int row, int col) {
  const TileCode tile = LevelManager::decodeTile(tileCodeAt(row, col));
  if (tile.kind == TileKind::None) return nullptr;
  return AnimalBox::create(row, col, static_cast<AnimalBoxType>(tile.kind), tile.layers, this);
}

// A negative row is accepted as long as row + rowOffset is not negative, since it names a file row
// above the visible board. Null means no piece: outside the file, or a code of kind None. Only a
// RandomColour code calls RandomType, so the codes decide how many random draws building a board
// takes.
AnimalObj* GameLayer::createPieces(int row, int col) {
  if (col < 0 || col >= boardWidth || row + rowOffset < 0) return nullptr;
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  if (index >= pieceCodes.size()) return nullptr;
  const PieceCode code = LevelManager::decodePiece(pieceCodes[index], tileLetters_[index]);
  AnimalType type;
  switch (code.kind) {
    case PieceKind::None:
      return nullptr;
    case PieceKind::RandomColour:
      type = RandomType();
      break;
    default:
      type = static_cast<AnimalType>(code.kind);
  }
  return AnimalObj::create(row, col, type, code.level, this, static_cast<AnimalStateType>(code.state));
}

// The result is a reference, so a cell outside the file gets a static empty string that outlives
// the call.
const std::string& GameLayer::GetType(int row, int col) const {
  static const std::string kNoLetters;
  if (col < 0 || col >= boardWidth || row + rowOffset < 0) return kNoLetters;
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  return index < tileLetters_.size() ? tileLetters_[index] : kNoLetters;
}

// Letters are dropped and what remains is joined before it is read as a number, so digits on both
// sides of a letter run together: "2a3" is read as "23".
int GameLayer::GetNum(int row, int col) const {
  std::string others;
  for (char ch : tileCodeAt(row, col))
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) others += ch;
  return LevelManager::codeNumber(others);
}

const std::string& GameLayer::tileCodeAt(int row, int col) const {
  static const std::string kNoCode;
  if (col < 0 || col >= boardWidth || row + rowOffset < 0) return kNoCode;
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  return index < tileCodes.size() ? tileCodes[index] : kNoCode;
}

// Centres the board in the view with 100-point cells, rows growing downwards while y grows
// upwards. On a 720 by 1280 view, cell (0, 0) lies at (60, 1040) on a board 7 wide and 9 high, and
// at (160, 840) on one of 5 by 5. No bounds are checked: followFinger asks for neighbours outside
// the board and relies on getting their would-be places.
pc::Vec2 GameLayer::positionOfItem(int row, int col) const {
  const pc::Size visible = pc::Director::shared().visibleSize();
  const float x = (visible.width - 700) * 0.5f + (350 - 50 * boardWidth) + 100 * col + 50;
  const float y =
      visible.height - ((visible.height - 900) * 0.5f + (450 - 50 * boardHeight) + 100 * row + 50);
  return {std::trunc(x), std::trunc(y)};
}

// ---------------------------------------------------------------------------------------------
// Spawning
// ---------------------------------------------------------------------------------------------

AnimalType GameLayer::RandomType() {
  LevelManager* levels = LevelManager::getInstance();
  // On item levels a refill may be a diamond while diamondCount is below the number to bring down.
  // Fewer than the minimum on the board makes one for certain; between minimum and maximum it
  // takes a draw above 950. That draw happens only in the second case, so reordering the
  // conditions would change the random sequence of the whole game.
  if (boardReady && !noItemSpawn && levels->GetLevelType() == ItemLevel) {
    const std::array<int, 3> items = levels->GetItems();  // to bring down, min, max on the board
    if (diamondCount < items[0]) {
      int onBoard = 0;
      for (const AnimalObj* p : animals)
        if (p && p->getAnimalType() == Diamond) ++onBoard;
      if (onBoard < items[1] || (onBoard < items[2] && draw1000() > 950)) {
        ++diamondCount;
        return Diamond;
      }
    }
  }
  // The comparisons are less-or-equal: G gets one value more than its weight, B one less. The
  // sums are 64-bit: a level file may give weights up to the int limit.
  const int* w = spawnChance;
  // Running sums of the weights. With five weights of 20 they are 20, 40, 60, 80 and 100: a value
  // from 0 to 20 gives G, 21 to 40 gives R, and 81 upwards gives B. If every weight is 0, the
  // value is 0 and the first comparison gives G.
  long long upTo[5];
  long long total = 0;
  for (int k = 0; k < 5; ++k) upTo[k] = total += w[k];
  const auto a = static_cast<long long>(randomDraw() * static_cast<float>(total));
  if (a <= upTo[0]) return G;
  if (a <= upTo[1]) return R;
  if (a <= upTo[2]) return Y;
  if (a <= upTo[3]) return P;
  if (a <= total) return B;
  return Y;
}

// The new piece takes its target slot at once, while its node still falls from k cells above the
// start cell, so the slot already counts as filled. Raising refillMoves_ tells update that this
// refill pass changed something. The fall time is distance over kFallSpeed, which gives near and
// far pieces the same speed.
void GameLayer::createAndDropAnimalByPoint(int k, int startRow, int startCol, int row, int col) {
  AnimalObj* piece = AnimalObj::create(row, col, RandomType(), 1, this, Normal);
  const pc::Vec2 target = positionOfItem(row, col);
  pc::Vec2 start = positionOfItem(startRow, startCol);
  start.y += 100.0f * k;
  piece->setPosition(start);
  animals[row * boardWidth + col] = piece;
  ++refillMoves_;
  addChild(piece, kZDropped);
  piece->setScale(0.8f, 1.2f);
  const float seconds = (start.y - target.y) / kFallSpeed;
  piece->runAction(act::moveTo(seconds, target)->withTag(kTagMoving));
  landingAfter(piece, seconds);
}

// ---------------------------------------------------------------------------------------------
// Chain drawing
// ---------------------------------------------------------------------------------------------

pc::Vec2 GameLayer::touchPoint(pc::Touch* touch) const { return convertToNodeSpace(touch->location()); }

// ChainHint reads this on every update, so it must stay a plain query. It needs a play screen that
// accepts touches, a game still in play, no touch in progress and an idle board.
bool GameLayer::awaitsChain() const {
  return gameScene && gameScene->isTouchEnabled() && gameScene->outcome == GameScene::Outcome::Playing &&
         touchReady && boardIdle;
}

// touchReady works as a lock: it is taken here, so a second finger is refused until the first
// touch has been dealt with. On a board that is not idle the lock is handed back and the touch
// declined. A touch that hits no piece is still accepted, because followFinger can start the chain
// once the finger reaches one.
bool GameLayer::touchBegan(pc::Touch* touch) {
  if (!touchReady) return false;
  touchReady = false;
  chainLength = 0;
  lastAnimal = nullptr;
  nextAnimal = nullptr;
  chain.clear();
  lastTouchPoint_ = touchPoint(touch);
  startChainAt(lastTouchPoint_);
  clearIgnoreCheck();
  if (boardIdle) return true;
  touchReady = true;
  return false;
}

void GameLayer::startChainAt(pc::Vec2 point) {
  if (!boardIdle) return;
  AnimalObj* piece = fruitOfPoint(point);
  if (!piece) return;
  lastAnimal = piece;
  piece->SelectMe();
  chain.push_back(piece);
  checkAffect();
  playSound(piece->getAnimalFunction() == None ? 20 : 31);
}

// explodeAnimal sets this mark on cages and blocks it has hit, so that one turn lowers them only
// once. Clearing it at the start of a touch makes them open to hits again.
void GameLayer::clearIgnoreCheck() {
  for (AnimalObj* p : animals)
    if (p) p->setIgnoreCheck(false);
}

// A quick swipe can cross a whole cell between two move events: the way from the previous
// point is followed in steps of at most half a cell, so every cell it passes is linked.
void GameLayer::touchMoved(pc::Touch* touch) {
  const pc::Vec2 from = lastTouchPoint_, to = touchPoint(touch);
  lastTouchPoint_ = to;
  // If kSwipeStep were 50, a jump of 120 points would give ceil(2.4) = 3 points, 40 apart. The
  // minimum of 1 keeps a move of no length from dividing by zero and still tests its point.
  const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / kSwipeStep)));
  for (int i = 1; i <= steps; ++i) followFinger(from + (to - from) * (static_cast<float>(i) / steps));
}

void GameLayer::followFinger(pc::Vec2 point) {
  if (!lastAnimal) {
    startChainAt(point);
    clearIgnoreCheck();
  }
  if (!lastAnimal || !boardIdle) return;
  const int row = lastAnimal->getRow(), col = lastAnimal->getCol();
  // The circle is a little smaller than the piece: a content width of 100 gives 48, plus the
  // finger's 1, so 49 points from the centre. Neighbouring centres are 100 apart, so two such
  // circles never overlap and the order of kNeighbours does not matter.
  const float radius = lastAnimal->contentSize().width * 0.5f - 2;
  for (const auto& step : kNeighbours) {
    const int r = row + step[0], c = col + step[1];
    if (!isCircleCollision(positionOfItem(r, c), radius, point, 1)) continue;
    // Only the first neighbour under the finger counts.
    if (onBoard(r, c) && checkAndConnect(r, c)) {
      nextAnimal = animalAt(r, c);
      connectAnimal();
    }
    return;
  }
}

void GameLayer::touchEnded(pc::Touch*) {
  // Each piece of a long enough chain gets its place counted from 1. That number later sets both
  // its removal delay and the pitch of its sound, and 0 stands for a piece outside the chain.
  const bool longEnough = chain.size() >= 3;
  for (size_t i = 0; i < chain.size(); ++i) {
    if (longEnough) {
      chain[i]->setIsNeedRemove(true);
      chain[i]->setRemoveNum(static_cast<int>(i) + 1);
    }
    removeLineFrom(chain[i]);
  }
  // Kept apart from chain.size() because cages are weakened by this length in delayed calls.
  // CheckTutorial is asked only about chains of three or more, and a single tapped piece is let go
  // without a shake.
  chainLength = static_cast<int>(chain.size());
  if (!longEnough || !CheckTutorial()) {
    if (chain.size() >= 2) shakeRefusedChain();
    cancelChain();
    return;
  }
  removeChildByTag(kTagTutorialHint);
  ++movesMade_;
  unschedule(kStalemateRecheck);  // the move's own check looks at the board once it has settled
  checkAndRemoveChain();
  refillArmed = true;
  runAction(act::sequence({act::delay(kSettlePoll), act::call([this] { Action(this, nullptr); })}));
  // Seven or more pieces call setShock. Shorter chains may release a spirit from the last piece
  // instead, and only after level 2 is a random number drawn for it.
  if (chain.size() >= 7) {
    setShock();
  } else if (level_ > 2 && draw1000() > 500) {
    releaseSpirit(chain.back()->position());
  }
  if (gameScene) gameScene->MoveStep();
}

// A cancelled touch (the scene leaving, the window losing focus) drops the chain without a move.
void GameLayer::touchCancelled(pc::Touch*) {
  for (AnimalObj* p : chain) removeLineFrom(p);
  chainLength = static_cast<int>(chain.size());
  cancelChain();
}

// A chain let go without effect (too short, or refused by the tutorial) says no: its pieces
// shake from side to side and a soft bump plays, so the release is not met with nothing.
void GameLayer::shakeRefusedChain() {
  // The looks shake, not the piece: its place on the board stays exact whatever moves it.
  for (AnimalObj* p : chain) {
    pc::Node* looks = p->looks();
    // A shake still running is stopped and the looks are put back to the centre first; otherwise
    // the new one would start from an offset and keep it. The four moves add up to nothing: +1,
    // -2, +2 and -1 widths over six beats.
    looks->stopActionByTag(kTagRefusedShake);
    looks->setPosition(0, 0);
    looks->runAction(act::sequence({act::moveBy(kShakeBeat, {kShakeWidth, 0}),
                                    act::moveBy(2 * kShakeBeat, {-2 * kShakeWidth, 0}),
                                    act::moveBy(2 * kShakeBeat, {2 * kShakeWidth, 0}),
                                    act::moveBy(kShakeBeat, {-kShakeWidth, 0})})
                         ->withTag(kTagRefusedShake));
  }
  playSound(kRefusedChainSound);
}

// Ends a touch that makes no move and gives back the lock touchBegan took. boardBusy is raised
// only to make the next update look again for moving pieces. Callers set chainLength first, since
// the chain is empty afterwards.
void GameLayer::cancelChain() {
  clearAffect();
  unselectAllAndClearLines();
  // A chain of three the tutorial refused was already marked for removal; it stays on the board
  // and must not be taken away with the next move.
  for (AnimalObj* p : chain) {
    p->setIsNeedRemove(false);
    p->setRemoveNum(0);
  }
  chain.clear();
  lastAnimal = nullptr;
  touchReady = true;
  boardBusy = true;
  refreshCageLabels();
}

// Tests the point against each piece's actual position, not its cell, so a displaced piece is
// found where it is drawn. Pieces that cannot start a chain are passed over, and null means none
// was hit.
AnimalObj* GameLayer::fruitOfPoint(pc::Vec2 point) const {
  for (AnimalObj* p : animals) {
    if (!p || !canStartChainWith(p)) continue;
    const pc::Size size = p->contentSize();
    const pc::Rect box(p->position().x - size.width * 0.5f, p->position().y - size.height * 0.5f, size.width,
                       size.height);
    if (box.contains(point)) return p;
  }
  return nullptr;
}

bool GameLayer::isCircleCollision(pc::Vec2 p1, float r1, pc::Vec2 p2, float r2) {
  return p1.distance(p2) <= r1 + r2;
}

// True means only that a new piece may be joined and the caller must connect it. Stepping back is
// carried out in full here and returns false, so that followFinger does not join the piece again.
bool GameLayer::checkAndConnect(int row, int col) {
  AnimalObj* candidate = animalAt(row, col);
  if (!candidate || !lastAnimal) return false;
  // Back onto the piece before the end: the last join is undone.
  if (chain.size() >= 2 && candidate == chain[chain.size() - 2]) {
    chain.back()->UnSelectMe();
    lastAnimal = candidate;
    // A line carries the tag of the cell it starts from, so the join between the last two pieces
    // is found through the one that stays.
    removeLineFrom(candidate);
    chain.pop_back();
    upShockState();
    checkAffect();
    const size_t rest = chain.size() % 3;
    if (rest == 1) playSound(1);
    if (rest == 2) playSound(2);
    return false;
  }
  if (candidate->getIsSelect() || std::find(chain.begin(), chain.end(), candidate) != chain.end())
    return false;
  return canLink(lastAnimal, candidate);
}

bool GameLayer::canStartChainWith(const AnimalObj* piece) {
  return isChainable(piece->getAnimalType()) && piece->getIsEnabled();
}

// A piece the tutorial masks is never joined, whatever comes before it.
bool GameLayer::canLink(const AnimalObj* from, const AnimalObj* to) {
  if (!to->getIsEnabled()) return false;
  const AnimalType type = to->getAnimalType();
  // Only the two neighbouring pieces are compared, not the whole chain. A Colours piece can
  // therefore lead from one colour to a different one.
  if (from->getAnimalType() == Colours && isAnimalColour(type)) return true;
  if (type == Colours) return true;
  return type == from->getAnimalType();
}

void GameLayer::connectAnimal() {
  chain.push_back(nextAnimal);
  // The line needs the old end of the chain, so it is drawn before lastAnimal moves on to the new
  // piece.
  createXian(lastAnimal, nextAnimal);
  nextAnimal->SelectMe();
  if (nextAnimal->getAnimalFunction() != None) playSound(31);
  lastAnimal = nextAnimal;
  nextAnimal = nullptr;
  upShockState();
  checkAffect();
  const int n = static_cast<int>(chain.size());
  for (AnimalObj* p : chain) p->upNum(n);
  playSound(std::min(n, 9));
  if (n % 7 == 0) playSound(28);
}

void GameLayer::createXian(AnimalObj* from, AnimalObj* to) {
  Xian* line = Xian::create();
  if (!line) return;
  // The cells' centres, not the pieces' positions: a piece just joined is still hopping.
  line->setPosition(
      (positionOfItem(from->getRow(), from->getCol()) + positionOfItem(to->getRow(), to->getCol())) * 0.5f);
  // Rows grow downwards and rotations turn clockwise, so a step down is 90 degrees. One row down
  // and one column right (dr 1, dc 1) gives 45.
  const int dr = to->getRow() - from->getRow(), dc = to->getCol() - from->getCol();
  float degrees = 0;
  if (dr == 0)
    degrees = dc < 0 ? 180 : 0;
  else if (dc == 0)
    degrees = dr < 0 ? 270 : 90;
  else if (dr < 0)
    degrees = dc < 0 ? 225 : 315;
  else
    degrees = dc < 0 ? 135 : 45;
  line->setRotation(degrees);
  addChild(line, tutorialLinesOnTop ? kZLineOnTop : kZLine,
           from->getRow() * boardWidth + from->getCol() + kLineTagBase);
}

void GameLayer::removeLineFrom(const AnimalObj* piece) {
  removeChildByTag(piece->getRow() * boardWidth + piece->getCol() + kLineTagBase);
}

void GameLayer::unselectAllAndClearLines() {
  for (AnimalObj* p : animals)
    if (p) p->UnSelectMe();
  const int first = kLineTagBase, last = kLineTagBase + boardWidth * boardHeight;
  // The lines are gathered first because removing a child while walking children() would upset the
  // walk.
  std::vector<pc::Node*> lines;
  for (pc::Node* child : children())
    if (child->tag() >= first && child->tag() < last) lines.push_back(child);
  for (pc::Node* line : lines) line->removeFromParent();
}

void GameLayer::refreshCageLabels() {
  for (AnimalObj* p : animals)
    if (p) p->upNum(0);
}

// ---------------------------------------------------------------------------------------------
// Resolution
// ---------------------------------------------------------------------------------------------

void GameLayer::markEnd(AnimalObj* end, AnimalAffect affect, AnimalFunction preview) {
  if (Shock* marker = shockAt(end->getRow(), end->getCol())) marker->changeAffect(affect);
  end->TemporaryEffect(preview);
  if (!end->getIsTutorial()) end->setZOrder(kZAffected);
}

// Rebuilds the preview from nothing after every change of the chain. These markers are more than a
// picture: removeAffectAnimal later destroys whatever they cover. The end is marked before the
// beams run, so they find it taken and do not reduce it to a plain hit.
void GameLayer::checkAffect() {
  clearAffect();
  int specials = 0;
  AnimalFunction power = None;
  for (const AnimalObj* p : chain) {
    if (p->getAnimalFunction() == None) continue;
    if (specials++ == 0) power = p->getAnimalFunction();
  }
  // The powers fire from the end of the chain, wherever the special pieces lie in it.
  AnimalObj* end = lastAnimal;
  if (end && specials > 0) {
    const int r = end->getRow(), c = end->getCol();
    if (specials == 1 && power == Horizontal) {
      markEnd(end, AffectRow, Horizontal);
      affectHorizontal(r);
    } else if (specials == 1 && power == Vertical) {
      markEnd(end, AffectColumn, Vertical);
      affectVertical(c);
    } else if (specials <= 2) {  // two specials, or one that clears both lines
      markEnd(end, AffectBoth, Cross);
      affectHorizontal(r);
      affectVertical(c);
    } else {
      // Three specials widen the beams to one line on each side, four to two, five or more to
      // three. With three specials ending at row 4, column 4, rows 3 to 5 and columns 3 to 5 are
      // cleared; lines outside the board are skipped.
      const int n = specials == 3 ? 1 : specials == 4 ? 2 : 3;
      markEnd(end, AffectBoth, Cross);
      for (int j = r - n; j <= r + n; ++j) {
        for (int t = c - n; t <= c + n; ++t) {
          if (j >= 0 && j < boardHeight) affectHorizontal(j);
          if (t >= 0 && t < boardWidth) affectVertical(t);
        }
      }
      // The beams leave ordinary cells as AffectHit, for which drawBeams draws nothing. Cells
      // above and below the end are therefore turned into row markers and those beside it into
      // column markers, so every line of the band gets its own beam.
      for (int k = 1; k <= n; ++k) {
        for (int side : {-k, k}) {
          if (Shock* m = shockAt(r + side, c)) m->changeAffect(AffectRow);
          if (Shock* m = shockAt(r, c + side)) m->changeAffect(AffectColumn);
        }
      }
    }
  }
  refreshCageLabels();
  addShock();
}

void GameLayer::clearAffect() {
  for (Shock* marker : shocks)
    if (marker) marker->changeAffect(NoAffect);
  for (AnimalObj* p : animals) {
    if (!p) continue;
    if (!p->getIsSelect()) p->SetEffVisible(true);
    p->TemporaryEffect(None);
    if (!p->getIsTutorial()) p->setZOrder(kZPiece);
  }
}

// A special piece hit by a beam fires across it; cells already marked are never marked again,
// which ends the recursion.
void GameLayer::affectHorizontal(int row) {
  for (int c = 0; c < boardWidth; ++c) {
    Shock* marker = shockAt(row, c);
    if (!marker || marker->getAnimalAffect() != NoAffect) continue;
    AnimalObj* p = animalAt(row, c);
    // A special that is part of the chain is only hit here, since checkAffect has already counted
    // its power at the chain's end.
    if (!p || p->getAnimalFunction() == None || p->getIsSelect()) {
      marker->changeAffect(AffectHit);
      continue;
    }
    marker->changeAffect(AffectColumn);
    p->TemporaryEffect(Vertical);
    p->SetEffVisible(false);
    if (!p->getIsTutorial()) p->setZOrder(kZAffected);
    affectVertical(c);
  }
}

void GameLayer::affectVertical(int col) {
  for (int r = 0; r < boardHeight; ++r) {
    Shock* marker = shockAt(r, col);
    if (!marker || marker->getAnimalAffect() != NoAffect) continue;
    AnimalObj* p = animalAt(r, col);
    if (!p || p->getAnimalFunction() == None || p->getIsSelect()) {
      marker->changeAffect(AffectHit);
      continue;
    }
    // The marker is set before the beam turns, or the two methods would call each other for this
    // cell without end. For example, a row beam meets a special in column 5 and clears that
    // column; a second special at row 6 of it then clears row 6.
    marker->changeAffect(AffectRow);
    p->TemporaryEffect(Horizontal);
    p->SetEffVisible(false);
    if (!p->getIsTutorial()) p->setZOrder(kZAffected);
    affectHorizontal(r);
  }
}

// Gives each marked piece its own delay, its number times kChainStep, so the chain goes in drawing
// order. The waiting action carries kTagMoving, which keeps Action from ending the turn before the
// last piece has gone.
void GameLayer::checkAndRemoveChain() {
  float x = 0;
  for (AnimalObj* p : animals) {
    if (!p || !p->getIsNeedRemove() || p->getIgnoreCheck() || p->getIsExplode()) continue;
    x = static_cast<float>(p->getRemoveNum()) * kChainStep;
    p->runAction(
        act::sequence({act::delay(x), act::call([this, p] { RemoveChain(p, p); })})->withTag(kTagMoving));
  }
  // The chain's pieces stay alive until the after-move sequence lets go of the chain, though
  // their nodes leave the board as they are removed.
  chainHold_.assign(chain.begin(), chain.end());
  // x is the delay of the last piece in board order, not necessarily the largest one.
  runAction(act::sequence({act::delay(x + kPowersDelay), act::call([this] { explodeChain(this); })}));
}

void GameLayer::RemoveChain(pc::Node*, AnimalObj* piece) {
  removeStone(piece);
  explodeAnimal(piece);
}

void GameLayer::explodeChain(pc::Node*) {
  // The markers say what the powers destroy, so they may be cleared only after this pass.
  removeAffectAnimal();
  clearAffect();
}

void GameLayer::removeAffectAnimal() {
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      Shock* marker = shockAt(r, c);
      AnimalObj* p = animalAt(r, c);
      // A marked cell whose piece has already left its slot is skipped without a beam.
      // kPowersDelay and the delay before removeThis empties the slot therefore depend on each
      // other.
      if (!marker || !p || marker->getAnimalAffect() == NoAffect) continue;
      const AnimalAffect affect = marker->getAnimalAffect();
      p->changeFunctionType(None);
      drawBeams(r, c, affect);
      if (affect != AffectHit) {
        auto* burst = sharedLooks.playedOnce(SharedLooks::kPowerBurst);
        burst->setPosition(positionOfItem(r, c));
        addChild(burst, kZEffect);
      }
      if (p->getAnimalType() == Diamond) continue;  // powers never destroy diamonds
      explodeAnimal(p);
      playSound(29);
    }
  }
}

void GameLayer::drawBeams(int row, int col, AnimalAffect affect) {
  const bool column = affect == AffectColumn || affect == AffectBoth;
  const bool rowBeam = affect == AffectRow || affect == AffectBoth;
  // AffectHit ends here: such a cell is struck by a beam but sends none out.
  if (!column && !rowBeam) return;
  const pc::Vec2 at = positionOfItem(row, col);
  auto sparkle = [&](float degrees, pc::Vec2 travel) {
    auto* s = pc::Sprite::createWithFrame(sharedLooks.picture(SharedLooks::kBeamSparkle));
    s->setPosition(at);
    s->setRotation(degrees);
    s->runAction(act::sequence({act::moveBy(0.3f, travel), act::removeSelf()}));
    addChild(s, kZEffect);
  };
  auto beam = [&](float degrees, pc::Vec2 centre) {
    auto* b = pc::Sprite::createWithFrame(sharedLooks.picture(SharedLooks::kBeam));
    b->setPosition(centre);
    b->setRotation(degrees);
    b->setScale(1, 0);
    b->runAction(
        act::sequence({act::delay(0.2f), act::scaleTo(0, 1, 0.55f), act::scaleTo(0.3f, 1, 1.2f),
                       act::together({act::scaleTo(0.3f, 1, 0.2f), act::fadeOut(0.3f)}), act::removeSelf()})
            ->withTag(kTagMoving));
    addChild(b, kZEffect);
  };
  if (column) {
    const float reach = boardHeight * 100.0f;
    sparkle(270, {0, reach});
    sparkle(90, {0, -reach});
    beam(90, {at.x, positionOfItem(boardHeight / 2, col).y});
  }
  if (rowBeam) {
    const float reach = boardWidth * 100.0f;
    sparkle(0, {reach, 0});
    sparkle(180, {-reach, 0});
    beam(0, {positionOfItem(row, boardWidth / 2).x, at.y});
  }
}

// Chain removal, beams and collected diamonds all come through here. Cages and blocks may absorb
// the hit and return early; past those checks the piece surely goes. A piece already exploding is
// ignored, so overlapping calls count it once.
void GameLayer::explodeAnimal(AnimalObj* p) {
  if (!p || p->getIsExplode()) return;
  const AnimalType type = p->getAnimalType();
  const int row = p->getRow(), col = p->getCol();
  if (isCaged(p)) {
    if (!p->getIgnoreCheck()) {
      const Shock* marker = shockAt(row, col);
      // The markers still stand while the chain's pieces go, so a caged piece can take both kinds
      // of damage. At level 10 with a chain of 4, a cage in the chain drops to 6, or to 1 if a
      // beam also covers it; outside the chain a beam alone leaves 5.
      const bool marked = marker && marker->getAnimalAffect() != NoAffect;
      int strength;
      if (p->getIsSelect())
        strength = p->getLevel() - chainLength - (marked ? 5 : 0);
      else
        strength = marked ? p->getLevel() - 5 : p->getLevel() - chainLength;
      // Set before the outcome is known, so the beam pass later in the same turn does not weaken
      // the cage twice; a cage still above 0 then returns in the branch below.
      p->setIgnoreCheck(true);
      p->setLevel(strength);
      p->changeFunctionType(None);
      if (strength > 0) {  // the cage holds: the piece stays and leaves the chain
        p->setIsNeedRemove(false);
        p->setRemoveNum(0);
        return;
      }
    } else if (p->getLevel() > 0) {
      return;
    }
  }
  if (isBlock(type)) {
    if (type == Slime) slimeDestroyed = true;
    if (p->getIgnoreCheck()) return;
    // A block at any level but 1 is changed by changeObjType and keeps its slot; at level 1 it
    // goes on to be removed. The mark limits it to one such step per turn.
    if (p->getLevel() != 1) {
      p->setIgnoreCheck(true);
      p->changeObjType(type);
      upSludge(row, col);
      return;
    }
  }
  UpSchedule(p);
  if (!isBlock(type)) {
    AnimalBox* box = boxAt(row, col);
    if (box && box->getAnimalBoxType() == AnimalBoxType::Sludge) box->changeBoxType(AnimalBoxType::Sludge);
  }
  // The chain's first piece plays sound 11, and from the ninth on it stays at 19. Pieces taken by
  // a beam have number 0 and make no sound here.
  if (p->getRemoveNum() > 0) playSound(10 + std::min(p->getRemoveNum(), 9));
  p->removeAnimal();
  p->setIgnoreCheck(true);
  // Set at once although the piece keeps its slot until removeThis runs, so further hits in
  // between return at the top. The kTagRemoving action holds back both the refill and the end of
  // the turn during that time.
  p->setIsExplode(true);
  p->runAction(
      act::sequence({act::delay(type == Stone ? 0.8f : 0.3f), act::call([this, p] { removeThis(p); })})
          ->withTag(kTagRemoving));
}

void GameLayer::UpSchedule(AnimalObj* piece) {
  if (gameScene) gameScene->UpInfo(piece);
}

// The turn ends only on a settled board: nothing moves or is being removed, and a refill pass
// has run since and moved nothing (a piece that has just landed may still slide on the next tick).
void GameLayer::Action(pc::Node*, void*) {
  if (anyPieceRunning(kTagMoving) || anyPieceRunning(kTagRemoving) || !refillSettled_) {
    runAction(act::sequence({act::delay(kSettlePoll), act::call([this] { Action(this, nullptr); })}));
    return;
  }
  // What follows the move waits 0.2 seconds, while the chain is let go right away. The chain could
  // not be cleared in touchEnded, because delayed removals still needed its pieces; chainHold_ is
  // dropped after chain, so chain never holds pointers to pieces that are gone.
  moveAnimal();
  runAction(act::sequence({act::delay(0.2f), act::call([this] {
                             SlimeDevour();
                             checkDiamond();
                             changeAnimal();
                             CheckGameOver();
                             UpTutorial();
                             CheckStalemate();
                           })}));
  addShocksPending = true;
  unselectAllAndClearLines();
  chain.clear();
  chainHold_.clear();
  lastAnimal = nullptr;
  refreshCageLabels();
}

void GameLayer::update(float) {
  if (previewRunning || !boardReady) return;
  // The flag is only lowered here: a moving piece alone does not raise it again, so whatever
  // starts a movement has to.
  if (boardBusy) boardBusy = anyPieceRunning(kTagMoving);
  // A diamond anywhere in the bottom row is collected.
  for (int c = 0; c < boardWidth; ++c) {
    AnimalObj* p = animalAt(boardHeight - 1, c);
    // This runs every tick while the diamond fades, and explodeAnimal ignores the repeats.
    if (p && p->getAnimalType() == Diamond) explodeAnimal(p);
  }
  checkMapMove();
  if (addShocksPending && !mapMovePending) {
    addShocksPending = false;
    addShock();  // sets it again for spirits that wait for still pieces
  }
  // Taken before removals are looked at: boardIdle speaks of moving pieces only, while boardBusy
  // also covers removals and so keeps the refill from running under pieces that are about to
  // leave.
  boardIdle = !boardBusy;
  if (anyPieceRunning(kTagRemoving)) boardBusy = true;
  // False unless a refill pass runs in this very tick, leaves refillMoves_ unchanged and sees
  // nothing moving. One dropped piece raises the counter, so Action has to wait for a later pass
  // that finds nothing to do.
  refillSettled_ = false;
  if (!boardBusy && refillArmed) {
    const int movesBefore = refillMoves_;
    fillVacancies();
    refillSettled_ = refillMoves_ == movesBefore && !refillSawMoving();
  }
}

bool GameLayer::anyPieceRunning(int tag) const {
  for (const AnimalObj* p : animals)
    if (p && p->runningActionCount(tag) > 0) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Removal helpers
// ---------------------------------------------------------------------------------------------

bool GameLayer::CheckGameOver() { return gameScene && gameScene->CheckGameOver(); }

void GameLayer::removeThis(pc::Node* node) {
  auto* piece = dynamic_cast<AnimalObj*>(node);
  if (piece) {
    // The piece's row and column are read while it is surely alive, and the slot is found by
    // pointer, so a piece no longer in the grid empties nobody else's cell. The node leaves its
    // parent last, because that may free the piece.
    upSludge(piece->getRow(), piece->getCol());
    auto slot = std::find(animals.begin(), animals.end(), piece);
    if (slot != animals.end()) *slot = nullptr;
    forgetPiece(piece);
  }
  node->removeFromParent();
}

// lastAnimal and nextAnimal do not keep a piece on the board, so they are emptied before its node
// goes; otherwise followFinger could go on from a removed piece.
void GameLayer::forgetPiece(const AnimalObj* piece) {
  if (lastAnimal == piece) lastAnimal = nullptr;
  if (nextAnimal == piece) nextAnimal = nullptr;
}

void GameLayer::changeVisible(pc::Node* node, AnimalObj* piece) {
  // The piece is shown in the same call that drops the node, so no frame lacks both, and it is
  // unlocked only once the node is gone.
  piece->setVisible(true);
  node->removeFromParent();
  piece->setIsLock(false);
}

void GameLayer::AnimalJump(pc::Node*, AnimalObj* piece) {
  // Raised before the hop starts, so the piece is drawn at the jump's depth from its first frame.
  piece->setZOrder(kZJump);
  piece->Jump();
}

void GameLayer::moveEnd(pc::Node*, AnimalObj* piece) { piece->moveEnd(); }
