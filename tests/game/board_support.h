// Shared set-up of the board tests: a level's board built from the fixture levels of
// tests/fixtures/levels/board in a bare scene (no play screen around it, so nothing is scored),
// taking touches itself, with helpers to draw chains at cell centres and read the sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "app/UIUtil.h"
#include "board/GameLayer.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace board_test {

using Spot = std::pair<int, int>;  // (row, col)

inline pc::test::HarnessOptions boardOptions() {
  pc::test::HarnessOptions options;
  options.fixtureFolder = "levels/board";
  return options;
}

// lrand48 draws as the board takes them.
inline float asDraw(long value) { return static_cast<float>(value) * (1.0f / 2147483648.0f); }

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() = default;
  // Boards from another fixture folder, or with other harness options.
  explicit BoardTest(pc::test::HarnessOptions options) : harness(std::move(options)) {}
  static pc::test::HarnessOptions folderOptions(const std::string& fixtureFolder) {
    pc::test::HarnessOptions options;
    options.fixtureFolder = fixtureFolder;
    return options;
  }

  // Builds the board of fixture level `level` after seeding lrand48 with `seed`. With `settle`
  // the frames run until the first periodic update has made the board idle; without, only the
  // frame that starts the scene has run (no update yet).
  GameLayer* load(int level, long seed = 1, bool settle = true) {
    srand48(seed);
    UserData::sharedUserData()->selectedLevel = level;
    pc::Scene* scene = pc::Scene::create();
    board = GameLayer::create();
    scene->addChild(board);
    board->setTouchEnabled(true, 0, true);
    harness.runScene(scene);
    if (settle) stepUntil([this] { return board->boardIdle; });
    return board;
  }

  // Steps single frames until `done` holds (at most ten seconds); false if it never did.
  template <class Done>
  bool stepUntil(Done done) {
    return harness.stepUntil(done);
  }

  AnimalObj* at(int row, int col) const { return board->animalAt(row, col); }
  pc::Vec2 centre(int row, int col) const { return board->positionOfItem(row, col); }
  AnimalAffect affectAt(int row, int col) const { return board->shockAt(row, col)->getAnimalAffect(); }

  // Touches the first cell's centre and moves through the centres of the others; releases
  // unless `release` is false.
  void drawChain(std::initializer_list<Spot> cells, bool release = true) {
    const Spot* first = cells.begin();
    harness.touchDown(centre(first->first, first->second));
    for (const Spot* cell = first + 1; cell != cells.end(); ++cell)
      harness.touchMove(centre(cell->first, cell->second));
    const Spot* last = cells.end() - 1;
    if (release) harness.touchUp(centre(last->first, last->second));
  }

  // Every piece on the board now, kept alive so a test can ask later whether it left.
  std::vector<pc::RefPtr<AnimalObj>> snapshot() const {
    std::vector<pc::RefPtr<AnimalObj>> pieces;
    for (AnimalObj* p : board->animals) pieces.emplace_back(p);
    return pieces;
  }

  // The game times of the effects played with sound number `id`.
  std::vector<double> timesOfSound(int id) const {
    std::vector<double> times;
    const std::string file = UIUtil::soundFile(id);
    for (const pc::SoundEvent& e : harness.sounds())
      if (e.kind == pc::SoundEvent::Kind::Effect && e.path.find(file) != std::string::npos)
        times.push_back(e.gameTime);
    return times;
  }

  pc::test::Harness harness{boardOptions()};
  GameLayer* board = nullptr;
};

}  // namespace board_test
