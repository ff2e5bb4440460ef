// The level definition of the level being played: board, spawn weights, move limit, objective,
// star thresholds and which pre-level boosts may be offered, read from "JSON/level_%04d.json".
//
//   LevelManager* lm = LevelManager::getInstance();
//   lm->InitLveleData(7);                 // reads JSON/level_0007.json
//   if (lm->GetLevelType() == ItemLevel) { int diamonds = lm->GetTargetNumber(); }
//
// Loading is lenient: a missing or malformed file logs "Read GridData Error~!!!!!!!!!" and the
// values it could not read are 0; values of the wrong JSON type read as 0. petchain-lint is the
// strict check of the same files.
//
// The file is read on every load, but parsed only when its text differs from the last text
// loaded for the level: every play of a level starts by loading it.
#pragma once

#include <json/json.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelCodes.h"
#include "data/LevelType.h"
#include "data/RecipeType.h"
#include "engine/core/Geometry.h"

class LevelManager {
 public:
  static LevelManager* getInstance();

  void InitLveleData(int level);
  // The same from the file's text, as if read from "JSON/level_%04d.json" of `level`.
  void loadLevelText(int level, const std::string& text);

  // The board's codes padded to a rectangle, with its portal pairs.
  BoardCodes GetBoardCodes() const { return level_->codes; }

  pc::Size GetViewSize() const { return level_->viewSize; }
  // width = number of rows of the array, height = length of its last non-empty row.
  pc::Size GetTilesSize() const { return level_->tilesSize; }

  // Weights of G, R, Y, P, B for random pieces.
  std::array<int, 5> GetSpawnChance() const { return level_->spawnChance; }

  LevelType GetLevelType() const { return level_->levelType; }
  // The objective's count; the play may change it (a jelly level counts its jelly).
  int GetTargetNumber() const { return targetNumber_; }
  void SetTargetNumber(int target) { targetNumber_ = target; }
  int GetMoveLimit() const { return level_->moveLimit; }
  const std::vector<RecipeType>& GetRecipeType() const { return level_->recipes; }
  // numberOfItemsToBringDown, itemMinValue, itemMaxValue.
  std::array<int, 3> GetItems() const { return level_->items; }
  // levelMasteryScore1, 2, 3: the scores for one, two and three stars.
  std::array<int, 3> GetStarScore() const { return level_->starScores; }
  // Indexed as the boost dialogs count boosts: 0 = super gems, 1 = three moves, 2 = colour splash.
  std::array<bool, 3> GetBoosts() const { return level_->boosts; }

  // Code decoding shared by the board and the linter.
  static TileCode decodeTile(const std::string& code);
  static PieceCode decodePiece(const std::string& code, const std::string& tileLetters);
  // The piece the board starts with on a cell: the decoded piece code, or none where the tile
  // starts without a piece (no cell, an empty cell, a wall).
  static PieceCode startingPiece(const std::string& pieceCode, const std::string& tileCode);
  static bool startsWithPiece(TileKind tile) { return tile == TileKind::Normal || tile == TileKind::Sludge; }
  // The letters of a code (A-Z, a-z; for pieces also "@", "*", "#"), and the number of its other
  // characters: blanks and a sign are skipped, then the leading decimal digits count (none = 0).
  static std::string codeLetters(const std::string& code);
  static int codeNumber(const std::string& text);
  static std::string levelFileName(int level);

  // Sizes beyond this are treated as a broken file (the board would not fit any screen).
  static constexpr int kMaxBoardSide = 64;
  // Counts read from a file are kept within 0 and these, so that the play's sums never overflow:
  // the move limit (extra moves add 3 at a time), and the objective counts and star scores.
  static constexpr int kMaxMoveLimit = 999;
  static constexpr int kMaxCount = 100000000;
  // A file with more tile or piece rows than this is broken and its board is left empty: every
  // row becomes width tile and piece codes, so a few bytes per empty row ("[],") would otherwise
  // cost kilobytes each. A digging level this deep scrolls for many minutes.
  static constexpr int kMaxFileRows = 1024;

 private:
  // What a level file says. It is never changed once read, so loads of the same text share it.
  struct Definition {
    BoardCodes codes;
    std::array<int, 5> spawnChance{};
    std::vector<RecipeType> recipes;
    std::array<bool, 3> boosts{};
    std::array<int, 3> starScores{};
    std::array<int, 3> items{};
    LevelType levelType = ScoreLevel;
    int moveLimit = 0;
    int targetNumber = 0;
    pc::Size viewSize, tilesSize;
    std::vector<std::string> complaints;  // what reading the file logged, logged again on every load
  };
  using Shared = std::shared_ptr<const Definition>;

  LevelManager();
  void loadLevel(int level, const std::string* text);  // no text: the file is missing
  static Shared read(int level, const std::string* text);
  static void readObjective(Definition& out, const Json::Value& root, int level);
  static void readBoosts(Definition& out, const Json::Value& root);

  Shared level_;  // never null
  int targetNumber_ = 0;
  // The last text loaded, its level and what it says.
  std::string keptText_;
  int keptLevel_ = 0;
  Shared kept_;
};
