// A whole move on a full 7 x 9 board, from the release of the chain until input returns, in the
// scenario runner's headless session (target: at most 2 ms of CPU per move); and the frames of
// the play screen drawn in a real window while chains resolve (run under Xvfb on a machine
// without a display; skipped when no window can be opened).
//
//   build/default/bench/bench_board_move
//   xvfb-run -s "-screen 0 1080x1920x24" build/default/bench/bench_board_move --benchmark_filter=Window
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLayer.h"
#include "GameScene.h"
#include "SimSession.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace {

// Level 12 of the play-screen fixtures: a full 7 x 9 board whose objective (two scarecrows below
// the view) cannot be met, so moves go on as long as the benchmark wants.
sim::SessionOptions fullBoard(long seed) {
  sim::SessionOptions options;
  options.level = 12;
  options.seed = seed;
  options.resourceFolders = {std::string(PETCHAIN_FIXTURES_DIR) + "/levels/scene"};
  return options;
}

// The first chain of three same-coloured animals on the board, in board order; empty if none.
std::vector<sim::Cell> findChain(const GameLayer& board) {
  const int dr[] = {-1, 1, 0, 0, -1, -1, 1, 1}, dc[] = {0, 0, -1, 1, -1, 1, -1, 1};
  auto colourAt = [&](int r, int c) {
    const AnimalObj* p = board.animalAt(r, c);
    return p && isAnimalColour(p->getAnimalType()) ? int(p->getAnimalType()) : 0;
  };
  for (int r = 0; r < board.boardHeight; ++r) {
    for (int c = 0; c < board.boardWidth; ++c) {
      const int colour = colourAt(r, c);
      if (!colour) continue;
      for (int i = 0; i < 8; ++i) {
        const int r1 = r + dr[i], c1 = c + dc[i];
        if (colourAt(r1, c1) != colour) continue;
        for (int j = 0; j < 8; ++j) {
          const int r2 = r1 + dr[j], c2 = c1 + dc[j];
          if ((r2 != r || c2 != c) && colourAt(r2, c2) == colour) return {{r, c}, {r1, c1}, {r2, c2}};
        }
      }
    }
  }
  return {};
}

// Touches and draws the chain but does not release it; false when the board has none.
bool drawWithoutRelease(sim::Session& session, std::vector<pc::Vec2>& points) {
  session.runUntilInputReady();
  const std::vector<sim::Cell> cells = findChain(*session.board());
  if (cells.empty()) return false;
  points.clear();
  for (const sim::Cell& cell : cells) points.push_back(session.cellCentre(cell));
  session.touchDown(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) {
    session.stepFrames(1);
    session.touchMove(points[i]);
  }
  session.stepFrames(1);
  return true;
}

void keepPlaying(sim::Session& session) {
  GameScene* play = session.scene();
  play->movesLeft = 50;
  play->targetReached = false;
}

void BM_MoveReleaseToInput(benchmark::State& state) {
  long seed = 1;
  auto session = std::make_unique<sim::Session>(fullBoard(seed));
  session->start();
  std::vector<pc::Vec2> points;
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    keepPlaying(*session);
    while (!drawWithoutRelease(*session, points)) {  // a board without a chain: a fresh one
      session.reset();
      session = std::make_unique<sim::Session>(fullBoard(++seed));
      session->start();
    }
    const double releasedAt = session->gameTime();
    state.ResumeTiming();

    session->touchUp(points.back());
    session->stepFrames(2);
    session->runUntilInputReady();

    state.PauseTiming();
    gameSeconds += session->gameTime() - releasedAt;
    state.ResumeTiming();
  }
  state.counters["game_s_per_move"] = benchmark::Counter(gameSeconds / double(state.iterations()));
}
BENCHMARK(BM_MoveReleaseToInput)->Unit(benchmark::kMillisecond);

// One frame of the play screen in a window, drawn by SDL, with chains resolving on the board.
void BM_WindowFrameWhileAChainResolves(benchmark::State& state) {
  pc::SdlWindowOptions windowOptions;
  windowOptions.size = {720, 1280};
  std::string error;
  std::unique_ptr<pc::SdlWindow> window = pc::SdlWindow::open(windowOptions, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  SDL_Renderer* sdl = SDL_CreateRenderer(window->sdlWindow(), -1, 0);
  if (!sdl) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  {
    pc::SdlRenderer renderer(sdl);
    sim::SessionOptions options = fullBoard(1);
    options.renderer = &renderer;
    options.frameSize = window->frameSize();
    sim::Session session(options);
    session.start();
    std::vector<pc::Vec2> points;
    bool resolving = false;
    for (auto _ : state) {
      if (!resolving || session.inputReady()) {
        state.PauseTiming();
        keepPlaying(session);
        resolving = drawWithoutRelease(session, points);
        if (resolving) session.touchUp(points.back());
        state.ResumeTiming();
      }
      session.stepFrames(1);
    }
  }
  SDL_DestroyRenderer(sdl);
}
BENCHMARK(BM_WindowFrameWhileAChainResolves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
