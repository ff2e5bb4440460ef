// Shared set-up of the play-screen tests: the GameScene of a fixture level from
// tests/fixtures/levels/scene, with helpers to draw chains, step until the board is quiet, and
// score hand-made removals.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "Harness.h"
#include "board/GameLayer.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "play/GameScene.h"

namespace scene_test {

using Cell = std::pair<int, int>;  // (row, col)

inline pc::test::HarnessOptions sceneOptions() {
  pc::test::HarnessOptions options;
  options.fixtureFolder = "levels/scene";
  return options;
}

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : SceneTest(sceneOptions()) {}
  explicit SceneTest(pc::test::HarnessOptions options) : harness(std::move(options)) {}

  // Opens the play screen of fixture level `level` and runs until the board is idle.
  GameScene* open(int level, SkillData skills = {}, long seed = 1) {
    srand48(seed);
    UserData::sharedUserData()->selectedLevel = level;
    pc::Scene* scene = GameScene::scene(skills);
    play = dynamic_cast<GameScene*>(scene->children().front());
    board = play->gameLayer;
    harness.runScene(scene);
    EXPECT_TRUE(stepUntil([this] { return ready(); }));
    return play;
  }

  bool ready() const { return board->touchReady && board->boardIdle && !board->anyPieceRunning(kTagMoving); }

  template <class Done>
  bool stepUntil(Done done, int maxFrames = 1200) {
    return harness.stepUntil(done, maxFrames);
  }

  pc::Vec2 centre(int row, int col) const {
    return board->convertToWorldSpace(board->positionOfItem(row, col));
  }

  // Draws a chain through the cell centres, releases, and runs until the move has settled.
  void playChain(std::initializer_list<Cell> cells) {
    const Cell* first = cells.begin();
    harness.touchDown(centre(first->first, first->second));
    for (const Cell* cell = first + 1; cell != cells.end(); ++cell) {
      harness.stepFrames(1);
      harness.touchMove(centre(cell->first, cell->second));
    }
    harness.stepFrames(1);
    const Cell* last = cells.end() - 1;
    harness.touchUp(centre(last->first, last->second));
    harness.stepFrames(2);
    EXPECT_TRUE(stepUntil([this] { return ready() || play->outcome != GameScene::Outcome::Playing; }));
  }

  // Scores the piece at (row, col) as if the board had just removed it; returns the points.
  int scoreAt(int row, int col) {
    const int before = play->score;
    play->UpInfo(board->animalAt(row, col));
    return play->score - before;
  }

  // The number of analytics events named `event` sent so far.
  int events(const std::string& event) {
    int count = 0;
    for (const auto& call : harness.hostCalls().calls())
      if (call.method.name == "onEvent" && std::get<std::string>(call.args.at(0)) == event) ++count;
    return count;
  }

  pc::test::Harness harness;
  GameScene* play = nullptr;
  GameLayer* board = nullptr;
};

}  // namespace scene_test
