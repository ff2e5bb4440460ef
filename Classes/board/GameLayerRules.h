// Rules and constants the board's source files share: the random draw, the pacing of a move,
// the layer's z-orders and a few piece predicates. Internal to GameLayer*.cpp.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/UIUtil.h"
#include "board/AnimalObj.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

namespace board {

namespace act = pc::act;

// One draw of the game's random sequence: lrand48() as a float times 2^-31, so 0 <= r <= 1.
inline float randomDraw() { return static_cast<float>(lrand48()) * (1.0f / 2147483648.0f); }
// A draw scaled to 0..999, truncated (1000 only when r rounds to exactly 1).
inline int draw1000() { return static_cast<int>(randomDraw() * 1000.0f); }

inline void playSound(int id) { UIUtil::sharedUIUtil()->playSound(id); }

constexpr float kFallSpeed = 1500;  // points per second of vertical distance
constexpr float kTickInterval = 0.06f;
constexpr float kChainStep = 0.06f;    // between two chain pieces' removals
constexpr float kPowersDelay = 0.25f;  // from the last scheduled chain piece to the powers
// The keys of the stalemate check after a move (or set-up) and of the look at the board after a
// repair (a move cancels that one).
inline constexpr const char* kStalemateCheck = "stalemate";
inline constexpr const char* kStalemateRecheck = "stalemate-recheck";
constexpr float kSettlePoll = 0.5f;  // the after-move sequence waits in steps of this
constexpr int kLineTagBase = 1000;
constexpr float kSwipeStep = 50;  // half a cell: a swipe is followed in steps no longer than this
constexpr float kShakeWidth = 8;  // a refused chain's shake, points to each side
constexpr float kShakeBeat = 0.04f;
constexpr int kRefusedChainSound = 27;  // a soft wooden bump

// Z-orders on the layer.
constexpr int kZTile = 0;
constexpr int kZMarker = 100;
constexpr int kZLine = 100;
constexpr int kZDropped = 200;
constexpr int kZHint = 250;  // a waiting player's hint: glows and lines under the pieces
constexpr int kZPiece = 300;
constexpr int kZAffected = 400;
constexpr int kZEffect = 500;
constexpr int kZPortal = 600;
constexpr int kZCloud = 990;
constexpr int kZLineOnTop = 1000;
constexpr int kZJump = 5000;

// The eight neighbours in the order a drag tests them: straight ones first.
constexpr int kNeighbours[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

inline bool isBlock(AnimalType type) { return type == Stone || type == Scarecrow || type == Slime; }
inline bool isCaged(const AnimalObj* p) {
  return p->getAnimalStateType() == MovingCell || p->getAnimalStateType() == Cell;
}
inline bool isChainable(AnimalType type) { return isAnimalColour(type) || type == Colours; }

inline uint8_t decodeTileFlags(const std::string& letters) {
  uint8_t flags = 0;
  if (letters == "W") flags |= 1;                    // kLettersUpperW
  if (letters == "W" || letters == "w") flags |= 2;  // kLettersWall
  if (letters == "E" || letters == "w") flags |= 4;  // kStopsFalls
  return flags;
}

}  // namespace board
