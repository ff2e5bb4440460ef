// Resolving a committed chain: the removal order and pacing, the preview and firing of special
// pieces from the chain's end, beams that set off other specials, cage damage, sludge layers and
// diamonds that beams leave alone.
#include <algorithm>
#include <set>

#include "board_support.h"
#include "engine/render/LabelAtlas.h"

namespace {

using BoardResolve = board_test::BoardTest;
using board_test::Spot;

constexpr int kPlain = 901;   // 7 x 9; G in column 3, rows 2 to 6
constexpr int kCage = 908;    // 3 x 3; a G5 (caged, 5 hit points) at (1,1) among G
constexpr int kSludge = 907;  // 3 x 3; G on J2, J1, J3 along the bottom; a stone on J2 above the left one

bool gone(const pc::RefPtr<AnimalObj>& p) { return p->parent() == nullptr; }

TEST_F(BoardResolve, ChainPiecesPopInDrawingOrderSixHundredthsApart) {
  load(kPlain);
  const auto before = snapshot();
  AnimalObj* pieces[3] = {at(4, 3), at(3, 3), at(2, 3)};
  drawChain({{4, 3}, {3, 3}, {2, 3}});
  const double released = harness.director().gameTime();

  harness.stepFrames(4);  // 0.067 s: the first has popped
  EXPECT_TRUE(pieces[0]->getIsExplode());
  EXPECT_FALSE(pieces[1]->getIsExplode());
  harness.stepFrames(4);  // 0.133 s
  EXPECT_TRUE(pieces[1]->getIsExplode());
  EXPECT_FALSE(pieces[2]->getIsExplode());
  harness.stepSeconds(1.5);

  for (int place = 1; place <= 3; ++place) {
    const std::vector<double> times = timesOfSound(10 + place);
    ASSERT_EQ(times.size(), 1u) << "sound " << 10 + place;
    EXPECT_NEAR(times[0] - released, 0.06 * place, 1.0 / 60) << "sound " << 10 + place;
  }
  EXPECT_TRUE(timesOfSound(14).empty());
  // Exactly the three chain pieces left the board.
  for (size_t i = 0; i < before.size(); ++i) {
    const bool inChain = std::find(std::begin(pieces), std::end(pieces), before[i].get()) != std::end(pieces);
    EXPECT_EQ(gone(before[i]), inChain) << "cell " << i;
  }
  EXPECT_TRUE(board->touchReady);
}

// The chain (2,3) .. (6,3) is drawn downwards; its first `specials` pieces carry powers. Whatever
// their place, the powers fire from the end (6, 3).
TEST_F(BoardResolve, SpecialsInTheChainFireFromItsEnd) {
  struct Case {
    int specials;
    AnimalFunction power;   // of the specials
    std::set<int> rows;     // cleared whole
    std::set<int> columns;  // cleared whole
    AnimalAffect atEnd;
  };
  const Case cases[] = {
      {1, Horizontal, {6}, {}, AffectRow},
      {1, Vertical, {}, {3}, AffectColumn},
      {2, Horizontal, {6}, {3}, AffectBoth},
      {3, Vertical, {5, 6, 7}, {2, 3, 4}, AffectBoth},
      {5, Horizontal, {3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6}, AffectBoth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.specials << " specials");
    load(kPlain);
    for (int i = 0; i < c.specials; ++i) at(2 + i, 3)->changeFunctionType(c.power);
    const auto before = snapshot();
    drawChain({{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}, false);

    auto cleared = [&](int r, int col) { return c.rows.count(r) || c.columns.count(col); };
    for (int r = 0; r < 9; ++r)
      for (int col = 0; col < 7; ++col)
        EXPECT_EQ(affectAt(r, col) != NoAffect, cleared(r, col)) << "preview at " << r << "," << col;
    EXPECT_EQ(affectAt(6, 3), c.atEnd);

    harness.touchUp(centre(6, 3));
    harness.stepSeconds(2);
    for (int r = 0; r < 9; ++r) {
      for (int col = 0; col < 7; ++col) {
        const bool inChain = col == 3 && r >= 2 && r <= 6;
        EXPECT_EQ(gone(before[r * 7 + col]), cleared(r, col) || inChain) << "piece at " << r << "," << col;
      }
    }
  }
}

TEST_F(BoardResolve, ThreeOrMoreSpecialsMarkBeamStartsAroundTheEnd) {
  load(kPlain);
  for (int r = 2; r <= 4; ++r) at(r, 3)->changeFunctionType(Horizontal);
  drawChain({{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}, false);
  EXPECT_EQ(affectAt(5, 3), AffectRow);
  EXPECT_EQ(affectAt(7, 3), AffectRow);
  EXPECT_EQ(affectAt(6, 2), AffectColumn);
  EXPECT_EQ(affectAt(6, 4), AffectColumn);
  EXPECT_EQ(affectAt(5, 2), AffectHit);
}

// A row beam from the end (4, 3) reaches the special at (4, 0), which is not in the chain: it
// fires across the beam, down its own column, whatever its own power.
TEST_F(BoardResolve, SpecialHitByABeamFiresAcrossIt) {
  for (AnimalFunction own : {Vertical, Horizontal}) {
    SCOPED_TRACE(own == Vertical ? "vertical" : "horizontal");
    load(kPlain);
    at(2, 3)->changeFunctionType(Horizontal);
    at(4, 0)->changeFunctionType(own);
    const auto before = snapshot();
    drawChain({{2, 3}, {3, 3}, {4, 3}}, false);
    EXPECT_EQ(affectAt(4, 0), AffectColumn);
    for (int r = 0; r < 9; ++r) EXPECT_NE(affectAt(r, 0), NoAffect) << "row " << r;
    EXPECT_EQ(affectAt(0, 1), NoAffect);

    harness.touchUp(centre(4, 3));
    harness.stepSeconds(2);
    for (int r = 0; r < 9; ++r) EXPECT_TRUE(gone(before[r * 7])) << "row " << r;
    EXPECT_FALSE(gone(before[0 * 7 + 1]));
  }
}

// Hit points of a cage after one move: Level - chain length in the chain, 5 less again when a
// beam crosses it; a beam alone takes 5.
TEST_F(BoardResolve, CageDamageInAndOutOfTheChain) {
  struct Case {
    const char* what;
    Spot cage;
    int level;
    bool beam;  // the chain's first piece is Horizontal: a row beam along row 4
    int left;
    bool removed;
  };
  const Case cases[] = {
      {"in the chain", {3, 3}, 5, false, 2, false},
      {"in the chain, broken", {3, 3}, 3, false, 0, true},
      {"on the beam", {4, 0}, 5, true, 0, true},
      {"on the beam, holds", {4, 0}, 7, true, 2, false},
      {"chain end on its own beam", {4, 3}, 9, true, 1, false},
      {"chain end on its own beam, broken", {4, 3}, 8, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(kPlain);
    pc::RefPtr<AnimalObj> cage = at(c.cage.first, c.cage.second);
    cage->setAnimalStateType(Cell);
    cage->setLevel(c.level);
    if (c.beam) at(2, 3)->changeFunctionType(Horizontal);
    drawChain({{2, 3}, {3, 3}, {4, 3}});
    harness.stepSeconds(2);
    EXPECT_EQ(cage->getLevel(), c.left);
    EXPECT_EQ(gone(cage), c.removed);
    if (!c.removed) {
      EXPECT_FALSE(cage->getIsNeedRemove());
    }
  }
}

// A cage that holds leaves the committed chain: when a beam breaks it in a later move it is no
// longer the fifth piece of the old chain (no chain-place sound 15, and the play screen scores it
// as a piece outside the chain).
TEST_F(BoardResolve, CageThatHoldsForgetsItsPlaceInTheChain) {
  load(kPlain);
  pc::RefPtr<AnimalObj> cage = at(6, 3);
  cage->setAnimalStateType(Cell);
  cage->setLevel(8);
  drawChain({{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}});
  ASSERT_TRUE(stepUntil([this] { return board->touchReady && board->boardIdle; }));
  ASSERT_FALSE(gone(cage));
  EXPECT_EQ(cage->getLevel(), 3);
  EXPECT_EQ(cage->getRemoveNum(), 0);

  for (int r = 4; r <= 6; ++r) at(r, 0)->setAnimalType(B);
  at(4, 0)->changeFunctionType(Horizontal);  // fires along row 6 from the chain's end
  drawChain({{4, 0}, {5, 0}, {6, 0}});
  harness.stepSeconds(2);
  EXPECT_TRUE(gone(cage)) << "3 - 5: the beam broke it";
  EXPECT_TRUE(timesOfSound(15).empty());
}

TEST_F(BoardResolve, CagedPieceLabelShowsWhatTheChainWillLeave) {
  load(kCage);
  AnimalObj* cage = at(1, 1);
  ASSERT_EQ(cage->getAnimalStateType(), Cell);
  ASSERT_NE(cage->levelLabel(), nullptr);
  EXPECT_EQ(cage->levelLabel()->string(), ":5");
  drawChain({{0, 1}, {1, 1}, {2, 0}}, false);
  EXPECT_TRUE(cage->levelLabel()->isVisible());
  EXPECT_EQ(cage->levelLabel()->string(), ":2") << "5 - 3";
  harness.touchMove(centre(2, 1));
  harness.touchMove(centre(2, 2));
  EXPECT_FALSE(cage->levelLabel()->isVisible()) << "a chain of five breaks it";
  harness.touchCancel(centre(2, 2));
  EXPECT_EQ(cage->levelLabel()->string(), ":5");
  EXPECT_TRUE(cage->levelLabel()->isVisible());
}

// The chain (2,2) -> (2,1) -> (2,0) with a Vertical first piece also fires up column 0: through a
// stone of strength 1 on two layers of sludge, and a plain animal above it.
TEST_F(BoardResolve, RemovedAnimalsTakeOneSludgeLayerBlocksNone) {
  load(kSludge);
  EXPECT_EQ(board->boxAt(2, 2)->getLevel(), 3);
  at(2, 2)->changeFunctionType(Vertical);
  drawChain({{2, 2}, {2, 1}, {2, 0}});
  harness.stepSeconds(2);
  struct Case {
    Spot cell;
    AnimalBoxType type;
    int layers;
  };
  const Case cases[] = {
      {{2, 0}, AnimalBoxType::Sludge, 1},  // J2, its animal removed
      {{2, 1}, AnimalBoxType::Normal, 0},  // J1: the last layer went
      {{2, 2}, AnimalBoxType::Sludge, 2},  // J3
      {{1, 0}, AnimalBoxType::Sludge, 2},  // J2 under the stone the beam destroyed
  };
  for (const Case& c : cases) {
    const AnimalBox* box = board->boxAt(c.cell.first, c.cell.second);
    EXPECT_EQ(box->getAnimalBoxType(), c.type) << c.cell.first << "," << c.cell.second;
    EXPECT_EQ(box->getLevel(), c.layers) << c.cell.first << "," << c.cell.second;
  }
  EXPECT_NE(at(1, 0)->getAnimalType(), Stone) << "the stone was removed and the cell refilled";
}

// What a beam along row 4 does to the block at (4, 0): a stone of strength 2 loses a step and
// stays; a stone of strength 1 is removed, 0.8 s after its removal starts (ordinary pieces take
// 0.3 s), and its cell is free for the refill; a diamond is never touched.
TEST_F(BoardResolve, ABeamOnAStoneOrADiamond) {
  struct Case {
    const char* what;
    AnimalType type;
    int strength;
    bool removed;
    int strengthAfter;
  };
  const Case cases[] = {{"a stone of strength 2", Stone, 2, false, 1},
                        {"a stone of strength 1", Stone, 1, true, 0},
                        {"a diamond", Diamond, 1, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(kPlain);
    pc::RefPtr<AnimalObj> block = at(4, 0);
    pc::RefPtr<AnimalObj> beside = at(4, 1);
    block->setAnimalType(c.type);
    block->setLevel(c.strength);
    at(2, 3)->changeFunctionType(Horizontal);
    drawChain({{2, 3}, {3, 3}, {4, 3}});
    if (!c.removed) {
      ASSERT_TRUE(stepUntil([&] { return gone(beside); })) << "the beam ran along the row";
      harness.stepSeconds(2);
      EXPECT_FALSE(gone(block));
      EXPECT_FALSE(block->getIsExplode());
      EXPECT_EQ(block->getLevel(), c.strengthAfter);
      continue;
    }
    ASSERT_TRUE(stepUntil([&] { return block->getIsExplode(); }));
    harness.stepSeconds(0.5);
    EXPECT_FALSE(gone(block)) << "still shown half a second into its removal";
    EXPECT_EQ(at(4, 0), block.get());
    harness.stepSeconds(0.35);
    EXPECT_TRUE(gone(block)) << "removed 0.8 s after its removal started";
    EXPECT_NE(at(4, 0), block.get()) << "its cell is free";
  }
}

}  // namespace
