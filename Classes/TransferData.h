// One portal pair of a level file. The entry is a cell of the file grid; the exit is given as the
// file gives it: a column and a row counted upwards from the last tile row (0 = last row).
//
//   int exitFileRow = tileRowCount - t.exitRowFromBottom - 1;
#pragma once

struct TransferData {
  int row = 0;                // entry row in the file grid
  int col = 0;                // entry column
  int exitRowFromBottom = 0;  // r of ">c,r"
  int exitCol = 0;            // c of ">c,r"
};
