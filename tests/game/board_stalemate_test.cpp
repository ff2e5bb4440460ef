// Stalemates: the test for a possible chain, the local repair of a board without one, and the
// lost level when no repair exists.
#include <algorithm>
#include <set>
#include <vector>

#include "board_play.h"
#include "engine/actions/Actions.h"
#include "scene_support.h"

namespace {

using board_test::BoardPlay;
using board_test::Spot;

constexpr int kFull = 936;            // 3 x 3; a scarecrow at (2,1) among animals
constexpr int kStalemate = 937;       // 3 x 3 of animals, none beside two of its colour
constexpr int kChangingMiddle = 938;  // the same with a changing animal in the middle
constexpr int kAlone = 930;           // play-screen fixture: every animal alone among scarecrows
constexpr int kColoursOnly = 952;     // play-screen fixture: G, colours, R over stones
constexpr int kCagedMiddle = 950;     // 937's board on a cage level, its middle pet caged (5)

class BoardStalemate : public BoardPlay {};

// The neighbours in the repair's order: above, above-left, above-right, below, below-left,
// below-right, left, right.
constexpr int kAround[8][2] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}};

TEST_F(BoardStalemate, AChainOfThreeNeedsAnAnimalBesideTwoOfItsColour) {
  struct Case {
    const char* name;
    std::vector<Spot> greens;  // the rest of the board is painted in three other colours
    bool caged;                // the middle one, (1,1), is caged
    bool stalemate;
  };
  const Case cases[] = {
      {"a straight three", {{0, 0}, {1, 1}, {2, 2}}, false, false},
      {"through a caged animal", {{0, 0}, {1, 1}, {2, 2}}, true, false},
      {"a bent three", {{0, 0}, {0, 1}, {1, 2}}, false, false},
      {"two apart", {{0, 0}, {0, 2}}, false, true},
      {"a pair only", {{1, 0}, {2, 0}}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(kFull);
    // A board in which no animal has a neighbour of its colour.
    const AnimalType others[3][3] = {{R, Y, R}, {P, B, P}, {R, Y, R}};
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 3; ++col)
        if (AnimalObj* p = at(r, col); p && board->IsAnimal(p)) p->setAnimalType(others[r][col]);
    ASSERT_EQ(at(2, 1)->getAnimalType(), Scarecrow);
    for (const Spot& cell : c.greens) at(cell.first, cell.second)->setAnimalType(G);
    if (c.caged) at(1, 1)->setAnimalStateType(Cell);
    EXPECT_EQ(board->CheckGameStalemate(), c.stalemate);
  }
}

TEST_F(BoardStalemate, TheRepairRecoloursTwoNeighboursOfOneAnimal) {
  for (long seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    load(kStalemate, seed);
    ASSERT_TRUE(board->CheckGameStalemate());
    const auto before = snapshot();
    std::vector<int> colours;
    for (AnimalObj* p : board->animals) colours.push_back(p->getAnimalType());
    harness.stepSeconds(0.6);  // the check runs 0.5 s after set-up

    std::set<int> changed;
    for (int i = 0; i < 9; ++i)
      if (board->animals[i] != before[i].get()) changed.insert(i);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_FALSE(board->CheckGameStalemate());
    for (int j : changed) {
      EXPECT_EQ(board->animals[j]->getAnimalStateType(), Normal);
      EXPECT_EQ(board->animals[j]->parent(), board);
      EXPECT_EQ(before[j]->parent(), nullptr) << "the old piece left the layer";
    }
    // Some animal whose first two neighbours, in the repair's order, are the changed cells gave
    // them its colour; it kept its own.
    bool explained = false;
    for (int i = 0; i < 9 && !explained; ++i) {
      if (changed.count(i)) continue;
      std::set<int> firstTwo;
      for (const auto& step : kAround) {
        const int r = i / 3 + step[0], c = i % 3 + step[1];
        if (r >= 0 && r <= 2 && c >= 0 && c <= 2 && firstTwo.size() < 2) firstTwo.insert(r * 3 + c);
      }
      explained = firstTwo == changed;
      for (int j : changed) explained = explained && board->animals[j]->getAnimalType() == colours[i];
    }
    EXPECT_TRUE(explained) << "the two changed cells are not the first two neighbours of one animal";
  }
}

// On a cage level the repair may recolour the caged pet, but it stays caged with its strength:
// the level's one cage is what the objective needs.
TEST_F(BoardStalemate, OnACageLevelARecolouredCageStaysACage) {
  int recolouredTheCage = 0;
  for (int strength : {5, 1}) {  // as the file has it, and hit down to its last point
    for (long seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(testing::Message() << "strength " << strength << ", seed " << seed);
      load(kCagedMiddle, seed, false);
      ASSERT_EQ(at(1, 1)->getAnimalStateType(), Cell);
      at(1, 1)->setLevel(strength);
      harness.stepSeconds(0.6);  // the check runs 0.5 s after set-up
      ASSERT_FALSE(board->CheckGameStalemate()) << "the repair made a chain";
      AnimalObj* middle = at(1, 1);
      recolouredTheCage += middle->getAnimalType() != B;
      EXPECT_EQ(middle->getAnimalStateType(), Cell);
      EXPECT_EQ(middle->getLevel(), strength);
      EXPECT_NE(middle->cageSprite(), nullptr);
    }
  }
  EXPECT_GT(recolouredTheCage, 0) << "no seed recoloured the caged pet";
}

TEST_F(BoardStalemate, WhileAPieceMovesTheCheckWaits) {
  load(kStalemate);
  const auto before = snapshot();
  at(0, 0)->runAction(pc::act::moveBy(1.5f, {0, 0})->withTag(kTagMoving));
  harness.stepSeconds(1.2);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(board->animals[i], before[i].get()) << i;
  harness.stepSeconds(1);
  int changed = 0;
  for (int i = 0; i < 9; ++i) changed += board->animals[i] != before[i].get();
  EXPECT_EQ(changed, 2);
}

// The end of a move changes colours and then checks for a stalemate at once: the repair may
// recolour an animal whose new colour is still to show.
TEST_F(BoardStalemate, ARepairWhileAColourChangesLeavesNoStrayPieces) {
  int repairedTheChange = 0;
  for (long seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    load(kChangingMiddle, seed);
    board->changeAnimal();
    AnimalObj* changed = at(1, 1);
    board->CheckStalemate();
    repairedTheChange += at(1, 1) != changed;
    harness.stepSeconds(0.5);
    std::vector<AnimalObj*> inCells(board->animals.begin(), board->animals.end());
    std::vector<AnimalObj*> onLayer = piecesOnLayer();
    std::sort(inCells.begin(), inCells.end());
    std::sort(onLayer.begin(), onLayer.end());
    EXPECT_EQ(onLayer, inCells);
    for (AnimalObj* p : inCells) EXPECT_TRUE(p->isVisible());
  }
  EXPECT_GT(repairedTheChange, 0) << "no seed recoloured the changing animal";
}

class SceneStalemate : public scene_test::SceneTest {};

TEST_F(SceneStalemate, ABoardWithoutAnyRepairIsLost) {
  open(kAlone);
  harness.stepSeconds(0.6);
  EXPECT_EQ(play->outcome, GameScene::Outcome::Lost);
  // Nothing on the board was changed.
  EXPECT_EQ(board->animalAt(0, 0)->getAnimalType(), G);
  EXPECT_EQ(board->animalAt(2, 2)->getAnimalType(), B);
}

// The stalemate test leaves the colours piece out; a board whose only chain runs through one is
// not lost for want of a repair: the chain can still be drawn.
TEST_F(SceneStalemate, AChainThroughAColoursPieceKeepsTheLevelGoing) {
  open(kColoursOnly);
  harness.stepSeconds(0.6);
  ASSERT_EQ(play->outcome, GameScene::Outcome::Playing);
  EXPECT_TRUE(board->canBePlayed());
  const int moves = play->movesLeft;
  playChain({{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(play->movesLeft, moves - 1);
}

}  // namespace
