/*
 * Reads the map and level tables into typed records. Each init method opens its own Table and
 * converts its rows only if open() reports a first read. Level buttons are kept twice: in file
 * order in levels_, and copied by map page into pages_. The shared instance runs all five loaders
 * before it is handed out.
 */
#include "data/LevelData.h"

#include "engine/core/Log.h"

namespace {

// Column 0 is the id and column c + 1 fills values[c]. A short row leaves zeros, since getData()
// gives "" there and csvInt() reads that as 0.
template <class Row>
Row intColumns(const HCSVFile& csv, int r) {
  Row row;
  row.id = csvInt(csv.getData(r, 0));
  for (size_t c = 0; c < row.values.size(); ++c)
    row.values[c] = csvInt(csv.getData(r, static_cast<int>(c) + 1));
  return row;
}

}  // namespace

LevelData* LevelData::SharedLevelData() {
  static LevelData* instance = [] {
    auto* data = new LevelData();
    data->initData();
    data->initLevelData();
    data->initLevelBoxData();
    data->initProbabilityData();
    data->initWorldsData();
    return data;
  }();
  return instance;
}

bool LevelData::Table::open(const char* path) {
  // Stops a repeated init call from appending the same buttons to pages_ again. A missing file
  // also counts as loaded, so it is not tried a second time.
  if (loaded) return false;
  reader.openFile(path);
  loaded = true;
  return true;
}

void LevelData::initData() {
  if (!pointFile_.open("CSV/Point.csv")) return;
  levels_ = readRows<UserLevelData>(pointFile_.reader, 1, [](const HCSVFile& csv, int r) {
    return UserLevelData{csvInt(csv.getData(r, 0)), csvFloat(csv.getData(r, 1)), csvFloat(csv.getData(r, 2)),
                         csvInt(csv.getData(r, 3)), csvInt(csv.getData(r, 4))};
  });
  // The map counts pages around a level's page: a page far beyond the map (2^31 - 1) would have
  // it count for ever. Such a row keeps its place in the full list, on no page.
  for (UserLevelData& row : levels_) {
    // Pages 0 and 31 pass unchanged although pages_ has no slot for them; 32 or -1 is logged and
    // set to 0.
    if (row.page >= 0 && row.page <= kMapPages + 1) continue;
    pc::log("CSV/Point.csv: level %d is on page %d, which the map does not have; it is read as on no page",
            row.id, row.page);
    row.page = 0;
  }
  for (const UserLevelData& row : levels_)
    if (row.page >= 1 && row.page <= kMapPages) pages_[row.page - 1].push_back(row);
}

void LevelData::initLevelData() {
  // Starts at row 0, so the first non-blank line of this table is read as data, unlike in the
  // tables read from row 1.
  if (levelFile_.open("CSV/level.csv")) levelRows_ = readRows<Level>(levelFile_.reader, 0, intColumns<Level>);
}

void LevelData::initLevelBoxData() {
  if (fruitFile_.open("CSV/levelfruit.csv"))
    fruitRows_ = readRows<Level>(fruitFile_.reader, 0, intColumns<Level>);
}

void LevelData::initProbabilityData() {
  if (probabilityFile_.open("CSV/probability.csv"))
    probabilityRows_ =
        readRows<ProbabilityAndTarget>(probabilityFile_.reader, 1, intColumns<ProbabilityAndTarget>);
}

void LevelData::initWorldsData() {
  if (!worldsFile_.open("CSV/worlds.csv")) return;
  worlds_ = readRows<WorldsData>(worldsFile_.reader, 1, [](const HCSVFile& csv, int r) {
    return WorldsData{csvInt(csv.getData(r, 0)), csvInt(csv.getData(r, 1))};
  });
}

const std::vector<UserLevelData>& LevelData::GetMapLevelData(int page) const {
  static const std::vector<UserLevelData> kNone;
  // Page 0 means the whole table here, so it also includes the rows that lie on no page.
  if (page == 0) return levels_;
  return page >= 1 && page <= kMapPages ? pages_[page - 1] : kNone;
}
