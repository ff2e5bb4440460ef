// Whole moves on a bare board (no play screen): a chain is drawn and released and the frames run
// until the turn is over, with helpers that set up a chain by recolouring pieces and that list
// the pieces drawn on the layer.
#pragma once

#include <initializer_list>
#include <vector>

#include "board_support.h"

namespace board_test {

class BoardPlay : public BoardTest {
 protected:
  // Gives the pieces at these cells the colour `type` (their kind only, not their pictures), so
  // a test can draw a chain on a board that refill has filled at random.
  void paint(std::initializer_list<Spot> cells, AnimalType type) {
    for (const Spot& cell : cells) at(cell.first, cell.second)->setAnimalType(type);
  }

  // True once input has returned and no piece on the layer moves or is being removed (also the
  // pieces that have left their cells and are still shrinking away).
  bool turnOver() const {
    if (!board->touchReady) return false;
    for (const AnimalObj* p : piecesOnLayer())
      if (p->runningActionCount(kTagMoving) > 0 || p->runningActionCount(kTagRemoving) > 0) return false;
    return true;
  }

  // Draws and releases the chain, then runs until the turn is over.
  void playMove(std::initializer_list<Spot> cells) { playMove(std::vector<Spot>(cells)); }
  void playMove(const std::vector<Spot>& cells) {
    harness.touchDown(centre(cells.front().first, cells.front().second));
    for (size_t i = 1; i < cells.size(); ++i) harness.touchMove(centre(cells[i].first, cells[i].second));
    harness.touchUp(centre(cells.back().first, cells.back().second));
    harness.stepFrames(1);
    ASSERT_FALSE(board->touchReady) << "the chain was not taken";
    ASSERT_TRUE(stepUntil([this] { return turnOver(); })) << "the turn never ended";
  }

  // Every piece node on the layer, drawn or not.
  std::vector<AnimalObj*> piecesOnLayer() const {
    std::vector<AnimalObj*> pieces;
    for (pc::Node* child : board->children())
      if (auto* p = dynamic_cast<AnimalObj*>(child)) pieces.push_back(p);
    return pieces;
  }
};

}  // namespace board_test
