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
#pragma once

#include <json/json.h>

#include <array>
#include <string>
#include <vector>

#include "LevelCodes.h"
#include "LevelType.h"
#include "RecipeType.h"
#include "engine/core/Geometry.h"

class LevelManager {
 public:
  static LevelManager* getInstance();

  void InitLveleData(int level);
  // The same from the file's text, as if read from "JSON/level_%04d.json" of `level`.
  void loadLevelText(int level, const std::string& text);

  Json::Value GetBoardData() const { return board_; }
  Json::Value GetTilesData() const { return tiles_; }
  Json::Value GetPiecesData() const { return pieces_; }
  // The board's codes padded to a rectangle, with its portal pairs.
  BoardCodes GetBoardCodes() const;

  pc::Size GetViewSize() const { return viewSize_; }
  // width = number of rows of the array, height = length of its last non-empty row.
  pc::Size GetTilesSize() const { return tilesSize_; }
  pc::Size GetPiecesSize() const { return piecesSize_; }

  // Weights of G, R, Y, P, B for random pieces.
  std::array<int, 5> GetSpawnChance() const;

  LevelType GetLevelType() const { return levelType_; }
  int GetTargetNumber() const { return targetNumber_; }
  void SetTargetNumber(int target) { targetNumber_ = target; }
  int GetMoveLimit() const { return moveLimit_; }
  const std::vector<RecipeType>& GetRecipeType() const { return recipes_; }
  // numberOfItemsToBringDown, itemMinValue, itemMaxValue.
  std::array<int, 3> GetItems() const { return items_; }
  // levelMasteryScore1, 2, 3: the scores for one, two and three stars.
  std::array<int, 3> GetStarScore() const { return starScores_; }
  // Indexed as the boost dialogs count boosts: 0 = super gems, 1 = three moves, 2 = colour splash.
  std::array<bool, 3> GetBoosts() const { return boosts_; }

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
  // A file with more tile or piece rows than this is broken and its board is left empty: every
  // row becomes width tile and piece codes, so a few bytes per empty row ("[],") would otherwise
  // cost kilobytes each. A digging level this deep scrolls for many minutes.
  static constexpr int kMaxFileRows = 1024;

 private:
  LevelManager() = default;
  void clear();
  void loadLevel(int level, const std::string* text);  // no text: the file is missing
  void readObjective(const Json::Value& root, int level);
  void readBoosts(const Json::Value& root);

  Json::Value root_, board_, tiles_, pieces_;
  std::vector<RecipeType> recipes_;
  std::array<bool, 3> boosts_{};
  std::array<int, 3> starScores_{};
  std::array<int, 3> items_{};
  LevelType levelType_ = ScoreLevel;
  int moveLimit_ = 0;
  int targetNumber_ = 0;
  pc::Size viewSize_, tilesSize_, piecesSize_;
};
