// A whole move on a full 7 x 9 board, from the release of the chain until input returns, in the
// scenario runner's headless session (goal: at most 2 ms of CPU per move), over a mix of
// chains of 3, 6 and 10 pieces with row and column powers (ChainMix.h); every timed move is
// checked to have been played (a move counted, the level still going). And the frames of the
// play screen drawn in a real window while chains resolve (goal: at most 4 ms of CPU a frame;
// run under Xvfb on a machine without a display; skipped when no window can be opened).
//
//   build/default/bench/bench_board_move
//   xvfb-run -s "-screen 0 1080x1920x24" build/default/bench/bench_board_move --benchmark_filter=Window
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ChainMix.h"
#include "Goals.h"
#include "SimSession.h"
#include "board/GameLayer.h"
#include "play/GameScene.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace {

// Level 9012 of the benchmark fixtures: a full 7 x 9 board of random pets whose score objective
// is out of reach, so moves go on as long as the benchmark wants.
sim::SessionOptions fullBoard(long seed) {
  sim::SessionOptions options;
  options.level = 9012;
  options.seed = seed;
  options.resourceFolders = {std::string(PETCHAIN_FIXTURES_DIR) + "/levels/bench"};
  return options;
}

// Touches and draws the mix's next chain but does not release it; false when the board has none.
bool drawWithoutRelease(sim::Session& session, bench::ChainMix& mix, std::vector<pc::Vec2>& points) {
  session.runUntilInputReady();
  const std::vector<sim::Cell> cells = mix.next(*session.board());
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

// The level goes on for as long as the benchmark wants: moves to spare, and a score and an
// objective that never reach the target (which would end the level and leave later releases
// nothing to do).
constexpr int kMovesKept = 50;
void keepPlaying(sim::Session& session) {
  GameScene* play = session.scene();
  play->movesLeft = kMovesKept;
  play->score = 0;
  play->collected = 0;
  play->targetReached = false;
}

// The move just timed was a real one: it used a move and the level goes on.
bool movePlayed(sim::Session& session) {
  const GameScene* play = session.scene();
  return play->movesLeft == kMovesKept - 1 && play->outcome == GameScene::Outcome::Playing;
}

void BM_MoveReleaseToInput(benchmark::State& state) {
  long seed = 1;
  auto session = std::make_unique<sim::Session>(fullBoard(seed));
  session->start();
  std::vector<pc::Vec2> points;
  bench::ChainMix mix;
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    keepPlaying(*session);
    while (!drawWithoutRelease(*session, mix, points)) {  // a board without a chain: a fresh one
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
    const bool played = movePlayed(*session);
    state.ResumeTiming();
    if (!played) {
      state.SkipWithError("a timed release played no move");
      break;
    }
  }
  state.counters["game_s_per_move"] = benchmark::Counter(gameSeconds / double(state.iterations()));
  state.counters["pieces_per_move"] =
      benchmark::Counter(double(mix.piecesDrawn()) / double(mix.chainsDrawn()));
  pc::bench::cpuTimeAtMost(state, 2);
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
    bench::ChainMix mix;
    bool resolving = false;
    for (auto _ : state) {
      if (!resolving || session.inputReady()) {
        state.PauseTiming();
        keepPlaying(session);
        resolving = drawWithoutRelease(session, mix, points);
        if (resolving) session.touchUp(points.back());
        state.ResumeTiming();
      }
      session.stepFrames(1);
    }
  }
  SDL_DestroyRenderer(sdl);
  pc::bench::cpuTimeAtMost(state, 4);
}
BENCHMARK(BM_WindowFrameWhileAChainResolves)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
