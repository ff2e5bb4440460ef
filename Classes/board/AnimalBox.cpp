#include "board/AnimalBox.h"

#include <algorithm>
#include <string>

#include "board/GameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

namespace {

// Layers inside a tile: the checker background, the jelly, then the frame pieces.
enum TileZ { kZBackground, kZSludge, kZFrame, kZSplash };

// Cells are 100 points; a quarter's centre lies 25 from the cell's, the 10-point frame band
// outside the cell 55 from it, a cap at a cell corner 45 along the side, and the near quarter of
// a neighbouring cell 75 across.
constexpr float kQuarter = 25;
constexpr float kOutside = 55;
constexpr float kAlongSide = 45;
constexpr float kHoleQuarter = 75;  // a quarter of the next cell that lies against this one

bool isCellLetters(const std::string& t) {
  return t == "X" || t == "x" || t == "A" || t == "a" || t == "J" || t == "j" || t == "E" || t == "e" ||
         t == "W" || t == "w";
}

// Jelly pictures exist for 1..5 layers.
int sludgePictureLayers(int layers) { return std::clamp(layers, 1, SharedLooks::kSludgeLayers); }

// One corner quarter of a cell: the neighbours that share it and its jelly pictures.
struct Quadrant {
  int tag;
  int dRow, dCol;  // towards the vertical and horizontal neighbours of this corner
  int edgePiece;   // "sludge_%d_<edgePiece>.png" rounds this corner
  float rotation;  // turns the upper-left inner corner picture onto this corner
};
constexpr Quadrant kQuadrants[4] = {
    {101, -1, -1, 1, 0},    // upper-left
    {102, +1, -1, 3, 270},  // lower-left
    {103, -1, +1, 2, 90},   // upper-right
    {104, +1, +1, 4, 180},  // lower-right
};

}  // namespace

AnimalBox::AnimalBox() : row(0), col(0), level(0), animalBoxType(AnimalBoxType::Normal) {}

AnimalBox* AnimalBox::create(int row, int col, AnimalBoxType type, int level, GameLayer* layer) {
  return pc::makeAutoreleased<AnimalBox>(row, col, type, level, layer);
}

bool AnimalBox::init(int r, int c, AnimalBoxType type, int lv, GameLayer* layer) {
  row = r;
  col = c;
  animalBoxType = type;
  level = lv;
  layer_ = layer;
  InitBox();
  return true;
}

void AnimalBox::InitBox() {
  // An empty cell is a hole in the board: its frame pieces border the level's picture. A wall
  // is framed the same way but filled with bricks, so the two never look alike.
  const bool wall = animalBoxType == AnimalBoxType::Wall;
  background_ =
      pc::Sprite::createWithFrame(wall ? looks().wallTile() : looks().cellBackground((row + col) % 2 == 0));
  background_->setVisible(animalBoxType != AnimalBoxType::Empty);
  addChild(background_, kZBackground);
  setContentSize(background_->contentSize());
  sludgeHolder_ = pc::Node::create();
  addChild(sludgeHolder_, kZSludge);
  framePieces_ = pc::Node::create();
  addChild(framePieces_, kZFrame);
  upbox();
  upSludge();
}

// --- tile-letter tests ---

const std::string& AnimalBox::lettersAt(int r, int c) const {
  static const std::string kNone;
  if (!layer_ || r < 0 || c < 0 || c >= layer_->boardWidth) return kNone;
  // Below the visible board lie the file rows that scrolling (and the level preview) bring in;
  // past the file's last row GetType has no letters.
  return layer_->GetType(r, c);
}

bool AnimalBox::isNormal(int r, int c) const {
  const std::string& t = lettersAt(r, c);
  return t == "X" || t == "J" || t == "A" || t == "j";
}

bool AnimalBox::isBarrier(int r, int c) const {
  const std::string& t = lettersAt(r, c);
  return t == "E" || t == "W" || t == "w";
}

// Off the visible board, or a hole: the board's band runs along a plain cell's side that faces it.
bool AnimalBox::facesNoCell(int r, int c) const { return !isCellLetters(lettersAt(r, c)); }

// A frame runs along a side of an Empty or Wall cell where a cell that is not a barrier lies.
bool AnimalBox::opensOnto(int r, int c) const { return isCellLetters(lettersAt(r, c)) && !isBarrier(r, c); }

const AnimalBox* AnimalBox::boxAt(int r, int c) const {
  if (!layer_ || !layer_->onBoard(r, c)) return nullptr;
  const size_t index = static_cast<size_t>(r * layer_->boardWidth + c);
  return index < layer_->boxes.size() ? layer_->boxes[index] : nullptr;
}

bool AnimalBox::isSludge(int r, int c) const {
  if (!layer_ || r < 0 || c < 0 || c >= layer_->boardWidth) return false;
  if (r < layer_->boardHeight) {
    const AnimalBox* box = boxAt(r, c);
    return box && box->getAnimalBoxType() == AnimalBoxType::Sludge;
  }
  // Rows still below the visible board: their tiles do not exist yet, so read the file.
  if (r + layer_->rowOffset >= layer_->tileRowCount) return false;
  const std::string& t = layer_->GetType(r, c);
  return t == "J" || t == "j";
}

int AnimalBox::GetBoxLevel(int r, int c) const {
  const AnimalBox* box = boxAt(r, c);
  return box ? box->getLevel() : 1;
}

// --- frames ---

void AnimalBox::addFramePiece(const char* name, pc::Vec2 offset) {
  auto* piece = pc::Sprite::createWithFrame(looks().framePiece(name));
  piece->setPosition(offset);
  framePieces_->addChild(piece);
}

void AnimalBox::upbox() {
  framePieces_->removeAllChildren();
  if (!layer_) return;
  if (animalBoxType == AnimalBoxType::Empty || animalBoxType == AnimalBoxType::Wall) addHoleFrame();
  if (isBarrier(row, col)) addInnerCorners();
  addBoardEdge();
}

// The four quarters of an Empty or Wall cell: a band along every side that meets a cell, turning
// round the corner where two such sides meet.
void AnimalBox::addHoleFrame() {
  const bool left = opensOnto(row, col - 1);
  const bool right = opensOnto(row, col + 1);
  const char *upperLeft = "Piece_C", *upperRight = "Piece_C", *lowerLeft = "Piece_C", *lowerRight = "Piece_C";
  if (row > 0 && opensOnto(row - 1, col)) {
    upperLeft = left ? "Piece_1" : "Piece_C_1";
    upperRight = right ? "Piece_2" : "Piece_C_1";
  } else {
    if (left) upperLeft = "Piece_C_3";
    if (right) upperRight = "Piece_C_4";
  }
  if (row < layer_->boardHeight - 1 && opensOnto(row + 1, col)) {
    lowerLeft = left ? "Piece_3" : "Piece_C_2";
    lowerRight = right ? "Piece_4" : "Piece_C_2";
  } else {
    if (left) lowerLeft = "Piece_C_3";
    if (right) lowerRight = "Piece_C_4";
  }
  addFramePiece(upperLeft, {-kQuarter, kQuarter});
  addFramePiece(upperRight, {kQuarter, kQuarter});
  addFramePiece(lowerLeft, {-kQuarter, -kQuarter});
  addFramePiece(lowerRight, {kQuarter, -kQuarter});
}

// Where a plain cell pokes diagonally into a corner of barriers, a small square closes the band.
void AnimalBox::addInnerCorners() {
  struct Corner {
    int dRow, dCol;
    const char* name;
  };
  static constexpr Corner kCorners[4] = {{-1, -1, "Piece_Corner_4"},
                                         {-1, +1, "Piece_Corner_3"},
                                         {+1, -1, "Piece_Corner_2"},
                                         {+1, +1, "Piece_Corner_1"}};
  for (const Corner& k : kCorners) {
    if (isNormal(row + k.dRow, col + k.dCol) && isBarrier(row + k.dRow, col) && isBarrier(row, col + k.dCol))
      addFramePiece(k.name, {k.dCol * kQuarter, -k.dRow * kQuarter});
  }
}

// The band round the outside of the board, also drawn round holes (cells with no tile): strips
// outside each side of a plain cell that faces no cell, caps that round the band's ends where such
// a side passes on to a cell of another kind, the outer corners, and the inside corners where a
// hole meets two plain cells.
void AnimalBox::addBoardEdge() {
  struct Side {
    int dRow, dCol;         // towards the cell across this side
    const char* strip;      // outside a plain cell
    const char* capBefore;  // ends a plain neighbour's band above (left and right sides) or left of it
    const char* capAfter;   // ... below or right of it
  };
  static constexpr Side kSides[4] = {{0, -1, "Piece_C_3_4", "Piece_C_4_3", "Piece_C_4_1"},
                                     {0, +1, "Piece_C_3_3", "Piece_C_4_4", "Piece_C_4_2"},
                                     {-1, 0, "Piece_C_3_2", "Piece_C_4_2", "Piece_C_4_1"},
                                     {+1, 0, "Piece_C_3_1", "Piece_C_4_4", "Piece_C_4_3"}};
  const bool plain = isNormal(row, col);
  for (const Side& s : kSides) {
    if (!facesNoCell(row + s.dRow, col + s.dCol)) continue;
    // Along the side: rows for the left and right sides, columns for the top and bottom.
    const int aRow = s.dCol != 0 ? 1 : 0, aCol = s.dRow != 0 ? 1 : 0;
    const pc::Vec2 out{s.dCol * kOutside, -s.dRow * kOutside};
    const pc::Vec2 along{static_cast<float>(aCol), static_cast<float>(-aRow)};
    if (plain) {
      addFramePiece(s.strip, out - along * kQuarter);
      addFramePiece(s.strip, out + along * kQuarter);
      continue;
    }
    // A neighbour along this side carries the band only if the same side of it faces no cell.
    auto bandAt = [&](int r, int c) { return isNormal(r, c) && facesNoCell(r + s.dRow, c + s.dCol); };
    if (bandAt(row - aRow, col - aCol)) addFramePiece(s.capBefore, out - along * kAlongSide);
    if (bandAt(row + aRow, col + aCol)) addFramePiece(s.capAfter, out + along * kAlongSide);
  }
  if (!plain) return;

  struct Corner {
    int dRow, dCol;
    const char* cap;
  };
  static constexpr Corner kOuterCorners[4] = {
      {-1, -1, "Piece_C_4_1"}, {-1, +1, "Piece_C_4_2"}, {+1, -1, "Piece_C_4_3"}, {+1, +1, "Piece_C_4_4"}};
  for (const Corner& k : kOuterCorners) {
    if (facesNoCell(row + k.dRow, col) && facesNoCell(row, col + k.dCol))
      addFramePiece(k.cap, {k.dCol * kOutside, -k.dRow * kOutside});
  }

  // Where a hole meets two plain cells at one of its corners, their strips cross there; the
  // hole's quarter with the band turning round its rounded corner is laid over them. The later
  // of the two cells drawn does it (the side neighbour for the hole's upper corners, the one below
  // for its lower corners), so no strip of theirs lands on top.
  for (int dCol : {-1, +1}) {
    if (facesNoCell(row, col + dCol) && isNormal(row - 1, col + dCol))
      addFramePiece(dCol < 0 ? "Piece_2" : "Piece_1", {dCol * kHoleQuarter, kQuarter});
  }
  if (facesNoCell(row - 1, col)) {
    if (isNormal(row - 1, col - 1)) addFramePiece("Piece_3", {-kQuarter, kHoleQuarter});
    if (isNormal(row - 1, col + 1)) addFramePiece("Piece_4", {kQuarter, kHoleQuarter});
  }
}

// --- sludge ---

// Pieces beside jelly are removed far more often than jelly changes: the pieces are drawn again
// only when what they are drawn from has changed.
void AnimalBox::upSludge() { upSludge(sludgeLook()); }

void AnimalBox::upSludge(const SludgeLook& look) {
  if (sludgeDrawn_ && look == drawnLook_) return;
  drawnLook_ = look;
  sludgeDrawn_ = true;
  sludgeHolder_->removeAllChildren();
  if (animalBoxType == AnimalBoxType::Sludge) createSludge();
}

// Each quarter of a jelly cell: its rounded edge where no neighbour on that corner has jelly;
// where only thinner jelly lies next to it, the neighbours' fill with this cell's edge on top;
// otherwise its own fill, with an inside corner of the thinner of two thicker side neighbours.
// So thicker jelly always overlaps thinner.
void AnimalBox::createSludge() {
  for (const Quadrant& q : kQuadrants) {
    auto* quadrant = pc::Node::create();
    quadrant->setPosition(q.dCol * kQuarter, -q.dRow * kQuarter);
    sludgeHolder_->addChild(quadrant, 0, q.tag);
    SharedLooks& shared = looks();
    auto add = [quadrant, &shared](int layers, int piece, float rotation) {
      auto* sprite = pc::Sprite::createWithFrame(shared.sludge(sludgePictureLayers(layers), piece));
      sprite->setRotation(rotation);
      quadrant->addChild(sprite);
    };

    const int vRow = row + q.dRow, hCol = col + q.dCol;
    const bool vertical = isSludge(vRow, col), horizontal = isSludge(row, hCol),
               diagonal = isSludge(vRow, hCol);
    const int vLevel = GetBoxLevel(vRow, col), hLevel = GetBoxLevel(row, hCol),
              dLevel = GetBoxLevel(vRow, hCol);
    if (!vertical && !horizontal && !diagonal) {
      add(level, q.edgePiece, 0);
      continue;
    }
    int thickest = 0;
    if (vertical) thickest = std::max(thickest, vLevel);
    if (horizontal) thickest = std::max(thickest, hLevel);
    if (diagonal) thickest = std::max(thickest, dLevel);
    if (thickest < level) {
      add(thickest, 5, 0);
      add(level, q.edgePiece, 0);
      continue;
    }
    add(level, 5, 0);
    if (vertical && horizontal && vLevel > level && hLevel > level)
      add(std::min(vLevel, hLevel), 6, q.rotation);
  }
}

void AnimalBox::changeBoxType(AnimalBoxType type) {
  if (type != AnimalBoxType::Sludge || animalBoxType != AnimalBoxType::Sludge) return;
  if (level <= 1) animalBoxType = AnimalBoxType::Normal;
  --level;
  addChild(looks().playedOnce(SharedLooks::kSludgeSplash), kZSplash);
}
