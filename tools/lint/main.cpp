// petchain-lint [--resources DIR]... [FILES...]
//
// Checks level files, tutorial files, tables, property lists, bitmap fonts and the font alias
// table strictly and prints one line per problem, "FILE:PLACE: reason". With no FILES it checks
// everything under the resource folders.
// Exits 0 when clean, 1 when any problem was found.
#include <CLI/CLI.hpp>

#include <iostream>

#include "Lint.h"

int main(int argc, char** argv) {
  CLI::App app{"Strict check of petchain's level files, tutorial files, tables, property lists and fonts."};
  std::vector<std::string> resources;
  std::vector<std::string> files;
  app.add_option("--resources", resources,
                 "resource folder holding JSON/ and CSV/ (repeatable; default: the authored Resources)")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  app.add_option(
      "files", files,
      "level_NNNN.json, tutorial_NNNN.json, CSV tables, *.plist, *.fnt or fonts/aliases.txt to check");
  CLI11_PARSE(app, argc, argv);
  if (resources.empty()) resources.push_back(PETCHAIN_AUTHORED_DIR);

  lint::Linter linter(resources);
  if (files.empty()) {
    linter.checkResources();
  } else {
    for (const std::string& file : files) linter.checkFile(file);
  }
  for (const lint::Problem& problem : linter.problems()) std::cout << problem.text() << "\n";
  return linter.problems().empty() ? 0 : 1;
}
