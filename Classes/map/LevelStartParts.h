// The pieces the level start dialogs, the start banner and the boost guide share: the stars and
// best score of a level, buttons, the objective sentence, texts in the dialog face, and the
// coins that fly between the map's coin button and a bought boost.
//
// Every position is in the dialog's space (the window's), usually centre + offset.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/TextAlign.h"
#include "engine/ui/MenuItem.h"

namespace pc {
class LabelTrueType;
class Menu;
class Node;
class Sprite;
}  // namespace pc
class LevelManager;
class LevelScene;

namespace level_start {

inline constexpr const char* kFont = "fonts/VAG Rounded LT Pro Thin.ttf";
inline constexpr float kFontSize = 28;
inline constexpr float kSmallestFontSize = 18;
inline constexpr pc::Color3B kTextBrown{210, 105, 30};

// A sprite of `path` added to `parent`.
pc::Sprite* addSprite(pc::Node* parent, const std::string& path, pc::Vec2 position, int z = 0, int tag = -1);
// A text in the dialog face, anchored at its box's centre, or its left middle for Left. A text
// too long for its box is set smaller until it fits (down to kSmallestFontSize).
pc::LabelTrueType* addText(pc::Node* parent, const std::string& text, pc::Vec2 position, pc::Size box,
                           pc::TextAlign align, pc::Color3B colour = kTextBrown, int z = 0);
// Sets a boxed label's font smaller until its wrapped text fits the box's height.
void fitToBox(pc::LabelTrueType* label, pc::Size box);

// The three stars of `level` (lit up to its best): star i (1..3) at
// centre + (firstX + pitch * i, topY - |80 - 40 i|), an arc whose middle star stands 40 higher.
void addStars(pc::Node* dialog, pc::Vec2 centre, int level, float firstX, float pitch, float topY);
// The best-score plate at centre + (0, y): panel, star and "Beat your best: %d".
void addBestScore(pc::Node* dialog, pc::Vec2 centre, int level, float y);

// "Level" and the number of `level`, one word-space apart and centred as a pair at
// centre + (0, y); the number label gets `numberTag`.
void addLevelTitle(pc::Node* dialog, pc::Vec2 centre, int level, float y, int numberTag);

// An image button (pressed: tinted grey) in `menu`.
pc::MenuItemSprite* addButton(pc::Menu* menu, const std::string& image, pc::Vec2 position, int tag,
                              pc::MenuItem::Callback callback);
// Breathes for ever: to its scale + 0.15 in 0.8 s, to its scale - 0.1 in 0.8 s.
void pulseForever(pc::Node* node);

// The objective sentence of the loaded level.
std::string objectiveText(const LevelManager& level);

// Three coins "UI/BuyUI/gold_icon.png" fly from `from` to `to` (the dialog's space): the i-th
// waits i x 0.2 s, moves in 0.4 s and disappears.
void flyCoins(pc::Node* dialog, pc::Vec2 from, pc::Vec2 to, int z);
// Where the map's coin button is, in `dialog`'s space (the top right corner while the map has
// no top bar).
pc::Vec2 coinButtonPosition(LevelScene* map, const pc::Node* dialog);
// The centre of `node` in `dialog`'s space.
pc::Vec2 centreIn(const pc::Node* node, const pc::Node* dialog);

}  // namespace level_start
