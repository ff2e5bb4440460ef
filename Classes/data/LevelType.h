// The objective kind of a level, as LevelManager::GetLevelType reports it. The numbers are the
// ones the game stores and compares.
#pragma once

enum LevelType {
  SkullLevel = 100,    // splat a number of slime guards
  ItemLevel = 101,     // bring diamonds down to the bottom row
  DiggingLevel = 102,  // dig down through rows below the visible board
  JellyLevel = 103,    // clear the gray slime (sludge tiles)
  RecipeLevel = 104,   // collect groups of given colours, in order
  ScoreLevel = 105,    // reach a target score
};
