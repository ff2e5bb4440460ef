// A whole play of a 20-move level with all three boosts at the start and the end-of-level bonus
// at the end, headless, from the play screen's creation until the level is won (target: at most
// 8 ms of CPU per play once the first play has warmed the process); and the boosts and the
// bonus alone on the same board, so their share of a play shows.
//
//   build/default/bench/bench_board_bonus
//
// The player is greedy: it draws the longest chain it finds (specials count extra), as a player
// who looks for long chains would. Fixture level 32 of the play-screen fixtures: a 7 x 9 board
// of random pets, 20 moves, a score of 12000 to reach, so the bonus starts with moves left.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Goals.h"
#include "Harness.h"
#include "board/GameLayer.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "play/GameScene.h"

namespace {

constexpr int kLevel = 32;
constexpr SkillData kAllBoosts{1, 1, 1};

pc::test::HarnessOptions benchOptions() {
  pc::test::HarnessOptions options;
  options.fixtureFolder = "levels/scene";
  return options;
}

using Cell = std::pair<int, int>;

// The longest chain of one colour from any start (a special counts as three pieces), by a
// depth-first search bounded in depth and in the cells it visits.
class ChainFinder {
 public:
  explicit ChainFinder(const GameLayer& board) : board_(board), used_(board.animals.size(), 0) {}

  std::vector<Cell> best() {
    for (int r = 0; r < board_.boardHeight; ++r)
      for (int c = 0; c < board_.boardWidth; ++c)
        if (int colour = colourAt(r, c); colour > 0) {
          path_.clear();
          visits_ = 0;
          extend(r, c, colour, 0);
        }
    return best_.size() >= 3 ? best_ : std::vector<Cell>{};
  }

 private:
  int colourAt(int r, int c) const {
    const AnimalObj* p = board_.animalAt(r, c);
    return p && p->getIsEnabled() && isAnimalColour(p->getAnimalType()) ? p->getAnimalType() : 0;
  }
  void extend(int r, int c, int colour, int worth) {
    const int index = r * board_.boardWidth + c;
    used_[index] = 1;
    path_.emplace_back(r, c);
    worth += board_.animalAt(r, c)->getAnimalFunction() == None ? 1 : 3;
    if (worth > bestWorth_) {
      bestWorth_ = worth;
      best_ = path_;
    }
    static constexpr int kSteps[8][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                         {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    if (path_.size() < 14 && ++visits_ < 4000) {
      for (const auto& step : kSteps) {
        const int nr = r + step[0], nc = c + step[1];
        if (!board_.onBoard(nr, nc) || used_[nr * board_.boardWidth + nc] || colourAt(nr, nc) != colour)
          continue;
        extend(nr, nc, colour, worth);
      }
    }
    path_.pop_back();
    used_[index] = 0;
  }

  const GameLayer& board_;
  std::vector<char> used_;
  std::vector<Cell> path_, best_;
  int bestWorth_ = 0, visits_ = 0;
};

class Play {
 public:
  Play(pc::test::Harness& harness, long seed, SkillData skills) : harness_(harness) {
    srand48(seed);
    UserData::sharedUserData()->selectedLevel = kLevel;
    pc::Scene* scene = GameScene::scene(skills);
    scene_ = dynamic_cast<GameScene*>(scene->children().front());
    board_ = scene_->gameLayer;
    harness_.runScene(scene);
  }
  bool ended() const {
    return scene_->outcome == GameScene::Outcome::Won || scene_->outcome == GameScene::Outcome::Lost;
  }
  bool won() const { return scene_->outcome == GameScene::Outcome::Won; }
  bool inputReady() const {
    return scene_->outcome == GameScene::Outcome::Playing && scene_->isTouchEnabled() && board_->touchReady &&
           board_->boardIdle;
  }
  // Runs until input returns or the level ends; false after a minute of game time.
  bool settle() {
    for (int frame = 0; frame < 3600; ++frame) {
      if (inputReady() || ended()) return true;
      harness_.stepFrames(1);
    }
    return false;
  }
  // Plays greedy moves until the level ends; false if input stopped returning or no chain was
  // left to draw.
  bool playToTheEnd() {
    while (settle() && !ended()) {
      const std::vector<Cell> chain = ChainFinder(*board_).best();
      if (chain.empty()) return false;
      draw(chain);
    }
    return ended();
  }
  // Meets the objective now, with `moves` left, and runs the bonus until the win.
  bool bonusWith(int moves) {
    scene_->movesLeft = moves;
    scene_->targetReached = true;
    scene_->CheckGameOver();
    return settle() && won();
  }
  GameScene* scene() const { return scene_; }

 private:
  void draw(const std::vector<Cell>& chain) {
    auto at = [&](const Cell& cell) {
      return board_->convertToWorldSpace(board_->positionOfItem(cell.first, cell.second));
    };
    harness_.touchDown(at(chain.front()));
    for (size_t i = 1; i < chain.size(); ++i) harness_.touchMove(at(chain[i]));
    harness_.touchUp(at(chain.back()));
    harness_.stepFrames(1);
  }

  pc::test::Harness& harness_;
  GameScene* scene_ = nullptr;
  GameLayer* board_ = nullptr;
};

void BM_WholePlayWithBoostsAndBonus(benchmark::State& state) {
  auto harness = std::make_unique<pc::test::Harness>(benchOptions());
  Play(*harness, 1, kAllBoosts).playToTheEnd();  // the first play loads what later ones reuse
  long seed = 1;
  int won = 0, stuck = 0;
  double gameSeconds = 0;
  for (auto _ : state) {
    const double start = pc::Director::shared().gameTime();
    Play play(*harness, ++seed, kAllBoosts);
    stuck += !play.playToTheEnd();  // a board without a chain
    won += play.won();
    state.PauseTiming();
    gameSeconds += pc::Director::shared().gameTime() - start;
    state.ResumeTiming();
  }
  pc::bench::atLeast(state, "won", double(won) / double(state.iterations()), 0.9);  // real plays, won
  state.counters["stuck"] = benchmark::Counter(stuck, benchmark::Counter::kAvgIterations);
  state.counters["game_s_per_play"] = benchmark::Counter(gameSeconds / double(state.iterations()));
  pc::bench::cpuTimeAtMost(state, 8);
}
BENCHMARK(BM_WholePlayWithBoostsAndBonus)->Unit(benchmark::kMillisecond);

// The boosts, then the bonus with ten moves left, on a fresh board: no move of the player's.
void BM_BoostsAndBonusAlone(benchmark::State& state) {
  auto harness = std::make_unique<pc::test::Harness>(benchOptions());
  Play(*harness, 1, kAllBoosts).bonusWith(10);
  long seed = 1;
  double gameSeconds = 0;
  for (auto _ : state) {
    const double start = pc::Director::shared().gameTime();
    Play play(*harness, ++seed, kAllBoosts);
    if (!play.settle() || !play.bonusWith(10)) {
      state.SkipWithError("the bonus did not end in a win");
      break;
    }
    state.PauseTiming();
    gameSeconds += pc::Director::shared().gameTime() - start;
    state.ResumeTiming();
  }
  state.counters["game_s_per_play"] = benchmark::Counter(gameSeconds / double(state.iterations()));
  pc::bench::cpuTimeAtMost(state, 4);  // half of a whole play's budget
}
BENCHMARK(BM_BoostsAndBonusAlone)->Unit(benchmark::kMillisecond);

// The same play screen opened and left at once: the floor both figures above stand on.
void BM_OpenThePlayScreen(benchmark::State& state) {
  auto harness = std::make_unique<pc::test::Harness>(benchOptions());
  Play(*harness, 1, SkillData{});
  long seed = 1;
  for (auto _ : state) Play play(*harness, ++seed, SkillData{});
  pc::bench::cpuTimeAtMost(state, 1);
}
BENCHMARK(BM_OpenThePlayScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
