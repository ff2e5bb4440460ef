// The checks of one level file.
#include <climits>
#include <string>

#include "BoardRules.h"
#include "JsonPlace.h"
#include "Lint.h"
#include "data/JsonRead.h"
#include "data/LevelManager.h"

namespace lint {

// Walks one parsed level document section by section and hands each finding to the linter,
// carrying on after a finding so that one pass gathers as many as it can. The order in run()
// matters: the board size comes first because the grid checks compare against width_ and height_,
// checkTiles() fills tiles_ and rows_ for checkPieces() and checkPortal(), and the sludge count it
// leaves behind is read by checkObjective(). Small helpers do the typed reading, and they return a
// null object or 0 for a bad member so that later checks can go on.
class LevelCheck {
 public:
  LevelCheck(Linter& linter, std::string file, const Json::Value& root)
      : linter_(linter), file_(std::move(file)), root_(root) {}

  void run() {
    const Json::Value& board = object(root_, "", "board", true);
    const Json::Value& size = object(board, "board", "visibleSize", true);
    // A size that is missing or not an integer comes back as 0, which the grid checks treat as
    // unknown: with width_ at 0 no row is compared with it, and with height_ at 0 the row count is
    // not tested.
    width_ = integer(size, "board.visibleSize", "width", true, 1, LevelManager::kMaxBoardSide);
    height_ = integer(size, "board.visibleSize", "height", true, 1, LevelManager::kMaxBoardSide);
    checkTiles(board);
    checkPieces(board);
    // Rules that look at the board as a whole run after the cell-by-cell checks and report through
    // the same problem(), so their findings carry this file's name too.
    runBoardRules(LevelBoard::read(board, width_, height_),
                  [this](auto& place, auto& why) { problem(place, why); });
    checkSpawnChance();
    integer(object(root_, "", "moveLimitObjective", true), "moveLimitObjective", "moveLimit", true, 1,
            LevelManager::kMaxMoveLimit);
    checkObjective();
    checkStars();
    checkBoosts();
  }

 private:
  void problem(const std::string& place, const std::string& reason) { linter_.report(file_, place, reason); }

  // A member that must be an object when present (or always, when `required`).
  const Json::Value& object(const Json::Value& parent, const std::string& path, const char* key,
                            bool required) {
    const Json::Value& v = jsonMember(parent, key);
    if (v.isObject()) return v;
    // An absent optional member passes silently, while one of the wrong type is reported even when
    // optional. JSON null counts as absent.
    if (!v.isNull() || required)
      problem(member(path, key),
              v.isNull() ? "missing" : std::string("is ") + typeName(v) + ", not an object");
    static const Json::Value kNull;
    return kNull;
  }

  // An integer member within [low, high]; 0 when absent or wrong.
  int integer(const Json::Value& parent, const std::string& path, const char* key, bool required, int low,
              int high) {
    const Json::Value& v = jsonMember(parent, key);
    const std::string place = member(path, key);
    if (v.isNull()) {
      // The parent test prevents a second report: when object() has already complained about the
      // section and returned null, its members are not listed as missing one by one.
      if (required && parent.isObject()) problem(place, "missing");
      return 0;
    }
    // JsonCpp's isInt() also accepts a real number without a fraction, such as 5.0, and refuses
    // one that does not fit an int.
    if (!v.isInt()) {
      problem(place, std::string("is ") + typeName(v) + ", not an integer");
      return 0;
    }
    const int value = v.asInt();
    // A value out of range is reported but still returned, so callers may receive numbers beyond
    // low and high; 0 is returned just for a missing or mistyped one.
    if (value < low || value > high)
      problem(place,
              std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    return value;
  }

  // Checks the shape of "tiles" or "pieces"; returns the number of rows.
  int checkGrid(const Json::Value& grid, const std::string& path) {
    if (!grid.isArray()) {
      problem(path,
              grid.isNull() ? "missing" : std::string("is ") + typeName(grid) + ", not an array of rows");
      return 0;
    }
    for (int r = 0; r < jsonSize(grid); ++r) {
      const Json::Value& row = jsonElement(grid, r);
      const std::string rowPlace = element(path, r);
      if (!row.isArray()) {
        problem(rowPlace, std::string("is ") + typeName(row) + ", not an array of codes");
        // A row that is not an array is skipped here but still counts in the returned number of
        // rows, which keeps row indexes in step with the file.
        continue;
      }
      if (width_ > 0 && jsonSize(row) != width_)
        problem(rowPlace, "a row of " + std::to_string(jsonSize(row)) + " codes on a board " +
                              std::to_string(width_) + " wide");
      for (int c = 0; c < jsonSize(row); ++c)
        if (!jsonElement(row, c).isString())
          problem(element(rowPlace, c),
                  std::string("is ") + typeName(jsonElement(row, c)) + ", not a string code");
    }
    return jsonSize(grid);
  }

  void checkRowLimit(int rows, const std::string& path) {
    if (rows > LevelManager::kMaxFileRows)
      problem(path, std::to_string(rows) + " rows, more than the " +
                        std::to_string(LevelManager::kMaxFileRows) +
                        " the game loads: it leaves the board empty");
  }

  // Codes that are not strings read as empty. checkGrid() has already reported them, so the later
  // passes treat them as blank instead of reporting them again.
  static std::string codeAt(const Json::Value& grid, int r, int c) {
    const Json::Value& v = jsonElement(jsonElement(grid, r), c);
    return v.isString() ? v.asString() : std::string();
  }

  void checkTiles(const Json::Value& board) {
    // Keeps a copy of the grid in the member, because checkPortal() looks up exit cells anywhere
    // in it and checkPieces() later needs the tile under each piece.
    tiles_ = jsonMember(board, "tiles");
    rows_ = checkGrid(tiles_, "board.tiles");
    checkRowLimit(rows_, "board.tiles");
    // Rows beyond the visible height are allowed; too few to fill the visible board is the error
    // here.
    if (tiles_.isArray() && height_ > 0 && rows_ < height_)
      problem("board.tiles",
              std::to_string(rows_) + " rows for a board of " + std::to_string(height_) + " visible rows");
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < jsonSize(jsonElement(tiles_, r)); ++c) {
        const std::string code = codeAt(tiles_, r, c);
        const std::string place = element(element("board.tiles", r), c);
        const TileCode tile = LevelManager::decodeTile(code);
        if (tile.kind == TileKind::Sludge) ++sludgeTiles_;
        // Kind None has two meanings, told apart by the letters: without letters it is a position
        // with no cell, with letters it is a code the game does not know.
        if (tile.kind == TileKind::None && !tile.letters.empty())
          problem(place, "unknown tile letter" + std::string(tile.letters.size() > 1 ? "s " : " ") +
                             quoted(tile.letters) + " in " + quoted(code));
        // Just the part before '>' is tested here, since the exit has its own syntax: for "e>3,2"
        // this passes "e". Without a '>' find() gives npos and substr() takes the whole code.
        checkNumber(code.substr(0, code.find('>')), place, code, false);
        if (tile.portal) checkPortal(code, tile, place);
      }
    }
  }

  // The characters besides the letters must be nothing or decimal digits.
  void checkNumber(const std::string& code, const std::string& place, const std::string& whole,
                   bool pieceLetters) {
    for (char ch : code) {
      const bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                          (pieceLetters && (ch == '@' || ch == '*' || ch == '#'));
      // A blank is accepted when it is the entire code, not inside a longer one. The first bad
      // character ends the check, so a code yields at most one such report.
      if (!letter && (ch < '0' || ch > '9') && !(ch == ' ' && code == " ")) {
        problem(place, "unexpected character " + quoted(std::string(1, ch)) + " in " + quoted(whole));
        return;
      }
    }
  }

  // Checks the text of the exit first, then the decoded numbers, then the cell they point to; each
  // step relies on the one before, hence the early returns.
  void checkPortal(const std::string& code, const TileCode& tile, const std::string& place) {
    const std::string exit = code.substr(code.find('>') + 1);
    const size_t comma = exit.find(',');
    auto digitsOnly = [](const std::string& s) {
      return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    // Both sides of the first comma must be non-empty runs of digits, so "3,", "-1,2" and "3,2,1"
    // are refused; in the last one the second part is "2,1", which still holds a comma.
    if (comma == std::string::npos || !digitsOnly(exit.substr(0, comma)) ||
        !digitsOnly(exit.substr(comma + 1))) {
      problem(place, "portal exit " + quoted(exit) + " is not \"column,row\"");
      return;
    }
    if (tile.kind == TileKind::None) problem(place, "portal entry on a position with no cell");
    // Exit rows count from the bottom starting at 0, file rows from the top. In a grid of 10 rows,
    // row 2 from the bottom is file row 10 - 2 - 1 = 7; a negative result means the exit lies
    // above the grid.
    const int exitRow = rows_ - tile.exitRowFromBottom - 1;
    if (tile.exitCol >= width_ || exitRow < 0) {
      problem(place, "portal exit column " + std::to_string(tile.exitCol) + ", row " +
                         std::to_string(tile.exitRowFromBottom) + " from the bottom is outside the grid of " +
                         std::to_string(width_) + " x " + std::to_string(rows_));
      return;
    }
    if (LevelManager::decodeTile(codeAt(tiles_, exitRow, tile.exitCol)).kind == TileKind::None)
      problem(place, "portal exit (column " + std::to_string(tile.exitCol) + ", file row " +
                         std::to_string(exitRow) + ") has no cell");
  }

  void checkPieces(const Json::Value& board) {
    const Json::Value& pieces = jsonMember(board, "pieces");
    const int rows = checkGrid(pieces, "board.pieces");
    checkRowLimit(rows, "board.pieces");
    // Compared when both are arrays, so a grid already reported as missing or mistyped does not
    // cause a second report about row counts.
    if (pieces.isArray() && tiles_.isArray() && rows != rows_)
      problem("board.pieces", std::to_string(rows) + " rows, but \"tiles\" has " + std::to_string(rows_));
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < jsonSize(jsonElement(pieces, r)); ++c) {
        const std::string code = codeAt(pieces, r, c);
        if (code.empty() || code == " ") continue;
        checkPiece(code, LevelManager::decodeTile(codeAt(tiles_, r, c)),
                   element(element("board.pieces", r), c));
      }
    }
  }

  // Needs a non-empty code, which checkPieces() ensures by skipping blanks: substr(1) further down
  // throws on an empty string. The tile's letters take part in decoding the piece, so the same
  // code can depend on the tile beneath it.
  void checkPiece(const std::string& code, const TileCode& tile, const std::string& place) {
    const PieceCode piece = LevelManager::decodePiece(code, tile.letters);
    if (piece.kind == PieceKind::None) {
      problem(place, "unknown piece code " + quoted(code));
      return;
    }
    checkNumber(code, place, code, true);
    if (!LevelManager::startsWithPiece(tile.kind))
      problem(place, "piece " + quoted(code) + " on a position that starts without a piece (tile " +
                         quoted(tile.letters) + ")");
    const std::string letters = LevelManager::codeLetters(code);
    if (letters.size() > 2) problem(place, "more than one state letter in " + quoted(code));
    // Two letters with a decoded state of Normal mean that the second letter had no effect on this
    // piece, so it is reported instead of being dropped unnoticed.
    if (letters.size() == 2 && piece.state == PieceState::Normal)
      problem(place, "state letter " + quoted(letters.substr(1)) + " does not apply to " +
                         quoted(code.substr(0, 1)));
    const int number = LevelManager::codeNumber(code.substr(1));
    const bool block = piece.kind == PieceKind::Stone || piece.kind == PieceKind::Scarecrow;
    if (block && number > 3)
      problem(place, "strength " + std::to_string(number) + " of " + quoted(code) + " is above 3");
  }

  void checkSpawnChance() {
    const Json::Value& chance = object(root_, "", "gemSpawnChance", true);
    // integer() also returns weights it has reported as too large, so five values near 2147483647
    // could reach about 10.7 billion and overflow a 32-bit sum.
    long long total = 0;  // five weights up to the int limit each
    for (const char* colour : {"G", "R", "Y", "P", "B"})
      total += integer(chance, "gemSpawnChance", colour, true, 0, 1000000);
    if (!chance.isObject()) return;
    if (total > INT_MAX)
      problem("gemSpawnChance",
              "the weights add up to " + std::to_string(total) + ", beyond the 32-bit limit of 2147483647");
    else if (total <= 0)
      problem("gemSpawnChance", "no colour has a weight above 0");
  }

  void checkObjective() {
    struct Count {
      const char* object;
      const char* key;
    };
    // The order is a priority: the first entry with a count above 0 becomes the objective. The
    // tests below refer to positions in this table (1 items, 3 jelly, 4 recipes), so adding or
    // moving an entry means changing them and the loop bound.
    const Count counts[] = {{"skullObjective", "numberOfSkullPiecesToRemove"},
                            {"itemObjective", "numberOfItemsToBringDown"},
                            {"diggingObjective", "numberOfRowsUnderVisibleBoard"},
                            {"jellyObjective", "jellyToRemove"},
                            {"recipeObjective", "jsonVersion"},
                            {"scoreObjective", "targetScore"}};
    int chosen = -1;
    for (int i = 0; i < 6; ++i) {
      const int value = integer(object(root_, "", counts[i].object, false), counts[i].object, counts[i].key,
                                false, 0, LevelManager::kMaxCount);
      // The loop goes on after a choice is made, so the counts of the remaining objectives are
      // still checked for type and range.
      if (value > 0 && chosen < 0) chosen = i;
    }
    if (chosen < 0) {
      problem("document", "no objective count above 0");
      return;
    }
    if (chosen == 1) {
      const Json::Value& item = jsonMember(root_, "itemObjective");
      int low = integer(item, "itemObjective", "itemMinValue", false, 0, 1000);
      int high = integer(item, "itemObjective", "itemMaxValue", false, 0, 1000);
      if (low > high)
        problem("itemObjective",
                "itemMinValue " + std::to_string(low) + " is above itemMaxValue " + std::to_string(high));
    }
    // Uses the count gathered by checkTiles(), which must have run before.
    if (chosen == 3 && sludgeTiles_ == 0)
      problem("jellyObjective", "a jelly objective on a board without J tiles");
    if (chosen == 4) checkRecipes();
  }

  void checkRecipes() {
    const Json::Value& recipes = jsonMember(jsonMember(root_, "recipeObjective"), "recipes");
    const std::string path = "recipeObjective.recipes";
    if (jsonSize(recipes) == 0) {
      problem(path, "a recipe objective without recipes");
      return;
    }
    for (int i = 0; i < jsonSize(recipes); ++i) {
      const Json::Value& step = jsonElement(recipes, i);
      const std::string place = element(path, i);
      const std::string color = jsonString(step, "color");
      if (color != "G" && color != "R" && color != "Y" && color != "P" && color != "B")
        problem(member(place, "color"), "colour must be one of G, R, Y, P, B");
      integer(step, place, "count", true, 1, 10000);
    }
  }

  void checkStars() {
    int previous = 0;
    for (const char* key : {"levelMasteryScore1", "levelMasteryScore2", "levelMasteryScore3"}) {
      const int score = integer(root_, "", key, true, 1, LevelManager::kMaxCount);
      // A score of 0 is skipped, as integer() has reported it, and previous keeps the last usable
      // threshold. With 1000, a missing second score and 900, the third is compared with 1000 and
      // reported; equal scores are reported too.
      if (score > 0 && score <= previous)
        problem(key, "star threshold out of order: " + std::to_string(score) + " is not above " +
                         std::to_string(previous));
      if (score > 0) previous = score;
    }
  }

  void checkBoosts() {
    const Json::Value& boosts = object(root_, "", "boosts", false);
    for (const char* key : {"preBoostColorSplash", "preBoostSupergems", "preBoostThreeMoves"}) {
      const std::string path = member("boosts", key);
      // Once "boosts" is written, an entry left out silently disables its boost: say so.
      if (boosts.isObject() && jsonMember(boosts, key).isNull()) {
        problem(path, "missing, so the boost is not offered; write {\"enabled\": 0} to mean that");
        continue;
      }
      // If the entry is present but not an object, object() reports that and returns null, and
      // integer() then stays silent about "enabled".
      integer(object(boosts, "boosts", key, false), path, "enabled", true, 0, 1);
    }
  }

  Linter& linter_;
  std::string file_;
  // Held by reference: the parsed document must outlive the check, as it does in checkLevel(),
  // where the optional lives until the end of the if statement.
  const Json::Value& root_;
  Json::Value tiles_;
  int width_ = 0, height_ = 0, rows_ = 0, sludgeTiles_ = 0;
};

// problems_ gathers findings across files, so the size taken at the start tells whether this file
// added one. A file that cannot be read or parsed adds a report in readJson() and thereby skips
// the trap check as well.
void Linter::checkLevel(const std::string& path) {
  const size_t before = problems_.size();
  if (std::optional<Json::Value> root = readJson(path)) LevelCheck(*this, path, *root).run();
  if (problems_.size() == before) checkTraps(path);  // a sound file only: the game reads it as written
}

}  // namespace lint
