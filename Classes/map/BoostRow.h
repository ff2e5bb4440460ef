// The row of boosts that the boost dialog and the boost guide lay out the same way: up to three
// boosts, each an icon button with its owned count, its name and a buy button with its price.
//
//   auto row = boost_row::build(this, menu, centre(), level, unlock,
//                               [this](pc::Ref* sender) { touchDownAction(sender); });
//   if (row[0].icon) boost_row::mark(row[0].icon);   // selected: frame, check mark, green plate
//
// Boost numbers: 1 super pet, 2 extra moves, 3 colour splash. Tags: icons 100 + b, buy buttons
// 200 + b, both 300 + b when the level does not allow the boost, count labels 1000 + b.
#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/ui/MenuItem.h"

namespace pc {
class LabelAtlas;
class Menu;
class Node;
}  // namespace pc

namespace boost_row {

inline constexpr int kIconTag = 100;
inline constexpr int kBuyTag = 200;
inline constexpr int kBlockedTag = 300;
inline constexpr int kCountTag = 1000;

struct Slot {
  int boost = 0;
  bool allowed = false;
  pc::MenuItemSprite* icon = nullptr;  // null when the boost is not offered
  pc::MenuItemSprite* buy = nullptr;
  pc::LabelAtlas* count = nullptr;
};

// True when boost b is offered in the dialog of `level` with "UNLOCK_LEVEL" `unlock`: the super
// pet always; extra moves from UNLOCK_LEVEL 18 (at level 12 only once its guide has run); the
// colour splash from 23 (at level 19 only once its guide has run). A boost not offered hides
// the ones after it.
bool isOffered(int boost, int unlock, int level);
// The coin price of a boost (the boost table).
int price(int boost);

// Adds the offered boosts of `level` to `dialog` (labels and names) and `menu` (buttons), at
// centre + their offsets; slot b - 1 describes boost b.
std::array<Slot, 3> build(pc::Node* dialog, pc::Menu* menu, pc::Vec2 centre, int level, int unlock,
                          const pc::MenuItem::Callback& callback);

// The selected look on an icon: frame, check mark and the green count plate (tags t, t + 1,
// t + 2 with t the icon's tag). mark does nothing on an icon already marked.
void mark(pc::Node* icon);
void unmark(pc::Node* icon);
bool isMarked(const pc::Node* icon);

// "%d" of the owned count of boost b on its count label.
void showCount(pc::LabelAtlas* label, int boost);

}  // namespace boost_row
