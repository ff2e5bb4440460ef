// Cell tiles on a real board: the checker background, the frame quarters of empty and wall
// cells, inner corners, the board's edge, and the jelly quarters with thicker-over-thinner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Harness.h"
#include "board/AnimalBox.h"
#include "board/GameLayer.h"
#include "data/UserData.h"
#include "engine/core/Scene.h"
#include "engine/render/LabelAtlas.h"
#include "pieces_support.h"

namespace {

using pieces_test::pictureOf;
using pieces_test::showsFrame;

// Fixture levels under tests/fixtures/pieces/JSON: 1 = frames and edges, 2 = jelly, 4 = holes
// (cells with no tile) at the board's edge and inside it.
class CellLooks : public ::testing::Test {
 protected:
  CellLooks() : harness_(options()) {}
  static pc::test::HarnessOptions options() {
    pc::test::HarnessOptions o;
    o.fixtureFolder = "pieces";
    return o;
  }
  GameLayer* board(int level) {
    srand48(17);
    UserData::sharedUserData()->selectedLevel = level;
    auto* scene = pc::Scene::create();
    GameLayer* layer = GameLayer::create();
    scene->addChild(layer);
    harness_.runScene(scene);
    return layer;
  }
  pc::test::Harness harness_;
};

// The frame pieces of a tile as "name@x,y" ("Piece_1@-25,25").
std::vector<std::string> framePieces(const AnimalBox* box) {
  std::vector<std::string> out;
  for (const pc::Node* piece : box->framePieces()->children()) {
    std::string path = pictureOf(piece);
    path = path.substr(path.rfind('/') + 1);
    path = path.substr(0, path.size() - 4);
    out.push_back(path + "@" + std::to_string(static_cast<int>(piece->position().x)) + "," +
                  std::to_string(static_cast<int>(piece->position().y)));
  }
  return out;
}

bool has(const std::vector<std::string>& pieces, const std::string& piece) {
  for (const std::string& p : pieces)
    if (p == piece) return true;
  return false;
}

TEST_F(CellLooks, CheckerBackgroundByParity) {
  GameLayer* layer = board(1);
  EXPECT_TRUE(showsFrame(layer->boxAt(2, 3)->background(), "game_map_2.png"));
  EXPECT_TRUE(showsFrame(layer->boxAt(2, 4)->background(), "game_map_1.png"));
  EXPECT_TRUE(showsFrame(layer->boxAt(0, 0)->background(), "game_map_1.png"));
  EXPECT_EQ(layer->boxAt(2, 3)->contentSize(), pc::Size(100, 100));
}

// A hole shows the level's picture through the board; a wall is solid bricks: never alike.
TEST_F(CellLooks, AWallIsBricksWhereAHoleShowsThrough) {
  GameLayer* layer = board(1);
  const AnimalBox* hole = layer->boxAt(2, 4);
  const AnimalBox* wall = layer->boxAt(4, 0);
  EXPECT_FALSE(hole->background()->isVisible());
  EXPECT_TRUE(wall->background()->isVisible());
  EXPECT_TRUE(showsFrame(wall->background(), "game_wall.png"));
}

TEST_F(CellLooks, FramePiecesOfHolesCornersAndEdges) {
  GameLayer* layer = board(1);
  struct Case {
    int row, col;
    std::vector<std::string> pieces;  // each must be drawn
    std::vector<std::string> absent;  // none of these may be drawn
  };
  const Case cases[] = {
      // An empty cell surrounded by plain cells: the band turns round all four corners.
      {2, 4, {"Piece_1@-25,25", "Piece_2@25,25", "Piece_3@-25,-25", "Piece_4@25,-25"}, {}},
      // An empty cell in the top row: the sides only above, caps where the top edge meets it.
      {0,
       2,
       {"Piece_C_3@-25,25", "Piece_C_4@25,25", "Piece_3@-25,-25", "Piece_4@25,-25", "Piece_C_4_2@-45,55",
        "Piece_C_4_1@45,55"},
       {"Piece_C_3_2@-25,55"}},
      // A plain corner cell: strips outside both edges and the rounded outer corner.
      {0,
       0,
       {"Piece_C_3_4@-55,25", "Piece_C_3_4@-55,-25", "Piece_C_3_2@-25,55", "Piece_C_3_2@25,55",
        "Piece_C_4_1@-55,55"},
       {}},
      // "x" is a cell but not a plain one: caps end the bands of its plain neighbours.
      {5, 6, {"Piece_C_4_4@55,45", "Piece_C_4_4@-45,-55"}, {"Piece_C_4_4@55,-55", "Piece_C_3_1@-25,-55"}},
      {5, 5, {"Piece_C_3_1@-25,-55", "Piece_C_3_1@25,-55"}, {"Piece_C_4_4@55,-55"}},
      // Walls in an L round a plain cell: an inside corner, and caps on the left edge.
      {4, 0, {"Piece_Corner_1@25,-25", "Piece_C_4_3@-55,45", "Piece_C_1@-25,25", "Piece_C_1@25,25"}, {}},
      {5, 0, {"Piece_C_4_3@45,-55", "Piece_C_4@25,25", "Piece_C_4@25,-25"}, {"Piece_Corner_1@25,-25"}},
      // A plain cell in the middle draws nothing.
      {3, 3, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
    const std::vector<std::string> drawn = framePieces(layer->boxAt(c.row, c.col));
    for (const std::string& p : c.pieces) EXPECT_TRUE(has(drawn, p)) << p;
    for (const std::string& p : c.absent) EXPECT_FALSE(has(drawn, p)) << p;
    if (c.pieces.empty() && c.absent.empty()) {
      EXPECT_TRUE(drawn.empty());
    }
  }
}

// A side of a plain cell that faces a hole carries the board's band as an edge side does; caps
// round its ends and outer corners; where a hole meets two plain cells the later one drawn lays
// the hole's rounded corner quarter over their crossing strips.
TEST_F(CellLooks, BandRoundHoles) {
  GameLayer* layer = board(4);
  struct Case {
    int row, col;
    std::vector<std::string> pieces;  // each must be drawn
    std::vector<std::string> absent;  // none of these may be drawn
  };
  const Case cases[] = {
      // Hole (0, 0) in the top-left corner: the band steps down round it.
      {1,
       0,
       {"Piece_C_3_2@-25,55", "Piece_C_3_2@25,55", "Piece_C_4_1@-55,55", "Piece_C_3_4@-55,25",
        "Piece_4@25,75"},
       {}},
      {0,
       1,
       {"Piece_C_3_4@-55,25", "Piece_C_3_4@-55,-25", "Piece_C_4_1@-55,55", "Piece_C_3_2@-25,55"},
       {"Piece_2@-75,25"}},
      // Hole (2, 3) inside the board: strips on all four sides, rounded inside corners.
      {2, 2, {"Piece_C_3_3@55,25", "Piece_C_3_3@55,-25", "Piece_1@75,25"}, {"Piece_C_4_2@55,55"}},
      {2, 4, {"Piece_C_3_4@-55,25", "Piece_C_3_4@-55,-25", "Piece_2@-75,25"}, {}},
      {3, 3, {"Piece_C_3_2@-25,55", "Piece_C_3_2@25,55", "Piece_3@-25,75", "Piece_4@25,75"}, {}},
      {1, 3, {"Piece_C_3_1@-25,-55", "Piece_C_3_1@25,-55"}, {"Piece_C_4_3@-55,-55", "Piece_C_4_4@55,-55"}},
      // An empty cell beside hole (2, 6) draws no strip or cap: the band passes along its top
      // (its own frame quarter) into the strip under (1, 6).
      {2, 5, {"Piece_C_1@25,25"}, {"Piece_C_3_3@55,25", "Piece_C_4_4@55,45", "Piece_C_4_2@55,-45"}},
      {1, 6, {"Piece_C_3_1@-25,-55", "Piece_C_3_1@25,-55", "Piece_C_4_4@55,-55"}, {}},
      {3, 6, {"Piece_C_3_2@-25,55", "Piece_C_3_2@25,55", "Piece_C_4_2@55,55"}, {"Piece_3@-25,75"}},
      // Holes (3, 0) and (4, 0) on the left edge; "x" at (4, 1) is a cell but not a plain one.
      {2, 0, {"Piece_C_3_1@-25,-55", "Piece_C_3_1@25,-55", "Piece_C_4_3@-55,-55"}, {}},
      {3, 1, {"Piece_C_3_4@-55,25", "Piece_C_3_4@-55,-25", "Piece_2@-75,25"}, {}},
      {4, 1, {"Piece_C_4_3@-55,45"}, {"Piece_C_3_4@-55,25", "Piece_C_4_1@-55,-45"}},
      {5, 0, {"Piece_C_3_2@-25,55", "Piece_C_4_1@-55,55", "Piece_C_4_3@-55,-55"}, {"Piece_4@25,75"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
    ASSERT_NE(layer->boxAt(c.row, c.col), nullptr);
    const std::vector<std::string> drawn = framePieces(layer->boxAt(c.row, c.col));
    for (const std::string& p : c.pieces) EXPECT_TRUE(has(drawn, p)) << p;
    for (const std::string& p : c.absent) EXPECT_FALSE(has(drawn, p)) << p;
  }
  EXPECT_EQ(layer->boxAt(0, 0), nullptr);
  EXPECT_EQ(layer->boxAt(2, 3), nullptr);
}

// A tile reads its neighbours' letters: "X" and the other plain letters are plain, "E", "W" and
// "w" are barriers, and a position off the board is neither.
TEST_F(CellLooks, PlainAndBarrierLettersOfNeighbouringCells) {
  GameLayer* layer = board(1);
  const AnimalBox* box = layer->boxAt(0, 0);
  EXPECT_TRUE(box->isNormal(0, 1));
  EXPECT_FALSE(box->isNormal(5, 6));  // "x"
  EXPECT_TRUE(box->isBarrier(0, 2));
  EXPECT_TRUE(box->isBarrier(4, 0));
  EXPECT_FALSE(box->isBarrier(-1, 0));
  EXPECT_FALSE(box->isNormal(0, 7));
  EXPECT_EQ(box->GetBoxLevel(0, 0), 1);
}

// The jelly quarters of a cell, tags 101 upper-left, 102 lower-left, 103 upper-right,
// 104 lower-right, each drawn from one or two frames of the sludge sheet.
TEST_F(CellLooks, JellyQuartersThickerOverThinner) {
  GameLayer* layer = board(2);
  struct Case {
    int row, col, tag;
    std::vector<std::string> frames;  // bottom first
    float lastRotation;
  };
  const Case cases[] = {
      {1, 4, 101, {"sludge_2_1.png"}, 0},  // alone: four rounded edges
      {1, 4, 102, {"sludge_2_3.png"}, 0},
      {1, 4, 103, {"sludge_2_2.png"}, 0},
      {1, 4, 104, {"sludge_2_4.png"}, 0},
      {0, 1, 101, {"sludge_1_5.png", "sludge_2_1.png"}, 0},  // thinner on its left: over it
      {0, 1, 103, {"sludge_2_5.png"}, 0},                    // thicker on its right: own fill
      {0, 2, 102, {"sludge_2_5.png", "sludge_3_3.png"}, 0},  // the thickest thinner one below
      {0, 2, 104, {"sludge_3_4.png"}, 0},
      // Thicker jelly on both sides: own fill and an inside corner of the thinner of the two.
      {1, 1, 101, {"sludge_1_5.png", "sludge_2_6.png"}, 0},
      {0, 0, 104, {"sludge_1_5.png", "sludge_2_6.png"}, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col << " tag " << c.tag);
    const pc::Node* quarter = layer->boxAt(c.row, c.col)->sludgePieces()->childByTag(c.tag);
    ASSERT_NE(quarter, nullptr);
    ASSERT_EQ(quarter->children().size(), c.frames.size());
    for (size_t i = 0; i < c.frames.size(); ++i)
      EXPECT_TRUE(showsFrame(quarter->children()[i], c.frames[i])) << i;
    EXPECT_FLOAT_EQ(quarter->children().back()->rotation(), c.lastRotation);
  }
  EXPECT_TRUE(layer->boxAt(2, 0)->sludgePieces()->children().empty());
}

TEST_F(CellLooks, JellyRedrawnAsANeighbourLosesItsLast) {
  GameLayer* layer = board(2);
  AnimalBox* left = layer->boxAt(0, 0);
  left->changeBoxType(AnimalBoxType::Sludge);
  EXPECT_EQ(left->getAnimalBoxType(), AnimalBoxType::Normal);
  layer->boxAt(0, 1)->upSludge();
  left->upSludge();
  EXPECT_TRUE(left->sludgePieces()->children().empty());
  const pc::Node* quarter = layer->boxAt(0, 1)->sludgePieces()->childByTag(101);
  ASSERT_EQ(quarter->children().size(), 1u);
  EXPECT_TRUE(showsFrame(quarter->children()[0], "sludge_2_1.png"));
}

// A cage on a beam's path loses five more: the label shows it, and hides when the cage breaks.
TEST_F(CellLooks, CageLabelCountsTheBeam) {
  GameLayer* layer = board(1);
  AnimalObj* caged = layer->animalAt(0, 3);  // "Y4"
  ASSERT_NE(caged, nullptr);
  EXPECT_EQ(caged->levelLabel()->string(), ":4");
  caged->upNum(0);
  EXPECT_TRUE(caged->levelLabel()->isVisible());
  layer->shockAt(0, 3)->changeAffect(AffectHit);
  caged->upNum(0);
  EXPECT_FALSE(caged->levelLabel()->isVisible());
  AnimalObj* moving = layer->animalAt(0, 4);  // "PM3"
  EXPECT_EQ(pictureOf(moving->cageSprite()), "UI/GameUI/game_cell_move.png");
  EXPECT_EQ(moving->getAnimalStateType(), MovingCell);
}

TEST_F(CellLooks, ThreeLayersNeedThreeRemovals) {
  AnimalBox* box = AnimalBox::create(0, 0, AnimalBoxType::Sludge, 3, nullptr);
  for (int removals = 1; removals <= 3; ++removals) {
    box->changeBoxType(AnimalBoxType::Sludge);
    EXPECT_EQ(box->getLevel(), 3 - removals);
    EXPECT_EQ(box->getAnimalBoxType(), removals < 3 ? AnimalBoxType::Sludge : AnimalBoxType::Normal);
  }
  box->changeBoxType(AnimalBoxType::Sludge);  // a plain cell has no layer to lose
  EXPECT_EQ(box->getLevel(), 0);
  int splashes = 0;
  for (const pc::Node* child : box->children())
    if (pictureOf(child) == "UI/AnimalObj/Animal6/sludge1.png") ++splashes;
  EXPECT_EQ(splashes, 3);

  AnimalBox* plain = AnimalBox::create(0, 0, AnimalBoxType::Normal, 1, nullptr);
  plain->changeBoxType(AnimalBoxType::Sludge);
  EXPECT_EQ(plain->getLevel(), 1);
}

}  // namespace
