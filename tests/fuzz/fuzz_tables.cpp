// Fuzzes the tables built on the CSV reader: the input is every table file at once (map levels,
// level tables, worlds, boost prices, coin packs, tutorial texts), one after another in that
// order with a record separator byte (0x1e) between them; fresh instances read them and are
// looked up by ids in and out of range. Each table gets its own part, so one input costs one
// parse, not eight.
#include <string_view>

#include "FuzzSupport.h"
#include "data/BuyGoldData.h"
#include "data/LevelData.h"
#include "data/PropData.h"
#include "data/UINameUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pc::fuzz::Folder folder;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"CSV/Point.csv", "CSV/level.csv", "CSV/levelfruit.csv", "CSV/probability.csv",
                           "CSV/worlds.csv", "CSV/prop.csv", "CSV/gold.csv", "CSV/Tutorial.csv"}) {
    const std::size_t end = rest.find('\x1e');
    folder.write(name, std::string(rest.substr(0, end)));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }

  LevelData levels;
  levels.initData();
  levels.initLevelData();
  levels.initLevelBoxData();
  levels.initProbabilityData();
  levels.initWorldsData();
  for (int id : {-1, 0, 1, 2, 30, 31, 1000}) {
    levels.GetMapLevelData(id);
    levels.GetUserLevelDataByID(id);
    levels.GetWorldsDataByID(id);
    levels.GetProbabilityDataByLevel(id);
  }
  levels.GetLevelData();
  levels.GetLevelFruitData();

  PropData props;
  BuyGoldData packs;
  for (int id : {-1, 0, 1, 3, 5, 6}) {
    props.GetPropByID(id);
    packs.GetBuyGoldByID(id);
  }
  UINameUtil names;
  names.initData();
  names.getUIName("tutorial_1_1");
  names.getUIName("");
  return 0;
}
