// The guided tutorial: a step's mask, finger and guide; which chains a step refuses and which
// one moves it on; the tap that ends a message step; what is left once the last step is done.
//
// Fixture levels (tests/fixtures/levels/tutorial): levels 7 and 10 share one board whose
// bottom row is G G G G Y Y Y, with another G at (6, 0) and no other G or Y next to them.
// Level 7: step 1 raises the four G (minimum chain 4, a finger along them, the guide talking),
// step 2 is a message tapped away, step 3 raises the three Y. Level 10: a message tapped away,
// then the three Y.
#include <vector>

#include "board_support.h"
#include "data/UINameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "play/GameScene.h"

namespace {

using board_test::Spot;

constexpr int kGuided = 7;
constexpr int kTapFirst = 10;
constexpr int kPlainLevel = 6;  // not a tutorial level

class TutorialTest : public board_test::BoardTest {
 protected:
  TutorialTest() : BoardTest(folderOptions("levels/tutorial")) {}

  void draw(const std::vector<Spot>& cells) {
    harness.touchDown(centre(cells[0].first, cells[0].second));
    for (size_t i = 1; i < cells.size(); ++i) harness.touchMove(centre(cells[i].first, cells[i].second));
    harness.touchUp(centre(cells.back().first, cells.back().second));
  }
  bool waitForStep(int step) {
    return stepUntil([&] { return board->tutorialStepShown() == step && board->boardIdle; });
  }
  template <class T>
  T* childOf(pc::Node* parent) const {
    for (pc::Node* child : parent->children())
      if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
  }
};

TEST_F(TutorialTest, StepRaisesTheMaskedPetsAndShowsTheFingerAndTheGuide) {
  load(kGuided, 1, false);  // the finger's clock starts with the board
  ASSERT_EQ(board->tutorialStepShown(), 0);
  EXPECT_EQ(board->minimumChainLength(), 4);
  EXPECT_TRUE(board->tutorialLinesOnTop);
  ASSERT_NE(board->tutorialLayer(), nullptr);
  EXPECT_EQ(board->tutorialLayer()->zOrder(), 999);
  EXPECT_TRUE(board->tutorialOverlay()->isVisible());
  // Only the four raised pets lie above the veil, and only they can be touched.
  for (int r = 0; r < board->boardHeight; ++r) {
    for (int c = 0; c < board->boardWidth; ++c) {
      const bool raised = r == 8 && c < 4;
      EXPECT_EQ(at(r, c)->getIsEnabled(), raised) << r << "," << c;
      EXPECT_EQ(at(r, c)->zOrder() > board->tutorialLayer()->zOrder(), raised) << r << "," << c;
    }
  }
  EXPECT_EQ(board->tutorialShockCell.x, 2);
  EXPECT_EQ(board->tutorialShockCell.y, 3);
  EXPECT_EQ(at(0, 6)->getAnimalFunction(), Horizontal) << "the file's supergem, (6, 8) from the bottom";

  pc::Node* finger = board->childByTag(kTagTutorialHint);
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->zOrder(), 10000);
  EXPECT_EQ(finger->anchorPoint(), pc::Vec2(0, 1)) << "the fingertip on the cell centre";
  // Fade in on the first cell (0.5 s), then 100 points to each next cell at 200 a second (the
  // frame that started the scene ran too: one frame's way, 3.3 points, is allowed).
  auto near = [](pc::Vec2 a, pc::Vec2 b) { return a.distance(b) < 3.5f; };
  harness.stepSeconds(0.5);
  EXPECT_TRUE(near(finger->position(), centre(8, 0)));
  harness.stepSeconds(1.5);
  EXPECT_TRUE(near(finger->position(), centre(8, 3)));

  pc::Sprite* panel = nullptr;  // the guide's panel: the layer's picture besides the veil
  for (pc::Node* child : board->tutorialLayer()->children())
    if (child != board->tutorialOverlay()) panel = dynamic_cast<pc::Sprite*>(child);
  ASSERT_NE(panel, nullptr);
  auto* line = childOf<pc::LabelTrueType>(panel);
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->string().empty());
  EXPECT_EQ(line->string(), UINameUtil::sharedUINameUtil()->getUIName("tut_7_1"));
}

// A masked piece cannot be joined whatever comes before it: neither a masked pet after a colours
// piece nor a masked colours piece. Level 20: columns 0 and 1 are raised, 2 and 3 masked.
TEST_F(TutorialTest, AMaskedPieceIsNotJoinedThroughAColoursPiece) {
  struct Case {
    const char* name;
    int row;  // the chain (row, 0), (row, 1), (row, 2) is drawn; (row, 2) is masked
  };
  const Case cases[] = {{"a masked colours piece after two greens", 0},
                        {"a masked red after a raised colours piece", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(20);
    ASSERT_FALSE(at(c.row, 2)->getIsEnabled());
    harness.touchDown(centre(c.row, 0));
    harness.touchMove(centre(c.row, 1));
    harness.touchMove(centre(c.row, 2));
    EXPECT_EQ(board->chain.size(), 2u);
    EXPECT_FALSE(at(c.row, 2)->getIsSelect());
    harness.touchUp(centre(c.row, 2));
  }
}

TEST_F(TutorialTest, StepRefusesAWrongOrShortChainAndMovesOnWithTheRightOne) {
  struct Case {
    const char* what;
    std::vector<Spot> cells;
    size_t drawn;  // pieces in the chain just before the release
  };
  const Case refused[] = {
      {"three of the four", {{8, 0}, {8, 1}, {8, 2}}, 3},
      {"starting on a forbidden pet", {{6, 0}, {7, 0}}, 0},
      {"through a forbidden pet of the same colour", {{8, 0}, {8, 1}, {8, 2}, {7, 1}}, 3},
  };
  for (const Case& c : refused) {
    load(kGuided);
    at(7, 1)->setAnimalType(G);  // forbidden by the mask's row 7
    const auto before = snapshot();
    harness.touchDown(centre(c.cells[0].first, c.cells[0].second));
    for (size_t i = 1; i < c.cells.size(); ++i)
      harness.touchMove(centre(c.cells[i].first, c.cells[i].second));
    EXPECT_EQ(board->chain.size(), c.drawn) << c.what;
    harness.touchUp(centre(c.cells.back().first, c.cells.back().second));
    if (c.drawn >= 2) {
      EXPECT_GT(at(c.cells[0].first, c.cells[0].second)->looks()->runningActionCount(kTagRefusedShake), 0)
          << c.what << ": the refused chain shakes";
    }
    harness.stepSeconds(1.5);
    EXPECT_EQ(snapshot(), before) << c.what << ": nothing removed, nothing moved";
    for (AnimalObj* p : board->animals) EXPECT_FALSE(p->getIsSelect() || p->getIsNeedRemove()) << c.what;
    EXPECT_EQ(board->tutorialStepShown(), 0) << c.what;
    EXPECT_TRUE(board->touchReady) << c.what;
  }

  load(kGuided);
  draw({{8, 0}, {8, 1}, {8, 2}, {8, 3}});
  EXPECT_EQ(board->childByTag(kTagTutorialHint), nullptr) << "the finger goes with the release";
  ASSERT_TRUE(waitForStep(1));
  EXPECT_EQ(board->minimumChainLength(), 3);
  EXPECT_FALSE(board->tutorialLinesOnTop);
  EXPECT_EQ(board->tutorialShockCell.x, 0);
}

TEST_F(TutorialTest, TapEndsAMessageStepOnlyOncePiecesHaveLanded) {
  load(kTapFirst);
  ASSERT_EQ(board->tutorialStepShown(), 0);
  ASSERT_NE(board->tutorialLayer(), nullptr);
  EXPECT_NE(childOf<pc::ColorLayer>(board->tutorialLayer()), nullptr) << "the veil";
  auto* menu = childOf<pc::Menu>(board->tutorialLayer());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->touchPriority(), -4010);

  // The board takes no touch while the message shows.
  harness.touchDown(centre(8, 4));
  EXPECT_TRUE(board->chain.empty());
  harness.touchCancel(centre(8, 4));

  at(0, 0)->runAction(pc::act::delay(0.5f)->withTag(kTagMoving));  // a piece still falling
  harness.tap(centre(4, 3));
  harness.stepFrames(1);
  EXPECT_EQ(board->tutorialStepShown(), 0) << "a tap while pieces fall does nothing";
  ASSERT_NE(board->tutorialLayer(), nullptr);

  harness.stepSeconds(0.6);
  harness.tap(centre(4, 3));
  harness.stepFrames(1);
  EXPECT_EQ(board->tutorialStepShown(), 1);
  // The next step's mask needs a layer again: it is made afresh.
  ASSERT_NE(board->tutorialLayer(), nullptr);
  EXPECT_EQ(childOf<pc::Menu>(board->tutorialLayer()), nullptr);
  EXPECT_TRUE(board->tutorialOverlay()->isVisible());
}

TEST_F(TutorialTest, AfterTheLastStepTheBoardIsHandedBackWhole) {
  load(kTapFirst);
  harness.tap(centre(4, 3));
  ASSERT_TRUE(waitForStep(1));
  draw({{8, 4}, {8, 5}, {8, 6}});
  ASSERT_TRUE(waitForStep(-1));
  EXPECT_EQ(board->childByTag(kTagTutorialHint), nullptr) << "no finger";
  EXPECT_EQ(board->tutorialLayer(), nullptr) << "no veil";
  for (AnimalObj* p : board->animals) {
    EXPECT_TRUE(p->getIsEnabled());
    EXPECT_LT(p->zOrder(), 999);
  }
  EXPECT_FALSE(board->tutorialLinesOnTop);
}

TEST_F(TutorialTest, LevelWithoutATutorialShowsNoStep) {
  load(kPlainLevel);
  EXPECT_EQ(board->tutorialStepShown(), -1);
  EXPECT_EQ(board->tutorialLayer(), nullptr);
  EXPECT_EQ(board->childByTag(kTagTutorialHint), nullptr);
  for (AnimalObj* p : board->animals)
    if (p) {
      EXPECT_TRUE(p->getIsEnabled());
    }
}

}  // namespace
