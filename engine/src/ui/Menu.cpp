#include "engine/ui/Menu.h"

namespace pc {

bool Menu::init() {
  if (!Layer::init()) return false;
  Layer::setTouchEnabled(true, priority_, true);
  return true;
}

bool Menu::init(std::initializer_list<MenuItem*> items) {
  if (!init()) return false;
  for (MenuItem* item : items) {
    if (item) addChild(item);
  }
  return true;
}

// Registering anew drops the dispatcher's claim on a touch in progress, whose end then never
// comes: the pressed item is released at once rather than left showing pressed.
void Menu::setTouchPriority(int priority) {
  if (priority != priority_) releaseItem(false);
  priority_ = priority;
  Layer::setTouchEnabled(isTouchEnabled(), priority_, true);
}

void Menu::setTouchEnabled(bool enabled) {
  if (!enabled) releaseItem(false);
  Layer::setTouchEnabled(enabled, priority_, true);
}

namespace {

Size scaledSize(const Node* node) {
  return {node->contentSize().width * node->scaleX(), node->contentSize().height * node->scaleY()};
}

}  // namespace

void Menu::alignItemsHorizontally(float padding) {
  const std::vector<Node*>& items = children();
  float width = items.empty() ? 0 : -padding;
  for (const Node* item : items) width += scaledSize(item).width + padding;
  float left = -width / 2;
  for (Node* item : items) {
    const float w = scaledSize(item).width;
    item->setPosition(left + w * item->anchorPoint().x, 0);
    left += w + padding;
  }
}

void Menu::alignItemsVertically(float padding) {
  const std::vector<Node*>& items = children();
  float height = items.empty() ? 0 : -padding;
  for (const Node* item : items) height += scaledSize(item).height + padding;
  float top = height / 2;
  for (Node* item : items) {
    const float h = scaledSize(item).height;
    item->setPosition(0, top - h * (1 - item->anchorPoint().y));
    top -= h + padding;
  }
}

MenuItem* Menu::itemAt(Vec2 world) const {
  // children() is in drawing order, so the topmost item is found first from the back.
  const std::vector<Node*>& drawn = children();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isEnabled() && item->isVisible() && item->containsWorldPoint(world)) return item;
  }
  return nullptr;
}

void Menu::selectItem(MenuItem* item) {
  if (item == selected_.get()) return;
  unselectItem();
  selected_ = item;
  if (item) item->select();
}

void Menu::unselectItem() {
  if (!selected_) return;
  RefPtr<MenuItem> item = std::move(selected_);
  selected_ = nullptr;
  item->unselect();
}

void Menu::activateItem(MenuItem* item) {
  if (!item || !item->isEnabled()) return;
  // The callback may remove this menu, or replace the whole scene.
  RefPtr<Menu> keepAlive(this);
  item->activate();
}

void Menu::releaseItem(bool activate) {
  RefPtr<MenuItem> item = selected_;
  unselectItem();
  tracking_ = false;
  // An item that left the menu, or a menu hidden meanwhile, runs nothing.
  if (activate && item && item->parent() == this && item->isVisibleInTree()) activateItem(item.get());
}

bool Menu::touchBegan(Touch* touch) {
  if (!enabled_ || !isVisibleInTree()) return false;
  MenuItem* item = itemAt(touch->location());
  if (!item) return false;
  // A new finger takes over from one still tracked: that one's end may never arrive (the
  // menu registered again meanwhile), and a menu must not stay stuck on it.
  releaseItem(false);
  tracking_ = true;
  trackedTouch_ = touch->id();
  selectItem(item);
  return true;
}

bool Menu::isTracking(const Touch* touch) const { return tracking_ && touch->id() == trackedTouch_; }

void Menu::touchMoved(Touch* touch) {
  if (isTracking(touch)) selectItem(itemAt(touch->location()));
}

void Menu::touchEnded(Touch* touch) {
  if (!isTracking(touch)) return;
  // The finger may have lifted somewhere the last move did not report.
  selectItem(itemAt(touch->location()));
  releaseItem(true);
}

void Menu::touchCancelled(Touch* touch) {
  if (isTracking(touch)) releaseItem(false);
}

void Menu::onExit() {
  releaseItem(false);
  Layer::onExit();
}

}  // namespace pc
