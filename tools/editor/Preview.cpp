/*
 * Runs a level just far enough to draw one frame, saves that frame as a picture and returns where
 * each visible cell's centre lies in it. Session, renderer and result share one fixed size, so the
 * coordinates match the saved pixels.
 */
#include "Preview.h"

#include "SimSession.h"
#include "board/GameLayer.h"
#include "headless/SoftwareRenderer.h"

namespace editor {

Json::Value renderPreview(const PreviewRequest& request) {
  constexpr int kWidth = 720, kHeight = 1280;
  // Declared before the session, which gets its address through the options, so it is destroyed
  // after the session.
  pc::SoftwareRenderer renderer(kWidth, kHeight);
  sim::SessionOptions options;
  options.level = request.level;
  options.seed = request.seed;
  options.resourceFolders = request.resourceFolders;
  options.frameSize = {kWidth, kHeight};
  options.renderer = &renderer;
  options.drawOnlyWhenAsked = true;
  sim::Session session(options);
  session.start();
  // Past the level banner and a tall level's preview pan: the board as the player first sees it.
  if (!request.asSetUp) session.runUntilInputReady(30);
  session.drawFrame();

  Json::Value result;
  const GameLayer* board = session.board();
  // A null board is tested first, so no picture is written for it and the message can tell the two
  // failures apart.
  if (!board || !renderer.saveScreenshot(request.png)) {
    result["error"] = board ? "cannot write the picture" : "the level has no board";
    return result;
  }
  result["width"] = kWidth;
  result["height"] = kHeight;
  result["rowOffset"] = board->rowOffset;
  Json::Value cells(Json::arrayValue);
  for (int row = 0; row < board->boardHeight; ++row) {
    for (int col = 0; col < board->boardWidth; ++col) {
      const pc::Vec2 centre = session.cellCentre({row, col});
      Json::Value cell;
      // With a row offset of 3, visible row 0 is reported as file row 3.
      cell["row"] = row + board->rowOffset;
      cell["col"] = col;
      cell["x"] = centre.x;
      cell["y"] = kHeight - centre.y;  // design points grow upwards, pixels downwards
      cells.append(cell);
    }
  }
  result["cells"] = cells;
  return result;
}

}  // namespace editor
