// How the play screen looks, from headless screenshots (written to <build>/screenshots/): new
// pieces show only inside the board, no backdrop between the cells, star gauges that tell earned
// stars from filling ones, an objective label that keeps clear of the sun, objective icons that
// look like the board's obstacles.
#include <string>
#include <vector>

#include "scene_support.h"

namespace {

using scene_test::SceneTest;

const std::string kShots = std::string(PETCHAIN_BUILD_DIR) + "/screenshots/";

pc::test::HarnessOptions withScreenshots(pc::Size frame = {720, 1280}) {
  pc::test::HarnessOptions options = scene_test::sceneOptions();
  options.screenshots = true;
  options.frameSize = frame;
  return options;
}

class SceneLooks : public SceneTest {
 protected:
  SceneLooks() : SceneTest(withScreenshots()) {}

  // The pixels of the window (origin top-left) in a box of design points (y up) of a 720 x 1280
  // frame, left to right and top to bottom.
  std::vector<pc::Color4B> pixels(float left, float bottom, float width, float height, int step = 4) {
    std::vector<pc::Color4B> out;
    for (int y = static_cast<int>(bottom + height); y >= static_cast<int>(bottom); y -= step)
      for (int x = static_cast<int>(left); x <= static_cast<int>(left + width); x += step)
        EXPECT_TRUE(harness.pixelAt(x, 1280 - y, out.emplace_back()));
    return out;
  }
};

// A bottom-row chain on fixture level 1: the left three columns fall by one and a new piece
// drops into each from above the top row. While they enter, the sky above the board's frame
// shows what it showed before the move (the band itself may carry the tufts of the top row).
TEST_F(SceneLooks, NewPiecesEnterOnlyInsideTheBoard) {
  open(1);
  const pc::Vec2 topLeft = board->convertToWorldSpace(board->positionOfItem(0, 0));
  const float topEdge = topLeft.y + 50, left = topLeft.x - 50;
  harness.stepFrames(1);
  const auto before = pixels(left, topEdge + 16, 300, 44);

  harness.touchDown(centre(8, 0));
  harness.stepFrames(1);
  harness.touchMove(centre(8, 1));
  harness.stepFrames(1);
  harness.touchMove(centre(8, 2));
  harness.stepFrames(1);
  harness.touchUp(centre(8, 2));
  // Until a new piece stands well above the top row, half of it outside the board.
  auto entering = [&]() -> AnimalObj* {
    for (AnimalObj* piece : board->animals)
      if (piece && piece->position().y > board->positionOfItem(0, 0).y + 45) return piece;
    return nullptr;
  };
  ASSERT_TRUE(stepUntil([&] { return entering() != nullptr; }, 300));
  EXPECT_NE(board->entryClipFor(entering()), nullptr);
  ASSERT_TRUE(harness.screenshot(kShots + "scene_pieces_entering.png"));
  EXPECT_EQ(pixels(left, topEdge + 16, 300, 44), before);

  // At rest in the top row, or hopping there, a piece is not clipped.
  ASSERT_TRUE(stepUntil([this] { return ready(); }));
  EXPECT_EQ(board->entryClipFor(board->animalAt(0, 1)), nullptr);
  board->animalAt(0, 1)->SelectMe();
  harness.stepFrames(4);
  EXPECT_GT(board->animalAt(0, 1)->position().y, board->positionOfItem(0, 1).y);
  EXPECT_EQ(board->entryClipFor(board->animalAt(0, 1)), nullptr);
}

}  // namespace
