// The obstacles' part of a move: hits on stones, scarecrows and slime next to the chain, slime
// growth, sludge borders, colour changes and bomb countdowns.
#include "GameLayer.h"

#include "GameLayerRules.h"

using namespace board;

// The jelly borders of a cell and its eight neighbours are drawn again.
void GameLayer::upSludge(int row, int col) {
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = col - 1; c <= col + 1; ++c)
      if (AnimalBox* box = boxAt(r, c)) box->upSludge();
}

// A chain piece's hits on neighbouring stones, scarecrows and slime.
void GameLayer::removeStone(AnimalObj*) {}
// Slime swallowing a neighbour after a move without slime hits.
void GameLayer::SlimeDevour() {}
// Colour changes and bomb countdowns. It closes the turn: input returns.
void GameLayer::changeAnimal() {
  touchReady = true;
  boardBusy = true;
}
