// Headless screenshots of the board's looks, written to <build>/screenshots/ for review: every
// pet in each of its looks, the other pieces, a board with every frame case, jelly of one to
// three layers, a chain being drawn. Each is also checked at a few pixels so a look that stops
// drawing is caught.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "board/AnimalObj.h"
#include "board/GameLayer.h"
#include "data/UserData.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

namespace {

const std::string kShots = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/";

pc::test::HarnessOptions shotOptions() {
  pc::test::HarnessOptions o;
  o.screenshots = true;
  o.fixtureFolder = "pieces";
  return o;
}

pc::Scene* sceneWithBackground() {
  auto* scene = pc::Scene::create();
  auto* bg = pc::Sprite::create("UI/GameUI/game_bg_1.jpg");
  bg->setPosition(360, 640);
  scene->addChild(bg, -10);
  return scene;
}

// Alpha of the pixel at design point (x, y) of the last frame (window = design size here).
int alphaAt(const pc::test::Harness& h, int x, int y) {
  return h.pixelAtPoint({static_cast<float>(x), static_cast<float>(y)}).a;
}

// Sum of the colour channels at a design point: darker looks (a cage, a shadow) lower it.
int brightnessAt(const pc::test::Harness& h, int x, int y) {
  const pc::Color4B c = h.pixelAtPoint({static_cast<float>(x), static_cast<float>(y)});
  return c.r + c.g + c.b;
}

// One row per pet; columns: plain, selected, caged, moving cage, bomb, bomb at one, changing,
// row power, column power, cross preview, spirit glow.
TEST(PiecesScreenshot, EveryPetInEveryLook) {
  pc::test::Harness h(shotOptions());
  srand48(3);
  pc::Scene* scene = sceneWithBackground();
  constexpr int kLooks = 11;
  constexpr float kStep = 106, kScale = 0.6f;
  // The looks are drawn at 0.6 so eleven fit across; a holder scales them together.
  auto* holder = pc::Node::create();
  holder->setScale(kScale);
  scene->addChild(holder);
  AnimalObj* plain[5] = {};
  AnimalObj* caged[5] = {};
  for (int t = G; t <= B; ++t) {
    for (int look = 0; look < kLooks; ++look) {
      const AnimalStateType state = look == 3                ? MovingCell
                                    : look == 4 || look == 5 ? Bomb
                                    : look == 6              ? Changing
                                                             : Normal;
      const int level = look == 2 || look == 3 ? 4 : look == 4 ? 3 : look == 5 ? 2 : 1;
      auto* pet = AnimalObj::create(0, 0, static_cast<AnimalType>(t), level, nullptr, state);
      pet->setPosition(70 + kStep * look, 1850 - 200 * (t - 1));
      holder->addChild(pet);
      if (look == 0) plain[t - 1] = pet;
      if (look == 2) caged[t - 1] = pet;
      if (look == 1) pet->SelectMe();
      if (look == 5) pet->bombNext();
      if (look == 7) pet->changeFunctionType(Horizontal);
      if (look == 8) pet->changeFunctionType(Vertical);
      if (look == 9) pet->TemporaryEffect(Cross);
      if (look == 10) pet->changeAnimalShock(Shocked);
    }
  }
  // The other kinds along the bottom.
  struct Other {
    AnimalType type;
    int level;
  };
  const Other others[] = {{Stone, 1},     {Stone, 2},   {Stone, 3},   {Scarecrow, 1}, {Scarecrow, 2},
                          {Scarecrow, 3}, {Colours, 1}, {Colours, 3}, {Slime, 1},     {Diamond, 1}};
  for (int i = 0; i < 10; ++i) {
    auto* piece = AnimalObj::create(0, 0, others[i].type, others[i].level, nullptr, Normal);
    piece->setPosition(80 + 110 * i, 700);
    holder->addChild(piece);
  }
  h.runScene(scene);
  h.stepSeconds(0.25);  // hops over, arrows and halos turning
  ASSERT_TRUE(h.screenshot(kShots + "pieces_pets.png"));

  for (int t = 0; t < 5; ++t) {
    const pc::Vec2 p = plain[t]->convertToWorldSpace({0, 0});
    EXPECT_EQ(alphaAt(h, static_cast<int>(p.x), static_cast<int>(p.y)), 255);
    // A cage bar darkens the pet where the plain one shows its face colour.
    const pc::Vec2 c = caged[t]->convertToWorldSpace({0, 0});
    EXPECT_NE(brightnessAt(h, static_cast<int>(c.x), static_cast<int>(c.y) + 20),
              brightnessAt(h, static_cast<int>(p.x), static_cast<int>(p.y) + 20));
  }
}

TEST(PiecesScreenshot, BoardWithEveryFrameCase) {
  pc::test::Harness h(shotOptions());
  srand48(5);
  UserData::sharedUserData()->selectedLevel = 3;
  pc::Scene* scene = sceneWithBackground();
  GameLayer* layer = GameLayer::create();
  scene->addChild(layer);
  h.runScene(scene);
  h.stepFrames(2);
  ASSERT_TRUE(h.screenshot(kShots + "pieces_board_frames.png"));
  // The wooden band runs outside the plain cell (1, 0) but not beside the hole (0, 0) above it.
  const int bandX = static_cast<int>(layer->positionOfItem(1, 0).x) - 55;
  EXPECT_NE(brightnessAt(h, bandX, static_cast<int>(layer->positionOfItem(1, 0).y)),
            brightnessAt(h, bandX, static_cast<int>(layer->positionOfItem(0, 0).y)));
}

TEST(PiecesScreenshot, JellyOfOneToThreeLayers) {
  pc::test::Harness h(shotOptions());
  srand48(7);
  UserData::sharedUserData()->selectedLevel = 2;
  pc::Scene* scene = sceneWithBackground();
  GameLayer* layer = GameLayer::create();
  scene->addChild(layer);
  h.runScene(scene);
  // Without the pieces the jelly shows whole.
  for (AnimalObj* piece : layer->animals)
    if (piece) piece->setVisible(false);
  h.stepFrames(1);
  ASSERT_TRUE(h.screenshot(kShots + "pieces_jelly.png"));
  // Each extra layer is a deeper colour at the centre of its cell.
  auto centre = [&](int col) {
    const pc::Vec2 p = layer->positionOfItem(0, col);
    return brightnessAt(h, static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_GT(centre(0), centre(1));
  EXPECT_GT(centre(1), centre(2));
}

// A chain held under the finger on fixture level 4, drawn by a quick finger (a join every two
// frames; to the right, to the left and diagonally both ways). The line lies under the pets, so
// it must show in the gap between every two joined pets: round each join's midpoint, hiding the
// lines must change a good part of the picture.
TEST(PiecesScreenshot, ChainBeingDrawn) {
  pc::test::Harness h(shotOptions());
  srand48(9);
  UserData::sharedUserData()->selectedLevel = 4;
  pc::Scene* scene = sceneWithBackground();
  GameLayer* layer = GameLayer::create();
  scene->addChild(layer);
  layer->setTouchEnabled(true, 0, true);
  h.runScene(scene);
  for (int frame = 0; frame < 120 && !layer->boardIdle; ++frame) h.stepFrames(1);
  ASSERT_TRUE(layer->boardIdle);

  const std::vector<std::pair<int, int>> path = {{0, 1}, {0, 2}, {1, 3}, {2, 4},
                                                 {3, 5}, {3, 4}, {3, 3}, {4, 2}};
  auto centre = [&](std::pair<int, int> cell) { return layer->positionOfItem(cell.first, cell.second); };
  h.touchDown(centre(path[0]));
  for (size_t i = 1; i < path.size(); ++i) {
    h.stepFrames(2);
    h.touchMove(centre(path[i]));
  }
  h.stepSeconds(0.2);  // the hops over
  ASSERT_EQ(layer->chain.size(), path.size());
  ASSERT_TRUE(h.screenshot(kShots + "pieces_chain.png"));

  // The 24 x 24 points round each join's midpoint, with the lines shown and then hidden.
  constexpr int kBox = 12;
  auto boxes = [&] {
    std::vector<std::vector<pc::Color4B>> out;
    for (size_t i = 1; i < path.size(); ++i) {
      const pc::Vec2 m = (centre(path[i - 1]) + centre(path[i])) * 0.5f;
      std::vector<pc::Color4B>& box = out.emplace_back();
      for (int dy = -kBox; dy < kBox; ++dy)
        for (int dx = -kBox; dx < kBox; ++dx)
          EXPECT_TRUE(
              h.pixelAt(static_cast<int>(m.x) + dx, 1280 - static_cast<int>(m.y) + dy, box.emplace_back()));
    }
    return out;
  };
  const auto shown = boxes();
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    pc::Node* line = layer->childByTag(path[i].first * layer->boardWidth + path[i].second + 1000);
    ASSERT_NE(line, nullptr);
    line->setVisible(false);
  }
  h.stepFrames(1);
  const auto hidden = boxes();
  for (size_t join = 0; join < shown.size(); ++join) {
    int changed = 0;
    for (size_t p = 0; p < shown[join].size(); ++p) {
      const pc::Color4B a = shown[join][p], b = hidden[join][p];
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++changed;
    }
    // A third of the box: a band of line between the pets, not a few stray pixels.
    EXPECT_GT(changed, static_cast<int>(shown[join].size()) / 3) << "join " << join + 1;
  }
  h.touchUp(centre(path.back()));
}

}  // namespace
