// Obstacles on the board: stones and scarecrows hit by the chain beside them and by beams,
// slime growth, bombs counting down into a stone and six mud stones, changing animals.
#include <algorithm>
#include <set>
#include <string>

#include "board_play.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "scene_support.h"

namespace {

using board_test::BoardPlay;
using board_test::Spot;

constexpr int kStones = 930;      // 4 x 3; stones D3 (1,0), D2 (1,2), D1 (2,1) around G (0,0) (0,1) (1,1)
constexpr int kBeamStones = 931;  // 4 x 4; stones D2 (2,0) and D1 (3,0) below a G row
constexpr int kSlime = 932;       // 4 x 3; a slime of strength 2 at (1,3), a P at its left
constexpr int kBomb = 933;        // 4 x 3; a bomb counting down from 2 at (2,3)
constexpr int kLastBomb = 934;    // 4 x 3; a bomb at 1, and one plain animal (2,0) among blocks
constexpr int kChanging = 935;    // 4 x 3; a changing animal at (2,3)
constexpr int kScarecrow = 936;   // 3 x 3; a scarecrow of strength 3 at (2,1), G down column 0

class BoardObstacles : public BoardPlay {};

bool gone(const pc::RefPtr<AnimalObj>& p) { return p->parent() == nullptr; }

TEST_F(BoardObstacles, StonesBesideTheChainTakeOneHitEach) {
  load(kStones);
  pc::RefPtr<AnimalObj> strong = at(1, 0), middle = at(1, 2), weak = at(2, 1);
  // (1,0) touches two chain pieces, (0,0) above it and (1,1) beside it: still one hit.
  playMove({{0, 0}, {0, 1}, {1, 1}});
  EXPECT_EQ(at(1, 0), strong.get());
  EXPECT_EQ(strong->getLevel(), 2);
  EXPECT_EQ(at(1, 2), middle.get());
  EXPECT_EQ(middle->getLevel(), 1);
  EXPECT_TRUE(weak->getIsExplode()) << "a stone of strength 1 is removed";
  EXPECT_TRUE(gone(weak));
  // Hit stones show the picture of their new strength.
  EXPECT_EQ(strong->mainSprite()->texture()->path().find("game_stone_2.png") != std::string::npos, true);
}

TEST_F(BoardObstacles, AColumnBeamWeakensOneStoneAndRemovesTheLast) {
  load(kBeamStones);
  pc::RefPtr<AnimalObj> upper = at(2, 0), lower = at(3, 0);
  at(0, 0)->changeFunctionType(Vertical);
  drawChain({{0, 2}, {0, 1}, {0, 0}});  // the column beam fires from the end, (0, 0)
  ASSERT_TRUE(stepUntil([&] { return lower->getIsExplode(); })) << "the powers fire";
  EXPECT_EQ(upper->getLevel(), 1);
  EXPECT_FALSE(upper->getIsExplode());
  harness.stepSeconds(0.75);
  EXPECT_FALSE(gone(lower)) << "a removed stone stays 0.8 s";
  harness.stepSeconds(0.1);
  EXPECT_TRUE(gone(lower));
  EXPECT_FALSE(gone(upper));
}

TEST_F(BoardObstacles, AScarecrowOfStrengthThreeTakesThreeHits) {
  load(kScarecrow);
  pc::RefPtr<AnimalObj> scarecrow = at(2, 1);
  for (int hit = 1; hit <= 3; ++hit) {
    SCOPED_TRACE(hit);
    paint({{0, 0}, {1, 0}, {2, 0}}, G);
    playMove({{0, 0}, {1, 0}, {2, 0}});  // (2,0) is beside the scarecrow
    if (hit < 3) {
      EXPECT_EQ(at(2, 1), scarecrow.get());
      EXPECT_EQ(scarecrow->getLevel(), 3 - hit);
    }
  }
  EXPECT_TRUE(gone(scarecrow));
}

TEST_F(BoardObstacles, SlimeSwallowsOnlyAfterAMoveWithoutASlimeHit) {
  struct Case {
    const char* name;
    std::vector<Spot> chain;  // painted G
    bool supergemBeside;      // the P at (1,2), left of the slime, carries a power
    Spot swallowed;           // (-1, -1): nothing
  };
  const Case cases[] = {
      {"no slime hit: the left neighbour", {{0, 0}, {0, 1}, {0, 2}}, false, {1, 2}},
      {"a supergem is passed over for the one below", {{0, 0}, {0, 1}, {0, 2}}, true, {2, 3}},
      {"the chain touched the slime", {{0, 1}, {0, 2}, {0, 3}}, false, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(kSlime);
    pc::RefPtr<AnimalObj> slime = at(1, 3);
    if (c.supergemBeside) at(1, 2)->changeFunctionType(Horizontal);
    for (const Spot& cell : c.chain) at(cell.first, cell.second)->setAnimalType(G);
    pc::RefPtr<AnimalObj> left = at(1, 2), below = at(2, 3);
    drawChain({c.chain[0], c.chain[1], c.chain[2]});
    harness.stepFrames(1);
    ASSERT_TRUE(stepUntil([this] { return turnOver(); }));

    EXPECT_EQ(at(1, 3), slime.get());
    EXPECT_EQ(slime->getLevel(), 2) << "a slime of strength 2 is never removed";
    int slimes = 0;
    for (AnimalObj* p : board->animals) slimes += p && p->getAnimalType() == Slime;
    if (c.swallowed.first < 0) {
      EXPECT_EQ(slimes, 1);
      EXPECT_EQ(at(1, 2), left.get());
      continue;
    }
    EXPECT_EQ(slimes, 2);
    AnimalObj* grown = at(c.swallowed.first, c.swallowed.second);
    ASSERT_EQ(grown->getAnimalType(), Slime);
    EXPECT_TRUE(grown->isVisible()) << "shown once it has settled";
    EXPECT_TRUE(gone(c.swallowed == Spot{1, 2} ? left : below)) << "the swallowed animal left the layer";
  }
}

// The mud shots in flight are the layer's sprites of the mud picture.
int mudInFlight(const GameLayer* board) {
  int n = 0;
  for (pc::Node* child : board->children())
    if (auto* s = dynamic_cast<pc::Sprite*>(child);
        s && s->texture() && s->texture()->path().ends_with("eff/mud/mud.png"))
      ++n;
  return n;
}

TEST_F(BoardObstacles, ABombCountsDownThenTurnsIntoAStoneAndThrowsSixMudShots) {
  load(kBomb);
  pc::RefPtr<AnimalObj> bomb = at(2, 3);
  ASSERT_EQ(bomb->getAnimalStateType(), Bomb);
  ASSERT_EQ(bomb->getLevel(), 2);
  paint({{0, 0}, {0, 1}, {0, 2}}, G);
  playMove({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(at(2, 3), bomb.get());
  EXPECT_EQ(bomb->getLevel(), 1);
  EXPECT_EQ(mudInFlight(board), 0);

  const auto before = snapshot();
  paint({{0, 0}, {0, 1}, {0, 2}}, G);
  drawChain({{0, 0}, {0, 1}, {0, 2}});
  harness.stepFrames(1);
  ASSERT_TRUE(stepUntil([this] { return board->touchReady; }));
  EXPECT_EQ(mudInFlight(board), 6);
  AnimalObj* stone = at(2, 3);
  ASSERT_EQ(stone->getAnimalType(), Stone);
  EXPECT_EQ(stone->getLevel(), 1);
  EXPECT_TRUE(stone->getIsLock()) << "no shot of its own bomb lands on it";
  ASSERT_TRUE(stepUntil([this] { return turnOver(); }));

  EXPECT_TRUE(gone(bomb));
  EXPECT_FALSE(stone->getIsLock());
  int mudStones = 0;
  for (int i = 0; i < static_cast<int>(before.size()); ++i) {
    AnimalObj* now = board->animals[i];
    if (i == 2 * 4 + 3 || now == before[i].get() || !now || now->getAnimalType() != Stone) continue;
    ++mudStones;
    EXPECT_TRUE(now->isVisible());
    EXPECT_TRUE(gone(before[i])) << "the piece the mud hit left the layer";
  }
  // Six shots: each makes a new stone or strengthens one already hit.
  EXPECT_GE(mudStones, 1);
  EXPECT_LE(mudStones, 6);
}

TEST_F(BoardObstacles, MudShotsWithOneTargetRaiseItsStoneToThree) {
  load(kLastBomb);
  pc::RefPtr<AnimalObj> target = at(2, 0);
  board->changeAnimal();  // the end of a move: the bomb at 1 turns into a stone
  EXPECT_EQ(mudInFlight(board), 6);
  harness.stepSeconds(1);
  EXPECT_TRUE(gone(target));
  ASSERT_EQ(at(2, 0)->getAnimalType(), Stone);
  EXPECT_EQ(at(2, 0)->getLevel(), 3);
  EXPECT_EQ(at(2, 3)->getAnimalType(), Stone);
  EXPECT_EQ(at(2, 3)->getLevel(), 1);
  // Nothing else was eligible: caged animals, scarecrows and the slime are as they were.
  EXPECT_EQ(at(0, 0)->getAnimalStateType(), Cell);
  EXPECT_EQ(at(1, 1)->getAnimalType(), Slime);
  EXPECT_EQ(at(1, 0)->getAnimalType(), Scarecrow);
}

TEST_F(BoardObstacles, AChangingAnimalTakesItsNextColourAfterEveryMove) {
  load(kChanging);
  for (int move = 1; move <= 2; ++move) {
    SCOPED_TRACE(move);
    pc::RefPtr<AnimalObj> old = at(2, 3);
    ASSERT_EQ(old->getAnimalStateType(), Changing);
    const int next = old->getnextType();
    paint({{0, 0}, {0, 1}, {0, 2}}, G);
    playMove({{0, 0}, {0, 1}, {0, 2}});
    AnimalObj* now = at(2, 3);
    EXPECT_NE(now, old.get());
    EXPECT_EQ(now->getAnimalType(), next);
    EXPECT_EQ(now->getAnimalStateType(), Changing);
    EXPECT_TRUE(now->isVisible());
    EXPECT_TRUE(gone(old));
  }
}

// The chain's end is kept as lastAnimal while the move resolves; once that piece has left the
// board (removed, swallowed or replaced) nothing may reach it through the board any more.
TEST_F(BoardObstacles, TheEndOfTheChainIsForgottenWhenItLeavesTheBoard) {
  load(kStones);
  pc::RefPtr<AnimalObj> end = at(1, 1);
  drawChain({{0, 0}, {0, 1}, {1, 1}});
  harness.stepFrames(1);
  ASSERT_EQ(board->lastAnimal, end.get());
  ASSERT_TRUE(stepUntil([&] { return gone(end); }));
  EXPECT_EQ(board->lastAnimal, nullptr);
  EXPECT_EQ(board->chain.size(), 3u) << "the scene still counts the chain until the turn ends";
}

constexpr int kSceneStone = 933;      // play-screen fixture: a stone of strength 2 under a G row
constexpr int kSceneScarecrow = 934;  // play-screen fixture: a digging level's one scarecrow under it

class SceneObstacles : public scene_test::SceneTest {};

// The play screen counts what the obstacles give: a stone hit beside the chain scores 50 on top
// of the chain's 3 x 200, and a scarecrow removed beside it counts for the digging objective.
TEST_F(SceneObstacles, ObstacleHitsBesideTheChainScoreAndCount) {
  open(kSceneStone);
  playChain({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(board->animalAt(1, 1)->getLevel(), 1);
  EXPECT_EQ(play->score, 650);

  open(kSceneScarecrow);
  ASSERT_EQ(play->objectiveTarget(), 1);
  playChain({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(play->collected, 1);
  EXPECT_TRUE(play->targetReached);
}

}  // namespace
