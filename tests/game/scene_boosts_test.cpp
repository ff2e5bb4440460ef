// Boosts taken into a level (extra moves, two supergems, the colour splash) fired before the
// first touch, and the end-of-level bonus: every special on the board fires, and every move left
// becomes a spirit that makes a cross piece, scored five times.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "board/ShockObj.h"
#include "data/LevelManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "scene_support.h"

namespace scene_test {
namespace {

constexpr SkillData kMoves{1, 0, 0}, kSupergems{0, 1, 0}, kColour{0, 0, 1}, kAll{1, 1, 1};

class SceneBoosts : public SceneTest {
 protected:
  // Opens the play screen of `level` with `skills` and steps only the frame that starts it.
  void start(int level, SkillData skills, long seed = 1) {
    srand48(seed);
    UserData::sharedUserData()->selectedLevel = level;
    pc::Scene* scene = GameScene::scene(skills);
    play = dynamic_cast<GameScene*>(scene->children().front());
    board = play->gameLayer;
    harness.runScene(scene);
  }
  double gameTime() const { return pc::Director::shared().gameTime(); }

  std::vector<pc::Node*> icons() const {
    std::vector<pc::Node*> found;
    for (int tag : {1, 2, 3})
      if (pc::Node* icon = pc::test::Harness::findByTag(board, tag)) found.push_back(icon);
    return found;
  }
  int supergems() const {
    return static_cast<int>(std::count_if(board->animals.begin(), board->animals.end(),
                                          [](AnimalObj* p) { return p && p->getAnimalFunction() != None; }));
  }
  int spiritsOnBoard() const {
    int n = 0;
    for (pc::Node* child : board->children()) n += dynamic_cast<ShockObj*>(child) != nullptr;
    return n;
  }
};

TEST_F(SceneBoosts, EachBoostFiresBeforeTheFirstTouch) {
  struct Case {
    SkillData skills;
    int moves, supergems, recoloured;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {{}, 10, 0, 0, {}},
      {kMoves, 13, 0, 0, {"music/pre_boost_sound_moves.ogg"}},
      {kSupergems, 10, 2, 0, {"music/pre_boost_sound_supergem.ogg"}},
      {kColour, 10, 0, 10, {"music/pre_boost_sound_color.ogg", "music/colorsplash.ogg"}},
      {kAll,
       13,
       2,
       10,
       {"music/pre_boost_sound_moves.ogg", "music/pre_boost_sound_supergem.ogg",
        "music/pre_boost_sound_color.ogg"}},
  };
  for (const Case& c : cases) {
    const int n = c.skills.skillLife + c.skills.skillSuper + c.skills.skillColor;
    start(4, c.skills);
    const double started = gameTime() - 1 / 60.0;  // the frame that started the scene
    harness.clearSounds();
    const auto before = std::vector<AnimalObj*>(board->animals.begin(), board->animals.end());
    EXPECT_EQ(board->touchReady, n == 0) << n << " boosts";
    ASSERT_EQ(icons().size(), static_cast<size_t>(n));

    // The board is quiet at once: the icons fire from 1 s on, 1.5 s apart, and input opens
    // 0.2 s after the last one.
    const double opened = 1 + 1.5 * n + 0.2;
    if (n > 0) {
      harness.stepSeconds(opened - 0.1);
      EXPECT_FALSE(board->touchReady) << n << " boosts";
    }
    ASSERT_TRUE(stepUntil([&] { return board->touchReady; }));
    if (n > 0) {
      EXPECT_NEAR(gameTime() - started, opened, 0.05) << n << " boosts";
    }
    ASSERT_TRUE(stepUntil([&] { return ready() && spiritsOnBoard() == 0; }));
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(play->movesLeft, c.moves) << n << " boosts";
    EXPECT_EQ(supergems(), c.supergems) << n << " boosts";

    // The colour splash replaces up to ten animals by new ones of one colour.
    std::map<int, int> newColours;
    for (size_t i = 0; i < before.size(); ++i) {
      if (board->animals[i] != before[i]) ++newColours[board->animals[i]->getAnimalType()];
    }
    EXPECT_EQ(newColours.size(), c.recoloured ? 1u : 0u);
    if (!newColours.empty()) {
      EXPECT_EQ(newColours.begin()->second, c.recoloured);
    }
    for (const std::string& sound : c.sounds) EXPECT_GE(harness.effectCount(sound), 1) << sound;
  }
}

// A move limit from the file is kept within the game's bound, so the three extra moves always
// add three (at the int limit they used to wrap round to no moves at all).
TEST_F(SceneBoosts, ExtraMovesOnAHugeMoveLimitAddThree) {
  open(951, kMoves);  // the file's move limit is 2147483647
  EXPECT_EQ(play->movesLeft, LevelManager::kMaxMoveLimit + 3);
  EXPECT_TRUE(harness.logContains("moveLimit 2147483647 is outside 0..999"));
}

TEST_F(SceneBoosts, TheIconsStandSideBySideAboveTheBoard) {
  start(4, kAll);
  const std::vector<pc::Node*> shown = icons();
  ASSERT_EQ(shown.size(), 3u);
  const pc::Size visible = pc::Director::shared().visibleSize();
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(shown[k]->position().x, visible.width / 2 - 180 + 180 * k);
    EXPECT_FLOAT_EQ(shown[k]->position().y, visible.height * 0.25f * 1.7f);
  }
}

TEST_F(SceneBoosts, TheBoostsWaitForAQuietBoard) {
  start(4, kMoves);
  const double started = gameTime() - 1 / 60.0;
  // A piece still falling at 1 s puts the boosts off by a second.
  board->animalAt(0, 0)->runAction(pc::act::delay(1.5f)->withTag(kTagMoving));
  ASSERT_TRUE(stepUntil([&] { return board->touchReady; }));
  EXPECT_NEAR(gameTime() - started, 2 + 1.5 + 0.2, 0.05);
}

// Fixture level 31 is an item level that wants more diamonds on the board than it has, so a
// random colour there would be a diamond: the splash must still pick one of the five colours,
// and it leaves caged, bomb, changing, colours, diamond and supergem pieces alone.
TEST_F(SceneBoosts, TheColourSplashRecoloursOnlyPlainAnimals) {
  for (long seed = 1; seed <= 6; ++seed) {
    start(31, kColour, seed);
    ASSERT_TRUE(stepUntil([&] { return board->boardIdle; }));
    board->animalAt(1, 2)->changeFunctionType(Horizontal);
    const auto before = std::vector<AnimalObj*>(board->animals.begin(), board->animals.end());
    const std::vector<pc::RefPtr<AnimalObj>> held(before.begin(), before.end());
    ASSERT_TRUE(stepUntil([&] { return ready(); }));
    int colour = 0;
    const std::pair<int, int> plain[] = {{1, 1}, {2, 0}, {2, 2}};
    for (auto [r, c] : plain)
      if (board->animalAt(r, c) != before[r * 3 + c]) colour = board->animalAt(r, c)->getAnimalType();
    ASSERT_GE(colour, G) << "seed " << seed;
    ASSERT_LE(colour, B) << "seed " << seed;
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 3; ++c) {
        const AnimalObj* was = before[r * 3 + c];
        const bool isPlain =
            std::find(std::begin(plain), std::end(plain), std::pair{r, c}) != std::end(plain);
        const bool recoloured = isPlain && was->getAnimalType() != colour;
        EXPECT_EQ(board->animalAt(r, c) != was, recoloured) << "seed " << seed << " cell " << r << "," << c;
        EXPECT_EQ(board->animalAt(r, c)->getAnimalType(), recoloured ? colour : was->getAnimalType());
      }
    }
    EXPECT_FALSE(board->noItemSpawn);
  }
}

TEST_F(SceneBoosts, TheTwoSupergemsLandOnTwoAnimals) {
  for (long seed = 1; seed <= 10; ++seed) {
    start(4, kSupergems, seed);
    ASSERT_TRUE(stepUntil([&] { return ready() && spiritsOnBoard() == 0; }));
    EXPECT_EQ(supergems(), 2) << "seed " << seed;
    for (AnimalObj* p : board->animals) {
      EXPECT_TRUE(p->getAnimalFunction() == None || p->getAnimalFunction() == Horizontal ||
                  p->getAnimalFunction() == Vertical);
      EXPECT_FALSE(p->getIsAddShockIng());
    }
  }
}

// --- the end-of-level bonus ---

class SceneBonus : public SceneBoosts {
 protected:
  // Meets the objective with `moves` left and runs until the level is won.
  void winWith(int moves) {
    play->movesLeft = moves;
    play->targetReached = true;
    ASSERT_TRUE(play->CheckGameOver());
    ASSERT_TRUE(stepUntil([&] { return play->outcome == GameScene::Outcome::Won; }, 30 * 60));
  }
};

// Fixture level 30: a full 7 x 9 board of plain animals on plain cells.
TEST_F(SceneBonus, EverySpecialOnTheBoardFires) {
  open(30);
  board->animalAt(2, 2)->changeFunctionType(Horizontal);
  board->animalAt(6, 5)->changeFunctionType(Vertical);
  const auto before = std::vector<AnimalObj*>(board->animals.begin(), board->animals.end());
  std::vector<pc::RefPtr<AnimalObj>> held(before.begin(), before.end());
  winWith(0);
  // Row 2 and column 5 were cleared: the two specials score 50 + 500, the 13 others 50 each.
  EXPECT_EQ(play->score, 2 * 550 + 13 * 50);
  EXPECT_EQ(supergems(), 0);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 7; ++c)
      EXPECT_EQ(before[r * 7 + c]->getIsExplode(), r == 2 || c == 5) << r << "," << c;
}

TEST_F(SceneBonus, MovesLeftBecomeCrossPiecesScoredFiveTimes) {
  struct Case {
    int moves;
  };
  for (const Case& c : {Case{1}, Case{2}, Case{4}}) {
    open(30);
    harness.clearSounds();
    play->movesLeft = c.moves;
    play->targetReached = true;
    ASSERT_TRUE(play->CheckGameOver());
    // The splash, then the spirits leave the move counter and make crosses.
    ASSERT_TRUE(stepUntil([&] { return spiritsOnBoard() > 0; }, 10 * 60));
    EXPECT_EQ(spiritsOnBoard(), c.moves);
    EXPECT_TRUE(play->bonusPhase);
    ASSERT_TRUE(stepUntil([&] { return spiritsOnBoard() == 0; }, 2 * 60));
    std::vector<std::pair<int, int>> crosses;
    for (int r = 0; r < 9; ++r)
      for (int col = 0; col < 7; ++col)
        if (board->animalAt(r, col)->getAnimalFunction() == Cross) crosses.emplace_back(r, col);
    ASSERT_EQ(crosses.size(), static_cast<size_t>(c.moves)) << c.moves << " moves";
    EXPECT_GE(harness.effectCount("music/SG_spirit_fly.ogg"), 1);

    // Each cross clears its row and column: the cross itself scores (50 + 500) x 5, every other
    // piece on its lines 50 x 5, each piece once; a cross on another's line fires across it.
    std::set<std::pair<int, int>> hit;
    for (auto [r, col] : crosses) {
      for (int i = 0; i < 7; ++i) hit.emplace(r, i);
      for (int i = 0; i < 9; ++i) hit.emplace(i, col);
    }
    const int expected =
        static_cast<int>(crosses.size()) * 550 * 5 + static_cast<int>(hit.size() - crosses.size()) * 50 * 5;
    const int scoreBefore = play->score;
    const auto before = std::vector<AnimalObj*>(board->animals.begin(), board->animals.end());
    std::vector<pc::RefPtr<AnimalObj>> held(before.begin(), before.end());
    ASSERT_TRUE(stepUntil([&] { return play->score != scoreBefore; }, 2 * 60));
    EXPECT_EQ(play->score - scoreBefore, expected) << c.moves << " moves";
    for (auto [r, col] : hit) EXPECT_TRUE(before[r * 7 + col]->getIsExplode()) << r << "," << col;
    ASSERT_TRUE(stepUntil([&] { return play->outcome == GameScene::Outcome::Won; }, 20 * 60));
    EXPECT_EQ(play->movesLeft, 0);
  }
}

TEST_F(SceneBonus, TheClosingWaveHopsAlongTheAntiDiagonals) {
  open(30);
  const float wave = board->GameOverJump();
  EXPECT_FLOAT_EQ(wave, 0.06f * 16);
  // Cell (r, c) hops 0.06 x (r + c) s after the wave starts.
  for (int frame = 0; frame < 60; ++frame) {
    harness.stepFrames(1);
    const double t = frame / 60.0 + 1 / 60.0;
    for (auto [r, c] : {std::pair{0, 0}, {2, 3}, {8, 6}}) {
      const bool started = t > 0.06 * (r + c) + 0.02;
      if (t < 0.06 * (r + c) - 0.02) {
        EXPECT_EQ(board->animalAt(r, c)->runningActionCount(kTagSelectJump), 0);
      }
      if (started && t < 0.06 * (r + c) + 0.1) {
        EXPECT_EQ(board->animalAt(r, c)->runningActionCount(kTagSelectJump), 1) << r << "," << c << " " << t;
        EXPECT_EQ(board->animalAt(r, c)->zOrder(), 5000);
      }
    }
  }
}

}  // namespace
}  // namespace scene_test
