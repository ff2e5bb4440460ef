/*
 * Turns a level's JSON text into a definition that is not changed afterwards, and decodes the
 * short codes for tiles and pieces. Both public loaders meet in loadLevel, which reuses the kept
 * definition or has read() build a new one, then logs its complaints and resets the changeable
 * target number. read() empties oversized boards first, then takes the view size, since the code
 * rectangles are cut to its width, and then the objective, scores and boosts. Problems are
 * gathered inside the definition instead of being logged where they are found, so a reused
 * definition can report them again.
 */
#include "data/LevelManager.h"

#include <cstdio>

#include "data/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

const char* const kReadError = "Read GridData Error~!!!!!!!!!";

bool isCodeLetter(char c, bool pieceLetters) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return pieceLetters && (c == '@' || c == '*' || c == '#');
}

// Keeps the remaining characters in order and closes the gaps: "J2" gives "2" and "1J2" gives
// "12", so digits on both sides of a letter form one number.
std::string nonLetters(const std::string& code, bool pieceLetters) {
  std::string out;
  for (char c : code)
    if (!isCodeLetter(c, pieceLetters)) out += c;
  return out;
}

// A size from "visibleSize": negative or absurd values make a board with no cells.
int boardSide(const Json::Value& size, const char* key, int level, std::vector<std::string>& complaints) {
  int value = jsonInt(size, key);
  if (value < 0 || value > LevelManager::kMaxBoardSide) {
    complaints.push_back(
        pc::formatted("level %d: visibleSize.%s %d is outside 0..%d; the board is left empty", level, key,
                      value, LevelManager::kMaxBoardSide));
    // Unlike boundedCount this does not clamp: 65 becomes 0, not 64, and a zero width leaves the
    // code rectangles without cells.
    return 0;
  }
  return value;
}

// A count from the file kept within [0, high]: the play adds to move counts and subtracts star
// scores, which must not overflow. A value outside is logged and clamped.
int boundedCount(int value, const char* key, int high, int level, std::vector<std::string>& complaints) {
  if (value >= 0 && value <= high) return value;
  const int bounded = value < 0 ? 0 : high;
  // Level 0 asks for silence. With high 999, 1200 is played as 999 and -5 as 0 whether or not that
  // is logged.
  if (level > 0)
    complaints.push_back(
        pc::formatted("level %d: %s %d is outside 0..%d; played as %d", level, key, value, high, bounded));
  return bounded;
}

// Rows as the file has them, every one padded or cut to `width` codes; non-strings read as "".
std::vector<std::string> rectangularCodes(const Json::Value& rows, int rowCount, int width) {
  std::vector<std::string> codes;
  codes.reserve(static_cast<size_t>(rowCount) * width);
  for (int r = 0; r < rowCount; ++r) {
    const Json::Value& row = jsonElement(rows, r);
    for (int c = 0; c < width; ++c) {
      const Json::Value& code = jsonElement(row, c);
      // A blank entry is stored and not skipped, because tileAt finds a cell by row * width + col:
      // with width 9, a row of 7 codes must still fill 9 places.
      codes.push_back(code.isString() ? code.asString() : std::string());
    }
  }
  return codes;
}

pc::Size arraySize(const Json::Value& rows) {
  int lastLength = 0;
  for (int r = 0; r < jsonSize(rows); ++r)
    if (jsonSize(jsonElement(rows, r)) > 0) lastLength = jsonSize(jsonElement(rows, r));
  return {static_cast<float>(jsonSize(rows)), static_cast<float>(lastLength)};
}

BoardCodes boardCodes(const Json::Value& tiles, const Json::Value& pieces, pc::Size view) {
  BoardCodes codes;
  codes.width = static_cast<int>(view.width);
  codes.height = static_cast<int>(view.height);
  codes.rowCount = jsonSize(tiles);
  // Both rectangles take the row count from the tiles, so surplus piece rows are dropped and
  // absent ones read as empty codes. That shared shape lets tileAt and pieceAt use the same index.
  codes.tiles = rectangularCodes(tiles, codes.rowCount, codes.width);
  codes.pieces = rectangularCodes(pieces, codes.rowCount, codes.width);
  for (int r = 0; r < codes.rowCount; ++r) {
    for (int c = 0; c < codes.width; ++c) {
      TileCode tile = LevelManager::decodeTile(codes.tileAt(r, c));
      // Here r is the index in the file's array, while the exit row counts from the bottom, so the
      // two can't be compared directly. A portal beyond the visible width was cut off above and
      // gets no entry.
      if (tile.portal) codes.transfers.push_back({r, c, tile.exitRowFromBottom, tile.exitCol});
    }
  }
  return codes;
}

}  // namespace

const std::string& BoardCodes::tileAt(int row, int col) const {
  static const std::string kNone;
  if (row < 0 || row >= rowCount || col < 0 || col >= width) return kNone;
  return tiles[static_cast<size_t>(row) * width + col];
}

const std::string& BoardCodes::pieceAt(int row, int col) const {
  static const std::string kNone;
  if (row < 0 || row >= rowCount || col < 0 || col >= width) return kNone;
  return pieces[static_cast<size_t>(row) * width + col];
}

LevelManager* LevelManager::getInstance() {
  static LevelManager* instance = new LevelManager();
  return instance;
}

// Starts with an empty definition, so the getters can dereference level_ before any level is
// loaded.
LevelManager::LevelManager() : level_(std::make_shared<Definition>()) {}

std::string LevelManager::levelFileName(int level) {
  char name[40];
  std::snprintf(name, sizeof name, "JSON/level_%04d.json", level);
  return name;
}

void LevelManager::InitLveleData(int level) {
  std::string text;
  const bool readable = pc::FileUtils::shared().readText(levelFileName(level), text);
  loadLevel(level, readable ? &text : nullptr);
}

void LevelManager::loadLevelText(int level, const std::string& text) { loadLevel(level, &text); }

void LevelManager::loadLevel(int level, const std::string* text) {
  // The level must match as well as the text, because the complaints carry the level number: the
  // same text loaded as level 8 after level 7 is read again.
  const bool known = text && kept_ && level == keptLevel_ && *text == keptText_;
  level_ = known ? kept_ : read(level, text);
  // A missing file is not kept, so the last readable text stays available: loading 7, then a
  // missing 8, then an unchanged 7 parses only once. Text that fails to parse is kept too,
  // together with its complaints.
  if (text && !known) {
    keptText_ = *text;
    keptLevel_ = level;
    kept_ = level_;
  }
  for (const std::string& line : level_->complaints) pc::log("%s", line.c_str());
  // SetTargetNumber changes only this copy, so replaying a level has to start again from the count
  // in the shared definition.
  targetNumber_ = level_->targetNumber;
}

LevelManager::Shared LevelManager::read(int level, const std::string* text) {
  auto out = std::make_shared<Definition>();
  std::vector<std::string>& complaints = out->complaints;
  Json::Value root;
  std::string error;
  const bool parsed = text && parseJsonText(*text, root, error);
  if (!parsed) {
    complaints.push_back(kReadError);
    complaints.push_back(levelFileName(level) + ": " + (text ? error : "missing or unreadable"));
  }

  const Json::Value& board = jsonMember(root, "board");
  Json::Value tiles = jsonArrayOrEmpty(jsonMember(board, "tiles"));
  Json::Value pieces = jsonArrayOrEmpty(jsonMember(board, "pieces"));
  if (jsonSize(tiles) > kMaxFileRows || jsonSize(pieces) > kMaxFileRows) {
    complaints.push_back(pc::formatted(
        "level %d: %d tile rows and %d piece rows; more than %d is a broken file and the board is "
        "left empty",
        level, jsonSize(tiles), jsonSize(pieces), kMaxFileRows));
    // Both arrays are emptied even if only one is too long. This comes before arraySize and
    // boardCodes, which would otherwise walk and pad the rows.
    tiles = pieces = Json::Value(Json::arrayValue);
  }
  const Json::Value& visible = jsonMember(board, "visibleSize");
  out->viewSize = {static_cast<float>(boardSide(visible, "width", level, complaints)),
                   static_cast<float>(boardSide(visible, "height", level, complaints))};
  out->tilesSize = arraySize(tiles);
  out->codes = boardCodes(tiles, pieces, out->viewSize);

  const Json::Value& chance = jsonMember(root, "gemSpawnChance");
  out->spawnChance = {jsonInt(chance, "G"), jsonInt(chance, "R"), jsonInt(chance, "Y"), jsonInt(chance, "P"),
                      jsonInt(chance, "B")};
  const int known = parsed ? level : 0;
  out->moveLimit = boundedCount(jsonInt(jsonMember(root, "moveLimitObjective"), "moveLimit"), "moveLimit",
                                kMaxMoveLimit, known, complaints);
  readObjective(*out, root, known);
  int star = 0;
  for (const char* key : {"levelMasteryScore1", "levelMasteryScore2", "levelMasteryScore3"})
    out->starScores[star++] = boundedCount(jsonInt(root, key), key, kMaxCount, known, complaints);
  readBoosts(*out, root);
  return out;
}

// `level` is 0 when the file already failed to load, so only one problem is logged for it.
void LevelManager::readObjective(Definition& out, const Json::Value& root, int level) {
  const Json::Value& item = jsonMember(root, "itemObjective");
  const Json::Value& recipe = jsonMember(root, "recipeObjective");
  auto count = [&](const Json::Value& objective, const char* key) {
    return boundedCount(jsonInt(objective, key), key, kMaxCount, level, out.complaints);
  };
  const struct {
    LevelType type;
    int count;
  } counts[] = {
      {SkullLevel, count(jsonMember(root, "skullObjective"), "numberOfSkullPiecesToRemove")},
      {ItemLevel, count(item, "numberOfItemsToBringDown")},
      {DiggingLevel, count(jsonMember(root, "diggingObjective"), "numberOfRowsUnderVisibleBoard")},
      {JellyLevel, count(jsonMember(root, "jellyObjective"), "jellyToRemove")},
      {RecipeLevel, count(recipe, "jsonVersion")},
      {ScoreLevel, count(jsonMember(root, "scoreObjective"), "targetScore")},
  };
  out.items[0] = counts[1].count;  // the count is read for every level, the bounds only for item levels
  // The order of the table is the priority, and the first count of at least 1 wins: skull 0, items
  // 2 and target score 5000 make an item level with target 2.
  for (const auto& candidate : counts) {
    if (candidate.count < 1) continue;
    out.levelType = candidate.type;
    out.targetNumber = candidate.count;
    if (out.levelType == ItemLevel) {
      out.items[1] = jsonInt(item, "itemMinValue");
      out.items[2] = jsonInt(item, "itemMaxValue");
    }
    if (out.levelType == RecipeLevel) {
      const Json::Value& list = jsonMember(recipe, "recipes");
      for (int i = 0; i < jsonSize(list); ++i) {
        const Json::Value& step = jsonElement(list, i);
        out.recipes.push_back({jsonString(step, "color").substr(0, 3), jsonInt(step, "count")});
      }
    }
    return;
  }
  // No count above 0. Such a level could never be won or lost on its objective, so it is played
  // as a score level whose target is the one-star score: finishing with one star wins it.
  out.levelType = ScoreLevel;
  // Level 0 keeps this call quiet, because read() bounds the same key again for the star scores
  // and logs it there.
  out.targetNumber = boundedCount(jsonInt(root, "levelMasteryScore1"), "levelMasteryScore1", kMaxCount, 0,
                                  out.complaints);
  if (level > 0)
    out.complaints.push_back(
        pc::formatted("level %d has no objective count above 0; played as a score level with target %d",
                      level, out.targetNumber));
}

void LevelManager::readBoosts(Definition& out, const Json::Value& root) {
  const Json::Value& boosts = jsonMember(root, "boosts");
  if (boosts.isNull()) {
    // No boosts object allows all three; an object that lacks one of the keys turns that boost
    // off, since its enabled value then is not 1.
    out.boosts = {true, true, true};
    return;
  }
  auto enabled = [&](const char* key) { return jsonInt(jsonMember(boosts, key), "enabled") == 1; };
  out.boosts = {enabled("preBoostSupergems"), enabled("preBoostThreeMoves"), enabled("preBoostColorSplash")};
}

std::string LevelManager::codeLetters(const std::string& code) {
  std::string out;
  for (char c : code)
    if (isCodeLetter(c, true)) out += c;
  return out;
}

int LevelManager::codeNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '+' || text[i] == '-')) ++i;
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value > 99999 ? 999999 : value * 10 + (text[i] - '0');  // saturates, never overflows
  return value;
}

TileCode LevelManager::decodeTile(const std::string& code) {
  TileCode tile;
  // Traced for "J2>3,5": the head is "J2", giving letters "J" and number 2, so two layers; after
  // the arrow come column 3 and row 5 from the bottom. Without an arrow, find returns npos and the
  // head is the entire code.
  const size_t arrow = code.find('>');
  const std::string head = code.substr(0, arrow);
  for (char c : head)
    if (isCodeLetter(c, false)) tile.letters += c;
  tile.number = codeNumber(nonLetters(head, false));
  tile.layers = tile.number == 0 ? 1 : tile.number;

  const std::string& l = tile.letters;
  if (l == "X" || l == "x" || l == "A" || l == "a")
    tile.kind = TileKind::Normal;
  else if (l == "J" || l == "j")
    tile.kind = TileKind::Sludge;
  else if (l == "E" || l == "e")
    tile.kind = TileKind::Empty;
  else if (l == "W" || l == "w")
    tile.kind = TileKind::Wall;

  if (arrow != std::string::npos) {
    const std::string exit = code.substr(arrow + 1);
    const size_t comma = exit.find(',');
    tile.portal = true;
    tile.exitCol = codeNumber(exit.substr(0, comma));
    tile.exitRowFromBottom = comma == std::string::npos ? 0 : codeNumber(exit.substr(comma + 1));
  }
  return tile;
}

PieceCode LevelManager::startingPiece(const std::string& pieceCode, const std::string& tileCode) {
  const TileCode tile = decodeTile(tileCode);
  if (!startsWithPiece(tile.kind)) return {};
  return decodePiece(pieceCode, tile.letters);
}

PieceCode LevelManager::decodePiece(const std::string& code, const std::string& tileLetters) {
  PieceCode piece;
  if (code.empty()) return piece;
  const std::string letters = codeLetters(code);
  // The last letter gives the state; no kind character is a state letter of its own kind, so
  // "B" alone is a plain blue piece while "@B" is a bomb.
  const char state = letters.empty() ? '\0' : static_cast<char>(letters.back() & ~0x20);  // upper case
  // The piece symbols are stripped too, because codeNumber stops at the first character that is
  // neither a digit nor a leading blank or sign: "#2" has to arrive as "2" to give level 2.
  const int number = codeNumber(nonLetters(code, true));
  piece.level = number == 0 ? 1 : number;

  // The kind comes from the very first character, the state from the last letter: "GM3" is a G
  // piece of level 3 in a moving cell, while " G", with a leading blank, is no piece.
  switch (code[0]) {
    case 'G':
    case 'g':
      piece.kind = PieceKind::G;
      break;
    case 'R':
    case 'r':
      piece.kind = PieceKind::R;
      break;
    case 'Y':
    case 'y':
      piece.kind = PieceKind::Y;
      break;
    case 'P':
    case 'p':
      piece.kind = PieceKind::P;
      break;
    case 'B':
    case 'b':
      piece.kind = PieceKind::B;
      break;
    case '@':
      piece.kind = PieceKind::RandomColour;
      break;
    case '*':
      piece.kind = PieceKind::Colours;
      break;
    case '#':
      piece.kind = PieceKind::Slime;
      break;
    case 'I':
    case 'i':
      piece.kind = PieceKind::Diamond;
      break;
    case 'D':
    case 'd': {
      // Stone on tiles lettered A or J, scarecrow on others: "D2" is a level 2 stone on "A" and a
      // level 2 scarecrow on "X".
      const bool stoneTile =
          tileLetters == "A" || tileLetters == "a" || tileLetters == "j" || tileLetters == "J";
      piece.kind = stoneTile ? PieceKind::Stone : PieceKind::Scarecrow;
      break;
    }
    default:
      return PieceCode{};
  }

  // The range test relies on PieceKind listing the five colours together, with G first and B last.
  const bool colour = piece.kind >= PieceKind::G && piece.kind <= PieceKind::B;
  const bool movable = colour || piece.kind == PieceKind::RandomColour || piece.kind == PieceKind::Colours;
  // A state letter that does not suit the kind is ignored: "IM" stays a plain diamond and "GB" a
  // plain G piece.
  if (movable && state == 'M') piece.state = PieceState::MovingCell;
  if (piece.kind == PieceKind::RandomColour && state == 'B') piece.state = PieceState::Bomb;
  if (piece.kind == PieceKind::RandomColour && state == 'C') piece.state = PieceState::Changing;
  return piece;
}
