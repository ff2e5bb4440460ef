/*
 * Turns the tile and piece codes of one file cell into what arrives when its row scrolls in. The
 * tile is decoded first, because its letters decide whether a piece can start there and how the
 * piece code is read.
 */
#include "board/RisingRows.h"

#include "data/LevelManager.h"

namespace rising {

TileKind tileKind(const std::string& letters) {
  if (letters == "W") return TileKind::Wall;
  if (letters == "X" || letters == "A") return TileKind::Normal;
  if (letters == "E") return TileKind::Empty;
  if (letters == "J") return TileKind::Sludge;
  return TileKind::None;
}

PieceCode piece(const std::string& code, const std::string& tileLetters) {
  if (code.empty()) return {};
  PieceCode out;
  out.level = LevelManager::decodePiece(code, tileLetters).level;  // the number, as at set-up
  const std::string letters = LevelManager::codeLetters(code);
  // Only pets, "@" and "*" take this state; "D" and "#" ignore a final "M".
  const PieceState movable =
      !letters.empty() && letters.back() == 'M' ? PieceState::MovingCell : PieceState::Normal;
  const char kind = code[0];
  static const std::string kPets = "GRYPB";  // in the order of their kinds
  if (const size_t pet = kPets.find(kind); pet != std::string::npos) {
    // "Y" is at index 2 and becomes G + 2, so the five pet kinds must stay consecutive in
    // PieceKind, in this order.
    out.kind = static_cast<PieceKind>(static_cast<int>(PieceKind::G) + static_cast<int>(pet));
    out.state = movable;
  } else if (kind == '@' || kind == '*') {
    out.kind = kind == '@' ? PieceKind::RandomColour : PieceKind::Colours;
    out.state = movable;
  } else if (kind == 'D') {
    // tileKind makes "A" and "X" the same Normal cell, so the letters themselves are needed to
    // tell these two apart.
    out.kind = tileLetters == "A" ? PieceKind::Stone : PieceKind::Scarecrow;
  } else if (kind == '#') {
    out.kind = PieceKind::Slime;
  } else {
    // A fresh value drops the level already stored in out.
    return PieceCode{};
  }
  return out;
}

PieceCode startingPiece(const std::string& pieceCode, const std::string& tileCode) {
  const std::string letters = LevelManager::decodeTile(tileCode).letters;
  if (!LevelManager::startsWithPiece(tileKind(letters))) return {};
  return piece(pieceCode, letters);
}

}  // namespace rising
