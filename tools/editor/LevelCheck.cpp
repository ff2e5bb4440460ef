/*
 * Writes the edited text into a scratch folder as a level file, lints it there, and turns each
 * linter problem into a CellProblem. run passes every problem through placeOnCell before returning
 * it; toJson is a separate step that shapes the finished list as JSON.
 */
#include "LevelCheck.h"

#include <cstdio>
#include <fstream>

#include "LevelFolder.h"
#include "Lint.h"

namespace fs = std::filesystem;

namespace editor {

void placeOnCell(CellProblem& problem) {
  for (const char* grid : {"tiles", "pieces"}) {
    const std::string prefix = std::string("board.") + grid + "[";
    if (problem.place.rfind(prefix, 0) != 0) continue;
    int row = -1, col = -1, used = 0;
    const char* rest = problem.place.c_str() + prefix.size();
    // %n is reached only after the last bracket matches: "3][4]" gives row 3, col 4 and used 5,
    // the end of the string. For "3][4].x" neither pattern ends at the terminator, so the problem
    // keeps no cell.
    if (std::sscanf(rest, "%d][%d]%n", &row, &col, &used) == 2 && rest[used] == '\0') {
      problem.grid = grid, problem.row = row, problem.col = col;
    } else if (std::sscanf(rest, "%d]%n", &row, &used) == 1 && rest[used] == '\0') {
      problem.grid = grid, problem.row = row, problem.col = -1;
    }
    return;
  }
}

Json::Value toJson(const std::vector<CellProblem>& problems) {
  Json::Value list(Json::arrayValue);
  for (const CellProblem& p : problems) {
    Json::Value item;
    item["place"] = p.place;
    item["reason"] = p.reason;
    if (!p.grid.empty()) {
      item["grid"] = p.grid;
      item["row"] = p.row;
      item["col"] = p.col;
    }
    list.append(item);
  }
  return list;
}

LevelCheck::LevelCheck(fs::path scratch, std::vector<std::string> resourceFolders)
    : scratch_(std::move(scratch)), folders_(std::move(resourceFolders)) {}

std::vector<CellProblem> LevelCheck::run(int level, const std::string& text) const {
  const fs::path file = scratch_ / LevelFolder::relativePath(level);
  fs::create_directories(file.parent_path());
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // the linter opens it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

  std::vector<std::string> folders{scratch_.string()};
  folders.insert(folders.end(), folders_.begin(), folders_.end());
  lint::Linter linter(folders);
  linter.checkFile(file.string());
  std::vector<CellProblem> problems;
  for (const lint::Problem& p : linter.problems()) {
    CellProblem problem;
    problem.place = p.place;
    problem.reason = p.reason;
    placeOnCell(problem);
    problems.push_back(std::move(problem));
  }
  return problems;
}

}  // namespace editor
