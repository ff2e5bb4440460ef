// The boost table "CSV/prop.csv": the coin price of boosts 1 (super gems), 2 (extra moves) and
// 3 (colour splash).
//
//   int price = PropData::SharedPropData()->GetPropByID(2).price;
#pragma once

#include <vector>

#include "data/HCSVFile.h"

struct Prop {
  int id = 0;     // boost 1..3
  int price = 0;  // coins
};

class PropData {
 public:
  static PropData* SharedPropData();
  // The row of a boost; the last row for an unknown id, zeros when the table is empty.
  Prop GetPropByID(int boost) const { return lookupById(props_, boost); }

  // The game uses the shared instance; a separate one reads the table afresh (tests).
  PropData();

 private:
  HCSVFile reader_;
  std::vector<Prop> props_;
};
