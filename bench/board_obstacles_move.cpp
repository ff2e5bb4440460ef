// A whole move on a 9 x 9 board with the per-move obstacles at work — two slimes that grow,
// bombs counting down into stones and mud, changing animals, sludge, stones and a cage — from
// the release of the chain until input returns, in the scenario runner's headless session.
// Target: at most 2 ms of CPU per move. Chains of 3 to 6 pieces in turn. Every eight moves (once
// the bombs have gone off and the sludge has thinned) the obstacles are set up again on the same
// board, outside the timing; so after the warm-up the pictures are loaded and the timing is the
// board's work, not the decoding of pictures a fresh play screen loads once. A board without a
// chain (or a lost level) is replaced by a fresh, warmed-up one outside the timing.
//
//   build/default/bench/bench_board_obstacles_move
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Goals.h"
#include "SimSession.h"
#include "board/GameLayer.h"
#include "play/GameScene.h"

namespace {

// Level 932 of the play-screen fixtures: obstacles everywhere, a score no one reaches.
sim::SessionOptions obstacleBoard(long seed) {
  sim::SessionOptions options;
  options.level = 932;
  options.seed = seed;
  options.resourceFolders = {std::string(PETCHAIN_FIXTURES_DIR) + "/levels/scene"};
  return options;
}

constexpr long kMovesPerBoard = 8;
constexpr int kSteps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

int colourAt(const GameLayer& board, int r, int c) {
  const AnimalObj* p = board.animalAt(r, c);
  return p && GameLayer::IsAnimal(p) ? static_cast<int>(p->getAnimalType()) : 0;
}

// Grows a chain from its last cell through unused neighbours of its colour, up to `length`.
void extend(const GameLayer& board, std::vector<sim::Cell>& chain, std::size_t length) {
  const int colour = colourAt(board, chain[0].row, chain[0].col);
  while (chain.size() < length) {
    const sim::Cell end = chain.back();
    bool grown = false;
    for (const auto& s : kSteps) {
      const sim::Cell next{end.row + s[0], end.col + s[1]};
      const bool used = std::any_of(chain.begin(), chain.end(), [&](const sim::Cell& c) {
        return c.row == next.row && c.col == next.col;
      });
      if (used || colourAt(board, next.row, next.col) != colour) continue;
      chain.push_back(next);
      grown = true;
      break;
    }
    if (!grown) return;
  }
}

// The first chain of three same-coloured animals in board order, grown towards `length`.
std::vector<sim::Cell> findChain(const GameLayer& board, std::size_t length) {
  for (int r = 0; r < board.boardHeight; ++r) {
    for (int c = 0; c < board.boardWidth; ++c) {
      const int colour = colourAt(board, r, c);
      if (!colour) continue;
      for (const auto& a : kSteps) {
        const int r1 = r + a[0], c1 = c + a[1];
        if (colourAt(board, r1, c1) != colour) continue;
        for (const auto& b : kSteps) {
          const int r2 = r1 + b[0], c2 = c1 + b[1];
          if ((r2 == r && c2 == c) || colourAt(board, r2, c2) != colour) continue;
          std::vector<sim::Cell> chain = {{r, c}, {r1, c1}, {r2, c2}};
          extend(board, chain, length);
          return chain;
        }
      }
    }
  }
  return {};
}

// Puts `type` in `state` at (row, col) unless the cell is empty or its piece is busy.
void place(GameLayer& board, int row, int col, AnimalType type, int level, AnimalStateType state) {
  AnimalObj* old = board.animalAt(row, col);
  if (!old || board.isMove(old) || old->getIsExplode()) return;
  AnimalObj* fresh = AnimalObj::create(row, col, type, level, &board, state);
  fresh->setPosition(board.positionOfItem(row, col));
  board.addChild(fresh, 300);
  old->removeFromParent();
  board.animals[row * board.boardWidth + col] = fresh;
}

// The obstacles of level 932 as they are at its start: slimes in the top corners, three bombs,
// four changing animals and two layers of sludge in the bottom corners.
void setUpObstacles(GameLayer& board, long round) {
  const AnimalType colour = static_cast<AnimalType>(round % 5 + 1);
  place(board, 0, 0, Slime, 1, Normal);
  place(board, 0, 8, Slime, 1, Normal);
  place(board, 2, 3, colour, 3, Bomb);
  place(board, 2, 5, colour, 3, Bomb);
  place(board, 6, 3, colour, 4, Bomb);
  for (const auto& cell : {sim::Cell{1, 1}, {1, 7}, {4, 1}, {4, 7}})
    place(board, cell.row, cell.col, colour, 1, Changing);
  for (int r = 6; r < 9; ++r) {
    for (int c : {0, 1, 2, 6, 7, 8}) {
      AnimalBox* box = board.boxAt(r, c);
      if (!box) continue;
      box->setAnimalBoxType(AnimalBoxType::Sludge);
      box->setLevel(2);
    }
  }
  for (AnimalBox* box : board.boxes)
    if (box) box->upSludge();
}

// Touches and draws a chain but does not release it; false when the board has none.
bool drawWithoutRelease(sim::Session& session, std::size_t length, std::vector<pc::Vec2>& points) {
  session.runUntilInputReady();
  if (session.levelEnded()) return false;
  const std::vector<sim::Cell> cells = findChain(*session.board(), length);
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

// Draws, releases and plays out one move; false when the board had no chain.
bool playMove(sim::Session& session, std::size_t length) {
  std::vector<pc::Vec2> points;
  if (!drawWithoutRelease(session, length, points)) return false;
  session.touchUp(points.back());
  session.stepFrames(2);
  session.runUntilInputReady();
  return true;
}

// A fresh play screen whose obstacles have all gone off once, so every picture they show is
// loaded, with its obstacles set up again; null when its board ran out of chains first.
std::unique_ptr<sim::Session> warmSession(long seed) {
  auto session = std::make_unique<sim::Session>(obstacleBoard(seed));
  session->start();
  for (long move = 0; move < kMovesPerBoard; ++move) {
    session->scene()->movesLeft = 50;
    if (!playMove(*session, 3)) return nullptr;
  }
  setUpObstacles(*session->board(), seed);
  return session;
}

void BM_ObstacleMoveReleaseToInput(benchmark::State& state) {
  long seed = 1;
  std::unique_ptr<sim::Session> session;
  while (!session) session = warmSession(seed++);
  std::vector<pc::Vec2> points;
  double gameSeconds = 0;
  long moves = 0, freshBoards = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (moves % kMovesPerBoard == 0) setUpObstacles(*session->board(), moves / kMovesPerBoard);
    session->scene()->movesLeft = 50;
    const std::size_t length = 3 + static_cast<std::size_t>(moves % 4);
    while (!drawWithoutRelease(*session, length, points)) {
      session.reset();
      while (!session) session = warmSession(seed++);
      session->scene()->movesLeft = 50;
      ++freshBoards;
    }
    const double releasedAt = session->gameTime();
    state.ResumeTiming();

    session->touchUp(points.back());
    session->stepFrames(2);
    session->runUntilInputReady();

    state.PauseTiming();
    gameSeconds += session->gameTime() - releasedAt;
    ++moves;
    state.ResumeTiming();
  }
  state.counters["game_s_per_move"] = benchmark::Counter(gameSeconds / double(state.iterations()));
  state.counters["fresh_boards"] = benchmark::Counter(static_cast<double>(freshBoards));
  pc::bench::cpuTimeAtMost(state, 2);
}
BENCHMARK(BM_ObstacleMoveReleaseToInput)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
