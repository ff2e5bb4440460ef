// Script: the scenario runner's script language, read whole before anything runs.
//
//   chain 8,0 8,1 8,2     draw a chain through these cells (row,col), then wait until input returns
//   drag 60,140 160,140   the same through design points, without waiting
//   wait 1.5              let 1.5 s of game time pass
//   tap 660 1230          touch and release at a design point
//   back                  the Back key
//   set USER_GOLD 69      store a progress value as the game does
//   clock +1800           move the wall clock 1800 s forward at once (game time does not pass)
//   dump                  print the state as one JSON line
//
// Blank lines and lines starting with "#" are skipped. A line that is not one of these is an
// error naming its line number.
#pragma once

#include <string>
#include <vector>

#include "data/BoardTypes.h"
#include "engine/core/Geometry.h"

namespace sim {

using Cell = GridCell;  // a board cell, row 0 at the top visible row

struct Command {
  enum class Kind { Chain, Drag, Wait, Tap, Back, Set, Dump, Clock } kind = Kind::Dump;
  std::vector<Cell> cells;       // chain
  std::vector<pc::Vec2> points;  // drag, tap: design points
  double seconds = 0;            // wait; clock: the step forward
  std::string key, value;        // set
  int line = 0;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// The frames of game time in a second; a wait is run as a whole number of frames.
constexpr double kFramesPerSecond = 60;
// A script's waits add up to at most a day of game time (5,184,000 frames, under a minute of
// running headless): a longer one would keep the runner busy for hours.
constexpr double kMostGameSeconds = 24 * 3600;

// Parses a whole script; false with `error` set at the first bad line.
bool parseScript(const std::string& text, std::vector<Command>& commands, ScriptError& error);

}  // namespace sim
