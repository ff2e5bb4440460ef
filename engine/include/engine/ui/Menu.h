// Menu: a layer that holds menu items and turns taps into their callbacks.
//
// The menu takes touches at its touch priority (default 0; lower numbers are served first) and
// claims, and swallows, a touch that starts on an enabled, visible item. While the finger moves
// the item under it shows its pressed look; releasing over that item unselects it and runs its
// callback; releasing elsewhere or a cancelled touch runs nothing. A menu that is disabled, or
// hidden itself or through an ancestor, takes no touches. Items are found topmost first.
// A new menu sits at its parent's origin; items are placed in its space.
//
//   auto* menu = pc::Menu::create({playItem, quitItem});
//   menu->setTouchPriority(-210);
//   menu->alignItemsVertically(20);
//   layer->addChild(menu, 100);
//
// A subclass can decide differently on release (say, "a drag never presses a button") by
// overriding touchEnded and finishing with releaseItem(activate):
//
//   void touchEnded(pc::Touch* t) override {
//     const pc::Vec2 d = t->location() - t->startLocation();
//     if (isTracking(t)) releaseItem(std::abs(d.x) < 20 && std::abs(d.y) < 20);
//   }
#pragma once

#include <initializer_list>

#include "engine/core/Layer.h"
#include "engine/ui/MenuItem.h"

namespace pc {

class Menu : public Layer {
 public:
  static Menu* create() { return makeAutoreleased<Menu>(); }
  static Menu* create(std::initializer_list<MenuItem*> items) { return makeAutoreleased<Menu>(items); }
  bool init() override;
  bool init(std::initializer_list<MenuItem*> items);

  void setTouchPriority(int priority);
  int touchPriority() const { return priority_; }
  // Switches touch handling on or off, keeping the touch priority.
  void setTouchEnabled(bool enabled);
  // A disabled menu stays registered but claims no touch.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // Lays the items out in a row (or a column) centred on the menu's origin, `padding` points
  // apart, using each item's scaled size.
  void alignItemsHorizontally(float padding = 5);
  void alignItemsVertically(float padding = 5);

  // The enabled, visible item under the world point, topmost first; nullptr if none.
  MenuItem* itemAt(Vec2 world) const;
  // The item pressed now (shown selected), or nullptr.
  MenuItem* selectedItem() const { return selected_.get(); }
  // Clears the pressed look of the selected item; the touch stays tracked.
  void unselectItem();
  // Runs the item's callback (if it is enabled); the menu and the item stay alive meanwhile.
  void activateItem(MenuItem* item);

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;
  void onExit() override;

 protected:
  // Ends the tracked touch: unselects the selected item and, when `activate` is true and the
  // item is still in this menu, runs its callback. The menu then waits for the next touch.
  void releaseItem(bool activate);
  // True while `touch` is the one pressing this menu's items.
  bool isTracking(const Touch* touch) const;

 private:
  void selectItem(MenuItem* item);
  RefPtr<MenuItem> selected_;
  int priority_ = 0;
  bool enabled_ = true;
  bool tracking_ = false;
  int trackedTouch_ = 0;
};

}  // namespace pc
