/*
 * Lays out up to three boosts on a dialog and keeps their icons and count labels up to date. build
 * walks the boosts in order, asks isOffered about each, and hands the created nodes back in slots.
 * The selected look is kept only in the node tree: mark hangs three children under the icon, with
 * tags derived from the icon's own, and isMarked and unmark find them by those tags. Owned counts
 * are read from UserData at each showCount, so a label stays stale until it is called again.
 */
#include "map/BoostRow.h"

#include <cstdio>
#include <string>

#include "data/LevelManager.h"
#include "data/PropData.h"
#include "data/UserData.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelStartParts.h"

namespace boost_row {
namespace {

constexpr float kColumn[] = {0, -190, 190};  // boost 1 in the middle, 2 on the left, 3 on the right
constexpr float kIconY = -70, kNameY = -170, kBuyY = -230, kCountY = 10;
constexpr int kLabelZ = 10;

std::string numbered(const char* pattern, int n) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, n);
  return text;
}

pc::LabelAtlas* digits(const std::string& text) {
  return pc::LabelAtlas::create(text, "UI/TopUI/buy_num.png", 22, 34, '0');
}

// The count plate sits on the icon's top edge.
pc::Vec2 platePosition(const pc::Node* icon) {
  const pc::Size size = icon->contentSize();
  return {size.width / 2, size.height - 10};
}

}  // namespace

bool isOffered(int boost, int unlock, int level) {
  UserData* user = UserData::sharedUserData();
  switch (boost) {
    case 1:
      return true;
    case 2:
      return unlock > 17 && !(level == 12 && user->GetLevelUnProp(12) == 0);
    case 3:
      // Asks about boost 2 first, so whatever hides boost 2 hides this one too: at level 12 with
      // unlock 30 and no mark stored for 12, both are left out.
      return isOffered(2, unlock, level) && unlock > 22 && !(level == 19 && user->GetLevelUnProp(19) == 0);
    default:
      return false;
  }
}

int price(int boost) { return PropData::SharedPropData()->GetPropByID(boost).price; }

std::array<Slot, 3> build(pc::Node* dialog, pc::Menu* menu, pc::Vec2 centre, int level, int unlock,
                          const pc::MenuItem::Callback& callback) {
  std::array<Slot, 3> row{};
  const std::array<bool, 3> allowed = LevelManager::getInstance()->GetBoosts();
  // Stops at the first boost not offered; the slots after it keep boost 0 and null pointers, so
  // callers must test icon before using a slot.
  for (int b = 1; b <= 3 && isOffered(b, unlock, level); ++b) {
    Slot& slot = row[b - 1];
    slot.boost = b;
    slot.allowed = allowed[b - 1];
    const float x = kColumn[b - 1];
    const char* off = slot.allowed ? "" : "_1";

    // A blocked boost changes both picture and tag: boost 2 gets 102 when allowed and 302 when
    // not, so the callback can tell them apart by tag alone.
    slot.icon = level_start::addButton(
        menu, numbered(slot.allowed ? "UI/UnlockUI/prop_%d.png" : "UI/UnlockUI/prop_%d_1.png", b),
        centre + pc::Vec2{x, kIconY}, (slot.allowed ? kIconTag : kBlockedTag) + b, callback);
    level_start::addSprite(slot.icon, std::string("UI/LevelStartUI/level_num_bottom") + off + ".png",
                           platePosition(slot.icon), kLabelZ);

    pc::Sprite* name = level_start::addSprite(dialog, numbered("UI/UnlockUI/prop_name_%d.png", b),
                                              centre + pc::Vec2{x, kNameY});
    name->setScale(0.56f);

    slot.buy = level_start::addButton(menu, std::string("UI/LevelStartUI/level_btn_buy") + off + ".png",
                                      centre + pc::Vec2{x, kBuyY}, (slot.allowed ? kBuyTag : kBlockedTag) + b,
                                      callback);
    pc::LabelAtlas* cost = digits(std::to_string(price(b)));
    cost->setPosition(centre + pc::Vec2{x + 20, kBuyY});
    dialog->addChild(cost, kLabelZ);

    slot.count = digits("");
    slot.count->setScale(0.7f);
    slot.count->setPosition(centre + pc::Vec2{x, kCountY});
    dialog->addChild(slot.count, kLabelZ, kCountTag + b);
    showCount(slot.count, b);
  }
  return row;
}

void mark(pc::Node* icon) {
  // Without this check a second call would stack another frame, check mark and plate under the
  // same tags.
  if (isMarked(icon)) return;
  const int t = icon->tag();
  const pc::Size size = icon->contentSize();
  const pc::Vec2 middle{size.width / 2, size.height / 2};
  level_start::addSprite(icon, "UI/LevelStartUI/level_prop_frame.png", middle, 1, t);
  level_start::addSprite(icon, "UI/LevelStartUI/level_prop_select.png", middle + pc::Vec2{50, -50}, 1, t + 1);
  level_start::addSprite(icon, "UI/LevelStartUI/level_num_bottom_2.png", platePosition(icon), kLabelZ, t + 2);
}

void unmark(pc::Node* icon) {
  const int t = icon->tag();
  for (int tag : {t, t + 1, t + 2}) icon->removeChildByTag(tag);
}

bool isMarked(const pc::Node* icon) { return icon->childByTag(icon->tag()) != nullptr; }

void showCount(pc::LabelAtlas* label, int boost) {
  // The count of a slot that build did not fill is null, and is skipped here.
  if (label) label->setString(std::to_string(UserData::sharedUserData()->GetPropNum(boost)));
}

}  // namespace boost_row
