// Supergem spirits: the marks on a long chain while it is drawn, the release from the 7th, 13th,
// ... piece and from a lucky short chain, the rise while the move resolves, the landing that
// makes supergems once the move is over, the tutorial's landing cell, and which pieces may
// become supergems.
#include <algorithm>
#include <vector>

#include "board/ShockObj.h"
#include "board_support.h"
#include "data/TutorialManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "scene_support.h"

namespace scene_test {
namespace {

// Fixture levels 2 and 4 of the play screen: rows 7 and 8 are all green.
const std::vector<Cell> kGreens = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6},
                                   {7, 6}, {7, 5}, {7, 4}, {7, 3}, {7, 2}, {7, 1}, {7, 0}};

class Spirits : public SceneTest {
 protected:
  void TearDown() override { TutorialManager::getInstance()->setIsTutorial(false); }
  std::vector<ShockObj*> spirits() const {
    std::vector<ShockObj*> found;
    for (pc::Node* child : board->children())
      if (auto* spirit = dynamic_cast<ShockObj*>(child)) found.push_back(spirit);
    return found;
  }
  int supergems() const {
    return static_cast<int>(std::count_if(board->animals.begin(), board->animals.end(),
                                          [](AnimalObj* p) { return p && p->getAnimalFunction() != None; }));
  }
  // Draws the first `n` greens without releasing.
  void draw(size_t n) {
    harness.touchDown(centre(kGreens[0].first, kGreens[0].second));
    for (size_t i = 1; i < n; ++i) {
      harness.stepFrames(1);
      harness.touchMove(centre(kGreens[i].first, kGreens[i].second));
    }
    harness.stepFrames(1);
    ASSERT_EQ(board->chain.size(), n);
  }
  void release(size_t n) { harness.touchUp(centre(kGreens[n - 1].first, kGreens[n - 1].second)); }
};

TEST_F(Spirits, TheSeventhAndThirteenthPiecesOfALongChainAreMarked) {
  open(4);
  draw(13);
  for (size_t i = 0; i < 13; ++i)
    EXPECT_EQ(board->chain[i]->getAnimalShock(), i == 6 || i == 12 ? Shocked : NoShock) << "piece " << i + 1;
  EXPECT_TRUE(board->chain[6]->shockMark()->isVisible());
  // Back to six pieces: no mark is left.
  for (size_t i = 12; i >= 6; --i) {
    harness.touchMove(centre(kGreens[i - 1].first, kGreens[i - 1].second));
    harness.stepFrames(1);
  }
  ASSERT_EQ(board->chain.size(), 6u);
  for (AnimalObj* p : board->animals) EXPECT_EQ(p->getAnimalShock(), NoShock);
}

TEST_F(Spirits, LongChainsReleaseOneSpiritPerSixPiecesPastTheFirst) {
  struct Case {
    int level;
    size_t length;
    std::vector<size_t> from;  // chain places (0-based) the spirits rise from
  };
  const Case cases[] = {{4, 7, {6}}, {4, 13, {6, 12}}, {4, 14, {6, 12}}, {2, 7, {}}, {2, 13, {}}};
  for (const Case& c : cases) {
    open(c.level);
    draw(c.length);
    std::vector<pc::Vec2> sources;
    for (size_t i : c.from) sources.push_back(board->chain[i]->position());
    release(c.length);
    std::vector<ShockObj*> released = spirits();
    ASSERT_EQ(released.size(), c.from.size()) << "level " << c.level << ", chain of " << c.length;
    for (size_t i = 0; i < released.size(); ++i) {
      EXPECT_FLOAT_EQ(released[i]->position().x, sources[i].x);
      EXPECT_NEAR(released[i]->position().y, sources[i].y, 1);
    }
    for (AnimalObj* p : board->chain) EXPECT_EQ(p->getAnimalShock(), NoShock);

    // They rise while the move resolves, land once it is over, and each makes one supergem.
    const float startY = released.empty() ? 0 : released[0]->position().y;
    harness.stepSeconds(0.3);
    if (!released.empty()) {
      EXPECT_GT(released[0]->position().y, startY + 5);
    }
    EXPECT_EQ(supergems(), 0);
    ASSERT_TRUE(stepUntil([&] { return ready() && spirits().empty(); }));
    EXPECT_EQ(supergems(), static_cast<int>(c.from.size()))
        << "level " << c.level << ", chain of " << c.length;
    for (AnimalObj* p : board->animals) {
      EXPECT_FALSE(p->getIsAddShockIng());
      if (p->getAnimalFunction() != None) {
        EXPECT_TRUE(p->powerEffect()->isVisible());
      }
    }
  }
}

// The draw at the release decides whether a short chain sends a spirit: above 500 of 1000 it
// does (from level 3 on).
TEST_F(Spirits, AShortChainReleasesASpiritOnALuckyDraw) {
  auto firstDraw = [](long seed) {
    srand48(seed);
    return static_cast<int>(board_test::asDraw(lrand48()) * 1000);
  };
  long lucky = 1, unlucky = 1;
  while (firstDraw(lucky) <= 500) ++lucky;
  while (firstDraw(unlucky) > 500) ++unlucky;
  struct Case {
    int level;
    size_t length;
    long seed;
    size_t spirits;
  };
  const Case cases[] = {
      {4, 3, lucky, 1}, {4, 6, lucky, 1}, {4, 3, unlucky, 0}, {4, 6, unlucky, 0}, {2, 3, lucky, 0}};
  for (const Case& c : cases) {
    open(c.level);
    draw(c.length);
    const pc::Vec2 end = board->chain.back()->position();
    harness.clearSounds();
    srand48(c.seed);
    release(c.length);
    const std::vector<ShockObj*> released = spirits();
    ASSERT_EQ(released.size(), c.spirits) << "level " << c.level << ", chain of " << c.length;
    EXPECT_EQ(harness.effectCount("music/SG_spirit_appear.ogg"), static_cast<int>(c.spirits));
    if (c.spirits) {
      EXPECT_FLOAT_EQ(released[0]->position().x, end.x);
    }
    ASSERT_TRUE(stepUntil([&] { return ready() && spirits().empty(); }));
    EXPECT_EQ(supergems(), static_cast<int>(c.spirits));
  }
}

TEST_F(Spirits, TheTutorialCellIsWhereSpiritsLand) {
  open(4);
  TutorialManager::getInstance()->setIsTutorial(true);
  board->tutorialShockCell.x = 2;  // column 2, three rows above the bottom one: row 5
  board->tutorialShockCell.y = 3;
  draw(7);
  release(7);
  ASSERT_TRUE(stepUntil([&] { return ready() && spirits().empty(); }));
  EXPECT_EQ(board->animalAt(5, 2)->getAnimalFunction(), Horizontal);
  EXPECT_EQ(supergems(), 1);
}

}  // namespace
}  // namespace scene_test

namespace board_test {
namespace {

using SpiritTargets = BoardTest;

// Fixture level 970: a stone, a slime, a diamond, the colours piece, caged pets, a bomb and a
// changing pet around two plain reds at (2, 1) and (2, 2).
TEST_F(SpiritTargets, OnlyPlainAnimalsMayBecomeSupergems) {
  load(970);
  at(2, 2)->changeFunctionType(Vertical);
  for (long seed = 1; seed <= 20; ++seed) {
    srand48(seed);
    EXPECT_EQ(board->createShock(), at(2, 1)) << "seed " << seed;
  }
  // Selected, moving, marked or already a supergem: none is left.
  struct Case {
    const char* what;
    void (*apply)(GameLayer*, AnimalObj*);
    void (*undo)(GameLayer*, AnimalObj*);
  };
  const Case cases[] = {
      {"selected", [](GameLayer*, AnimalObj* p) { p->setIsSelect(true); },
       [](GameLayer*, AnimalObj* p) { p->setIsSelect(false); }},
      {"moving", [](GameLayer*, AnimalObj* p) { p->runAction(pc::act::delay(5)->withTag(kTagMoving)); },
       [](GameLayer*, AnimalObj* p) { p->stopActionByTag(kTagMoving); }},
      {"on a beam",
       [](GameLayer* b, AnimalObj* p) { b->shockAt(p->getRow(), p->getCol())->changeAffect(AffectHit); },
       [](GameLayer* b, AnimalObj* p) { b->shockAt(p->getRow(), p->getCol())->changeAffect(NoAffect); }},
      {"a supergem", [](GameLayer*, AnimalObj* p) { p->changeFunctionType(Horizontal); },
       [](GameLayer*, AnimalObj* p) { p->changeFunctionType(None); }},
  };
  for (const Case& c : cases) {
    c.apply(board, at(2, 1));
    EXPECT_EQ(board->createShock(), nullptr) << c.what;
    c.undo(board, at(2, 1));
    EXPECT_EQ(board->createShock(), at(2, 1)) << c.what;
  }
}

}  // namespace
}  // namespace board_test
