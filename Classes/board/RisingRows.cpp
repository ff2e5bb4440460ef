#include "board/RisingRows.h"

#include "data/LevelManager.h"

namespace rising {

namespace {

bool isCodeLetter(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '@' || ch == '*' || ch == '#';
}

}  // namespace

TileKind tileKind(const std::string& letters) {
  if (letters == "W") return TileKind::Wall;
  if (letters == "X" || letters == "A") return TileKind::Normal;
  if (letters == "E") return TileKind::Empty;
  if (letters == "J") return TileKind::Sludge;
  return TileKind::None;
}

PieceCode piece(const std::string& code, const std::string& tileLetters) {
  PieceCode out;
  if (code.empty()) return out;
  std::string digits;
  char lastLetter = 0;
  for (char ch : code) {
    if (isCodeLetter(ch))
      lastLetter = ch;
    else
      digits += ch;
  }
  const int number = LevelManager::codeNumber(digits);
  out.level = number == 0 ? 1 : number;
  const PieceState movable = lastLetter == 'M' ? PieceState::MovingCell : PieceState::Normal;
  switch (code[0]) {
    case 'G':
      out.kind = PieceKind::G;
      break;
    case 'R':
      out.kind = PieceKind::R;
      break;
    case 'Y':
      out.kind = PieceKind::Y;
      break;
    case 'P':
      out.kind = PieceKind::P;
      break;
    case 'B':
      out.kind = PieceKind::B;
      break;
    case '@':
      out.kind = PieceKind::RandomColour;
      break;
    case '*':
      out.kind = PieceKind::Colours;
      break;
    case 'D':
      out.kind = tileLetters == "A" ? PieceKind::Stone : PieceKind::Scarecrow;
      return out;
    case '#':
      out.kind = PieceKind::Slime;
      return out;
    default:
      return PieceCode{};
  }
  out.state = movable;
  return out;
}

PieceCode startingPiece(const std::string& pieceCode, const std::string& tileCode) {
  const std::string letters = LevelManager::decodeTile(tileCode).letters;
  if (!LevelManager::startsWithPiece(tileKind(letters))) return {};
  return piece(pieceCode, letters);
}

}  // namespace rising
