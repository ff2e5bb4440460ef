#include "GameLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "GameScene.h"
#include "LevelManager.h"
#include "TutorialManager.h"
#include "UIUtil.h"
#include "UserData.h"
#include "Xian.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

namespace act = pc::act;

namespace {

// One draw of the game's random sequence: lrand48() as a float times 2^-31, so 0 <= r <= 1.
float randomDraw() { return static_cast<float>(lrand48()) * (1.0f / 2147483648.0f); }
// A draw scaled to 0..999, truncated (1000 only when r rounds to exactly 1).
int draw1000() { return static_cast<int>(randomDraw() * 1000.0f); }

void playSound(int id) { UIUtil::sharedUIUtil()->playSound(id); }

constexpr float kFallSpeed = 1500;  // points per second of vertical distance
constexpr float kTickInterval = 0.06f;
constexpr float kChainStep = 0.06f;    // between two chain pieces' removals
constexpr float kPowersDelay = 0.25f;  // from the last scheduled chain piece to the powers
constexpr float kSettlePoll = 0.5f;    // the after-move sequence waits in steps of this
constexpr int kLineTagBase = 1000;

// Z-orders on the layer.
constexpr int kZTile = 0;
constexpr int kZMarker = 100;
constexpr int kZLine = 100;
constexpr int kZDropped = 200;
constexpr int kZPiece = 300;
constexpr int kZAffected = 400;
constexpr int kZEffect = 500;
constexpr int kZPortal = 600;
constexpr int kZCloud = 990;
constexpr int kZLineOnTop = 1000;
constexpr int kZJump = 5000;

// The eight neighbours in the order a drag tests them: straight ones first.
constexpr int kNeighbours[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

bool isBlock(AnimalType type) { return type == Stone || type == Scarecrow || type == Slime; }
bool isCaged(const AnimalObj* p) {
  return p->getAnimalStateType() == MovingCell || p->getAnimalStateType() == Cell;
}
bool isChainable(AnimalType type) { return isAnimalColour(type) || type == Colours; }

uint8_t decodeTileFlags(const std::string& letters) {
  uint8_t flags = 0;
  if (letters == "W") flags |= 1;                    // kLettersUpperW
  if (letters == "W" || letters == "w") flags |= 2;  // kLettersWall
  if (letters == "E" || letters == "w") flags |= 4;  // kStopsFalls
  return flags;
}

// A sprite that plays the numbered pictures `prefix`1.png .. `prefix`<count>.png once and
// removes itself.
pc::Sprite* oneShotAnimation(const char* prefix, int count, float delayPerFrame) {
  auto* sprite = pc::Sprite::create(std::string(prefix) + "1.png");
  auto* animation = pc::Animation::create(delayPerFrame);
  for (int i = 1; i <= count; ++i)
    animation->addFrameWithFile(std::string(prefix) + std::to_string(i) + ".png");
  sprite->runAction(act::sequence({act::animate(animation), act::removeSelf()}));
  return sprite;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------------------------

GameLayer* GameLayer::create() {
  auto* layer = new GameLayer();
  // A layer that fails to initialise is released here; a good one is autoreleased, so the caller
  // gets it without owning it.
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool GameLayer::init() {
  if (!pc::Layer::init()) return false;
  mapMoveAllowed = true;
  mapMovePending = false;
  // initData sets the board's size and codes, which initMatrix needs to size and fill the grids.
  initData();
  initMatrix();
  // Starting as busy makes the first working tick look for moving pieces before the board counts
  // as idle.
  boardBusy = true;
  refillArmed = true;
  Preview();
  schedule("update", kTickInterval, [this](float dt) { update(dt); });
  return true;
}

void GameLayer::initData() {
  level_ = UserData::sharedUserData()->selectedLevel;
  LevelManager* levels = LevelManager::getInstance();
  // The level has to be loaded before any of the getters below are read.
  levels->InitLveleData(level_);
  TutorialManager::getInstance()->InitTutorialData(level_);
  pc::log("selectlevel   %d", level_);

  const std::array<int, 5> weights = levels->GetSpawnChance();
  std::copy(weights.begin(), weights.end(), spawnChance);
  viewSize = levels->GetViewSize();

  BoardCodes codes = levels->GetBoardCodes();
  // The bounds are tested before the sizes are used, since initMatrix multiplies them to size its
  // grids.
  const bool sane = codes.width > 0 && codes.height > 0 && codes.width <= LevelManager::kMaxBoardSide &&
                    codes.height <= LevelManager::kMaxBoardSide;
  if (!sane) codes = BoardCodes{};  // no cells: the level plays as an empty board
  boardWidth = codes.width;
  boardHeight = codes.height;
  // This counts the rows of the whole level, which can exceed boardHeight on digging levels;
  // rowOffset says where the visible part begins.
  tileRowCount = codes.rowCount;
  tileCodes = std::move(codes.tiles);
  pieceCodes = std::move(codes.pieces);
  transfers = std::move(codes.transfers);

  // Letters and flags are decoded once and kept at the same index as their tile code, so the three
  // lists must stay in step.
  tileLetters_.clear();
  tileFlags_.clear();
  for (const std::string& code : tileCodes) {
    tileLetters_.push_back(LevelManager::decodeTile(code).letters);
    tileFlags_.push_back(decodeTileFlags(tileLetters_.back()));
  }
}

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
      if (!piece || !box || box->getAnimalBoxType() == AnimalBoxType::Empty ||
          box->getAnimalBoxType() == AnimalBoxType::Wall)
        continue;
      piece->setPosition(positionOfItem(r, c));
      addChild(piece, kZPiece);
      animals[r * boardWidth + c] = piece;
    }
  }
  placeClouds();

  for (AnimalBox* box : boxes)
    if (box) box->upSludge();
  countDiamond();
  countJellyObjective();
  InitTutorial();
  scheduleOnce("stalemate", kSettlePoll, [this](float) { CheckStalemate(); });
  boardReady = true;
}

void GameLayer::placePortals() {
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      if (!boxAt(r, c)) continue;  // no cell, no portal
      for (const TransferData& t : transfers) {
        Portal* portal = nullptr;
        // Transfers use rows of the whole level, so the board row is shifted by rowOffset before
        // comparing.
        if (t.row == r + rowOffset && t.col == c) {
          portal = Portal::create(r, c, PortalEntry);
          // The exit row is counted from the bottom: with 9 rows in the level, 0 means row 8 and 8
          // means row 0. The stored target is a row of the whole level, not of the visible board.
          portal->setMoveRow(tileRowCount - t.exitRowFromBottom - 1);
          portal->setMoveCol(t.exitCol);
        } else if (t.exitCol == c && tileRowCount - t.exitRowFromBottom - 1 == r + rowOffset) {
          portal = Portal::create(r, c, PortalExit);
          // An exit leads nowhere, which -1 stands for.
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
  // The top cloud's lower edge lies 10 points above the first row's centre and the bottom cloud's
  // upper edge 10 below the last row's, so each hides the outer 40 points of its row.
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

AnimalObj* GameLayer::createPieces(int row, int col) {
  // The signs are checked before the cast to size_t, where a negative index would become a huge
  // one.
  if (col < 0 || col >= boardWidth || row + rowOffset < 0) return nullptr;
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  if (index >= pieceCodes.size()) return nullptr;
  // The letters of the tile at the same index take part in decoding, so the tile and piece lists
  // must describe the same cells.
  const PieceCode code = LevelManager::decodePiece(pieceCodes[index], tileLetters_[index]);
  AnimalType type;
  switch (code.kind) {
    case PieceKind::None:
      return nullptr;
    case PieceKind::RandomColour:
      type = RandomType();
      break;
    default:
      // The remaining kinds are cast directly, so PieceKind and AnimalType have to keep matching
      // values; the same holds for the state below.
      type = static_cast<AnimalType>(code.kind);
  }
  return AnimalObj::create(row, col, type, code.level, this, static_cast<AnimalStateType>(code.state));
}

const std::string& GameLayer::GetType(int row, int col) const {
  // A static empty string lets the method return a reference that stays valid for cells outside
  // the level.
  static const std::string kNoLetters;
  if (col < 0 || col >= boardWidth || row + rowOffset < 0) return kNoLetters;
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  return index < tileLetters_.size() ? tileLetters_[index] : kNoLetters;
}

int GameLayer::GetNum(int row, int col) const {
  std::string others;
  // Letters are dropped and the rest is read as the number: "A12" leaves "12".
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

uint8_t GameLayer::tileFlags(int row, int col) const {
  if (col < 0 || col >= boardWidth || row + rowOffset < 0) return 0;
  const size_t index = static_cast<size_t>(fileIndex(row, col));
  return index < tileFlags_.size() ? tileFlags_[index] : 0;
}

// Centres the board on the screen for any size and lets y fall as rows rise. On a 720 by 1280
// screen a board of 7 by 9 has its first cell at (60, 1040) and its last at (660, 240). There is
// no range check, so callers may ask for cells beside or above the board. Truncation keeps the
// centres on whole points.
pc::Vec2 GameLayer::positionOfItem(int row, int col) const {
  const pc::Size visible = pc::Director::shared().visibleSize();
  const float x = (visible.width - 700) * 0.5f + (350 - 50 * boardWidth) + 100 * col + 50;
  const float y =
      visible.height - ((visible.height - 900) * 0.5f + (450 - 50 * boardHeight) + 100 * row + 50);
  return {std::trunc(x), std::trunc(y)};
}

void GameLayer::RemoveVector() {
  // After this tileCodeAt, GetNum and createPieces find nothing, while GetType still answers from
  // the decoded letters.
  tileCodes.clear();
  pieceCodes.clear();
}

// ---------------------------------------------------------------------------------------------
// Spawning
// ---------------------------------------------------------------------------------------------

AnimalType GameLayer::RandomType() {
  LevelManager* levels = LevelManager::getInstance();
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
  // The comparisons are less-or-equal: G gets one value more than its weight, B one less.
  const int* w = spawnChance;
  const int total = w[0] + w[1] + w[2] + w[3] + w[4];
  const int a = static_cast<int>(randomDraw() * static_cast<float>(total));
  if (a <= w[0]) return G;
  if (a <= w[0] + w[1]) return R;
  if (a <= w[0] + w[1] + w[2]) return Y;
  if (a <= w[0] + w[1] + w[2] + w[3]) return P;
  if (a <= total) return B;
  return Y;
}

void GameLayer::createAndDropAnimalByPoint(int k, int startRow, int startCol, int row, int col) {
  AnimalObj* piece = AnimalObj::create(row, col, RandomType(), 1, this, Normal);
  const pc::Vec2 target = positionOfItem(row, col);
  pc::Vec2 start = positionOfItem(startRow, startCol);
  start.y += 100.0f * k;
  piece->setPosition(start);
  animals[row * boardWidth + col] = piece;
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

bool GameLayer::touchBegan(pc::Touch* touch) {
  if (!touchReady) return false;
  touchReady = false;
  chainLength = 0;
  lastAnimal = nullptr;
  nextAnimal = nullptr;
  chain.clear();
  startChainAt(touchPoint(touch));
  clearIgnoreCheck();
  if (boardIdle) return true;
  touchReady = true;
  return false;
}

void GameLayer::startChainAt(pc::Vec2 point) {
  if (!boardIdle) return;
  AnimalObj* piece = fruitOfPoint(point);
  if (!piece) return;
  // Set before checkAffect, which fires the powers from lastAnimal.
  lastAnimal = piece;
  piece->SelectMe();
  chain.push_back(piece);
  checkAffect();
  playSound(piece->getAnimalFunction() == None ? 20 : 31);
}

// The mark lets explodeAnimal wear down a cage or block just once per move; clearing it here makes
// the pieces open to the next move.
void GameLayer::clearIgnoreCheck() {
  for (AnimalObj* p : animals)
    if (p) p->setIgnoreCheck(false);
}

void GameLayer::touchMoved(pc::Touch* touch) {
  const pc::Vec2 point = touchPoint(touch);
  if (!lastAnimal) {
    startChainAt(point);
    clearIgnoreCheck();
  }
  if (!lastAnimal || !boardIdle) return;
  const int row = lastAnimal->getRow(), col = lastAnimal->getCol();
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
  const bool longEnough = chain.size() >= 3;
  for (size_t i = 0; i < chain.size(); ++i) {
    if (longEnough) {
      chain[i]->setIsNeedRemove(true);
      chain[i]->setRemoveNum(static_cast<int>(i) + 1);
    }
    removeLineFrom(chain[i]);
  }
  chainLength = static_cast<int>(chain.size());
  if (!longEnough || !CheckTutorial()) {
    cancelChain();
    return;
  }
  removeChildByTag(kTagTutorialHint);
  checkAndRemoveChain();
  refillArmed = true;
  runAction(act::sequence({act::delay(kSettlePoll), act::call([this] { Action(this, nullptr); })}));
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
  // Makes the next tick check for movement again before it reports the board idle.
  boardBusy = true;
  refreshCageLabels();
}

AnimalObj* GameLayer::fruitOfPoint(pc::Vec2 point) const {
  for (AnimalObj* p : animals) {
    if (!p || !isChainable(p->getAnimalType()) || !p->getIsEnabled()) continue;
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

bool GameLayer::checkAndConnect(int row, int col) {
  AnimalObj* candidate = animalAt(row, col);
  if (!candidate || !lastAnimal) return false;
  // Back onto the piece before the end: the last join is undone.
  if (chain.size() >= 2 && candidate == chain[chain.size() - 2]) {
    chain.back()->UnSelectMe();
    lastAnimal = candidate;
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
  const AnimalType type = candidate->getAnimalType();
  if (lastAnimal->getAnimalType() == Colours && isAnimalColour(type)) return true;
  if (type == Colours) return true;
  if (type != lastAnimal->getAnimalType()) return false;
  return candidate->getIsEnabled();
}

void GameLayer::connectAnimal() {
  chain.push_back(nextAnimal);
  // Needs lastAnimal to be still the previous piece, as the line runs from there to the new one.
  createXian(lastAnimal, nextAnimal);
  nextAnimal->SelectMe();
  if (nextAnimal->getAnimalFunction() != None) playSound(31);
  lastAnimal = nextAnimal;
  nextAnimal = nullptr;
  upShockState();
  checkAffect();
  const int n = static_cast<int>(chain.size());
  // Must follow checkAffect, whose refreshCageLabels sets the number of each piece back to 0.
  for (AnimalObj* p : chain) p->upNum(n);
  // The join sound rises with the length and stays at 9 from the ninth piece on; lengths 7, 14 and
  // so on add sound 28.
  playSound(std::min(n, 9));
  if (n % 7 == 0) playSound(28);
}

void GameLayer::createXian(AnimalObj* from, AnimalObj* to) {
  Xian* line = Xian::create();
  if (!line) return;
  // The cells' centres, not the pieces' positions: a piece just joined is still hopping.
  line->setPosition(
      (positionOfItem(from->getRow(), from->getCol()) + positionOfItem(to->getRow(), to->getCol())) * 0.5f);
  const int dr = to->getRow() - from->getRow(), dc = to->getCol() - from->getCol();
  // Angles turn clockwise from pointing right, and rows grow downwards: one row down is 90, down
  // and right is 45, straight up is 270.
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
  // The tag comes from the starting cell: on a board 7 wide, row 2 and column 3 give kLineTagBase
  // + 17. removeLineFrom computes the same number.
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
  // The lines are collected first because removing a child changes the list being walked.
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
  // Pieces held by the tutorial keep the drawing order it gave them.
  if (!end->getIsTutorial()) end->setZOrder(kZAffected);
}

// Rebuilds the whole preview from the current chain, so it can be called after a join or an undo
// alike. The markers it leaves are what removeAffectAnimal later acts on.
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
      // The end is marked before the line is scanned; otherwise the scan would mark it as merely
      // hit.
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
      // Three specials clear 3 rows and 3 columns around the end, four clear 5 and 5, five or more
      // clear 7 and 7. Lines off the board are skipped, and repeated calls find their cells
      // already marked.
      const int n = specials == 3 ? 1 : specials == 4 ? 2 : 3;
      markEnd(end, AffectBoth, Cross);
      for (int j = r - n; j <= r + n; ++j) {
        for (int t = c - n; t <= c + n; ++t) {
          if (j >= 0 && j < boardHeight) affectHorizontal(j);
          if (t >= 0 && t < boardWidth) affectVertical(t);
        }
      }
      // Gives each extra line its own beam. With the end at row 4, column 3 and n = 1, the cells
      // above and below it fire rows 3 and 5, and those beside it fire columns 2 and 4.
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
    // A selected piece keeps its current effect visibility, as it is part of the chain being
    // drawn.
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
    // An empty cell, a plain piece or one in the chain is only hit; chained specials have already
    // been counted in checkAffect.
    if (!p || p->getAnimalFunction() == None || p->getIsSelect()) {
      marker->changeAffect(AffectHit);
      continue;
    }
    // Marked before the call below, since the column scan comes back over this same cell.
    marker->changeAffect(AffectColumn);
    p->TemporaryEffect(Vertical);
    p->SetEffVisible(false);
    if (!p->getIsTutorial()) p->setZOrder(kZAffected);
    affectVertical(c);
  }
}

// Mirrors affectHorizontal: a special piece met in the column fires along its row.
void GameLayer::affectVertical(int col) {
  for (int r = 0; r < boardHeight; ++r) {
    Shock* marker = shockAt(r, col);
    if (!marker || marker->getAnimalAffect() != NoAffect) continue;
    AnimalObj* p = animalAt(r, col);
    if (!p || p->getAnimalFunction() == None || p->getIsSelect()) {
      marker->changeAffect(AffectHit);
      continue;
    }
    marker->changeAffect(AffectRow);
    p->TemporaryEffect(Horizontal);
    p->SetEffVisible(false);
    if (!p->getIsTutorial()) p->setZOrder(kZAffected);
    affectHorizontal(r);
  }
}

void GameLayer::checkAndRemoveChain() {
  float x = 0;
  for (AnimalObj* p : animals) {
    if (!p || !p->getIsNeedRemove() || p->getIgnoreCheck() || p->getIsExplode()) continue;
    x = static_cast<float>(p->getRemoveNum()) * kChainStep;
    p->runAction(
        act::sequence({act::delay(x), act::call([this, p] { RemoveChain(p, p); })})->withTag(kTagMoving));
  }
  // x is the delay of the last piece in board order, not necessarily the largest one.
  runAction(act::sequence({act::delay(x + kPowersDelay), act::call([this] { explodeChain(this); })}));
}

void GameLayer::RemoveChain(pc::Node*, AnimalObj* piece) {
  // Comes first, while the piece is not yet worn down or flagged as exploding by explodeAnimal.
  removeStone(piece);
  explodeAnimal(piece);
}

void GameLayer::explodeChain(pc::Node*) {
  // Works from the markers, so they can be cleared only afterwards.
  removeAffectAnimal();
  clearAffect();
}

void GameLayer::removeAffectAnimal() {
  for (int r = 0; r < boardHeight; ++r) {
    for (int c = 0; c < boardWidth; ++c) {
      Shock* marker = shockAt(r, c);
      AnimalObj* p = animalAt(r, c);
      if (!marker || !p || marker->getAnimalAffect() == NoAffect) continue;
      const AnimalAffect affect = marker->getAnimalAffect();
      p->changeFunctionType(None);
      drawBeams(r, c, affect);
      if (affect != AffectHit) {
        auto* burst = oneShotAnimation("eff/diffusion1/diffusion_", 11, 1.0f / 24);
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
  if (!column && !rowBeam) return;
  const pc::Vec2 at = positionOfItem(row, col);
  auto sparkle = [&](float degrees, pc::Vec2 travel) {
    auto* s = pc::Sprite::create("eff/diffusion/diffusion_1_1.png");
    s->setPosition(at);
    s->setRotation(degrees);
    s->runAction(act::sequence({act::moveBy(0.3f, travel), act::removeSelf()}));
    addChild(s, kZEffect);
  };
  auto beam = [&](float degrees, pc::Vec2 centre) {
    auto* b = pc::Sprite::create("eff/diffusion/diffusion.png");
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

// Handles one hit on a piece. A cage loses strength and may hold, a block may need more hits, and
// the rest is removed after a short delay during which its slot stays taken. The getIsExplode test
// makes repeated calls harmless, which update relies on for a diamond in the bottom row.
void GameLayer::explodeAnimal(AnimalObj* p) {
  if (!p || p->getIsExplode()) return;
  const AnimalType type = p->getAnimalType();
  const int row = p->getRow(), col = p->getCol();
  if (isCaged(p)) {
    if (!p->getIgnoreCheck()) {
      const Shock* marker = shockAt(row, col);
      const bool marked = marker && marker->getAnimalAffect() != NoAffect;
      int strength;
      if (p->getIsSelect())
        strength = p->getLevel() - chainLength - (marked ? 5 : 0);
      else
        strength = marked ? p->getLevel() - 5 : p->getLevel() - chainLength;
      p->setIgnoreCheck(true);
      p->setLevel(strength);
      p->changeFunctionType(None);
      if (strength > 0) {  // the cage holds: the piece stays and leaves the chain
        p->setIsNeedRemove(false);
        p->setRemoveNum(0);
        return;
      }
    } else if (p->getLevel() > 0) {
      // A cage already hit in this move and still holding ignores further hits.
      return;
    }
  }
  if (isBlock(type)) {
    // Noted before the check below, so a further hit on a slime in the same move still counts.
    if (type == Slime) slimeDestroyed = true;
    if (p->getIgnoreCheck()) return;
    // Above its last level the block stays on the board, changes and is marked as hit for this
    // move; at level 1 it goes on to be removed.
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
  // Sounds 11 to 19 follow the place in the chain, the last one repeating; pieces taken by a power
  // have number 0 and make no sound here.
  if (p->getRemoveNum() > 0) playSound(10 + std::min(p->getRemoveNum(), 9));
  p->removeAnimal();
  p->setIgnoreCheck(true);
  p->setIsExplode(true);
  p->runAction(
      act::sequence({act::delay(type == Stone ? 0.8f : 0.3f), act::call([this, p] { removeThis(p); })})
          ->withTag(kTagRemoving));
}

void GameLayer::UpSchedule(AnimalObj* piece) {
  if (gameScene) gameScene->UpInfo(piece);
}

void GameLayer::Action(pc::Node*, void*) {
  if (anyPieceRunning(kTagMoving) || anyPieceRunning(kTagRemoving)) {
    runAction(act::sequence({act::delay(kSettlePoll), act::call([this] { Action(this, nullptr); })}));
    return;
  }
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
  lastAnimal = nullptr;
  refreshCageLabels();
}

void GameLayer::update(float) {
  if (previewRunning || !boardReady) return;
  if (boardBusy) boardBusy = anyPieceRunning(kTagMoving);
  // A diamond anywhere in the bottom row is collected.
  for (int c = 0; c < boardWidth; ++c) {
    AnimalObj* p = animalAt(boardHeight - 1, c);
    if (p && p->getAnimalType() == Diamond) explodeAnimal(p);
  }
  checkMapMove();
  if (addShocksPending && !mapMovePending) {
    addShock();
    addShocksPending = false;
  }
  boardIdle = !boardBusy;
  if (anyPieceRunning(kTagRemoving)) boardBusy = true;
  if (!boardBusy && refillArmed) fillVacancies();
}

// Looks only at pieces in the grid, so one that has left its slot no longer holds up the board.
bool GameLayer::anyPieceRunning(int tag) const {
  for (const AnimalObj* p : animals)
    if (p && p->runningActionCount(tag) > 0) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Gravity and refill
// ---------------------------------------------------------------------------------------------

bool GameLayer::isCanMoveDown(int row, int col) const {
  // A position without a cell takes no part in falling: nothing passes or lands there.
  if (!boxAt(row, col)) return false;
  if (const AnimalObj* p = animalAt(row, col)) {
    const AnimalType type = p->getAnimalType();
    if (type == Stone || type == Slime || p->getAnimalStateType() == Cell) return false;
  }
  return !(tileFlags(row, col) & kStopsFalls);
}

bool GameLayer::isMove(AnimalObj* piece) const { return piece && piece->runningActionCount(kTagMoving) > 0; }

bool GameLayer::holdsPortal(int row, int col, PortalType type) const {
  const Portal* portal = portalAt(row, col);
  return portal && portal->getPortalType() == type;
}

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
  piece->setRow(row);
  piece->setCol(col);
  piece->setScale(1);
  piece->runAction(act::moveTo(seconds, target)->withTag(kTagMoving));
  piece->setScale(scaleX, scaleY);
  landingAfter(piece, seconds);
}

void GameLayer::fillVacanciesExistingByCol(int col) {
  if (col < 0 || col >= boardWidth || !columnMayFall(col)) return;
  for (int s = boardHeight - 1; s >= 0; --s) {
    int gap = 0;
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
        if (!boxAt(r, c) || animalAt(r, c)) break;  // the exit is taken (or not in view)
        animals[k * boardWidth + col] = nullptr;
        animals[r * boardWidth + c] = p;
        p->setPosition(positionOfItem(r, c));
        p->setRow(r);
        p->setCol(c);
        fillVacanciesExistingByCol(c);
        break;
      }
      if (!p) {
        ++gap;
        continue;
      }
      if (gap == 0) continue;
      animals[k * boardWidth + col] = nullptr;
      animals[(k + gap) * boardWidth + col] = p;
      startFall(p, k + gap, col, 0.8f, 1.2f);
      break;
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
  for (size_t i = 0; i < pieceCodes.size(); ++i) {
    const std::string& code = pieceCodes[i];
    if (code.empty()) continue;
    if (code[0] == 'I' || code[0] == 'i') ++diamondCount;
    if (code[0] != 'D') continue;
    const std::string& tile = i < tileLetters_.size() ? tileLetters_[i] : std::string();
    static const char* const kNotScarecrow[] = {"A", "a", "j", "J", "e", "E", "w", "W"};
    if (std::none_of(std::begin(kNotScarecrow), std::end(kNotScarecrow),
                     [&](const char* l) { return tile == l; }))
      ++scarecrowCount;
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

// ---------------------------------------------------------------------------------------------
// Removal helpers
// ---------------------------------------------------------------------------------------------

bool GameLayer::CheckGameOver() { return gameScene && gameScene->CheckGameOver(); }

void GameLayer::removeThis(pc::Node* node) {
  auto* piece = dynamic_cast<AnimalObj*>(node);
  if (piece) {
    upSludge(piece->getRow(), piece->getCol());
    auto slot = std::find(animals.begin(), animals.end(), piece);
    if (slot != animals.end()) *slot = nullptr;
  }
  node->removeFromParent();
}

void GameLayer::RemoveBox(pc::Node* node) { node->removeFromParent(); }
void GameLayer::RemoveAnimal(pc::Node* node) { node->removeFromParent(); }
void GameLayer::removeAffectAnimation(pc::Node* node) { node->removeFromParent(); }

void GameLayer::changeVisible(pc::Node* node, AnimalObj* piece) {
  // Shows the real piece before the node that covered for it goes, then unlocks it.
  piece->setVisible(true);
  node->removeFromParent();
  piece->setIsLock(false);
}

void GameLayer::AnimalJump(pc::Node*, AnimalObj* piece) {
  // Raised first so the hop is drawn at its own level from the start.
  piece->setZOrder(kZJump);
  piece->Jump();
}

void GameLayer::moveEnd(pc::Node*, AnimalObj* piece) { piece->moveEnd(); }

// The jelly borders of a cell and its eight neighbours are drawn again.
void GameLayer::upSludge(int row, int col) {
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = col - 1; c <= col + 1; ++c)
      if (AnimalBox* box = boxAt(r, c)) box->upSludge();
}

// ---------------------------------------------------------------------------------------------
// The turn's other participants. Each is called from its place in the turn and does the least
// the turn needs until its own rules are built: obstacles (neighbour hits, slime growth, colour
// changes and bombs), stalemate repair, boosts and the end-of-level bonus, the guided tutorial,
// digging scrolls with the level preview, and supergem spirits.
// ---------------------------------------------------------------------------------------------

// Obstacles: a chain piece's hits on neighbouring stones, scarecrows and slime.
void GameLayer::removeStone(AnimalObj*) {}
// Obstacles: slime swallowing a neighbour after a move without slime hits.
void GameLayer::SlimeDevour() {}
// Obstacles: colour changes and bomb countdowns. It closes the turn: input returns.
void GameLayer::changeAnimal() {
  touchReady = true;
  boardBusy = true;
}
// Tutorial: the next step after an accepted move.
void GameLayer::UpTutorial() {}
// Tutorial: a step's minimum chain length may refuse a chain.
bool GameLayer::CheckTutorial() { return true; }
// Tutorial: step 1 when the board is built.
void GameLayer::InitTutorial() {}
// Stalemate: the check for a possible chain and the local repair.
void GameLayer::CheckStalemate() {}
// Spirits: marking the 7th, 13th, ... pieces of a long chain.
void GameLayer::upShockState() {}
void GameLayer::clearShockState() {}
// Spirits: released from the marked pieces when a long chain is committed.
void GameLayer::setShock() {}
// Spirits: landing, turning plain animals into supergems.
void GameLayer::addShock() {}
// Spirits: one rising from the end of a shorter chain (the draw that decides it is made).
void GameLayer::releaseSpirit(pc::Vec2) {}
// Boosts: the chosen boosts fire once the board is quiet.
void GameLayer::InitSkill(SkillData) {}
// Bonus: the closing wave of hops; returns its length in seconds.
float GameLayer::GameOverJump() { return 0; }
// Bonus: every special piece on the board fires.
void GameLayer::RemoveExistingSkill() {}
// Bonus: the moves left become spirits that make cross pieces.
void GameLayer::GameOverAddSkill(pc::Vec2, int) {}
// Scrolling: the preview pan of a level taller than the board.
void GameLayer::Preview() {}
// Scrolling: digging down one row when no scarecrow stands above the bottom.
void GameLayer::checkMapMove() {}
