#include "Play.h"

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <random>

#include "SimSession.h"
#include "Traps.h"
#include "board/GameLayer.h"
#include "data/LevelManager.h"
#include "engine/platform/InputRecording.h"
#include "play/GameScene.h"

namespace bot {

namespace {

// A move the game refuses (a tutorial step wants another chain) leaves the moves as they were;
// the bot then tries its next choice, and after this many refusals taps the board (a message
// that waits for a tap) before trying again.
constexpr int kRefusalsBeforeTap = 8;
constexpr int kTapsBeforeGivingUp = 4;
// Seconds of game time, and the step, a board without a chain is given for its stalemate check.
constexpr double kStalemateWaitLimit = 10;
constexpr double kStalemateWaitStep = 0.1;

// Whether a diamond stands in a cell it can never leave towards the bottom row.
bool diamondTrapped(const GameLayer& board, const std::vector<bool>& trapCells) {
  for (int row = 0; row < board.boardHeight; ++row)
    for (int col = 0; col < board.boardWidth; ++col) {
      const size_t cell = static_cast<size_t>(row * board.boardWidth + col);
      const AnimalObj* piece = board.animalAt(row, col);
      if (cell < trapCells.size() && trapCells[cell] && piece && piece->getAnimalType() == Diamond)
        return true;
    }
  return false;
}

}  // namespace

PlayResult playLevel(const PlayRequest& request) {
  PlayResult result;
  result.level = request.level;
  result.persona = request.persona;
  result.seed = request.seed;

  sim::SessionOptions options;
  options.level = request.level;
  options.seed = request.seed;
  options.boosts = request.boosts;
  options.resourceFolders = request.resourceFolders;
  std::unique_ptr<pc::InputFileRecorder> recorder;
  if (!request.recordPath.empty()) {
    const pc::RecordingHeader header{options.frameSize, {{"level", std::to_string(request.level)}}};
    recorder = std::make_unique<pc::InputFileRecorder>(request.recordPath, request.seed, header);
    if (recorder->isOpen()) options.recorder = recorder.get();
  }
  sim::Session session(options);
  session.start();
  std::mt19937 random(static_cast<std::mt19937::result_type>(request.seed));

  // Kept from move to move, so their storage is reused.
  board::ChainFinder finder;
  ChainChooser chooser(request.persona);
  std::vector<sim::Cell> picked;
  int refusals = 0, taps = 0;
  double stalemateWait = 0;
  int movesAtStart = -1;
  // Only a level that brings diamonds down can trap one.
  std::vector<bool> trapCells;
  if (LevelManager::getInstance()->GetLevelType() == ItemLevel)
    trapCells = traps::diamondTrapCells(LevelManager::getInstance()->GetBoardCodes());
  while (!session.levelEnded()) {
    if (!session.runUntilInputReady()) {
      // Nothing takes input: a message waiting for a tap, or a board that never settles.
      if (++taps > kTapsBeforeGivingUp) {
        result.stuck = true;
        break;
      }
      session.tap({360, 640});
      continue;
    }
    if (session.levelEnded()) break;
    GameScene* play = session.scene();
    GameLayer* board = session.board();
    if (movesAtStart < 0) movesAtStart = play->movesLeft;
    if (result.lostForGoodAt < 0 && !trapCells.empty() && diamondTrapped(*board, trapCells))
      result.lostForGoodAt = result.movesUsed;
    const board::ChainList& chains = finder.find(*board);
    if (chains.empty()) {
      // The board may take touches again before its stalemate check has looked at it (the check
      // waits for still pieces); a player waits the moment it takes to recolour two pets.
      if (board->stalemateCheckDue() && stalemateWait < kStalemateWaitLimit) {
        session.stepSeconds(kStalemateWaitStep);
        stalemateWait += kStalemateWaitStep;
        continue;
      }
      result.stuck = true;  // no chain, and the board will not repair itself
      break;
    }
    stalemateWait = 0;
    const std::span<const sim::Cell> pick = chains[chooser.choose(chains, *board, *play, random)];
    picked.assign(pick.begin(), pick.end());
    const int movesBefore = play->movesLeft;
    session.chain(picked);
    if (session.scene() && session.scene()->movesLeft == movesBefore && !session.levelEnded()) {
      if (++refusals % kRefusalsBeforeTap == 0) {
        if (++taps > kTapsBeforeGivingUp) {
          result.stuck = true;
          break;
        }
        session.tap({360, 640});
      }
      continue;
    }
    ++result.movesUsed;
    refusals = 0;
    taps = 0;
    if (session.scene() && session.scene()->outcome != GameScene::Outcome::Playing &&
        session.scene()->outcome != GameScene::Outcome::Lost && result.movesLeftAtGoal == 0)
      result.movesLeftAtGoal = movesAtStart - result.movesUsed;
  }
  // The end-of-level bonus runs after the objective is met; the final score includes it.
  session.runUntilInputReady(120);
  if (const GameScene* play = session.scene()) {
    result.won = play->outcome == GameScene::Outcome::Won;
    result.stars = play->stars;
    result.score = play->score;
    result.movesLeft = play->movesLeft;
    if (!result.won) result.movesLeftAtGoal = 0;
  }
  return result;
}

std::string toLine(const PlayResult& r) {
  char line[192];
  std::snprintf(line, sizeof line, "%d %s %" PRId64 " %d %d %d %d %d %d %d %d", r.level,
                personaName(r.persona), r.seed, r.won, r.stuck, r.stars, r.score, r.movesLeft, r.movesUsed,
                r.movesLeftAtGoal, r.lostForGoodAt);
  return line;
}

bool fromLine(const std::string& line, PlayResult& r) {
  char persona[16] = {};
  int won = 0, stuck = 0;
  if (std::sscanf(line.c_str(), "%d %15s %" SCNd64 " %d %d %d %d %d %d %d %d", &r.level, persona, &r.seed,
                  &won, &stuck, &r.stars, &r.score, &r.movesLeft, &r.movesUsed, &r.movesLeftAtGoal,
                  &r.lostForGoodAt) != 11)
    return false;
  const auto named = personaNamed(persona);
  if (!named) return false;
  r.persona = *named;
  r.won = won != 0;
  r.stuck = stuck != 0;
  return true;
}

}  // namespace bot
