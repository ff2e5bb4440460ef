// The map tables: where each level button sits ("CSV/Point.csv"), the stars each map area needs
// ("CSV/worlds.csv"), and three level tables kept for reference ("CSV/level.csv",
// "CSV/levelfruit.csv", "CSV/probability.csv"). Loaded once, on first use.
//
//   const UserLevelData row = LevelData::SharedLevelData()->GetUserLevelDataByID(21);
//   for (const UserLevelData& l : LevelData::SharedLevelData()->GetMapLevelData(row.page)) { ... }
//   int need = LevelData::SharedLevelData()->GetWorldsDataByID(2).needStars;
//
// Lookups by id give the last row when the id is missing and zeros when the table is empty.
#pragma once

#include <array>
#include <vector>

#include "data/HCSVFile.h"

struct UserLevelData {
  int id = 0;     // level number, 1-based
  float x = 0;    // button's left edge on its map page, points
  float y = 0;    // button's top, measured downward from the page top
  int image = 0;  // n of "UI/LevelUI/level_on_%d.png"
  int page = 0;   // map page 1..30
};

struct WorldsData {
  int id = 0;         // map area, 1-based
  int needStars = 0;  // total stars that open the area
};

struct Level {
  int id = 0;
  std::array<int, 7> values{};
};

struct ProbabilityAndTarget {
  int id = 0;  // level
  std::array<int, 19> values{};
};

class LevelData {
 public:
  static LevelData* SharedLevelData();
  static constexpr int kMapPages = 30;

  void initData();
  void initLevelData();
  void initLevelBoxData();
  void initProbabilityData();
  void initWorldsData();

  const std::vector<UserLevelData>& GetUserLevelData() const { return levels_; }
  // The rows of map page 1..30 in table order; page 0 gives every row.
  const std::vector<UserLevelData>& GetMapLevelData(int page) const;
  UserLevelData GetUserLevelDataByID(int level) const { return lookupById(levels_, level); }
  WorldsData GetWorldsDataByID(int area) const { return lookupById(worlds_, area); }
  const std::vector<Level>& GetLevelData() const { return levelRows_; }
  const std::vector<Level>& GetLevelFruitData() const { return fruitRows_; }
  const std::vector<ProbabilityAndTarget>& GetProbabilityData() const { return probabilityRows_; }
  ProbabilityAndTarget GetProbabilityDataByLevel(int level) const {
    return lookupById(probabilityRows_, level);
  }

  // The game uses the shared instance; a separate one reads the tables afresh (tests).
  LevelData() = default;

 private:
  struct Table {
    HCSVFile reader;
    bool loaded = false;
    // Reads the file unless already done; false when nothing is to be done.
    bool open(const char* path);
  };

  Table pointFile_, levelFile_, fruitFile_, probabilityFile_, worldsFile_;
  std::vector<UserLevelData> levels_;
  std::array<std::vector<UserLevelData>, kMapPages> pages_;
  std::vector<WorldsData> worlds_;
  std::vector<Level> levelRows_, fruitRows_;
  std::vector<ProbabilityAndTarget> probabilityRows_;
};
