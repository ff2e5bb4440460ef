// Board pieces on their own: the pictures of every kind and state, the random draws made at
// creation, the ear twitch, selection, cage labels, bomb countdown, block hits, power and
// preview effects, removal pictures, markers, portals and the chain line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Harness.h"
#include "board/AnimalObj.h"
#include "board/GameLayer.h"
#include "board/Portal.h"
#include "board/Shock.h"
#include "board/Xian.h"
#include "data/UserData.h"
#include "engine/core/Scene.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/ParticleSystem.h"
#include "pieces_support.h"

namespace {

using pieces_test::findPicture;
using pieces_test::pictureOf;
using pieces_test::showsFrame;
using pieces_test::spritesUnder;

// Fixture for pieces tested without a board. Each test gets its own harness and a fresh, empty
// running scene, and `make` puts pieces straight into that scene, so stepping the harness advances
// their hops, ear twitches and animations. Pieces hang under `scene_`, so the raw pointers the
// tests keep stay usable while the scene runs.
class PieceLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = pc::Scene::create();
    harness_.runScene(scene_);
  }
  // A piece with no board around it, placed in the running scene so its actions advance.
  AnimalObj* make(AnimalType type, int level = 1, AnimalStateType state = Normal) {
    // Each piece made here gets cell (0, 0) and a null board, so several can share a test. The
    // position matters to the selection test, which checks that a hop ends back at (360, 640).
    AnimalObj* piece = AnimalObj::create(0, 0, type, level, nullptr, state);
    piece->setPosition(360, 640);
    scene_->addChild(piece);
    return piece;
  }
  pc::test::Harness harness_;
  pc::Scene* scene_ = nullptr;
};

// Reseeds the one global generator and uses up `count` numbers from it. A caller must therefore
// call `srand48` with the same seed again before creating the piece it wants to compare, or the
// piece would draw from further along the sequence.
std::vector<long> drawsAfterSeed(long seed, int count) {
  srand48(seed);
  std::vector<long> draws;
  for (int i = 0; i < count; ++i) draws.push_back(lrand48());
  return draws;
}

// Maps a draw of 0 to 2^31 - 1 onto 0 to 1, with 1.0 itself possible: a float holds 24 significant
// bits, so draws from 2147483584 up round to 2^31. Code that scales the result has to cope with
// that upper end.
float asDraw(long value) { return static_cast<float>(value) * (1.0f / 2147483648.0f); }

TEST_F(PieceLooks, MainPictureOfEveryKind) {
  struct Case {
    AnimalType type;
    AnimalStateType state;
    int level;
    const char* picture;
  };
  // The first number in a bomb's picture follows the pet kind (R gives 2 here, P gives 4 in the
  // countdown test). The second stays 1 until the countdown reaches one.
  const Case cases[] = {
      {Stone, Normal, 1, "UI/GameUI/game_stone_1.png"},
      {Stone, Normal, 3, "UI/GameUI/game_stone_3.png"},
      {Scarecrow, Normal, 2, "UI/GameUI/game_scarecrow_2.png"},
      {Colours, Normal, 1, "UI/GameUI/game_colours.png"},
      {Diamond, Normal, 1, "UI/GameUI/game_diamond.png"},
      {Slime, Normal, 1, "UI/AnimalObj/Slime/Slime_head.png"},
      {R, Bomb, 3, "UI/GameUI/game_bomb_2_1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    AnimalObj* piece = make(c.type, c.level, c.state);
    EXPECT_EQ(pictureOf(piece->mainSprite()), c.picture);
    EXPECT_EQ(piece->contentSize(), piece->mainSprite()->contentSize());
    // Guards the comparison above: a picture that failed to load with size zero would otherwise
    // still match a piece of size zero.
    EXPECT_GT(piece->contentSize().width, 0);
    // Every piece stands on its shadow and carries a hidden spirit glow.
    EXPECT_NE(findPicture(piece, "UI/GameUI/game_animal_down.png"), nullptr);
    ASSERT_NE(piece->shockMark(), nullptr);
    EXPECT_FALSE(piece->shockMark()->isVisible());
  }
}

TEST_F(PieceLooks, PetIsDrawnFromItsSheetWithFacesAndRing) {
  AnimalObj* piece = make(Y);
  EXPECT_TRUE(showsFrame(piece->mainSprite(), "Animal_3_head.png"));
  // The selection tests rely on these same tags: 20 is the face at rest, 21 the face while
  // selected and 22 the ring. All three exist from creation, and selecting only switches which are
  // visible.
  EXPECT_TRUE(showsFrame(pc::test::Harness::findByTag(piece, 20), "Animal_3_expression_1.png"));
  EXPECT_TRUE(showsFrame(pc::test::Harness::findByTag(piece, 21), "Animal_3_expression_2.png"));
  EXPECT_TRUE(showsFrame(pc::test::Harness::findByTag(piece, 22), "Animal_3_guan.png"));
  EXPECT_FALSE(pc::test::Harness::findByTag(piece, 21)->isVisible());
  EXPECT_FALSE(pc::test::Harness::findByTag(piece, 22)->isVisible());
  EXPECT_EQ(piece->contentSize(), pc::Size(100, 100));
}

TEST_F(PieceLooks, CageAndLabelOfCagedPieces) {
  struct Case {
    AnimalType type;
    AnimalStateType state;
    int level;
    AnimalStateType endState;
    const char* cage;  // nullptr = no cage
  };
  // A level above 1 puts a cage on a piece and turns Normal or Changing into Cell, while
  // MovingCell keeps its state at any level. So G, Changing, level 2 ends as Cell, but G, Normal,
  // level 1 has neither cage nor label.
  const Case cases[] = {
      {G, Normal, 4, Cell, "UI/GameUI/game_cell.png"},
      {G, MovingCell, 4, MovingCell, "UI/GameUI/game_cell_move.png"},
      {Colours, Normal, 3, Cell, "UI/GameUI/game_cell.png"},
      {G, Changing, 2, Cell, "UI/GameUI/game_cell.png"},
      {G, Normal, 1, Normal, nullptr},
      // A moving cell always shows its cage, or its pet would swap places unseen.
      {G, MovingCell, 1, MovingCell, "UI/GameUI/game_cell_move.png"},
      {Colours, MovingCell, 1, MovingCell, "UI/GameUI/game_cell_move.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " state " << c.state << " level " << c.level);
    AnimalObj* piece = make(c.type, c.level, c.state);
    EXPECT_EQ(piece->getAnimalStateType(), c.endState);
    if (!c.cage) {
      EXPECT_EQ(piece->cageSprite(), nullptr);
      EXPECT_EQ(piece->levelLabel(), nullptr);
      // The checks below dereference the label, which is null for a piece without a cage.
      continue;
    }
    EXPECT_EQ(pictureOf(piece->cageSprite()), c.cage);
    ASSERT_NE(piece->levelLabel(), nullptr);
    EXPECT_EQ(piece->levelLabel()->string(), ":" + std::to_string(c.level));
    EXPECT_TRUE(piece->levelLabel()->isVisible());
  }
}

// The draws at creation are part of the game's one random sequence: their number and order
// decide every later draw.
TEST_F(PieceLooks, CreationDrawsInAFixedOrder) {
  struct Case {
    AnimalType type;
    AnimalStateType state;
    int level;
    int draws;
  };
  // Pets and the slime draw twice for their pause, and an uncaged changing pet draws a third time
  // for its next colour. Adding, dropping or reordering a draw in piece creation shifts everything
  // drawn after it in a seeded game.
  const Case cases[] = {
      {G, Normal, 1, 2},       {B, Changing, 1, 3},     {P, Changing, 3, 2},  // caged: no longer changing
      {R, Bomb, 3, 0},         {Stone, Normal, 2, 0},   {Slime, Normal, 1, 2},
      {Colours, Normal, 1, 0}, {Diamond, Normal, 1, 0}, {G, MovingCell, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " state " << c.state << " level " << c.level);
    const std::vector<long> expected = drawsAfterSeed(1234, 4);
    srand48(1234);
    AnimalObj* piece = make(c.type, c.level, c.state);
    // The next number tells how many were used: after two draws, `expected[0]` and `expected[1]`
    // are gone and `expected[2]` comes next. Four numbers are kept because the largest count, 3,
    // needs index 3.
    EXPECT_EQ(lrand48(), expected[c.draws]);
    if (c.draws == 3) {
      // The third draw picks the colour by truncation: 0.5 gives 0.5 * 5 + 1 = 3.5, so 3, which is
      // Y. The result runs from 1 (G) to 5 (B) for draws below 1.0.
      EXPECT_EQ(piece->getnextType(), static_cast<int>(asDraw(expected[2]) * 5 + 1));
      EXPECT_EQ(pictureOf(piece->nextBadge()),
                "UI/GameUI/next_" + std::to_string(piece->getnextType()) + ".png");
    } else {
      EXPECT_EQ(piece->nextBadge(), nullptr);
    }
  }
}

// A draw close enough to 2^31 rounds to 1.0 as a float; the next colour must still be a pet.
TEST_F(PieceLooks, NextColourStaysAPetAtTheTopOfTheDraw) {
  constexpr long kSeed = 26143449;  // its third draw rounds to exactly 1.0
  // Checks the precondition first, so that a generator with another sequence stops the test here
  // instead of letting it pass without reaching the edge.
  ASSERT_EQ(asDraw(drawsAfterSeed(kSeed, 3)[2]), 1.0f);
  srand48(kSeed);
  AnimalObj* piece = make(Y, 1, Changing);
  // Plain scaling would give 1.0 * 5 + 1 = 6, one past B, for which there is no pet. Creation has
  // to hold the value at 5.
  EXPECT_EQ(piece->getnextType(), B);
  EXPECT_EQ(pictureOf(piece->nextBadge()), "UI/GameUI/next_5.png");
}

TEST_F(PieceLooks, EarsTwitchAfterTheirPauseAgainAndAgain) {
  const std::vector<long> draws = drawsAfterSeed(99, 2);
  // The two draws are truncated separately before they are added, so the pause is a whole number
  // of seconds, at least 5. Draws of 0.37 and 0.52 give 3 + 10 + 5 = 18. Truncating the sum
  // instead could come out one second longer.
  const int pause = static_cast<int>(asDraw(draws[0]) * 10) + static_cast<int>(asDraw(draws[1]) * 20) + 5;
  srand48(99);
  AnimalObj* piece = make(G);
  const pc::Sprite* ears = nullptr;
  // The ears are found by their first frame while they are still at rest. The pointer is kept
  // because a later search for that frame would miss them during a twitch.
  for (const pc::Sprite* s : spritesUnder(piece))
    if (showsFrame(s, "Animal_1_ear_1.png")) ears = s;
  ASSERT_NE(ears, nullptr);

  harness_.stepSeconds(pause - 0.05);
  EXPECT_TRUE(showsFrame(ears, "Animal_1_ear_1.png"));
  harness_.stepSeconds(0.2);  // pause + 0.15: second frame
  EXPECT_TRUE(showsFrame(ears, "Animal_1_ear_2.png"));
  harness_.stepSeconds(0.6);  // pause + 0.75: seven frames done, the first one back
  EXPECT_TRUE(showsFrame(ears, "Animal_1_ear_1.png"));
  // The pause has to run in full again after the first twitch, so this step is a whole pause long.
  // Ears that twitched only once would still show their first frame here.
  harness_.stepSeconds(pause + 0.1);  // 2 pause + 0.85: the second twitch is on
  EXPECT_FALSE(showsFrame(ears, "Animal_1_ear_1.png"));
}

TEST_F(PieceLooks, SelectionShowsFaceRingAndHopsOnce) {
  AnimalObj* piece = make(G);
  // The power is given before the selection so that the test can see its effect hidden while the
  // piece is selected and shown again once it is let go.
  piece->changeFunctionType(Horizontal);
  piece->SelectMe();
  EXPECT_TRUE(piece->getIsSelect());
  EXPECT_FALSE(pc::test::Harness::findByTag(piece, 20)->isVisible());
  EXPECT_TRUE(pc::test::Harness::findByTag(piece, 21)->isVisible());
  EXPECT_TRUE(pc::test::Harness::findByTag(piece, 22)->isVisible());
  EXPECT_FALSE(piece->powerEffect()->isVisible());
  // 666 is the tag the hop runs under. Counting the actions with that tag shows whether a hop was
  // started, and the position checks below show that a finished hop leaves the piece exactly where
  // it stood.
  EXPECT_EQ(piece->runningActionCount(666), 1);
  piece->SelectMe();  // a hop already runs: no second one
  EXPECT_EQ(piece->runningActionCount(666), 1);
  harness_.stepSeconds(0.25);
  EXPECT_EQ(piece->runningActionCount(666), 0);
  EXPECT_NEAR(piece->position().x, 360, 1e-3);
  EXPECT_NEAR(piece->position().y, 640, 1e-3);

  piece->UnSelectMe();
  EXPECT_FALSE(piece->getIsSelect());
  EXPECT_TRUE(pc::test::Harness::findByTag(piece, 20)->isVisible());
  EXPECT_FALSE(pc::test::Harness::findByTag(piece, 21)->isVisible());
  EXPECT_FALSE(pc::test::Harness::findByTag(piece, 22)->isVisible());
  EXPECT_TRUE(piece->powerEffect()->isVisible());
  EXPECT_EQ(piece->runningActionCount(666), 1);

  // A piece of a committed chain is let go without a hop.
  harness_.stepSeconds(0.25);
  piece->SelectMe();
  // Lets the hop started by `SelectMe` finish. It would otherwise still be counted below, and the
  // check for zero would fail even though `UnSelectMe` had started nothing.
  harness_.stepSeconds(0.25);
  piece->setIsNeedRemove(true);
  piece->UnSelectMe();
  EXPECT_EQ(piece->runningActionCount(666), 0);
}

// A bomb has a ring at tag 22 but no second face at tag 21, so `SelectMe` must work on a piece
// where that child is missing.
TEST_F(PieceLooks, BombKeepsItsFaceWhenSelected) {
  AnimalObj* bomb = make(B, 3, Bomb);
  bomb->SelectMe();
  EXPECT_EQ(pictureOf(pc::test::Harness::findByTag(bomb, 22)), "UI/GameUI/game_bomb_guan.png");
  EXPECT_TRUE(pc::test::Harness::findByTag(bomb, 22)->isVisible());
  EXPECT_EQ(pc::test::Harness::findByTag(bomb, 21), nullptr);
}

TEST_F(PieceLooks, CageLabelShowsWhatTheChainLeaves) {
  struct Case {
    int level;
    bool selected;
    int chain;
    const char* text;
    bool shown;
  };
  // For a selected piece the label shows level minus chain length and hides at zero: 5 - 3 leaves
  // ":2", and 5 - 5 leaves a hidden ":0". An unselected piece, or a chain of 0, keeps showing the
  // full level.
  const Case cases[] = {
      {5, true, 3, ":2", true},  {5, true, 5, ":0", false}, {5, true, 4, ":1", true},
      {5, false, 3, ":5", true}, {5, true, 0, ":5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chain " << c.chain << " selected " << c.selected);
    AnimalObj* piece = make(R, c.level);
    piece->setIsSelect(c.selected);
    piece->upNum(c.chain);
    EXPECT_EQ(piece->levelLabel()->string(), c.text);
    EXPECT_EQ(piece->levelLabel()->isVisible(), c.shown);
  }
}

// Each `bombNext` lowers the level by one and rewrites the label, but the picture changes only on
// reaching one: 3 to 2 keeps `game_bomb_4_1.png`, and 2 to 1 switches to `game_bomb_4_2.png`.
TEST_F(PieceLooks, BombCountsDownAndWarnsAtOne) {
  AnimalObj* bomb = make(P, 3, Bomb);
  EXPECT_EQ(bomb->levelLabel()->string(), ":3");
  bomb->bombNext();
  EXPECT_EQ(bomb->getLevel(), 2);
  EXPECT_EQ(bomb->levelLabel()->string(), ":2");
  EXPECT_EQ(pictureOf(bomb->mainSprite()), "UI/GameUI/game_bomb_4_1.png");
  bomb->bombNext();
  EXPECT_EQ(bomb->getLevel(), 1);
  EXPECT_EQ(bomb->levelLabel()->string(), ":1");
  EXPECT_EQ(pictureOf(bomb->mainSprite()), "UI/GameUI/game_bomb_4_2.png");
}

TEST_F(PieceLooks, BlockHitLowersStrengthAndRedraws) {
  AnimalObj* stone = make(Stone, 3);
  // Six bursts of three draws each use 18 numbers, indexes 0 to 17, so the next one must be
  // `draws[18]`. That is why 19 are fetched.
  const std::vector<long> draws = drawsAfterSeed(5, 19);
  srand48(5);
  // Passing a block its own kind counts as one hit: the strength drops from 3 to 2, and the main
  // picture is replaced to match.
  stone->changeObjType(Stone);
  // Six rubble bursts: each draws its particle count, then its two offsets.
  EXPECT_EQ(lrand48(), draws[18]);
  EXPECT_EQ(stone->getLevel(), 2);
  EXPECT_EQ(pictureOf(stone->mainSprite()), "UI/GameUI/game_stone_2.png");
  int bursts = 0;
  for (const pc::Node* child : stone->children())
    if (dynamic_cast<const pc::ParticleSystem*>(child)) {
      ++bursts;
      const pc::Vec2 p = child->position();
      EXPECT_TRUE(p.x >= -35 && p.x <= 35 && p.y >= -30 && p.y <= -10) << p.x << "," << p.y;
      EXPECT_EQ(child->zOrder(), 600);
    }
  EXPECT_EQ(bursts, 6);
  const pc::Sprite* crack = findPicture(stone, "UI/AnimalObj/Animal6/ston_1.png");
  ASSERT_NE(crack, nullptr);
  EXPECT_EQ(crack->position(), pc::Vec2(0, -10));
  harness_.stepSeconds(11.0 / 12 + 0.1);  // the crack animation has played and gone
  EXPECT_EQ(findPicture(stone, "UI/AnimalObj/Animal6/ston_1.png"), nullptr);
  // A fresh stone of strength 2 is the yardstick: the same number of sprites means that neither
  // the crack nor the old main picture was left behind on the stone that was hit.
  EXPECT_EQ(spritesUnder(stone).size(), spritesUnder(make(Stone, 2)).size());

  AnimalObj* scarecrow = make(Scarecrow, 2);
  scarecrow->changeObjType(Scarecrow);
  EXPECT_EQ(scarecrow->getLevel(), 1);
  EXPECT_EQ(pictureOf(scarecrow->mainSprite()), "UI/GameUI/game_scarecrow_1.png");

  // Only stones and scarecrows lose strength this way. For these kinds the call must leave the
  // level alone, even though the kind passed in matches the piece.
  for (AnimalType other : {G, Slime, Colours}) {
    AnimalObj* piece = make(other, 2);
    piece->changeObjType(other);
    EXPECT_EQ(piece->getLevel(), 2);
  }
}

TEST_F(PieceLooks, PowerAndPreviewPictures) {
  struct Case {
    AnimalFunction function;
    std::vector<float> arrowTurns;
  };
  // One arrow picture serves both directions: unturned for a row, turned by 90 degrees for a
  // column, and drawn twice for a cross. None must leave no sprites at all.
  const Case cases[] = {{Horizontal, {0}}, {Vertical, {90}}, {Cross, {0, 90}}, {None, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    AnimalObj* pet = make(G);
    // This first preview makes leftovers visible. If the second call only added to it, Vertical
    // would give turns of {0, 90} instead of {90}, and None would still show a halo.
    pet->TemporaryEffect(Horizontal);  // replaced by the next call
    pet->TemporaryEffect(c.function);
    std::vector<float> turns;
    int halos = 0, rings = 0;
    for (const pc::Sprite* s : spritesUnder(pet->temporaryEffect())) {
      if (pictureOf(s) == "eff/arrows/arrows1.png") turns.push_back(s->rotation());
      if (pictureOf(s) == "eff/halo.png") {
        ++halos;
        EXPECT_FLOAT_EQ(s->scale(), 0.9f);
      }
      if (showsFrame(s, "Animal_1_guan.png")) ++rings;
    }
    EXPECT_EQ(turns, c.arrowTurns);
    EXPECT_EQ(halos, c.function == None ? 0 : 1);
    EXPECT_EQ(rings, halos);
  }

  AnimalObj* pet = make(R);
  pet->changeFunctionType(Vertical);
  EXPECT_EQ(pet->getAnimalFunction(), Vertical);
  EXPECT_EQ(spritesUnder(pet->powerEffect()).size(), 3u);  // halo, ring, arrows
  pet->SetEffVisible(false);
  EXPECT_FALSE(pet->powerEffect()->isVisible());
  pet->changeFunctionType(None);
  EXPECT_EQ(pet->getAnimalFunction(), None);
  EXPECT_TRUE(pet->powerEffect()->children().empty());
  // The cross power of the closing bonus is shown by its preview; the power node stays empty so
  // the two never draw one halo over the other.
  pet->changeFunctionType(Horizontal);
  // Horizontal is set just before so that the node has something in it. An empty node afterwards
  // then proves that switching to Cross cleared the old power's sprites.
  pet->changeFunctionType(Cross);
  EXPECT_EQ(pet->getAnimalFunction(), Cross);
  EXPECT_TRUE(pet->powerEffect()->children().empty());

  AnimalObj* colours = make(Colours);
  colours->changeFunctionType(Horizontal);
  EXPECT_EQ(spritesUnder(colours->powerEffect()).size(), 2u);  // no ring on the colours piece
}

TEST_F(PieceLooks, HaloTurnsTwiceEveryFourSeconds) {
  AnimalObj* pet = make(G);
  pet->changeFunctionType(Horizontal);
  const pc::Sprite* halo = findPicture(pet->powerEffect(), "eff/halo.png");
  ASSERT_NE(halo, nullptr);
  harness_.stepSeconds(1);
  // Two turns in four seconds are 180 degrees a second, so one second gives half a turn. `fmod`
  // drops whole turns but keeps the sign, so a halo turning the other way would fail. The margin
  // of 4 covers one frame of 1/60 s, which is 3 degrees.
  EXPECT_NEAR(std::fmod(halo->rotation(), 360.0f), 180, 4);
}

TEST_F(PieceLooks, SpiritGlowFollowsTheShockState) {
  AnimalObj* pet = make(G);
  pet->changeAnimalShock(Shocked);
  EXPECT_EQ(pet->getAnimalShock(), Shocked);
  EXPECT_TRUE(pet->shockMark()->isVisible());
  harness_.stepSeconds(0.25);
  // The mark rests on its first frame, so seeing the third after a quarter of a second shows that
  // its animation is running and not merely that it became visible.
  EXPECT_EQ(pictureOf(pet->shockMark()), "eff/createshock/shock_3.png");
  pet->changeAnimalShock(NoShock);
  EXPECT_FALSE(pet->shockMark()->isVisible());
}

TEST_F(PieceLooks, RemovalPictures) {
  AnimalObj* pet = make(B);
  pet->removeAnimal();
  const pc::Sprite* pop = nullptr;
  // The pop is found by its first frame, so this search has to come before any time is stepped.
  for (const pc::Node* child : pet->children())
    if (showsFrame(child, "Animal_5_1.png")) pop = static_cast<const pc::Sprite*>(child);
  ASSERT_NE(pop, nullptr);
  // At 24 frames a second, 0.15 s is 3.6 frames: three have passed and the fourth,
  // `Animal_5_4.png`, is showing. The six frames after this bring the total to 0.25 s, by when the
  // shrinking must be complete.
  harness_.stepFrames(9);  // 0.15 s at 24 frames a second
  EXPECT_TRUE(showsFrame(pop, "Animal_5_4.png"));
  harness_.stepFrames(6);
  EXPECT_FLOAT_EQ(pet->mainSprite()->parent()->scale(), 0);  // the looks have shrunk away

  AnimalObj* stone = make(Stone, 1);
  stone->removeAnimal();
  // A stone's looks are hidden at once, where a pet's shrink. The crumble must be outside the
  // hidden node to be seen, and it starts with the same picture as the crack of a hit.
  EXPECT_FALSE(stone->mainSprite()->parent()->isVisible());
  const pc::Sprite* crumble = findPicture(stone, "UI/AnimalObj/Animal6/ston_1.png");
  ASSERT_NE(crumble, nullptr);
  EXPECT_EQ(crumble->zOrder(), 600);

  struct Case {
    AnimalType type;
    const char* picture;
  };
  for (const Case& c : {Case{Slime, "UI/AnimalObj/Animal6/slime_1.png"},
                        Case{Scarecrow, "UI/AnimalObj/Animal6/scarecrow_1.png"}}) {
    AnimalObj* piece = make(c.type);
    piece->removeAnimal();
    EXPECT_NE(findPicture(piece, c.picture), nullptr) << c.picture;
    harness_.stepSeconds(0.25);
    EXPECT_FLOAT_EQ(piece->mainSprite()->parent()->scale(), 0);
  }
}

// A board looks its pieces' pictures up once: its pieces show the very same frames.
TEST_F(PieceLooks, PiecesOfABoardShareTheirFrames) {
  UserData::sharedUserData()->selectedLevel = 1;
  GameLayer* board = GameLayer::create();
  ASSERT_NE(board, nullptr);
  const auto shadowOf = [](const AnimalObj* piece) {
    const pc::Sprite* shadow = findPicture(piece, "UI/GameUI/game_animal_down.png");
    return shadow ? shadow->spriteFrame() : nullptr;
  };
  AnimalObj* pet = AnimalObj::create(0, 0, Y, 1, board, Normal);
  AnimalObj* other = AnimalObj::create(0, 1, G, 1, board, Normal);
  AnimalObj* stone = AnimalObj::create(1, 0, Stone, 1, board, Normal);
  // Rules out null first, since two missing shadows would compare equal below. Those comparisons
  // are on frame pointers, because separate frames of the same picture would look alike without
  // being shared.
  ASSERT_NE(shadowOf(pet), nullptr);
  EXPECT_EQ(shadowOf(other), shadowOf(pet));
  EXPECT_EQ(shadowOf(stone), shadowOf(pet));
  EXPECT_EQ(other->shockMark()->spriteFrame(), pet->shockMark()->spriteFrame());
  EXPECT_EQ(pictureOf(pet->shockMark()), "eff/createshock/shock_1.png");
}

TEST_F(PieceLooks, LandingSquashEndsUpright) {
  AnimalObj* pet = make(G);
  // Stands for a piece still stretched when it lands. `moveEnd` must put the width back to 1
  // before the squash begins, or the squash would start from the stretched shape. By 0.35 s both
  // scales are exactly 1 again.
  pet->setScale(0.8f, 1.2f);
  pet->moveEnd();
  EXPECT_FLOAT_EQ(pet->scaleX(), 1);
  harness_.stepSeconds(0.1);
  EXPECT_NEAR(pet->scaleX(), 1.1f, 0.01f);
  EXPECT_NEAR(pet->scaleY(), 0.8f, 0.01f);
  harness_.stepSeconds(0.25);
  EXPECT_FLOAT_EQ(pet->scaleX(), 1);
  EXPECT_FLOAT_EQ(pet->scaleY(), 1);
}

TEST_F(PieceLooks, EnablingForTheTutorialSetsBothFlags) {
  AnimalObj* pet = make(G);
  pet->SetEnabled(false);
  EXPECT_FALSE(pet->getIsEnabled());
  EXPECT_FALSE(pet->getIsTutorial());
  pet->SetEnabled(true);
  EXPECT_TRUE(pet->getIsEnabled());
  EXPECT_TRUE(pet->getIsTutorial());
}

TEST_F(PieceLooks, MarkerShowsExactlyWhileAffected) {
  Shock* marker = Shock::create(1, 2, NoAffect);
  // `at(0)` throws if the marker has no sprite, which fails the test cleanly before the plain
  // indexing further down.
  EXPECT_EQ(pictureOf(spritesUnder(marker).at(0)), "UI/GameUI/game_bomb_down.png");
  EXPECT_FALSE(spritesUnder(marker)[0]->isVisible());
  for (AnimalAffect affect : {AffectHit, AffectRow, AffectColumn, AffectBoth}) {
    marker->changeAffect(affect);
    EXPECT_TRUE(spritesUnder(marker)[0]->isVisible());
  }
  marker->changeAffect(NoAffect);
  EXPECT_FALSE(spritesUnder(marker)[0]->isVisible());
}

TEST_F(PieceLooks, PortalPictureFollowsItsType) {
  Portal* portal = Portal::create(0, 1, PortalEntry);
  EXPECT_EQ(spritesUnder(portal).size(), 1u);
  EXPECT_EQ(pictureOf(spritesUnder(portal)[0]), "UI/GameUI/game_transfer.png");
  portal->changePortalType(PortalExit);
  EXPECT_EQ(portal->getPortalType(), PortalExit);
  // The count must still be one: changing the type replaces the picture, and a second sprite would
  // mean the entry's picture was left under the exit's. It also has to hold before index 0 is
  // read.
  ASSERT_EQ(spritesUnder(portal).size(), 1u);
  EXPECT_EQ(pictureOf(spritesUnder(portal)[0]), "UI/GameUI/game_by_transfer.png");
}

// The three strips of a chain line flow 2 units a frame and always fill the clipped window.
TEST_F(PieceLooks, ChainLineFlowsWithoutGaps) {
  Xian* line = Xian::create();
  scene_->addChild(line);
  const float w = line->contentSize().width;
  ASSERT_GT(w, 0);
  EXPECT_EQ(line->anchorPoint(), pc::Vec2(0.5f, 0));
  const pc::Node* strips[3] = {line->childByTag(100), line->childByTag(101), line->childByTag(102)};
  for (const pc::Node* s : strips) ASSERT_NE(s, nullptr);
  const float start = strips[0]->position().x;
  harness_.stepFrames(1);
  EXPECT_FLOAT_EQ(strips[0]->position().x, start + 2);
  // These frames carry the flow another 600 units. A strip that has run out past the window must
  // be brought back behind the others, or a gap would open at the left end.
  for (int frame = 0; frame < 300; ++frame) {
    harness_.stepFrames(1);
    // Every point of the window [0, w] lies on some strip.
    for (float x = 0; x <= w; x += w / 8) {
      bool covered = false;
      // A strip covers from its x to x + w, both ends included, so a sample falling exactly where
      // two strips meet counts as covered.
      for (const pc::Node* s : strips) covered |= x >= s->position().x && x <= s->position().x + w;
      ASSERT_TRUE(covered) << "frame " << frame << " x " << x;
    }
  }
}

}  // namespace
