// Levels taller than the board: the preview that pans over the whole level before play, and the
// digging scroll, one row at a time while no scarecrow stands in the upper rows.
//
// Fixture levels (tests/fixtures/levels/scroll), 7 columns, 9 rows in view: 940 has 14 file rows
// with scarecrows at file rows 7 and 10 (column 3), file row 9 all Y and no cell at file row 12,
// column 3; 942 is its first 10 rows; 941 its first 9. 943 is 3 x 3 with 3 rows below: greens
// round a scarecrow at (1, 1). 944 is 3 x 2 with 4 rows below and a scarecrow at file row 3.
// 945 is 3 x 3 with two rows below; file row 3 holds "d", "D" on an "x" tile and "D" on "X".
// 946 is 940 continued to 1,024 file rows.
#include <algorithm>
#include <vector>

#include "board/PreviewLayer.h"
#include "board/ShockObj.h"
#include "board_support.h"

namespace {

constexpr int kDigging = 940;
constexpr int kAsTallAsTheBoard = 941;
constexpr int kOneRowMore = 942;
constexpr int kLastScroll = 943;
constexpr int kTwoRows = 944;
constexpr int kLowerCaseBelow = 945;
constexpr int kRowsToTheLimit = 946;

// Stands for a button of the play screen: takes every touch that reaches it at priority -500.
class TouchProbe : public pc::Layer {
 public:
  static TouchProbe* create() { return pc::makeAutoreleased<TouchProbe>(); }
  bool init() override {
    if (!pc::Layer::init()) return false;
    setTouchEnabled(true, -500, true);
    return true;
  }
  bool touchBegan(pc::Touch*) override {
    ++touches;
    return true;
  }
  int touches = 0;
};

class ScrollTest : public board_test::BoardTest {
 protected:
  ScrollTest() : BoardTest(folderOptions("levels/scroll")) {}

  // Steps frames until the row offset has not changed for `quiet` seconds; the offsets taken
  // on the way and the game time of each.
  std::vector<std::pair<int, double>> digUntilStill(double quiet = 2) {
    std::vector<std::pair<int, double>> offsets;
    double still = 0;
    for (int frame = 0; frame < 1200 && still < quiet; ++frame) {
      const int before = board->rowOffset;
      harness.stepFrames(1);
      if (board->rowOffset != before) {
        offsets.emplace_back(board->rowOffset, frame / 60.0);
        still = 0;
      } else {
        still += 1 / 60.0;
      }
    }
    return offsets;
  }
  void popScarecrowAt(int row, int col) {
    ASSERT_NE(at(row, col), nullptr);
    ASSERT_EQ(at(row, col)->getAnimalType(), Scarecrow);
    board->explodeAnimal(at(row, col));
  }
};

TEST_F(ScrollTest, LevelAsTallAsTheBoardHasNoPreviewAndNeverScrolls) {
  load(kAsTallAsTheBoard, 1, false);
  EXPECT_EQ(board->previewRunning, nullptr);
  stepUntil([this] { return board->boardIdle; });
  popScarecrowAt(7, 3);
  EXPECT_TRUE(digUntilStill().empty());
  EXPECT_EQ(board->rowOffset, 0);
}

TEST_F(ScrollTest, PreviewPansOverTheLevelAndHoldsInputUntilItEnds) {
  struct Case {
    int level;
    float pan;   // 100 points a hidden row, less 10
    int frames;  // the pan at 500 points a second, but never under 30 frames nor over 5 s
  };
  const Case cases[] = {{kDigging, 490, 59}, {kOneRowMore, 90, 31}, {kRowsToTheLimit, 101490, 300}};
  for (const Case& c : cases) {
    load(c.level, 1, false);
    auto* preview = dynamic_cast<PreviewLayer*>(board->previewRunning);
    ASSERT_NE(preview, nullptr) << c.level;
    EXPECT_EQ(preview->zOrder(), 996);
    EXPECT_EQ(preview->panDistance(), c.pan) << c.level;
    // Raised by the pan: the lower rows in view (the pan's first frame has run, easing in).
    EXPECT_NEAR(preview->content()->position().y, c.pan, 1) << c.level;

    // Every touch stops at the preview: neither the board nor a button of the screen gets it.
    auto* button = TouchProbe::create();
    board->parent()->addChild(button);
    harness.stepFrames(1);
    harness.touchDown(centre(8, 0));
    EXPECT_TRUE(board->chain.empty()) << c.level;
    EXPECT_EQ(button->touches, 0) << c.level;
    harness.touchUp(centre(8, 0));

    int frames = 0;
    while (board->previewRunning && frames < 900) {
      EXPECT_FALSE(board->boardIdle) << "the board waits for the preview";
      harness.stepFrames(1);
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames, 2) << c.level;
    ASSERT_TRUE(stepUntil([this] { return board->boardIdle; }));
    harness.touchDown(centre(0, 0));
    EXPECT_EQ(button->touches, 1) << "touches come through once the preview has gone";
    harness.touchUp(centre(0, 0));
    button->removeFromParent();
    harness.stepFrames(1);
    harness.touchDown(centre(8, 0));
    EXPECT_EQ(board->chain.size(), 1u) << "play starts after the preview";
    harness.touchCancel(centre(8, 0));
  }
}

TEST_F(ScrollTest, DigsOneRowAtATimeWhileNoScarecrowStandsInTheUpperRows) {
  load(kDigging);
  EXPECT_TRUE(digUntilStill().empty()) << "a scarecrow in the second-to-last row holds the board";

  const pc::RefPtr<AnimalObj> piece(at(5, 0));
  const pc::RefPtr<AnimalBox> tile(board->boxAt(5, 0));
  popScarecrowAt(7, 3);
  ASSERT_TRUE(stepUntil([this] { return board->rowOffset == 1; }));
  // Every row moved up one cell and file row 9 rose in at the bottom.
  EXPECT_EQ(at(4, 0), piece.get());
  EXPECT_EQ(piece->getRow(), 4);
  EXPECT_EQ(board->boxAt(4, 0), tile.get());
  EXPECT_EQ(tile->getRow(), 4);
  for (int c = 0; c < board->boardWidth; ++c) EXPECT_EQ(at(8, c)->getAnimalType(), Y) << c;
  harness.stepSeconds(0.25);
  EXPECT_EQ(piece->position(), centre(4, 0));
  EXPECT_EQ(tile->position(), centre(4, 0));

  // The second scarecrow (file row 10) rises with the rows; right after a scroll the two bottom
  // rows are not looked at, so the digging stops with it in row 6.
  auto offsets = digUntilStill();
  ASSERT_EQ(offsets.size(), 3u);
  double previous = -1;
  for (size_t i = 0; i < offsets.size(); ++i) {
    EXPECT_EQ(offsets[i].first, static_cast<int>(i) + 2);
    if (i > 0) {
      EXPECT_GE(offsets[i].second - previous, 0.5) << "one row about every half second";
    }
    previous = offsets[i].second;
  }
  ASSERT_NE(at(6, 3), nullptr);
  EXPECT_EQ(at(6, 3)->getAnimalType(), Scarecrow);

  // With it gone the board digs to the last file row and no further.
  popScarecrowAt(6, 3);
  offsets = digUntilStill();
  ASSERT_EQ(offsets.size(), 1u);
  EXPECT_EQ(board->rowOffset, board->tileRowCount - board->boardHeight);
  EXPECT_FALSE(board->mapMovePending);
  // File row 12 has no cell in column 3: no tile, no marker there.
  EXPECT_EQ(board->boxAt(7, 3), nullptr);
  EXPECT_EQ(board->shockAt(7, 3), nullptr);
  EXPECT_NE(board->shockAt(7, 2), nullptr);
}

// The top row's pieces leave the board as it digs; a supergem among them is not lost: its
// spirit rises, and lands on another animal with the next move's spirits.
TEST_F(ScrollTest, ASupergemDugOffTheTopRowComesBackOnAnotherAnimal) {
  load(kDigging);
  auto supergems = [this] {
    return std::count_if(board->animals.begin(), board->animals.end(),
                         [](const AnimalObj* p) { return p && p->getAnimalFunction() != None; });
  };
  at(0, 2)->changeFunctionType(Vertical);
  ASSERT_EQ(supergems(), 1);
  popScarecrowAt(7, 3);
  digUntilStill();
  ASSERT_EQ(board->rowOffset, 4);
  EXPECT_EQ(supergems(), 0);
  drawChain({{5, 0}, {5, 1}, {5, 2}});  // file row 9, all yellow (a short chain of no luck)
  ASSERT_TRUE(stepUntil([this] { return board->boardIdle && !board->addShocksPending; }));
  harness.stepSeconds(1);  // the spirit's flight to its animal
  EXPECT_EQ(supergems(), 1);
}

// A spirit waits while the board digs; the scroll that brings in the last file row must not take
// its landing with it: it lands once the pieces are still.
TEST_F(ScrollTest, ASpiritLandsAfterTheScrollToTheLastRow) {
  load(kLastScroll);
  // Seven greens round the scarecrow: their spirit, and the scarecrow gone, the board digs three
  // rows down.
  drawChain({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}});
  digUntilStill();
  ASSERT_EQ(board->rowOffset, 3);
  harness.stepSeconds(1);
  int supergems = 0, spirits = 0;
  for (AnimalObj* p : board->animals) supergems += p && p->getAnimalFunction() != None;
  for (pc::Node* child : board->children()) spirits += dynamic_cast<ShockObj*>(child) != nullptr;
  EXPECT_EQ(supergems, 1);
  EXPECT_EQ(spirits, 0);
}

// The top row is always looked at: on a board two rows high a rising scarecrow stops there, so
// it can still be splatted, instead of being scrolled away uncounted.
TEST_F(ScrollTest, OnATwoRowBoardARisingScarecrowStopsInTheTopRow) {
  load(kTwoRows);
  digUntilStill();
  EXPECT_EQ(board->rowOffset, 3);
  ASSERT_NE(at(0, 1), nullptr);
  EXPECT_EQ(at(0, 1)->getAnimalType(), Scarecrow);
  EXPECT_EQ(board->scarecrowCount, 1);
}

// Rows below the board rise in read by upper-case letters only: the digging target counts the
// scarecrows that arrive, not a lower-case one or one on a lower-case tile.
TEST_F(ScrollTest, TheDiggingTargetCountsOnlyScarecrowsThatRiseIn) {
  load(kLowerCaseBelow);
  EXPECT_EQ(board->scarecrowCount, 1);
  digUntilStill();
  ASSERT_EQ(board->rowOffset, 2);
  int scarecrows = 0;
  for (AnimalObj* p : board->animals) scarecrows += p && p->getAnimalType() == Scarecrow;
  EXPECT_EQ(scarecrows, board->scarecrowCount);
}

TEST_F(ScrollTest, ChainBeingDrawnIsCancelledByAScroll) {
  load(kDigging);
  drawChain({{8, 0}, {7, 1}}, false);
  ASSERT_EQ(board->chain.size(), 2u);
  board->MoveMap();
  EXPECT_TRUE(board->chain.empty());
  EXPECT_EQ(board->lastAnimal, nullptr);
  for (AnimalObj* p : board->animals)
    if (p) {
      EXPECT_FALSE(p->getIsSelect());
    }
  EXPECT_EQ(board->childByTag(8 * board->boardWidth + 0 + 1000), nullptr) << "no chain line";
  harness.touchUp(centre(6, 1));
  EXPECT_TRUE(board->touchReady);
}

}  // namespace
