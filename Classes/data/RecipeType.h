// One step of a recipe objective: collect `count` pieces of colour `color` ("G", "R", "Y", "P"
// or "B"; at most three characters are kept). LevelManager::GetRecipeType lists them in file order.
#pragma once

#include <string>

struct RecipeType {
  std::string color;
  int count = 0;
};
