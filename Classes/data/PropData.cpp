/*
 * Parses the table's first two columns into id and price pairs at construction, so later lookups
 * stay in memory.
 */
#include "data/PropData.h"

PropData* PropData::SharedPropData() {
  static PropData* instance = new PropData();
  return instance;
}

PropData::PropData() {
  reader_.openFile("CSV/prop.csv");
  props_ = readRows<Prop>(reader_, 1, [](const HCSVFile& csv, int r) {
    return Prop{csvInt(csv.getData(r, 0)), csvInt(csv.getData(r, 1))};
  });
}
