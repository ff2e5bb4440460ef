// LevelCheck: the linter's verdict on a level being edited, with each problem placed on the cell
// it concerns where its place names one ("board.tiles[3][4]"), so the page can mark the cell.
// The text is checked as the file it would be saved as, beside the other levels and tutorials.
//
//   editor::LevelCheck check(scratchFolder, {"Resources"});
//   for (const editor::CellProblem& p : check.run(6, text)) ...
#pragma once

#include <json/json.h>

#include <filesystem>
#include <string>
#include <vector>

namespace editor {

struct CellProblem {
  std::string place, reason;
  std::string grid;        // "tiles" or "pieces" when the problem sits on a cell or a row, else ""
  int row = -1, col = -1;  // the file row and column; col -1 for a whole row
};

// The cell a linter place names: "board.tiles[3][4]" is tiles row 3, column 4; "board.pieces[2]"
// is pieces row 2. Other places leave `grid` empty.
void placeOnCell(CellProblem& problem);

Json::Value toJson(const std::vector<CellProblem>& problems);

class LevelCheck {
 public:
  // `scratch` is a private folder the check may write in; `resourceFolders` are searched after it.
  LevelCheck(std::filesystem::path scratch, std::vector<std::string> resourceFolders);
  std::vector<CellProblem> run(int level, const std::string& text) const;

 private:
  std::filesystem::path scratch_;
  std::vector<std::string> folders_;
};

}  // namespace editor
